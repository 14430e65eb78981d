#pragma once
// The several-cards picker: the model's hand to lay cards from, answered through the model's Confirm. It never
// closes itself on an answer (the card service closes it); when the model allows cancelling, every other way out
// closes it and calls Cancel, and otherwise it cannot be left.
#include <functional>
#include <memory>
#include <vector>

#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/game/select_resources_popup/select_resources_popup_view.hpp"
#include "gui/game/ui_choice_popup_mediator.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

class UISelectResourcesPopupMediator final
    : public UICatalogueChoicePopupMediator<IUISelectResourcesPopupView, IUISelectResourcesPopupMediator>
{
  public:
    using UICatalogueChoicePopupMediator::UICatalogueChoicePopupMediator;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
};

} // namespace gui
