/*
 * Declares the phase that gathers players before a game, on top of the dispatch in BaseState.
 * Setup calls ConfigureTriggers once, and from then on Trigger reaches a private handler through
 * the row of that trigger's class. The handlers work through the three shared services held as
 * members.
 */
#pragma once

#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/states/base_state.hpp"

#include <memory>

namespace BrimholtGameplay::Triggers {
// Forward declarations suffice for const reference parameters; the source that passes these
// handlers to AddTrigger needs the full classes for its typeid and static_cast.
class PlayerJoinedTrigger;
class PlayerLeftTrigger;
class StartGameTrigger;
} // namespace BrimholtGameplay::Triggers

namespace BrimholtGameplay::States {

// Collects the players: each join and leave, then the start.
class AwaitingPlayersState final : public BaseState
{
  public:
    AwaitingPlayersState(std::shared_ptr<IPlayersLogic> playersLogic,
                         std::shared_ptr<Core::IEventBrimholtService> eventBrimholtService,
                         std::shared_ptr<Core::IBrimholtLogger> logger);

    BrimholtStateType StateType() const override { return BrimholtStateType::AwaitingPlayers; }
    std::vector<std::type_index> AllowedTransitions() const override;
    void OnEnter(const StatePtr& stateModel) override;

  protected:
    void ConfigureTriggers() override;

  private:
    void PlayerJoined(const Triggers::PlayerJoinedTrigger& trigger);
    void PlayerLeft(const Triggers::PlayerLeftTrigger& trigger);
    void StartGame(const Triggers::StartGameTrigger& trigger);

    std::shared_ptr<IPlayersLogic> _playersLogic;
    std::shared_ptr<Core::IEventBrimholtService> _eventBrimholtService;
    std::shared_ptr<Core::IBrimholtLogger> _logger;
};

} // namespace BrimholtGameplay::States
