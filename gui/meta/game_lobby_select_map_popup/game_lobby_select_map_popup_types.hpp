#pragma once
// The lobby map selection page's parts.
#include <cstdint>

namespace gui {

enum class GameLobbySelectMapWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    TabPlayers,
    TabSettings,
    TabMap,
    Official,
    My,
    Favorites,
    All,
    Sorting,
    Search,
    List,
    EntryTemplate,
    Preview,
    PreviewName,
    Select,
};

} // namespace gui
