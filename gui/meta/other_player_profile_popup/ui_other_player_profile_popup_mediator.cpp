#include "gui/meta/other_player_profile_popup/ui_other_player_profile_popup_mediator.hpp"

#include <exception>

namespace gui {

void UIOtherPlayerProfilePopupMediator::Setup(const Payload& profile)
{
    if (profile == nullptr) {
        return;
    }
    userProfileModel_ = profile;
    auto model = std::make_shared<UIPlayerAvatarModel>(userProfileModel_);
    model->AvatarIcon = Context().viewManager->Avatars().GetAvatarById(userProfileModel_->AvatarId);
    try {
        model->Color = metaData_->GetPlayerColorById(model->ColorId());
    } catch (const std::exception& error) {
        // A colour the game data does not know: the chip keeps its plain face.
        Log(std::string("Setup: ") + error.what());
    }
    View()->Setup(model);
}

} // namespace gui
