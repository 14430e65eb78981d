#pragma once
// A string table's text with its "{0}" places filled. A text with a place too many or a broken brace shows as it
// stands rather than failing the screen that shows it.
#include <fmt/format.h>

#include <string>

#include "app/localization/localization_provider.hpp"

namespace gui {

template <class... Args> std::string FilledText(const std::string& text, const Args&... args)
{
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

template <class... Args> std::string MainMenuText(const std::string& key, const Args&... args)
{
    return FilledText(app::LocalizationProvider::GetMainMenuString(key), args...);
}

template <class... Args> std::string GameText(const std::string& key, const Args&... args)
{
    return FilledText(app::LocalizationProvider::GetGameString(key), args...);
}

} // namespace gui
