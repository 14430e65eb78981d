/*
 * Loads the locale list and the tables from JSON into memory, then answers lookups from there.
 * Load collects problems as text and carries on, so one bad file does not stop the others. Tables
 * are keyed by table name and locale code together, and the selected locale is an index into the
 * locale list, so both are rebuilt together.
 */
#include "platform/localization/string_database.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace platform::localization {

namespace {

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, std::vector<std::string>& problems)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back("Missing string file " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a parse error comes back as a discarded value, which is tested
    // next.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        problems.push_back("Unparsable string file " + file.string());
        return std::nullopt;
    }
    return json;
}

} // namespace

std::vector<std::string> StringDatabase::Load(const std::filesystem::path& folder,
                                              const std::vector<std::string>& tableNames)
{
    std::vector<std::string> problems;
    // A reload starts from nothing, so table pointers obtained from FindTable before it are no
    // longer valid.
    locales_.clear();
    tables_.clear();
    selected_.reset();
    if (auto json = ReadJson(folder / "locales.json", problems); json && json->is_array()) {
        for (const auto& item : *json) {
            const auto code = item.is_object() ? item.find("code") : item.end();
            if (code == item.end() || !code->is_string() || code->get<std::string>().empty()) {
                problems.push_back("A locale without a code in " + (folder / "locales.json").string());
                continue;
            }
            const auto name = item.find("name");
            const bool named = name != item.end() && name->is_string();
            // A locale without a name is shown by its code.
            locales_.push_back(
                Locale{code->get<std::string>(), named ? name->get<std::string>() : code->get<std::string>()});
        }
    }
    for (const auto& name : tableNames) {
        auto json = ReadJson(folder / (name + ".json"), problems);
        if (!json || !json->is_object()) {
            continue;
        }
        for (const auto& [locale, entries] : json->items()) {
            if (!entries.is_object()) {
                problems.push_back("Table " + name + " has no entries for " + locale);
                continue;
            }
            std::map<std::string, std::string> texts;
            for (const auto& [key, value] : entries.items()) {
                // Values that are not strings are left out, so looking up their key finds nothing.
                if (value.is_string()) {
                    texts.emplace(key, value.get<std::string>());
                }
            }
            // The first table for a name and locale stays if the same table name is passed twice.
            tables_.emplace(std::make_pair(name, locale), StringTable(name, locale, std::move(texts)));
        }
    }
    if (!locales_.empty()) {
        // The first listed locale becomes the selection without raising the change event.
        selected_ = 0;
    }
    return problems;
}

// Returns a copy, or nothing when no locale was loaded.
std::optional<Locale> StringDatabase::SelectedLocale() const
{
    if (!selected_) {
        return std::nullopt;
    }
    return locales_[*selected_];
}

bool StringDatabase::SelectLocale(const std::string& code)
{
    for (std::size_t i = 0; i < locales_.size(); ++i) {
        if (locales_[i].code == code) {
            // Choosing the current locale again succeeds without notifying anyone.
            const bool changed = selected_ != i;
            // Set before the event, so subscribers that ask for the selection get the new one.
            selected_ = i;
            if (changed) {
                localeChanged_.Raise();
            }
            return true;
        }
    }
    return false;
}

const StringTable* StringDatabase::FindTable(const std::string& tableName, const std::string& localeCode) const
{
    // Both parts must match exactly; there is no fallback to another locale.
    auto it = tables_.find(std::make_pair(tableName, localeCode));
    return it == tables_.end() ? nullptr : &it->second;
}

} // namespace platform::localization
