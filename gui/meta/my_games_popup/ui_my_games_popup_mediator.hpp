#pragma once
// The my-games list: made up anew on every showing (1 to 9 placeholder games of 2 to 4 players each, the way into a
// local game), and selecting an active entry starts a local game against the computer player behind the loading
// overlay. The history button does nothing yet.
#include <cstdint>
#include <memory>
#include <random>

#include "app/states/app_state_machine_interface.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/keys/my_games_popup_key.hpp"
#include "gui/meta/my_games_popup/ui_my_games_popup_view.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/scheduler.hpp"

namespace gui {

class UIMyGamesPopupMediator final : public UIFullScreenPopupMediator<IUIMyGamesPopupView, IUIMyGamesPopupMediator>
{
  public:
    UIMyGamesPopupMediator(MediatorContext context, std::shared_ptr<app::states::IAppStateMachine> states,
                           std::shared_ptr<platform::async::Scheduler> scheduler,
                           std::uint32_t seed = std::random_device{}());
    ~UIMyGamesPopupMediator() override { leaving_.Cancel(); }

    bool IsBlurredBackgroundRequired() const override { return false; }
    // The games and their chips, drawn from the mediator's generator.
    struct PlaceholderGame
    {
        BrimholtGameplay::Models::GameInfoModel game;
        std::vector<std::shared_ptr<UIGamePlayerAvatarModel>> players;
    };
    std::vector<PlaceholderGame> MakePlaceholderGames();

  protected:
    void Initialize() override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    int Next(int from, int to); // from up to but excluding to; from when to is not above it
    void OnGameListRequired();
    void OnGameSelected();
    platform::async::Routine StartLocalGame(platform::async::CancellationToken token);

    std::shared_ptr<app::states::IAppStateMachine> states_;
    std::shared_ptr<platform::async::Scheduler> scheduler_;
    std::mt19937 random_;
    platform::async::CancellationTokenSource leaving_;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
