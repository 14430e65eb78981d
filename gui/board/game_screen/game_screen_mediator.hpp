#pragma once
// The in-game board screen, the one receiver of the commands that change the board: it draws pieces, previews,
// raid markers and fog reveals, offers the places of the Available... commands (one type at a time, or all at
// once while the HUD is free), and turns taps on corners, edges and previews into the build popup, confirmation
// bubbles and game controller calls. It also answers the development-card service's choices on the map and asks
// the camera to show an opponent's pieces and raids outside my round.
#include "app/commands/game_commands.hpp"
#include "gui/board/camera/gameplay_focus_controller_interface.hpp"
#include "gui/board/game_screen/ui_game_screen_view_interface.hpp"
#include "gui/framework/ui_mediator.hpp"
#include "gui/framework/view_registry.hpp"
#include "platform/async/scheduler.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_map_service.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/client/ui_game_screen_mediator_interface.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_model_commands.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gui::board {

struct GameScreenServices
{
    std::shared_ptr<session::IGameController> gameController;
    std::shared_ptr<const session::IGameMetaDataService> metaData;
    std::shared_ptr<session::IClientGameService> gameService;
    std::shared_ptr<const session::IGameMapService> mapService;
    std::shared_ptr<camera::IGameplayFocusController> focus;
    // The card service's hooks into placing; none: no card takes a placement over.
    std::shared_ptr<session::IClientDevCardPlacement> devCards;
    // Runs the wait before a seven's raids are cleared.
    platform::async::Scheduler* scheduler = nullptr;
    // The game string of a key; the localisation provider's when empty.
    std::function<std::string(const std::string&)> gameString;
};

class UIGameScreenMediator final : public UIScreenMediator<IUIGameScreenView, session::IUIGameScreenMediator>,
                                   public UICommandReceiver<app::PlayerRoundUICmd>,
                                   public UICommandReceiver<app::MyPlayerRoundCompleteUICmd>,
                                   public UICommandReceiver<session::BuildingPlacedCmd>,
                                   public UICommandReceiver<session::AvailableHousesCmd>,
                                   public UICommandReceiver<session::AvailableRoadsCmd>,
                                   public UICommandReceiver<session::AvailableBridgesCmd>,
                                   public UICommandReceiver<session::AvailableRoadsAndBridgesCmd>,
                                   public UICommandReceiver<app::UnavailableBuildingsCmd>,
                                   public UICommandReceiver<session::RoadPlacedCmd>,
                                   public UICommandReceiver<session::RoadRemovedCmd>,
                                   public UICommandReceiver<session::BridgePlacedCmd>,
                                   public UICommandReceiver<app::ActivateMapCmd>,
                                   public UICommandReceiver<app::AvailableRaidPlacesCmd>,
                                   public UICommandReceiver<session::PlayerRemoveRaidCmd>,
                                   public UICommandReceiver<session::PlayerPlaceRaidCmd>,
                                   public UICommandReceiver<session::RazeCityCmd>,
                                   public UICommandReceiver<app::PlayerRaidedPlacesCmd>,
                                   public UICommandReceiver<app::PlayerRaidSelectConfirmationCmd>,
                                   public UICommandReceiver<session::AvailableWallsCmd>,
                                   public UICommandReceiver<session::BuildingRemovedCmd>,
                                   public UICommandReceiver<app::PlaceImmunityUICmd>,
                                   public UICommandReceiver<app::HexDiceNumberUpdatedUICmd>,
                                   public UICommandReceiver<app::PlaceMerchantUICmd>,
                                   public UICommandReceiver<session::AvailableBuildingsCmd>,
                                   public UICommandReceiver<app::GameHudBlockedUICmd>,
                                   public UICommandReceiver<app::GameHudUnblockedUICmd>,
                                   public UICommandReceiver<session::PlayerTradeCmd>,
                                   public UICommandReceiver<app::AutoTradeBackCmd>,
                                   public UICommandReceiver<app::PlaceSiegeUICmd>
{
  public:
    UIGameScreenMediator(MediatorContext context, GameScreenServices services);

    bool IsStacked() const override { return false; }
    void Hide(ViewCallback onComplete, bool forced) override;

    // --- the card service's side
    platform::events::Event<const contract::Guid&>& HexClicked() override { return hexClicked_; }
    void SelectRaidForBishopDevCard(std::vector<contract::Guid> raidedHexes, TileChosen onRaidedHexSelected) override;
    void SelectRoadForVandalDevCard(RoadChosen onVandalRoadSelected) override;
    void SelectRoadForDiplomatDevCard(RoadChosen onDiplomatRoadSelected) override;
    void ShowHexForMerchant(std::vector<contract::Guid> playerHexes, TileChosen onMerchantHexSelected) override;
    void ShowHexForSiege(std::vector<contract::Guid> hexesToRaid, TileChosen onSiegeSelected) override;
    void ShowDevCardInfo(contract::DevCardActionType type, std::function<void()> onCancel) override;
    void HideDevCardInfo(contract::DevCardActionType type) override;
    void ShowDevCardInfoDiplomatFlow() override;
    void CloseDevCardChoice() override;
    void PreviewBuildings(const std::vector<BrimholtGameplay::Models::NodeCoordinateModel>& availableHouses,
                          const contract::Guid& buildingConfigId, const contract::Guid& colorId,
                          const std::string& confirmLocalization, bool isHideExist, bool isClearingNeeded,
                          bool showTransparent) override;

    // --- commands
    void OnCommandReceived(const app::PlayerRoundUICmd& command) override;
    void OnCommandReceived(const app::MyPlayerRoundCompleteUICmd& command) override;
    void OnCommandReceived(const session::BuildingPlacedCmd& command) override;
    void OnCommandReceived(const session::AvailableHousesCmd& command) override;
    void OnCommandReceived(const session::AvailableRoadsCmd& command) override;
    void OnCommandReceived(const session::AvailableBridgesCmd& command) override;
    void OnCommandReceived(const session::AvailableRoadsAndBridgesCmd& command) override;
    void OnCommandReceived(const app::UnavailableBuildingsCmd& command) override;
    void OnCommandReceived(const session::RoadPlacedCmd& command) override;
    void OnCommandReceived(const session::RoadRemovedCmd& command) override;
    void OnCommandReceived(const session::BridgePlacedCmd& command) override;
    void OnCommandReceived(const app::ActivateMapCmd& command) override;
    void OnCommandReceived(const app::AvailableRaidPlacesCmd& command) override;
    void OnCommandReceived(const session::PlayerRemoveRaidCmd& command) override;
    void OnCommandReceived(const session::PlayerPlaceRaidCmd& command) override;
    void OnCommandReceived(const session::RazeCityCmd& command) override;
    void OnCommandReceived(const app::PlayerRaidedPlacesCmd& command) override;
    void OnCommandReceived(const app::PlayerRaidSelectConfirmationCmd& command) override;
    void OnCommandReceived(const session::AvailableWallsCmd& command) override;
    void OnCommandReceived(const session::BuildingRemovedCmd& command) override;
    void OnCommandReceived(const app::PlaceImmunityUICmd& command) override;
    void OnCommandReceived(const app::HexDiceNumberUpdatedUICmd& command) override;
    void OnCommandReceived(const app::PlaceMerchantUICmd& command) override;
    void OnCommandReceived(const session::AvailableBuildingsCmd& command) override;
    void OnCommandReceived(const app::GameHudBlockedUICmd& command) override;
    void OnCommandReceived(const app::GameHudUnblockedUICmd& command) override;
    void OnCommandReceived(const session::PlayerTradeCmd& command) override;
    void OnCommandReceived(const app::AutoTradeBackCmd& command) override;
    void OnCommandReceived(const app::PlaceSiegeUICmd& command) override;

    // For tests.
    bool ShowAllBuildings() const { return _showAllBuildings; }
    bool HasBuildingWaitingForTrade() const { return _buildingModelToPlaceAfterTrade != nullptr; }

  protected:
    IUIView& CreateViewObject(platform::ui::Node& layout) override;
    void Initialize() override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;
    void Setup(const Payload& payload) override;

  private:
    // --- placement
    BuildingModelPtr GetBuildingModel(contract::BuildingType type) const;
    BuildingModelPtr ModelFor(const app::config::BuildingConfig& config, const contract::Guid& colorId) const;
    std::string ConfirmText(contract::BuildingType type) const;
    void OnNodeClicked(const std::shared_ptr<Corner>& corner);
    void OnRoadPlaceClicked(const std::shared_ptr<Edge>& edge);
    void OnBuildingPlacedConfirmed(const BuildingModelPtr& model);
    void OnBuildingCanceled();
    void PlaceBuilding(const BuildingModelPtr& model);
    bool CanBeBuiltWithoutTrade(contract::BuildingType type) const;
    void ShowAll();
    void MakeWayForOffer();
    void FrameOffer();
    void FrameIsland();
    void PlacePreviewRoads(const std::vector<BrimholtGameplay::Models::RoadCoordinateModel>& roads);
    void PlacePreviewBridges(const std::vector<BrimholtGameplay::Models::RoadCoordinateModel>& bridges);
    void DrawEdgePiece(const std::shared_ptr<BrimholtGameplay::Models::RoadModel>& road, bool bridge);

    // --- raids, cards, fog and focus
    void OnRaidPlaced(const contract::Guid& hexId);
    void OnRaidCanceled();
    void PlaceRaid(const contract::Guid& hexId, const contract::Guid& senderId, const contract::Guid& receiverId);
    void OnDicesResetThrown(const contract::Guid& throwerId);
    void OnDevCardCanceled(contract::DevCardActionType type);
    void SelectRoadsForCard(contract::DevCardActionType type, bool opponents, RoadChosen onChosen);
    void TryUpdateMysteryTile(const Corner& node1, const Corner& node2);
    void IsTouchingMysteryTile(const Corner& node, std::vector<contract::Guid>& revealed);
    void ChangeGameplayAutoFocusForOpponent(std::optional<platform::ui::Vec2> position, camera::GameAutoFocusType type);
    platform::ui::Color ColorOfPlayer(const contract::Guid& colorId) const;
    std::string GameString(const std::string& key) const;

    GameScreenServices services_;
    platform::events::Event<const contract::Guid&> hexClicked_;
    std::vector<platform::events::Subscription> subscriptions_;
    bool _isInitialized = false;
    UIGameScreenData _mapData;
    std::optional<session::AvailableBuildingsCmd> _availableBuildingsCmd;
    bool _showAllBuildings = false;
    // Set while the build popup closes for the places it asked for, which are drawn right after.
    bool makingWayForOffer_ = false;
    BuildingModelPtr _buildingModelToPlaceAfterTrade;
    // A running card choice: told of its cancel whichever way the choice ends.
    std::optional<contract::DevCardActionType> openCardChoice_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Registers the game screen's row of the view table: the mediator under app::views::IUIGameScreenMediator, its
// view's template built by makeTemplate. The services are resolved from the container on the screen's first
// request.
void RegisterGameScreen(ViewRegistry& registry, std::function<std::unique_ptr<platform::ui::Node>()> makeTemplate,
                        std::function<GameScreenServices(platform::di::Container&)> services);

// The services as the application's container binds them: the game controller, the game data, the game cache, the
// map, the camera (IGameplayFocusController), the frame's scheduler and, when bound, the card service's hooks.
GameScreenServices GameScreenServicesFrom(platform::di::Container& container);

} // namespace gui::board
