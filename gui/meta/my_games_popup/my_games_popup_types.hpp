#pragma once
// The my-games list's parts.
#include <cstdint>

namespace gui {

enum class MyGamesWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    History,
    List,
    EntryTemplate,
};

} // namespace gui
