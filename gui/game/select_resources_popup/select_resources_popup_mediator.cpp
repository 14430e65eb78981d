#include "gui/game/select_resources_popup/select_resources_popup_mediator.hpp"

namespace gui {

void UISelectResourcesPopupMediator::SetupData(const std::any& payload)
{
    UICatalogueChoicePopupMediator::SetupData(payload);
    const auto* model = std::any_cast<session::UISelectResourcesModel>(&payload);
    if (model == nullptr) {
        return;
    }
    onConfirm_ = model->Confirm;
    KeepCancel(model->Cancel, model->CanCanceled);
    View()->SetViewType(model->ViewType);
    View()->SetCanCanceled(model->CanCanceled);
    View()->SetGameResources(model->Resources, model->RequiredCount);
}

void UISelectResourcesPopupMediator::OnActivationCompleted()
{
    Listen(View()->ResourcesSelected().Subscribe(
        [this](const std::vector<contract::Guid>& ids) { Answer(onConfirm_, ids); }));
    UICatalogueChoicePopupMediator::OnActivationCompleted();
}

} // namespace gui
