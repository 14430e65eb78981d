#pragma once
// The open-lobby list's parts.
#include <cstdint>

namespace gui {

enum class JoinGamesWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Kinds,
    Live,
    Daily,
    Code,
    JoinCode,
    List,
    EntryTemplate,
    Empty,
};

} // namespace gui
