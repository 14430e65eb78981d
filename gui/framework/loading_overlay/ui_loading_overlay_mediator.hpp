#pragma once
// The loading overlay above every layer. Each showing starts again at 0 %; progress commands move it only while it
// is shown, so a load reported while it was hidden is not shown later. Never stacked: the back key leaves it alone.
#include "app/commands/ui_commands.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "gui/framework/loading_overlay/ui_loading_overlay_view.hpp"
#include "gui/framework/ui_mediator.hpp"
#include "gui/framework/view_registry.hpp"

namespace gui {

class UILoadingOverlayMediator final
    : public UIOverlayMediator<IUILoadingOverlayView, app::views::IUILoadingOverlayMediator>,
      public UICommandReceiver<app::ApplicationLoadingUpdatedCmd>
{
  public:
    using UIOverlayMediator::UIOverlayMediator;

    bool IsStacked() const override { return false; }
    void OnCommandReceived(const app::ApplicationLoadingUpdatedCmd& command) override;

  protected:
    void Setup(const Payload& payload) override;
};

void RegisterLoadingOverlay(ViewRegistry& registry, UIAnimationProvider& animations);

} // namespace gui
