/*
 * Opens the authenticator view and hides the loading overlay only from that view's callback, so
 * the player passes from one to the other without a bare screen between them.
 */
#include "main/states/register_state.hpp"

#include "app/views/ui_authenticator_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"

namespace client {

RegisterState::RegisterState(platform::di::Container& container)
    : viewService_(container.Resolve<app::views::IViewService>())
{
}

void RegisterState::OnEnter(std::shared_ptr<const app::states::IPayload>)
{
    // The view service outlives every state.
    viewService_->ShowView<app::views::IUIAuthenticatorMediator>(
        [views = viewService_.get()] { views->HideView<app::views::IUILoadingOverlayMediator>({}, true); });
}

} // namespace client
