#pragma once
// The parts of the main menu's layout.
#include <cstdint>

namespace gui {

enum class MainMenuWidget : std::uint8_t {
    Screen,
    Title,
    Avatar,
    AvatarColor,
    AvatarIcon,
    AvatarName,
    NewGame,
    OnlineGamesCounter,
    MyGames,
    MyGamesCounter,
    TakeTurn,
    TakeTurnCounter,
    Maps,
    MapsLock,
    Campaign,
    Tournament,
    Chat,
    ChatCounter,
    HowToPlay,
    Settings,
    DeletionBanner,
    DeletionText,
    DeletionTimer,
};

} // namespace gui
