// One entry of the debug console's options page, and one line of its information tab. The console lays them out
// itself; an entry only says what it is and how to read, change or press it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::console {

enum class OptionKind {
    Number,   // an int32 field, with - and + when it has a range
    Switch,   // a bool field read and written as 0 and 1
    DropDown, // an enumeration field offering Choices
    Button,
};

struct OptionChoice
{
    std::string Name;
    std::int32_t Value = 0;
};

struct OptionRange
{
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    std::int32_t Step = 1;
};

struct ConsoleOption
{
    std::string Category;
    std::int32_t Sort = 0; // lower first within the category
    std::string Label;
    OptionKind Kind = OptionKind::Button;
    std::optional<OptionRange> Range; // what a number field offers; none for free numbers
    std::vector<OptionChoice> Choices;
    std::function<std::int32_t()> Get;     // value fields
    std::function<void(std::int32_t)> Set; // value fields
    std::function<void()> Press;           // buttons
};

struct ConsoleInfo
{
    std::string Category;
    std::string Name;
    std::function<std::string()> Value; // read each time the tab is shown
    bool IsPrivate = false;
};

} // namespace platform::console
