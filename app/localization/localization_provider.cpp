/*
 * Keeps one process-wide array of four string tables and answers text lookups from it. The
 * per-table getters go through Slot, which indexes the array by the enum value and asks the table
 * found there. SetupStringTable replaces one entry and Reset all four, so lookups see the change
 * at once.
 */
#include "app/localization/localization_provider.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace app {

namespace {

using Slots = std::array<std::shared_ptr<const ILocalizationStringTable>, 4>;

Slots Placeholders()
{
    Slots slots;
    for (int i = 0; i < 4; ++i) {
        slots[i] = std::make_shared<EmptyLocalizationStringTable>(static_cast<StringTableType>(i));
    }
    return slots;
}

Slots& Tables()
{
    // Built on first use with placeholders, so a lookup before any setup still finds a table in
    // each slot.
    static Slots slots = Placeholders();
    return slots;
}

std::string Slot(StringTableType type, const std::string& key)
{
    return Tables()[static_cast<int>(type)]->GetString(key);
}

} // namespace

std::string ToString(StringTableType type)
{
    return contract::enum_name_or_number(type);
}

std::string LocalizationStringTable::GetString(const std::string& key) const
{
    const auto* text = table_.Find(key);
    // all_of is true for an empty range, so an empty text counts as blank too. A blank "Play" in a
    // table named "Game" reads "#Game.Play#".
    if (text == nullptr || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c); })) {
        return "#" + table_.Name() + "." + key + "#";
    }
    return *text;
}

std::string EmptyLocalizationStringTable::GetString(const std::string& key) const
{
    return fmt::format("#{0}.{1}#", ToString(type_), key);
}

void LocalizationProvider::SetupStringTable(StringTableType type, std::shared_ptr<const ILocalizationStringTable> table)
{
    // Checked before indexing, because operator[] on std::array does not check.
    const auto index = static_cast<int>(type);
    if (index < 0 || index > 3) {
        throw std::out_of_range("type");
    }
    Tables()[index] = std::move(table);
}

std::string LocalizationProvider::GetMainMenuString(const std::string& key)
{
    return Slot(StringTableType::MainMenu, key);
}
std::string LocalizationProvider::GetGameString(const std::string& key)
{
    return Slot(StringTableType::Game, key);
}
std::string LocalizationProvider::GetErrorsString(const std::string& key)
{
    return Slot(StringTableType::Errors, key);
}
std::string LocalizationProvider::GetDevCardString(const std::string& key)
{
    return Slot(StringTableType::DevCards, key);
}

void LocalizationProvider::Reset()
{
    Tables() = Placeholders();
}

} // namespace app
