#pragma once
// A MainMenu table text with its "{0}" places filled. A text with a place too many or a broken brace shows as it
// stands rather than failing the screen that shows it.
#include <fmt/format.h>

#include <string>

#include "app/localization/localization_provider.hpp"

namespace gui {

template <class... Args> std::string MainMenuText(const std::string& key, const Args&... args)
{
    const std::string text = app::LocalizationProvider::GetMainMenuString(key);
    if constexpr (sizeof...(Args) == 0) {
        return text;
    } else {
        try {
            return fmt::format(fmt::runtime(text), args...);
        } catch (const fmt::format_error&) {
            return text;
        }
    }
}

} // namespace gui
