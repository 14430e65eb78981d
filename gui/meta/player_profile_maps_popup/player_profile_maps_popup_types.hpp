#pragma once
// The Maps tab's parts.
#include <cstdint>

namespace gui {

enum class PlayerProfileMapsWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    General,
    Maps,
    History,
    Settings,
    List,
    RowTemplate,
    Empty,
};

} // namespace gui
