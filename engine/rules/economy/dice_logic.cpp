/*
 * Carries out a dice throw, from the values to the announcement. Random and chosen values meet in
 * one routine that records the throw in the state, lets the other rules react, stores the result
 * and then sends it. Each reaction works on the state returned by the one before it, so their
 * order matters. Both ways of throwing set the flag that marks the turn's throw as done, but only
 * the random one checks it.
 */
#include "engine/rules/economy/dice_logic.hpp"

#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/rules/support/rule_context.hpp"

namespace BrimholtGameplay {

using RoomEvent = contract::BrimholtRoomEventType;

void DiceLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    provider_ = &provider;
    random_ = provider.GetLogic<IRandomLogic>();
    resources_ = provider.GetLogic<IResourcesLogic>();
    barbarians_ = provider.GetLogic<IBarbariansLogic>();
    culture_ = provider.GetLogic<ICultureLogic>();
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    stats_ = provider.GetLogic<IStatsLogic>();
}

StatePtr DiceLogic::ThrowDice(StatePtr state, const Guid& playerId)
{
    // One throw per turn, whoever asks: a computer player's throw after the Alchemist is no second throw.
    if (state->DiceThrownThisTurn) {
        return state;
    }
    // The upper bound is exclusive, so each die shows 1 to 6.
    const int value1 = random_->Next(1, 7);
    const int value2 = random_->Next(1, 7);
    return ThrowDiceWithValues(state, playerId, value1, value2);
}

// The flag is not consulted here, but the shared routine sets it, so a later ThrowDice in the same
// turn changes nothing.
StatePtr DiceLogic::ThrowDiceFromAlchemist(StatePtr state, const Guid& playerId, int value1, int value2)
{
    return ThrowDiceWithValues(state, playerId, value1, value2);
}

StatePtr DiceLogic::ThrowDiceWithValues(StatePtr state, const Guid& playerId, int value1, int value2)
{
    RuleSupport::SendToRoom(*events_, *state, contract::PrepareDiceThrowEvent{}, RoomEvent::PrepareDiceThrow);
    state->DiceThrownThisTurn = true;
    // The list is emptied first, so it holds just the latest throw.
    state->ThrownDices.clear();
    Models::Dice::DiceThrowModel thrown;
    thrown.Value1 = value1;
    thrown.Value2 = value2;
    // The event die is drawn here for both kinds of throw; chosen values cover only the two number
    // dice.
    thrown.EventDice =
        EventDiceValues[static_cast<std::size_t>(random_->Next(0, static_cast<int>(EventDiceValues.size())))];
    thrown.PlayerId = playerId;
    state->ThrownDices.push_back(thrown);

    state = resources_->ThrownDices(state, thrown);
    state = barbarians_->ThrownDices(state, thrown);
    state = culture_->ThrownDices(state, thrown);
    RuleSupport::Store(*provider_, state);

    contract::DiceThrowEvent event;
    event.Data.PlayerId = thrown.PlayerId;
    event.Data.Value1 = thrown.Value1;
    event.Data.Value2 = thrown.Value2;
    event.Data.EventDice = thrown.EventDice;
    RuleSupport::SendToRoom(*events_, *state, std::move(event), RoomEvent::DiceThrow);
    // Counted on the record just stored, so the stored state carries the count.
    return stats_->TrackPlayerDiceThrows(state, playerId, value1 + value2);
}

} // namespace BrimholtGameplay
