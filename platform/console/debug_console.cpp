/*
 * Sorts a copy of the options for display, stores information lines as getters, and tells
 * listeners when the panel is shown or hidden.
 */
#include "platform/console/debug_console.hpp"

#include <algorithm>
#include <map>

namespace platform::console {

std::vector<ConsoleOption> DebugConsole::OptionsPage() const
{
    std::map<std::string, std::size_t> categoryOrder;
    for (const auto& option : options_) {
        // emplace ignores a category already seen, so categories B, A, B rank B as 0 and A as 1.
        categoryOrder.emplace(option.Category, categoryOrder.size());
    }
    auto page = options_;
    std::stable_sort(page.begin(), page.end(), [&](const ConsoleOption& a, const ConsoleOption& b) {
        const auto ca = categoryOrder.at(a.Category);
        const auto cb = categoryOrder.at(b.Category);
        return ca != cb ? ca < cb : a.Sort < b.Sort;
    });
    return page;
}

void DebugConsole::AddInfo(std::string name, std::string value, std::string category)
{
    infos_.push_back(ConsoleInfo{std::move(category), std::move(name), [value = std::move(value)] { return value; }});
}

void DebugConsole::AddInfo(std::string name, std::function<std::string()> getter, std::string category)
{
    infos_.push_back(ConsoleInfo{std::move(category), std::move(name), std::move(getter)});
}

void DebugConsole::SetVisible(bool visible)
{
    if (visible == visible_) {
        return;
    }
    // Stored before raising, so a listener that asks IsVisible gets the new state.
    visible_ = visible;
    visibilityChanged_.Raise(visible);
}

} // namespace platform::console
