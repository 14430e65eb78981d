#pragma once
// The game screen's typed parts. The screen is opened without payload (app::views::IUIGameScreenMediator).
#include <cstdint>

namespace gui::board {

// The band under the HUD's players row, from the top edge down, where the set-up's hint and heat-map legend (in
// move rounds a card's banner) stand; the board's free area begins below it. Whatever else the screens show near
// the top keeps out of it.
inline constexpr float TopBandTop = 176;
inline constexpr float TopBandBottom = 348;
// The band along the bottom edge where the resource bar and the turn's panel stand.
inline constexpr float BottomBandHeight = 166;

enum class GameScreenWidget : std::uint8_t {
    Root,
    Viewport,
    Shaker,
    FreeArea,
    BubbleLayer,
    ConfirmBackground,
    ConfirmBuilding,
    ConfirmBuildingText,
    ConfirmBuildingOk,
    ConfirmBuildingCancel,
    ChooseRoadOrBridge,
    ChooseRoad,
    ChooseRoadIcon,
    ChooseBridge,
    ChooseBridgeIcon,
    ChooseCancel,
    ConfirmRaid,
    ConfirmUnraid,
    ConfirmSiege,
    ConfirmMerchant,
    CancelPreviewMerchant,
    HeatMapPanel,
    HeatMapInfo,
    HeatMapInfoText,
    CancelPreviewRaid,
    CancelPreviewUnraid,
    Banners,
    BannerText,
    BannerCancel,
};

} // namespace gui::board
