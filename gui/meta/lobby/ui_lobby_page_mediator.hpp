#pragma once
// The base of the three lobby pages: back leaves the lobby (nothing when none is held) and then plays the cancel
// sound while the view manager hides the page; a move to another page shows the target first and hides this page
// once the target has shown, and never leaves the lobby.
#include <memory>

#include "domain/lobby/lobby_repository_contract.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"

namespace gui {

template <class TView, class TKey> class UILobbyPageMediator : public UIFullScreenPopupMediator<TView, TKey>
{
  public:
    UILobbyPageMediator(MediatorContext context, std::shared_ptr<domain::ILobbyRepository> lobby)
        : UIFullScreenPopupMediator<TView, TKey>(std::move(context)), lobby_(std::move(lobby))
    {
    }

    bool IsBlurredBackgroundRequired() const override { return false; }
    void Back() override
    {
        lobby_->LeaveLobby();
        this->PLayCancelSound();
    }

  protected:
    domain::ILobbyRepository& Lobby() const { return *lobby_; }

    template <class TTarget> void MoveTo(typename TTarget::PayloadType payload = {})
    {
        auto views = this->Context().viewManager;
        views->template ShowView<TTarget>([views] { views->template HideView<TKey>({}, false); }, std::move(payload));
    }
    // Closes the page without leaving the lobby.
    void HideSelf() { this->Context().viewManager->template HideView<TKey>({}, false); }

  private:
    std::shared_ptr<domain::ILobbyRepository> lobby_;
};

} // namespace gui
