#pragma once
// A Game table text with its "{0}" places filled; a text with a broken place shows as it stands.
#include <fmt/format.h>

#include <string>

#include "app/localization/localization_provider.hpp"

namespace gui {

template <class... Args> std::string GameText(const std::string& key, const Args&... args)
{
    const std::string text = app::LocalizationProvider::GetGameString(key);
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
