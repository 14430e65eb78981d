/*
 * Two byte-sized enums key the HUD: one names what the player can press, the other the nodes of
 * the widget tree, and UIGameHudView::WidgetOf maps the first onto the second.
 */
#pragma once
// The HUD's buttons (in the order of the view's events) and the parts of its layout.
#include <cstdint>

namespace gui::hud {

enum class HudButton : std::uint8_t {
    Culture,
    Military,
    Trade,
    Build,
    Cards,
    Chat,
    Settings,
    MyScores,
    Dice,
    RoundComplete,
    Unraid,
};
// BuildTemplate casts 0 up to this count to HudButton, so the values must run from zero without
// gaps.
inline constexpr int HudButtonCount = 11;

enum class HudWidget : std::uint8_t {
    Root,
    PlayersBar,
    PlayersScroll,
    PlayersRoot,
    OtherPlayers,
    OtherPlayersText,
    ChipTemplate,
    SlotTemplate,
    Parking,
    MyVictoryPoints,
    MyVictoryPointsText,
    Resources,
    Commodities,
    HandText,
    BarbarianTrack,
    Culture,
    CultureWarning,
    Military,
    MilitaryCounter,
    MilitaryToggle,
    MilitaryWarning,
    Trade,
    TradeWarning,
    Build,
    BuildWarning,
    Cards,
    CardsCounter,
    Chat,
    ChatCounter,
    Settings,
    MyScores,
    Dice,
    DicesPulse,
    DicesLog,
    EndTurn,
    EndTurnTimer,
    Unraid,
    LogMessage,
    TurnBanner,
    DiceRollParent,
};

} // namespace gui::hud
