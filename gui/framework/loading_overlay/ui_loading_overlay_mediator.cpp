/*
 * Passes load progress to the overlay's view: a 0 from Setup, then the value of each update
 * command just as it comes, since the view itself limits the bar and rounds the label.
 * RegisterLoadingOverlay ties key, template and mediator together.
 */
#include "gui/framework/loading_overlay/ui_loading_overlay_mediator.hpp"

namespace gui {

void UILoadingOverlayMediator::Setup(const Payload& /*payload*/)
{
    View()->SetProgress(0);
}

void UILoadingOverlayMediator::OnCommandReceived(const app::ApplicationLoadingUpdatedCmd& command)
{
    View()->SetProgress(command.Progress);
}

void RegisterLoadingOverlay(ViewRegistry& registry, UIAnimationProvider& animations)
{
    registry.Register<app::views::IUILoadingOverlayMediator, IUILoadingOverlayView, UILoadingOverlayMediator>(
        [&animations] { return UILoadingOverlayView::BuildTemplate(animations); },
        [](platform::di::Container& c) {
            return std::make_shared<UILoadingOverlayMediator>(MediatorContext::From(c));
        });
}

} // namespace gui
