/*
 * Hands the model's resources to the view and turns its selection event into one answer, with the
 * resource id first and the commodity id second; leaving by cancel is permitted.
 */
#include "gui/game/select_resource_and_commodity_popup/select_resource_and_commodity_popup_mediator.hpp"

namespace gui {

void UISelectResourceAndCommodityPopupMediator::Setup(const Payload& model)
{
    KeepConfirm(model.Confirm);
    KeepCancel(model.Cancel, true);
    View()->SetGameResources(model.Resources);
}

void UISelectResourceAndCommodityPopupMediator::OnActivationCompleted()
{
    Listen(View()->ResourcesSelected().Subscribe(
        [this](const contract::Guid& resource, const contract::Guid& commodity) { Answer(resource, commodity); }));
    UICatalogueChoicePopupMediator::OnActivationCompleted();
}

} // namespace gui
