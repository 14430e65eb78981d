#pragma once
// The application's state machine: start and sign-in, main menu, the sign-in screen and a running game.
#include "main/states/base_state_machine.hpp"

namespace client {

class AppStateMachine final : public BaseStateMachine
{
  public:
    explicit AppStateMachine(platform::di::Container& container) : BaseStateMachine(container) {}

    // Asks the player whether to leave; a confirmation quits the frame loop.
    void Quit() override;

  protected:
    void SetConfigurations() override;

  private:
    void OnConfirmExit(bool confirmed);
};

} // namespace client
