#pragma once
// The GUI's face towards the rest of the client: the view operations of IViewService, forwarded to the view
// manager, and an always-on bus receiver that opens the result popups no screen owns (end of game, statistics,
// explored island, automatic trade, saved map), closes every popup when the local player's round ends, and leaves
// the game when the server disables the local player. Initialize also fills the avatar pictures from the game meta
// data (none without meta data). Inert until Initialize; hiding before it completes at once.
#include <memory>

#include "app/bus/base_local_controller.hpp"
#include "app/bus/command_receiver.hpp"
#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/essentials/disposable.hpp"
#include "app/views/lobby_reset.hpp"
#include "app/views/view_service.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "platform/events/subscription.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/game/game_model_commands.hpp"

namespace gui {

class ViewService final : public app::BaseLocalController,
                          public app::views::IViewService,
                          public app::IInitializable,
                          public app::ICommandReceiver<app::GameCompleteCmd>,
                          public app::ICommandReceiver<app::GameStatsCmd>,
                          public app::ICommandReceiver<app::IslandExploredCmd>,
                          public app::ICommandReceiver<session::AutoTradeDataCmd>,
                          public app::ICommandReceiver<app::MyPlayerRoundCompleteUICmd>,
                          public app::ICommandReceiver<app::SaveMapSuccessCmd>,
                          public app::ICommandReceiver<app::PlayerDisabledCmd>
{
  public:
    ViewService(std::shared_ptr<app::ICommandsProvider> commands, std::shared_ptr<IUIViewManager> viewManager,
                std::shared_ptr<session::IClientGameService> clientGameService,
                std::shared_ptr<app::views::ILobbyReset> lobbyRepository,
                std::shared_ptr<const session::IGameMetaDataService> gameMetaDataService = nullptr)
        : app::BaseLocalController(std::move(commands)), viewManager_(std::move(viewManager)),
          clientGameService_(std::move(clientGameService)), lobbyRepository_(std::move(lobbyRepository)),
          gameMetaDataService_(std::move(gameMetaDataService))
    {
    }

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    void HideAllStackedViews(app::views::ViewCallback onComplete) override;

    bool IsActiveToReceive() override { return true; }
    void OnCommandReceived(const app::GameCompleteCmd& command) override;
    void OnCommandReceived(const app::GameStatsCmd& command) override;
    void OnCommandReceived(const app::IslandExploredCmd& command) override;
    void OnCommandReceived(const session::AutoTradeDataCmd& command) override;
    void OnCommandReceived(const app::MyPlayerRoundCompleteUICmd& command) override;
    void OnCommandReceived(const app::SaveMapSuccessCmd& command) override;
    void OnCommandReceived(const app::PlayerDisabledCmd& command) override;

  protected:
    std::shared_ptr<void> GetViewByKey(std::type_index view) override { return viewManager_->GetViewByKey(view); }
    void ShowViewByKey(std::type_index view, app::views::ViewCallback onShowComplete, app::views::ViewPayload payload,
                       bool forced) override
    {
        viewManager_->ShowViewByKey(view, std::move(onShowComplete), std::move(payload), forced);
    }
    void HideViewByKey(std::type_index view, app::views::ViewCallback onHideComplete, bool forced) override;
    bool IsViewShownByKey(std::type_index view) const override { return viewManager_->IsViewShownByKey(view); }

  private:
    std::shared_ptr<IUIViewManager> viewManager_;
    std::shared_ptr<session::IClientGameService> clientGameService_;
    std::shared_ptr<app::views::ILobbyReset> lobbyRepository_;
    std::shared_ptr<const session::IGameMetaDataService> gameMetaDataService_;
    platform::events::Subscription busRegistration_;
    bool isInitialized_ = false;
};

} // namespace gui
