#pragma once
// The parts of the notice that a map was saved.
#include <cstdint>

namespace gui {

enum class MapSavedPopupWidget : std::uint8_t { Backdrop, Panel, Title, MapName, PlayMap, CreateAnother, GoHome };

} // namespace gui
