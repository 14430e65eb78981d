/*
 * Enters the force-update popup in the view registry under its app-side key, with one factory for
 * the view's template and one that makes the mediator from the container.
 */
#include "gui/framework/force_update_popup/force_update_popup_mediator.hpp"

namespace gui {

void RegisterForceUpdatePopup(ViewRegistry& registry, UIAnimationProvider& animations)
{
    // The template factory keeps a reference to the animation provider, so the provider has to
    // outlive every template build.
    registry.Register<app::views::IUIForceUpdatePopupMediator, IUIForceUpdatePopupView, UIForceUpdatePopupMediator>(
        [&animations] { return UIForceUpdatePopupView::BuildTemplate(animations); },
        [](platform::di::Container& c) {
            return std::make_shared<UIForceUpdatePopupMediator>(MediatorContext::From(c));
        });
}

} // namespace gui
