#pragma once
// The end-of-game summary, opened with the game's final statistics over the game screen: the podium of the first
// four by placement, the victory or defeat cue of the local player (the winner is placement 1), and three actions:
// the details table, home to the main menu, and a rematch while its countdown runs. Home and rematch leave behind
// the loading overlay; a local game rematches locally, an online one through the server. The back key leaves the
// summary open.
#include <functional>
#include <memory>
#include <optional>

#include "app/repositories/user_repository_interface.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/game_completed_popup/ui_game_completed_popup_view.hpp"
#include "gui/keys/game_completed_popup_key.hpp"
#include "platform/async/routine.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

struct GameCompletedServices
{
    std::shared_ptr<app::repositories::IUserRepository> userRepository;
    std::shared_ptr<app::states::IAppStateMachine> appStateMachine;
    platform::async::Scheduler* scheduler = nullptr;
    // Whether the game that ended was played on this device.
    std::function<bool()> isLocalGame;
};

class UIGameCompletedPopupMediator final
    : public UIFullScreenPopupMediator<IUIGameCompletedPopupView, IUIGameCompletedPopupMediator>
{
  public:
    static constexpr std::size_t NUMBER_OF_PLACES_TO_DISPLAY = 4;

    UIGameCompletedPopupMediator(MediatorContext context, GameCompletedServices services)
        : UIFullScreenPopupMediator(std::move(context)), services_(std::move(services))
    {
    }

    bool BackTriggerAllowed() const override { return false; }

    // Throws std::invalid_argument "No data statistics!" before any record was shown.
    void ShowDetails();
    void GoHome();
    void Rematch();

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void SetupView(const contract::GameCompleteStatsDto& data);
    void LeaveGame();
    platform::async::Routine RematchSequence(bool local);

    GameCompletedServices services_;
    std::optional<contract::GameCompleteStatsDto> statsData_;
    platform::events::SubscriptionList handlers_;
    bool leaving_ = false;
};

} // namespace gui
