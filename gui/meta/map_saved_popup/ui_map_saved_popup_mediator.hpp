#pragma once
// The map saved popup's mediator: the saved map's details are kept as a map model; Play makes a new lobby of the
// player's own on it and, once the lobby has loaded, leaves the editor for the main menu under the lobby players
// page; Create another opens a fresh editor; Go home enters the main menu.
#include <functional>
#include <memory>
#include <optional>

#include "app/commands/ui_commands.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "engine/core/models/models.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/keys/map_saved_popup_key.hpp"
#include "gui/meta/map_saved_popup/ui_map_saved_popup_view.hpp"

namespace gui {

struct MapSavedPopupServices
{
    std::shared_ptr<app::states::IAppStateMachine> stateMachine;
    // Forgets the current lobby, sets the map and asks for a new lobby of the player's own (the lobby repository).
    std::function<void(const BrimholtGameplay::Models::MapModel&)> createLobby;
    // Shows the lobby players page without a map change, in the normal game mode.
    std::function<void(IUIViewManager&)> showLobbyPlayers;
};

class UIMapSavedPopupMediator final : public UIFullScreenPopupMediator<IUIMapSavedPopupView, IUIMapSavedPopupMediator>,
                                      public UICommandReceiver<app::LobbyLoadedCmd>
{
  public:
    UIMapSavedPopupMediator(MediatorContext context, MapSavedPopupServices services)
        : UIFullScreenPopupMediator(std::move(context)), services_(std::move(services))
    {
    }

    // None until details arrive.
    const std::optional<BrimholtGameplay::Models::MapModel>& SavedMap() const { return savedMap_; }

    void OnPlayMap();
    void OnCreateAnother();
    void OnGomeHome();
    void OnCommandReceived(const app::LobbyLoadedCmd& command) override;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    MapSavedPopupServices services_;
    std::optional<BrimholtGameplay::Models::MapModel> savedMap_;
    platform::events::Subscription events_[3];
};

} // namespace gui
