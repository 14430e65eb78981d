#pragma once
// The other-player popup's mediator: it shows the profile it is opened with, in that player's preferred colour.
// Nothing opens it yet; it is registered for the screens that will.
#include <memory>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/keys/other_player_profile_popup_key.hpp"
#include "gui/meta/other_player_profile_popup/ui_other_player_profile_popup_view.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

class UIOtherPlayerProfilePopupMediator final
    : public UIFullScreenPopupMediator<IUIOtherPlayerProfilePopupView, IUIOtherPlayerProfilePopupMediator>
{
  public:
    UIOtherPlayerProfilePopupMediator(MediatorContext context, std::shared_ptr<session::IGameMetaDataService> metaData)
        : UIFullScreenPopupMediator(std::move(context)), metaData_(std::move(metaData))
    {
    }

    const std::shared_ptr<const app::UserProfileModel>& Profile() const { return userProfileModel_; }

  protected:
    void Setup(const Payload& payload) override;

  private:
    std::shared_ptr<session::IGameMetaDataService> metaData_;
    std::shared_ptr<const app::UserProfileModel> userProfileModel_;
};

} // namespace gui
