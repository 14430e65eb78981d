#pragma once
// The main menu: behind the loading overlay every popup and the game screen close and the main menu opens; once the
// overlay is gone the player is offered to go back into an unfinished online game. Receives no commands.
#include <memory>

#include "app/multiplayer/multiplayer_hub_controller_interface.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/view_service.hpp"
#include "main/states/app_base_state.hpp"
#include "platform/di/container.hpp"

namespace client {

class MainMenuState final : public BaseState, public app::states::IMainMenuState
{
  public:
    explicit MainMenuState(platform::di::Container& container);
    void OnEnter(std::shared_ptr<const app::states::IPayload> payload) override;

  private:
    std::shared_ptr<app::views::IViewService> viewService_;
    std::shared_ptr<app::multiplayer::IMultiplayerHubController> hubController_;
};

} // namespace client
