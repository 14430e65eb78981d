/*
 * Takes the end-of-game summary from the final statistics to the way out. Setup keeps the
 * statistics and fills the view; once activation completes, the view's three events are hooked up
 * and the rematch countdown starts. Home and rematch share leaving_, so the first of them wins
 * until the next Setup, and both reach LeaveGame through the loading overlay's callback before
 * they enter another application state.
 */
#include "gui/game/game_completed_popup/ui_game_completed_popup_mediator.hpp"

#include <stdexcept>

#include "app/audio/audio_clip_keys.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_game_screen_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "gui/game/stats/placement_order.hpp"
#include "gui/keys/game_completed_details_popup_key.hpp"
#include "session/game/game_state_payload.hpp"

namespace gui {

void UIGameCompletedPopupMediator::Setup(const Payload& data)
{
    statsData_ = data;
    // Re-arms Home and Rematch: after an earlier exit a reused mediator would still ignore both.
    leaving_ = false;
    SetupView(*statsData_);
}

void UIGameCompletedPopupMediator::SetupView(const contract::GameCompleteStatsDto& data)
{
    const auto user = services_.userRepository->GetUser();
    const auto me = user ? user->GlobalUserId : std::nullopt;
    std::vector<stats::PlayerGameCompleteStatsSummaryModel> models;
    bool won = false;
    for (const contract::PlayerGameCompleteStatsDto& entry : stats::ByPlacement(data.Stats)) {
        models.push_back({entry.PlayerId, Context().viewManager->GetPlayerById(entry.PlayerId), entry.VictoryPoints,
                          entry.Placement});
        // Judged over the whole list, before the cut to four places. Without a known user id
        // nobody matches, and the defeat cue plays.
        won = won || (me.has_value() && *me == entry.PlayerId && entry.Placement == 1);
    }
    Context().audio->PlaySound(won ? app::audio::AudioClipKeys::SfxVictoryGameOver
                                   : app::audio::AudioClipKeys::SfxDefeatGameOver);
    if (models.size() > NUMBER_OF_PLACES_TO_DISPLAY) {
        models.resize(NUMBER_OF_PLACES_TO_DISPLAY);
    }
    View()->DisplaySummary(models, user);
}

void UIGameCompletedPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIGameCompletedPopupView& view = *View();
    // Clearing first keeps a repeated activation from handling one click twice.
    handlers_.Clear();
    handlers_.Add(view.ShowDetails().Subscribe([this] {
        try {
            // Thrown when there are no statistics: from a click it ends as a log entry here, while
            // a direct caller of ShowDetails receives it.
            ShowDetails();
        } catch (const std::invalid_argument& error) {
            Log(error.what());
        }
    }));
    handlers_.Add(view.ShowMenu().Subscribe([this] { GoHome(); }));
    handlers_.Add(view.PlayAgain().Subscribe([this] { Rematch(); }));
    view.StartRematchTimer();
}

void UIGameCompletedPopupMediator::OnDeactivationStarted()
{
    handlers_.Clear();
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIGameCompletedPopupMediator::ShowDetails()
{
    if (!statsData_) {
        throw std::invalid_argument("No data statistics!");
    }
    Context().viewManager->ShowView<IUIGameCompletedDetailsPopupMediator>({}, *statsData_);
}

void UIGameCompletedPopupMediator::LeaveGame()
{
    Context().viewManager->HideAllStackedViews({});
    Context().viewManager->HideView<app::views::IUIGameScreenMediator>({}, true);
}

void UIGameCompletedPopupMediator::GoHome()
{
    if (leaving_) {
        return;
    }
    leaving_ = true;
    Context().viewManager->ShowView<app::views::IUILoadingOverlayMediator>([this] {
        LeaveGame();
        services_.appStateMachine->Enter<app::states::IMainMenuState>();
    });
}

void UIGameCompletedPopupMediator::Rematch()
{
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // Asked before the game is torn down and carried along as a plain bool. An unset function
    // counts as an online game.
    const bool local = services_.isLocalGame && services_.isLocalGame();
    Context().viewManager->ShowView<app::views::IUILoadingOverlayMediator>(
        [this, local] { services_.scheduler->Start(RematchSequence(local)); });
}

// Spreads the exit over frames: one passes before the game screen is hidden, another before the
// game state is entered, so the old game's views and the new state do not share a frame.
platform::async::Routine UIGameCompletedPopupMediator::RematchSequence(bool local)
{
    co_await services_.scheduler->NextFrame();
    LeaveGame();
    co_await services_.scheduler->NextFrame();
    services_.appStateMachine->Enter<app::states::IGameState>(std::make_shared<session::GameStatePayload>(
        local ? session::GameConnectionType::Local : session::GameConnectionType::Server));
}

} // namespace gui
