#pragma once
// The island explorer, opened by the view service with the id of the local player who explored a new island: it
// shows that player's chip as the HUD cached it, until the player closes it.
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/island_explorer_popup/island_explorer_popup_view.hpp"
#include "gui/keys/island_explorer_popup_key.hpp"

namespace gui {

class UIIslandExplorerPopupMediator final
    : public UIFullScreenPopupMediator<IUIIslandExplorerPopupView, IUIIslandExplorerPopupMediator>
{
  public:
    using UIFullScreenPopupMediator::UIFullScreenPopupMediator;

    bool IsBlurredBackgroundRequired() const override { return false; }

  protected:
    void Setup(const Payload& payload) override;
};

} // namespace gui
