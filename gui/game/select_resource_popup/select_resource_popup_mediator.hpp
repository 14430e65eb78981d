#pragma once
// The one-card picker: offers the rows of its model's view type and answers through the model's Confirm. It never
// closes itself on confirm (the card service closes it); every other way out closes it and calls Cancel.
#include <functional>
#include <memory>

#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/game/select_resource_popup/select_resource_popup_view.hpp"
#include "gui/game/ui_choice_popup_mediator.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

class UISelectResourcePopupMediator final
    : public UICatalogueChoicePopupMediator<IUISelectResourcePopupView, IUISelectResourcePopupMediator>
{
  public:
    using UICatalogueChoicePopupMediator::UICatalogueChoicePopupMediator;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
};

} // namespace gui
