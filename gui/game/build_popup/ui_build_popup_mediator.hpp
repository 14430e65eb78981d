#pragma once
// The build popup: the player chooses a type, sees its cost against his hand and, when he holds it, asks for its
// places (the board shows them and closes the popup). A type that an automatic trade could pay offers that trade.
// The board stays usable while it is open; the HUD is blocked from the end of its show to the start of its hide.
#include <memory>

#include "engine/core/services/trading_logic_interface.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/build_popup/ui_build_popup_view.hpp"
#include "gui/keys/build_popup_key.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_model_commands.hpp"

namespace gui::build_popup {

struct BuildPopupServices
{
    std::shared_ptr<session::IGameController> controller;
    std::shared_ptr<session::IGameMetaDataService> metaData;
    std::shared_ptr<session::IClientGameService> game;
    // The game cache's own instance.
    std::shared_ptr<BrimholtGameplay::ITradingLogic> trading;
};

class UIBuildPopupMediator final : public UIFullScreenPopupMediator<IUIBuildPopupView, IUIBuildPopupMediator>,
                                   public UICommandReceiver<session::PlayerResourcesUpdateUICmd>,
                                   public UICommandReceiver<session::BuildingPlacedCmd>,
                                   public UICommandReceiver<session::RoadPlacedCmd>,
                                   public UICommandReceiver<session::BridgePlacedCmd>,
                                   public UICommandReceiver<session::AvailableHousesCmd>,
                                   public UICommandReceiver<session::AvailableBridgesCmd>,
                                   public UICommandReceiver<session::AvailableRoadsCmd>,
                                   public UICommandReceiver<session::AvailableWallsCmd>
{
  public:
    UIBuildPopupMediator(MediatorContext context, BuildPopupServices services)
        : UIFullScreenPopupMediator(std::move(context)), services_(std::move(services))
    {
    }

    bool IsBlurredBackgroundRequired() const override { return false; }
    bool IsDeactivateMap() const override { return false; }
    void Focused() override;

    const BuildPlacingPrediction& Prediction() const { return buildPlacingPrediction_; }
    const UIBuildModel& BuildModel() const { return buildModel_; }

    void OnCommandReceived(const session::PlayerResourcesUpdateUICmd& command) override;
    void OnCommandReceived(const session::BuildingPlacedCmd& command) override;
    void OnCommandReceived(const session::RoadPlacedCmd& command) override;
    void OnCommandReceived(const session::BridgePlacedCmd& command) override;
    void OnCommandReceived(const session::AvailableHousesCmd& command) override;
    void OnCommandReceived(const session::AvailableBridgesCmd& command) override;
    void OnCommandReceived(const session::AvailableRoadsCmd& command) override;
    void OnCommandReceived(const session::AvailableWallsCmd& command) override;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void MakeBuildModel();
    void OnBuildingSelected(const contract::Guid& configId, bool canBuild);
    void OpenAutoTrade(const ResourceAmounts& required);

    BuildPopupServices services_;
    BuildPlacingPrediction buildPlacingPrediction_;
    UIBuildModel buildModel_;
    platform::events::Subscription selected_;
};

} // namespace gui::build_popup
