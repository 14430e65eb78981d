#pragma once
// The string tables of the game, read from JSON under one folder:
//   locales.json        [{"code": "en", "name": "English"}, ...]   the available locales, in their order
//   <Table>.json        {"en": {"key": "text", ...}, "de": {...}}   one file per table, every locale inside
// The database selects one locale (the first available until told otherwise) and tells subscribers when the
// selection changes. A file that is missing or cannot be parsed leaves its table unloaded. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/event.hpp"

namespace platform::localization {

struct Locale
{
    std::string code;
    std::string name; // the language's own name for itself
};

class StringTable
{
  public:
    StringTable(std::string name, std::string localeCode, std::map<std::string, std::string> entries)
        : name_(std::move(name)), localeCode_(std::move(localeCode)), entries_(std::move(entries))
    {
    }
    const std::string& Name() const { return name_; }
    const std::string& LocaleCode() const { return localeCode_; }
    // The entry's text, or nothing when the key has no entry.
    const std::string* Find(const std::string& key) const
    {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    std::size_t Size() const { return entries_.size(); }

  private:
    std::string name_;
    std::string localeCode_;
    std::map<std::string, std::string> entries_;
};

class StringDatabase
{
  public:
    // Problems met while loading (unreadable files), for the caller to log.
    std::vector<std::string> Load(const std::filesystem::path& folder, const std::vector<std::string>& tableNames);

    const std::vector<Locale>& AvailableLocales() const { return locales_; }
    std::optional<Locale> SelectedLocale() const;
    // Selects the available locale with exactly this code; false (and no change) when there is none.
    bool SelectLocale(const std::string& code);

    // The table for the locale, or null when it was not loaded.
    const StringTable* FindTable(const std::string& tableName, const std::string& localeCode) const;

    events::Subscription SubscribeSelectedLocaleChanged(std::function<void()> handler)
    {
        return localeChanged_.Subscribe(std::move(handler));
    }

  private:
    std::vector<Locale> locales_;
    std::optional<std::size_t> selected_;
    std::map<std::pair<std::string, std::string>, StringTable> tables_;
    events::Event<> localeChanged_;
};

} // namespace platform::localization
