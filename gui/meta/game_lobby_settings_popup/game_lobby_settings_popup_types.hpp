/*
 * Names the widgets of the settings page, so that the template can tag each one and the view can
 * find it by value.
 */
#pragma once
// The lobby settings page's parts.
#include <cstdint>

namespace gui {

enum class GameLobbySettingsWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    TabPlayers,
    TabSettings,
    TabMap,
    RankGroup,
    Normal,
    Ranked,
    VisibilityGroup,
    Public,
    Private,
    TimePerTurn,
    VictoryPoints,
    Immunity,
    BarbariansDelay,
    CharitySevens,
    StartingResources,
    Raids,
    Culture,
    LuckySevenRaid,
    Create,
};

} // namespace gui
