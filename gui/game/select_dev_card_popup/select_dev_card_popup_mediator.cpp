/*
 * Passes the model's cards to the view and turns the picked card into an answer for the kept
 * player.
 */
#include "gui/game/select_dev_card_popup/select_dev_card_popup_mediator.hpp"

#include "gui/game/dev_cards_popup/dev_cards_popup_mediator.hpp"

namespace gui {

void UISelectDevCardPopupMediator::Setup(const Payload& model)
{
    KeepConfirm(model.Confirm);
    playerId_ = model.Player.PlayerId;
    KeepCancel(model.Cancel, model.CanCanceled);
    View()->SetCanCanceled(model.CanCanceled);
    FillDevCardModels(model.Player, *meta_, pictures_, models_);
    View()->SetDevCards(models_);
}

void UISelectDevCardPopupMediator::OnActivationCompleted()
{
    Listen(View()->DevCardSelected().Subscribe([this](const contract::Guid& cardId) {
        // Once ForgetAnswerState has emptied playerId_, a late pick answers nothing.
        if (HasConfirm() && playerId_) {
            // A copy, so the id stays valid even if playerId_ is reset during the answer.
            const auto playerId = *playerId_;
            Answer(playerId, cardId);
        }
    }));
    UIChoicePopupMediator::OnActivationCompleted();
}

} // namespace gui
