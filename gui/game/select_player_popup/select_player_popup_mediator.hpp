#pragma once
// The player picker: the model's players with the in-game chips the HUD registered, answered through the model's
// Confirm. It never closes itself on an answer (the card service closes it); every other way out closes it and
// calls Cancel.
#include <functional>

#include "gui/game/select_player_popup/select_player_popup_view.hpp"
#include "gui/game/ui_choice_popup_mediator.hpp"

namespace gui {

class UISelectPlayerPopupMediator final
    : public UIChoicePopupMediator<IUISelectPlayerPopupView, IUISelectPlayerPopupMediator>
{
  public:
    using UIChoicePopupMediator::UIChoicePopupMediator;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
};

} // namespace gui
