/*
 * Looks up an avatar model for each offered player and answers with the id the view reports.
 */
#include "gui/game/select_player_popup/select_player_popup_mediator.hpp"

namespace gui {

void UISelectPlayerPopupMediator::Setup(const Payload& model)
{
    KeepConfirm(model.Confirm);
    KeepCancel(model.Cancel, true);
    std::vector<std::shared_ptr<const UIGamePlayerAvatarModel>> avatars;
    for (const auto& player : model.Players) {
        // Keeps one place per player, in the model's order; the view leaves a null entry hidden.
        avatars.push_back(Context().viewManager->GetPlayerById(player.PlayerId));
    }
    View()->Setup(avatars, model.InfoText, model.Parameters);
}

void UISelectPlayerPopupMediator::OnActivationCompleted()
{
    Listen(View()->PlayerSelected().Subscribe([this](const contract::Guid& id) { Answer(id); }));
    UIChoicePopupMediator::OnActivationCompleted();
}

} // namespace gui
