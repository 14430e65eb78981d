/*
 * Connects the guest's stored profile and the popup's buttons with the services that act on them.
 * Setup pushes the data into the view; activation subscribes to the view's events and deactivation
 * drops those subscriptions, so clicks are handled only between the two.
 */
#include "gui/meta/guest_player_profile_popup/ui_guest_player_profile_popup_mediator.hpp"

#include "gui/keys/account_deletion_popup_key.hpp"
#include "gui/meta/profile/profile_tabs.hpp"

namespace gui {

void UIGuestPlayerProfilePopupMediator::Setup(const Payload& /*payload*/)
{
    const auto user = services_.users->GetUser();
    // Without a stored user the view keeps what it showed before, as there is neither a name nor
    // an avatar id to fill in.
    if (user == nullptr) {
        return;
    }
    View()->Setup(MyPlayerModel(*Context().viewManager, user), *user);
    View()->SetIcon(Context().viewManager->Avatars().GetAvatarById(user->AvatarId));
}

void UIGuestPlayerProfilePopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIGuestPlayerProfilePopupView& view = *View();
    auto manager = Context().viewManager;
    // Captured by value in both tab handlers, as this local is gone by the time a tab is clicked.
    const auto tab = [this, manager](ProfileTab target) {
        SwitchProfileTab(manager, *services_.users, target, typeid(IUIGuestPlayerProfilePopupMediator));
    };
    events_[0] = view.MapsSelected().Subscribe([tab] { tab(ProfileTab::Maps); });
    events_[1] = view.HistorySelected().Subscribe([tab] { tab(ProfileTab::History); });
    events_[2] = view.CreateAccount().Subscribe([this] { services_.logout(); });
    events_[3] = view.DeleteAccount().Subscribe([manager] { manager->ShowView<IUIAccountDeletionPopupMediator>(); });
    events_[4] = view.CancelDeleteAccount().Subscribe([this] { services_.cancelAccountDeletion(); });
}

void UIGuestPlayerProfilePopupMediator::OnDeactivationStarted()
{
    // Assigning an empty subscription releases the old one; the slots stay and are filled again at
    // the next activation.
    for (auto& subscription : events_) {
        subscription = {};
    }
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIGuestPlayerProfilePopupMediator::OnCommandReceived(const app::CancelAccountDeletionCmd&)
{
    // Sets the buttons straight from the command, without reading the stored user again.
    View()->UpdateAccountDeletionOptions(false);
}

} // namespace gui
