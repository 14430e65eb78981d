/*
 * Sets up a game in one pass on entry and hands over to the village set-up. The player order, the
 * map and the barbarians are prepared in turn, each step working on the record the last one
 * returned. The finished record is stored before the map and the start event go out, and the next
 * phase is entered last.
 */
#include "engine/core/states/prepair_game_state.hpp"

#include "engine/core/states/initial_village_setup_state.hpp"
#include "engine/core/states/phase_support.hpp"

namespace BrimholtGameplay::States {

PrepairGameState::PrepairGameState(std::shared_ptr<IMapLogic> mapLogic, std::shared_ptr<IPlayersLogic> playersLogic,
                                   std::shared_ptr<IBarbariansLogic> barbariansLogic,
                                   std::shared_ptr<ICultureLogic> cultureLogic,
                                   std::shared_ptr<Core::IEventBrimholtService> eventBrimholtService)
    : _mapLogic(std::move(mapLogic)), _playersLogic(std::move(playersLogic)),
      _barbariansLogic(std::move(barbariansLogic)), _cultureLogic(std::move(cultureLogic)),
      _eventBrimholtService(std::move(eventBrimholtService))
{
}

std::vector<std::type_index> PrepairGameState::AllowedTransitions() const
{
    // The village set-up is the only way out, which matches the EnterAsync that closes OnEnter.
    return {typeid(InitialVillageSetupState)};
}

void PrepairGameState::OnEnter(const StatePtr& stateModel)
{
    auto state = _playersLogic->SetupPlayersOrderAsync(stateModel);
    state = _mapLogic->PrepareMap(state);
    state = _barbariansLogic->Reset(state);
    UpdateStateAsync(state);
    _mapLogic->SendMapToPlayers(state);
    _eventBrimholtService->SendEventToRoomAsync(state->RoomId, contract::GameStartedEvent{},
                                                contract::BrimholtRoomEventType::GameStarted, {});
    EnterAsync<InitialVillageSetupState>();
}

} // namespace BrimholtGameplay::States
