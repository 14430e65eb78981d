#pragma once

#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/map_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/states/base_state.hpp"

#include <memory>

namespace BrimholtGameplay::States {

// Between the start and the first set-up turn: fixes the turn order, builds the runtime board, resets the
// barbarians, tells the room, and hands over to the village set-up. It accepts no request of its own.
class PrepairGameState final : public BaseState
{
  public:
    PrepairGameState(std::shared_ptr<IMapLogic> mapLogic, std::shared_ptr<IPlayersLogic> playersLogic,
                     std::shared_ptr<IBarbariansLogic> barbariansLogic, std::shared_ptr<ICultureLogic> cultureLogic,
                     std::shared_ptr<Core::IEventBrimholtService> eventBrimholtService);

    BrimholtStateType StateType() const override { return BrimholtStateType::PrepairGame; }
    std::vector<std::type_index> AllowedTransitions() const override;
    void OnEnter(const StatePtr& stateModel) override;

  protected:
    void ConfigureTriggers() override {}

  private:
    std::shared_ptr<IMapLogic> _mapLogic;
    std::shared_ptr<IPlayersLogic> _playersLogic;
    std::shared_ptr<IBarbariansLogic> _barbariansLogic;
    // Taken with the phase's other services; this phase does not call it.
    std::shared_ptr<ICultureLogic> _cultureLogic;
    std::shared_ptr<Core::IEventBrimholtService> _eventBrimholtService;
};

} // namespace BrimholtGameplay::States
