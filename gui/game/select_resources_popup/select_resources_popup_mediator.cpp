/*
 * Hands the model's view type, cancel flag and cards to the view, and answers with the ids it
 * raises.
 */
#include "gui/game/select_resources_popup/select_resources_popup_mediator.hpp"

namespace gui {

void UISelectResourcesPopupMediator::Setup(const Payload& model)
{
    KeepConfirm(model.Confirm);
    // One flag governs both the kept cancel and the view's close button.
    KeepCancel(model.Cancel, model.CanCanceled);
    View()->SetViewType(model.ViewType);
    View()->SetCanCanceled(model.CanCanceled);
    View()->SetGameResources(model.Resources, model.RequiredCount);
}

void UISelectResourcesPopupMediator::OnActivationCompleted()
{
    Listen(View()->ResourcesSelected().Subscribe([this](const std::vector<contract::Guid>& ids) { Answer(ids); }));
    UICatalogueChoicePopupMediator::OnActivationCompleted();
}

} // namespace gui
