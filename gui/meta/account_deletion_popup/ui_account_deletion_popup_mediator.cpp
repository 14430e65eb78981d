/*
 * Turns the view's events into actions while the popup is fully open. A confirmed deletion calls
 * the deletePlayer service, and the scheduled panel waits for DeletePlayerScheduledCmd, not for
 * the press. Going home runs behind the loading overlay.
 */
#include "gui/meta/account_deletion_popup/ui_account_deletion_popup_mediator.hpp"

#include "app/states/state_keys.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"

namespace gui {

// The warning shows from the start of the transition on.
void UIAccountDeletionPopupMediator::Setup(const Payload& /*payload*/)
{
    View()->SetupView();
}

void UIAccountDeletionPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIAccountDeletionPopupView& view = *View();
    events_[0] = view.Delete().Subscribe([this] { OnDelete(); });
    events_[1] = view.GoHome().Subscribe([this] { OnGoHome(); });
    // The view's own buttons may already have moved it on during the transition, when no one heard
    // Delete here, so it goes back to the warning.
    view.SetupView();
}

void UIAccountDeletionPopupMediator::OnDeactivationStarted()
{
    for (auto& subscription : events_) {
        subscription = {};
    }
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIAccountDeletionPopupMediator::OnDelete()
{
    services_.deletePlayer();
}

void UIAccountDeletionPopupMediator::OnCommandReceived(const app::DeletePlayerScheduledCmd&)
{
    View()->ShowDeletionScheduledView();
}

void UIAccountDeletionPopupMediator::OnGoHome()
{
    auto manager = Context().viewManager;
    auto stateMachine = services_.stateMachine;
    // The callback holds the manager and the state machine but not this, since it hides this very
    // popup before it enters the main menu.
    manager->ShowView<app::views::IUILoadingOverlayMediator>([manager, stateMachine] {
        manager->HideAllStackedViews({});
        manager->HideView<IUIAccountDeletionPopupMediator>({}, true);
        stateMachine->Enter<app::states::IMainMenuState>();
    });
}

} // namespace gui
