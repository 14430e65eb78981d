#pragma once
// The game screen's typed parts. The screen is opened without payload (app::views::IUIGameScreenMediator).
#include <cstdint>

namespace gui::board {

enum class GameScreenWidget : std::uint8_t {
    Root,
    Viewport,
    Shaker,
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
