/*
 * Passes the model to the view in Setup, with cancelling allowed for every model, and on
 * activation turns the view's ResourceSelected into Answer.
 */
#include "gui/game/select_resource_popup/select_resource_popup_mediator.hpp"

namespace gui {

void UISelectResourcePopupMediator::Setup(const Payload& model)
{
    KeepConfirm(model.Confirm);
    KeepCancel(model.Cancel, true);
    View()->Setup(model.ViewType);
}

void UISelectResourcePopupMediator::OnActivationCompleted()
{
    Listen(View()->ResourceSelected().Subscribe([this](const contract::Guid& id) { Answer(id); }));
    UICatalogueChoicePopupMediator::OnActivationCompleted();
}

} // namespace gui
