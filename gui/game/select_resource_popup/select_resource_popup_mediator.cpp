#include "gui/game/select_resource_popup/select_resource_popup_mediator.hpp"

namespace gui {

void UISelectResourcePopupMediator::SetupData(const std::any& payload)
{
    UICatalogueChoicePopupMediator::SetupData(payload);
    const auto* model = std::any_cast<session::UISelectResourceModel>(&payload);
    if (model == nullptr) {
        return; // an empty showing keeps the previous set-up
    }
    onConfirm_ = model->Confirm;
    KeepCancel(model->Cancel, true);
    View()->Setup(model->ViewType);
}

void UISelectResourcePopupMediator::OnActivationCompleted()
{
    Listen(View()->ResourceSelected().Subscribe([this](const contract::Guid& id) { Answer(onConfirm_, id); }));
    UICatalogueChoicePopupMediator::OnActivationCompleted();
}

} // namespace gui
