#include "gui/framework/ui_view_service.hpp"

#include "gui/framework/view_keys/auto_trade_popup_key.hpp"
#include "gui/framework/view_keys/game_completed_popup_key.hpp"
#include "gui/framework/view_keys/in_game_stats_popup_key.hpp"
#include "gui/framework/view_keys/island_explorer_popup_key.hpp"
#include "gui/framework/view_keys/map_saved_popup_key.hpp"

namespace gui {

void ViewService::Initialize()
{
    if (isInitialized_) {
        return;
    }
    viewManager_->Initialize();
    if (gameMetaDataService_ != nullptr) {
        viewManager_->Avatars().SetupAvatars(gameMetaDataService_->Avatars());
    }
    busRegistration_ = commands_->AddReceiver(*this);
    isInitialized_ = true;
}

void ViewService::HideViewByKey(std::type_index view, app::views::ViewCallback onHideComplete, bool forced)
{
    if (!isInitialized_) {
        // Nothing can be shown through a manager that is not running yet, so the view is hidden already.
        if (onHideComplete) {
            onHideComplete();
        }
        return;
    }
    viewManager_->HideViewByKey(view, std::move(onHideComplete), forced);
}

void ViewService::HideAllStackedViews(app::views::ViewCallback onComplete)
{
    if (!isInitialized_) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    viewManager_->HideAllStackedViews(std::move(onComplete));
}

void ViewService::OnCommandReceived(const app::GameCompleteCmd& command)
{
    lobbyRepository_->ResetLobby();
    viewManager_->ShowView<IUIGameCompletedPopupMediator>({}, command.Stats);
}

void ViewService::OnCommandReceived(const app::GameStatsCmd& command)
{
    viewManager_->ShowView<IUIInGameStatsPopupMediator>({}, command.Stats);
}

void ViewService::OnCommandReceived(const app::IslandExploredCmd& command)
{
    if (command.PlayerId == clientGameService_->MyPlayerId()) {
        viewManager_->ShowView<IUIIslandExplorerPopupMediator>({}, command.PlayerId);
    }
}

void ViewService::OnCommandReceived(const session::AutoTradeDataCmd& command)
{
    viewManager_->ShowView<IUIAutoTradePopupMediator>(
        {}, AutoTradePossibilities{command.MissingResources, command.Options});
}

void ViewService::OnCommandReceived(const app::MyPlayerRoundCompleteUICmd&)
{
    viewManager_->HideAllStackedViews({});
}

void ViewService::OnCommandReceived(const app::SaveMapSuccessCmd& command)
{
    viewManager_->ShowView<IUIMapSavedPopupMediator>({}, command.MapDetails);
}

void ViewService::OnCommandReceived(const app::PlayerDisabledCmd& command)
{
    if (command.PlayerId == clientGameService_->MyPlayerId()) {
        PublishCommand(app::ExitGameCmd{});
    }
}

} // namespace gui
