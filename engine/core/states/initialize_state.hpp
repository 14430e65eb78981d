#pragma once

#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/states/base_state.hpp"

#include <memory>

namespace BrimholtGameplay::Triggers {
class InitializeGameTrigger;
}

namespace BrimholtGameplay::States {

// Receives the game's room, map and options, announces the game and waits for players.
class InitializeState final : public BaseState
{
  public:
    InitializeState(std::shared_ptr<IPlayersLogic> playersLogic,
                    std::shared_ptr<Core::IEventBrimholtService> eventBrimholtService);

    BrimholtStateType StateType() const override { return BrimholtStateType::Initialize; }
    std::vector<std::type_index> AllowedTransitions() const override;
    void OnEnter(const StatePtr& stateModel) override;

  protected:
    void ConfigureTriggers() override;

  private:
    void OnInitializeGameTrigger(const Triggers::InitializeGameTrigger& trigger);

    // Taken with the phase's other services; this phase does not call it.
    std::shared_ptr<IPlayersLogic> _playersLogic;
    std::shared_ptr<Core::IEventBrimholtService> _eventBrimholtService;
};

} // namespace BrimholtGameplay::States
