#pragma once
// What the client development-card service asks of the game screen: choices on the map (a raided tile for the
// Bishop, an opponent's road for the Vandal, one of mine for the Diplomat, a tile for the Merchant or the Siege),
// the card banners and the Raze card's previews. The choice comes back through the callback given; a banner's
// cancel comes back as DevCardCanceledUICmd. The screen is the view manager's under app::views'
// IUIGameScreenMediator; From reaches this side of it.
#include "app/views/ui_game_screen_mediator.hpp"
#include "app/views/view_service.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/models/models.hpp"
#include "platform/events/event.hpp"
#include "session/client/ui_building_model.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace session {

class IUIGameScreenMediator : public app::views::IUIGameScreenMediator
{
  public:
    using TileChosen = std::function<void(const contract::Guid& hexId)>;
    using RoadChosen = std::function<void(const BrimholtGameplay::Models::RoadModel& road)>;

    // Every tile tap of the board, with the tile's id.
    virtual platform::events::Event<const contract::Guid&>& HexClicked() = 0;
    virtual void SelectRaidForBishopDevCard(std::vector<contract::Guid> raidedHexes,
                                            TileChosen onRaidedHexSelected) = 0;
    virtual void SelectRoadForVandalDevCard(RoadChosen onVandalRoadSelected) = 0;
    virtual void SelectRoadForDiplomatDevCard(RoadChosen onDiplomatRoadSelected) = 0;
    virtual void ShowHexForMerchant(std::vector<contract::Guid> playerHexes, TileChosen onMerchantHexSelected) = 0;
    virtual void ShowHexForSiege(std::vector<contract::Guid> hexesToRaid, TileChosen onSiegeSelected) = 0;
    // onCancel is not called: a cancel reaches the card flow as DevCardCanceledUICmd.
    virtual void ShowDevCardInfo(contract::DevCardActionType type, std::function<void()> onCancel) = 0;
    virtual void HideDevCardInfo(contract::DevCardActionType type) = 0;
    virtual void ShowDevCardInfoDiplomatFlow() = 0;
    // Closes the card choice still open on the board, if any, without reporting a cancel: the card service that
    // asks has ended that card's flow itself.
    virtual void CloseDevCardChoice() = 0;
    virtual void PreviewBuildings(const std::vector<BrimholtGameplay::Models::NodeCoordinateModel>& availableHouses,
                                  const contract::Guid& buildingConfigId, const contract::Guid& colorId,
                                  const std::string& confirmLocalization, bool isHideExist, bool isClearingNeeded,
                                  bool showTransparent) = 0;

    // The game screen of the view service, or none before it is registered.
    static std::shared_ptr<IUIGameScreenMediator> From(app::views::IViewService& views)
    {
        return std::dynamic_pointer_cast<IUIGameScreenMediator>(views.GetView<app::views::IUIGameScreenMediator>());
    }
};

// The card service's hooks into placing, which the game screen asks when the player confirms a piece.
class IClientDevCardPlacement
{
  public:
    virtual ~IClientDevCardPlacement() = default;
    // True when a card takes the confirmed piece over (the Raze card); the screen then does nothing more.
    virtual bool PlaceBuilding(const UIBuildingModel& building) = 0;
    // False while a card pays for that type (a City under the Medicine card): placed without a trade.
    virtual bool CanTradeForBuild(contract::BuildingType type) const = 0;
};

} // namespace session
