#pragma once
// The popup the sign-in flow shows when the back end no longer supports this version of the client. It has no
// behaviour of its own: the close button and the back key close it. (The file's name stays apart from its key's,
// app/views/ui_force_update_popup_mediator.hpp.)
#include "app/views/ui_force_update_popup_mediator.hpp"
#include "gui/framework/force_update_popup/ui_force_update_popup_view.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/framework/view_registry.hpp"

namespace gui {

class UIForceUpdatePopupMediator final
    : public UIFullScreenPopupMediator<IUIForceUpdatePopupView, app::views::IUIForceUpdatePopupMediator>
{
  public:
    using UIFullScreenPopupMediator::UIFullScreenPopupMediator;
    bool IsBlurredBackgroundRequired() const override { return false; }
};

void RegisterForceUpdatePopup(ViewRegistry& registry, UIAnimationProvider& animations);

} // namespace gui
