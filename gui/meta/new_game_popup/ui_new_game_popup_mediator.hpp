#pragma once
// The new game popup: live and daily join a lobby of the back end's queue (the answer opens the players page from
// here while the popup is on top), lobbies opens the list of open live lobbies, custom starts a lobby of one's own
// at the map page, and settings opens the settings popup. It stays open under the pages it opens.
#include <memory>

#include "app/commands/ui_commands.hpp"
#include "domain/lobby/lobby_repository_contract.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/keys/new_game_popup_key.hpp"
#include "gui/meta/new_game_popup/ui_new_game_popup_view.hpp"

namespace gui {

class UINewGamePopupMediator final : public UIFullScreenPopupMediator<IUINewGamePopupView, IUINewGamePopupMediator>,
                                     public UICommandReceiver<app::LobbyLoadedCmd>
{
  public:
    UINewGamePopupMediator(MediatorContext context, std::shared_ptr<domain::ILobbyRepository> lobby)
        : UIFullScreenPopupMediator(std::move(context)), lobby_(std::move(lobby))
    {
    }

    // Commands reach the popup only while it is the top of the back stack.
    void Focused() override { activeToReceive_ = true; }
    void UnFocused() override { activeToReceive_ = false; }
    bool IsBlurredBackgroundRequired() const override { return false; }
    void OnCommandReceived(const app::LobbyLoadedCmd& command) override;

  protected:
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    std::shared_ptr<domain::ILobbyRepository> lobby_;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
