#pragma once
// The resource-and-commodity picker: my hand to give a resource from and the commodities to take, answered through
// the model's Confirm. It never closes itself on an answer (the card service closes it); every other way out closes
// it and calls Cancel.
#include <functional>
#include <memory>

#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/game/select_resource_and_commodity_popup/select_resource_and_commodity_popup_view.hpp"
#include "gui/game/ui_choice_popup_mediator.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

class UISelectResourceAndCommodityPopupMediator final
    : public UICatalogueChoicePopupMediator<IUISelectResourceAndCommodityPopupView,
                                            IUISelectResourceAndCommodityPopupMediator>
{
  public:
    using UICatalogueChoicePopupMediator::UICatalogueChoicePopupMediator;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
};

} // namespace gui
