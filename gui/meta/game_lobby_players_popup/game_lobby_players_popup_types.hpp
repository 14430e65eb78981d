/*
 * Gives parts of the page ids by which the view builds them and later looks them up to fill, label
 * or switch them.
 */
#pragma once
// The lobby players page's parts.
#include <cstdint>

namespace gui {

enum class GameLobbyPlayersWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    TabPlayers,
    TabSettings,
    TabMap,
    MapPreview,
    MapName,
    VictoryPoints,
    TimePerTurn,
    CharitySevens,
    Culture,
    Raids,
    BarbariansDelay,
    Immunity,
    Slots,
    // The page's own button; ShareInvite in the add tooltip raises the same event.
    Share,
    InviteCode,
    Chat,
    ChatCounter,
    Ready,
    Start,
    Cancel,
    Waiting,
    OwnReady,
    Countdown,
    AddTooltip,
    AddBot,
    ShareInvite,
    SendToChat,
    InfoTooltip,
    InfoName,
    Remove,
    AddFriend,
};

} // namespace gui
