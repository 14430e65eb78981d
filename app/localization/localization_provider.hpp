#pragma once
// Texts by key from the four string tables. A table that is not loaded, and a key that is missing or blank in a
// loaded one, read "#<table>.<key>#", so a gap shows on screen instead of an empty label. The provider is the
// static front that any code may read from; the localisation service fills its slots. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "contract/codec/enum_names.hpp"
#include "platform/localization/string_database.hpp"

namespace app {

enum class StringTableType : std::int32_t {
    MainMenu = 0,
    Game = 1,
    Errors = 2,
    DevCards = 3,
};
BH_ENUM_NAMES(StringTableType, MainMenu, Game, Errors, DevCards)

// The value's name, which is also the name of the table it loads.
std::string ToString(StringTableType type);

class ILocalizationStringTable
{
  public:
    virtual ~ILocalizationStringTable() = default;
    virtual std::string GetString(const std::string& key) const = 0;
};

class LocalizationStringTable final : public ILocalizationStringTable
{
  public:
    explicit LocalizationStringTable(platform::localization::StringTable table) : table_(std::move(table)) {}
    std::string GetString(const std::string& key) const override;

  private:
    platform::localization::StringTable table_;
};

class EmptyLocalizationStringTable final : public ILocalizationStringTable
{
  public:
    explicit EmptyLocalizationStringTable(StringTableType type) : type_(type) {}
    std::string GetString(const std::string& key) const override;

  private:
    StringTableType type_;
};

class LocalizationProvider
{
  public:
    // Throws std::out_of_range naming "type" for a value outside the four tables.
    static void SetupStringTable(StringTableType type, std::shared_ptr<const ILocalizationStringTable> table);

    static std::string GetMainMenuString(const std::string& key);
    static std::string GetGameString(const std::string& key);
    static std::string GetErrorsString(const std::string& key);
    static std::string GetDevCardString(const std::string& key);

    // Back to the four placeholder tables (tests; a shutdown).
    static void Reset();
};

} // namespace app
