/*
 * Carries out cheats by looking up a handler for the cheat type, reading the text payload into
 * that cheat's record and applying it to the state. Initialize fills the handler table and fetches
 * the services the handlers use, so it has to run before HandleCheat. Handlers change the state in
 * place; those that alter hands, points or military power themselves then store it and send the
 * new totals to the room. Changes to counts go through one clamping helper, so large or negative
 * deltas stop at a limit instead of overflowing.
 */
#include "engine/cheats/cheat_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "contract/events/game_events.hpp"
#include "engine/cheats/cheat_payload.hpp"
#include "engine/cheats/realm_strength.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/mapping/brimholt_mapper.hpp"
#include "engine/core/models/models.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/core/triggers/state_updated_trigger.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace BrimholtGameplay::Cheat {

using contract::CheatType;
using RoomEvent = contract::BrimholtRoomEventType;
using namespace Models;
using GamePlayerModel = BrimholtGameplay::Models::GamePlayerModel;

namespace {

// Held as 64 bits so that sums and differences built on it do not overflow before they are
// compared.
constexpr std::int64_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// A count moved by a change, kept within 0 and the int32 limit.
std::int32_t Moved(std::int32_t value, std::int32_t delta, std::int64_t upper = kMaxInt)
{
    // The sum is made in 64 bits: 2147483647 plus 1 is clamped back to 2147483647, and 3 minus 5
    // becomes 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{value} + delta, 0, upper));
}

template <class TEvent>
void SendToRoom(Core::IEventBrimholtService& events, const BrimholtGameplay::Models::BrimholtStateModel& state,
                TEvent event, RoomEvent type)
{
    events.SendEventToRoomAsync(state.RoomId, contract::BaseEvent(std::move(event)), type, {});
}

} // namespace

// The record type is deduced from the handler's signature, which keeps the payload reader and the
// handler in step. The stored lambda holds this object's address, so the object must stay in place
// while its table is used. Because emplace keeps an existing entry, a second handler for the same
// type would be ignored.
template <class Record> void CheatLogic::Add(CheatType type, StatePtr (CheatLogic::*handle)(StatePtr, const Record&))
{
    handlers_.emplace(type, [this, handle](StatePtr state, const std::string& payload) {
        const auto record = ReadCheat<Record>(payload);
        return (this->*handle)(std::move(state), record);
    });
}

// Kinds the engine reads but does not carry out (they act on the client or the back end).
template <class Record> void CheatLogic::AddUnchanged(CheatType type)
{
    handlers_.emplace(type, [](StatePtr state, const std::string& payload) {
        // The record is dropped, but reading it lets a failure in the payload still reach the
        // caller.
        ReadCheat<Record>(payload);
        return state;
    });
}

template <class Record> void CheatLogic::AddNotImplemented(CheatType type)
{
    handlers_.emplace(type, [type](StatePtr, const std::string& payload) -> StatePtr {
        // The payload is read first, so a failure there is reported ahead of the not implemented
        // error.
        ReadCheat<Record>(payload);
        throw std::logic_error("Cheat " + std::string(contract::enum_name(type)) + " is not implemented");
    });
}

void CheatLogic::Initialize(Core::IBrimholtLogicProvider& logicProvider)
{
    Add(CheatType::ModifyDevCard, &CheatLogic::HandleModifyDevCard);
    Add(CheatType::AddDevCardFromDeck, &CheatLogic::HandleAddDevCardFromDeck);
    Add(CheatType::AddTopDevCardFromDeck, &CheatLogic::HandleAddTopDevCardFromDeck);
    Add(CheatType::ModifyResource, &CheatLogic::HandleModifyResource);
    Add(CheatType::FreeBuildModeAllowed, &CheatLogic::HandleFreeBuildModeAllowed);
    Add(CheatType::ModifyVpCount, &CheatLogic::HandleModifyVpCount);
    Add(CheatType::ModifyMilitaryPower, &CheatLogic::HandleModifyMilitaryPower);
    Add(CheatType::ModifyRealmPower, &CheatLogic::HandleModifyRealmPower);
    Add(CheatType::DeterminedRoll, &CheatLogic::HandleDeterminedRoll);
    Add(CheatType::ModifyBarbarianStatus, &CheatLogic::HandleModifyBarbarianStatus);
    AddUnchanged<ModifyTileNumberCheat>(CheatType::ModifyTileNumber);
    AddUnchanged<LockActivePlayerCheat>(CheatType::LockActivePlayer);
    AddUnchanged<ChangeGameSettingsCheat>(CheatType::ChangeGameSettings);
    Add(CheatType::ChangeGameOutcome, &CheatLogic::HandleChangeGameOutcome);
    AddUnchanged<ToggleFpsCounterCheat>(CheatType::ToggleFpsCounter);
    AddNotImplemented<SetPingCheat>(CheatType::SetPing);
    AddNotImplemented<SaveBoardStateCheat>(CheatType::SaveBoardState);
    AddNotImplemented<LoadBoardStateCheat>(CheatType::LoadBoardState);
    AddNotImplemented<SetPlayerLevelCheat>(CheatType::SetPlayerLevel);
    AddNotImplemented<ModifyXPCheat>(CheatType::ModifyXP);
    AddNotImplemented<ModifyCurrencyCheat>(CheatType::ModifyCurrency);
    AddNotImplemented<ModifyRPCheat>(CheatType::ModifyRP);
    AddNotImplemented<ModifyItemsCheat>(CheatType::ModifyItems);
    AddNotImplemented<RefreshDailyQuestsCheat>(CheatType::RefreshDailyQuests);
    AddNotImplemented<RefreshWeeklyQuestsCheat>(CheatType::RefreshWeeklyQuests);
    AddNotImplemented<RefreshMonthlyQuestsCheat>(CheatType::RefreshMonthlyQuests);
    AddNotImplemented<SkipTimeCheat>(CheatType::SkipTime);

    // Only the address is kept, so the provider must outlive this object. The handlers registered
    // above touch the services when a cheat is played, not while they are being registered.
    provider_ = &logicProvider;
    players_ = logicProvider.GetLogic<IPlayersLogic>();
    events_ = logicProvider.GetLogic<Core::IEventBrimholtService>();
    mapper_ = logicProvider.GetLogic<Mapping::IBrimholtMapper>();
    config_ = logicProvider.GetLogic<Core::IBrimholtConfigService>();
    resources_ = logicProvider.GetLogic<IResourcesLogic>();
    barbarians_ = logicProvider.GetLogic<IBarbariansLogic>();
    culture_ = logicProvider.GetLogic<ICultureLogic>();
    devCards_ = logicProvider.GetLogic<IDevCardLogic>();
}

StatePtr CheatLogic::HandleCheat(StatePtr state, CheatType cheat, const std::string& payload)
{
    const auto handler = handlers_.find(cheat);
    if (handler == handlers_.end()) {
        // A type with no entry in the table leaves the state as it is and raises no error.
        return state;
    }
    return handler->second(std::move(state), payload);
}

// Returns a reference into the state, so writes through it change the stored player. Handlers call
// it before their first change, so a missing current player throws with nothing altered.
GamePlayerModel& CheatLogic::CurrentMovePlayer(const StatePtr& state)
{
    auto* player = players_->GetCurrentMovePlayer(state);
    if (player == nullptr) {
        throw std::runtime_error("There is no current move player");
    }
    return *player;
}

void CheatLogic::Store(const StatePtr& state)
{
    provider_->TriggerAsync(Triggers::StateUpdatedTrigger(state));
}

// Sends the full hand, so a receiver needs no earlier amounts to show it correctly.
void CheatLogic::SendResources(const StatePtr& state, const GamePlayerModel& player)
{
    contract::PlayerResourcesUpdateEvent event;
    event.PlayerId = player.PlayerId;
    event.Resources = mapper_->Map<std::vector<contract::ResourceWithAmountConfigDto>>(player.Resources);
    SendToRoom(*events_, *state, std::move(event), RoomEvent::ResourcesUpdated);
}

void CheatLogic::SendMilitary(const StatePtr& state, const GamePlayerModel& player)
{
    contract::UpgradeMilitaryEvent event;
    event.PlayerId = player.PlayerId;
    event.MilitaryPower = player.MilitaryPower;
    SendToRoom(*events_, *state, event, RoomEvent::UpgradeMilitary);
}

StatePtr CheatLogic::HandleModifyDevCard(StatePtr state, const ModifyDevCardCheat&)
{
    return state;
}

StatePtr CheatLogic::HandleAddDevCardFromDeck(StatePtr state, const AddDevCardFromDeckCheat& cheat)
{
    auto& player = state->GetPlayerById(cheat.PlayerId);
    // Looked up before the card reaches the hand, so an unknown card changes nothing.
    const auto& cards = config_->GetConfig().DevCardsConfig;
    if (!cards) {
        throw std::invalid_argument("Dev card config not found with id: " + cheat.CardId.ToString());
    }
    cards->GetDevCardById(cheat.CardId);
    BrimholtGameplay::Models::DevCards::DevCardModel card;
    // The card gets its own id, while ConfigId names its kind, so two cards of one kind remain
    // distinct.
    card.Id = NewGuid();
    card.ConfigId = cheat.CardId;
    devCards_->AddDevCard(state, player, card);
    return state;
}

StatePtr CheatLogic::HandleAddTopDevCardFromDeck(StatePtr state, const AddTopDevCardFromDeckCheat& cheat)
{
    const Guid playerId = CurrentMovePlayer(state).PlayerId;
    // No more draws than the decks hold cards: a huge count stays cheap, and the hand limit holds on every draw.
    std::int64_t deckCards = 0;
    if (const auto& cards = config_->GetConfig().DevCardsConfig; cards && cards->DevCardConfigs) {
        for (const auto& entry : *cards->DevCardConfigs) {
            // A negative quantity counts as 0 and cannot lower the limit set by the other cards.
            deckCards += std::max(entry.QuantityInDeck, 0);
        }
    }
    // At least one card is drawn, even for a delta of 0 or less or when no deck is configured.
    // With 25 cards configured, a delta of 1000 gives 25 draws and a delta of -3 gives 1.
    const std::int64_t draws = std::min<std::int64_t>(std::max(cheat.Delta, 1), std::max<std::int64_t>(deckCards, 1));
    for (std::int64_t i = 0; i < draws; ++i) {
        // The player is looked up again by id for each draw, so no reference is held across calls
        // that change the state.
        devCards_->AddRandomCardToPlayer(state, state->GetPlayerById(playerId));
    }
    return state;
}

StatePtr CheatLogic::HandleModifyResource(StatePtr state, const ModifyResourceCheat& cheat)
{
    auto& player = CurrentMovePlayer(state);
    const auto& resources = config_->GetConfig().ResourcesConfig;
    if (!resources) {
        throw std::invalid_argument("Resource config not found with id: " + cheat.ResourceId.ToString());
    }
    // The result is not used; the lookup stands ahead of GetResource so that a failure on the id
    // comes before the hand is touched.
    resources->GetResourceById(cheat.ResourceId);
    auto& entry = player.GetResource(cheat.ResourceId);
    entry.Amount = Moved(entry.Amount, cheat.Amount);
    Store(state);
    SendResources(state, player);
    return state;
}

StatePtr CheatLogic::HandleFreeBuildModeAllowed(StatePtr state, const FreeBuildModeAllowedCheat& cheat)
{
    auto& player = CurrentMovePlayer(state);
    // Switching the mode off takes nothing back: resources given earlier stay in the hand, and
    // nothing is stored or sent.
    if (!cheat.IsAllowed) {
        return state;
    }
    if (const auto& resources = config_->GetConfig().ResourcesConfig; resources && resources->Resources) {
        for (const auto& resource : *resources->Resources) {
            auto& entry = player.GetResource(resource.Id);
            // Adds 1000 of each configured resource on every call, so repeated calls add up until
            // the int32 limit.
            entry.Amount = Moved(entry.Amount, 1000);
        }
    }
    Store(state);
    SendResources(state, player);
    return state;
}

// Acts on the player named in the payload, not on the one whose move it is. The points are set,
// stored and announced; UpdateVictoryPoints is not called here, unlike in HandleChangeGameOutcome.
StatePtr CheatLogic::HandleModifyVpCount(StatePtr state, const ModifyVpCountCheat& cheat)
{
    auto& player = state->GetPlayerById(cheat.PlayerId);
    player.VictoryPoints = Moved(player.VictoryPoints, cheat.Delta);
    Store(state);
    contract::PlayerVictoryPointsChangedEvent event;
    event.PlayerId = player.PlayerId;
    event.VictoryPoints = player.VictoryPoints;
    SendToRoom(*events_, *state, event, RoomEvent::PlayerVictoryPointsChanged);
    return state;
}

StatePtr CheatLogic::HandleModifyMilitaryPower(StatePtr state, const ModifyMilitaryPowerCheat& cheat)
{
    auto& player = CurrentMovePlayer(state);
    // The realm's strength, the sum over all players, stays an int32 as well.
    std::int64_t others = 0;
    for (const auto& other : state->Players) {
        // The player being changed is recognised by address, which works because the reference
        // points into this same list.
        others += &other == &player ? 0 : other.MilitaryPower;
    }
    // If the others hold 10 together, this player can reach at most 2147483637. The outer max
    // keeps the upper bound from falling below 0, since std::clamp requires the bounds to be in
    // order.
    player.MilitaryPower = Moved(player.MilitaryPower, cheat.Delta, std::max<std::int64_t>(kMaxInt - others, 0));
    Store(state);
    SendMilitary(state, player);
    // The barbarians are updated last, once the new power is in the state.
    barbarians_->Update(state);
    return state;
}

// The change is spread over a separate list of powers in player order, then written back by index,
// so that order must hold between the two loops. All players are updated before the state is
// stored, and each gets an event even if their power did not change.
StatePtr CheatLogic::HandleModifyRealmPower(StatePtr state, const ModifyRealmPowerCheat& cheat)
{
    std::vector<std::int32_t> powers;
    for (const auto& player : state->Players) {
        powers.push_back(player.MilitaryPower);
    }
    SpreadRealmChange(powers, cheat.Delta);
    for (std::size_t i = 0; i < powers.size(); ++i) {
        state->Players[i].MilitaryPower = powers[i];
    }
    Store(state);
    for (const auto& player : state->Players) {
        SendMilitary(state, player);
    }
    barbarians_->Update(state);
    return state;
}

StatePtr CheatLogic::HandleDeterminedRoll(StatePtr state, const DeterminedRollCheat& cheat)
{
    // The dice are checked before anything is recorded, so a roll such as 7, 1, 0 throws and
    // leaves the state alone. The check also keeps the later cast to DiceEventType within 0 to 3.
    const auto isFace = [](std::int32_t value) { return value >= 1 && value <= 6; };
    if (!isFace(cheat.Dice1) || !isFace(cheat.Dice2) || cheat.Dice3 < 0 || cheat.Dice3 > 3) {
        throw std::invalid_argument("A determined roll takes dice of 1 to 6 and an event die of 0 to 3, not " +
                                    std::to_string(cheat.Dice1) + ", " + std::to_string(cheat.Dice2) + ", " +
                                    std::to_string(cheat.Dice3));
    }
    const auto& player = CurrentMovePlayer(state);
    BrimholtGameplay::Models::Dice::DiceThrowModel dice;
    dice.PlayerId = player.PlayerId;
    dice.Value1 = cheat.Dice1;
    dice.Value2 = cheat.Dice2;
    dice.EventDice = static_cast<contract::DiceEventType>(cheat.Dice3);
    // The throw is recorded first, so the three rule services find it in the state. Each then
    // works on the state returned by the one before, and storing waits until all three are done.
    state->ThrownDices.push_back(dice);
    state = resources_->ThrownDices(state, dice);
    state = barbarians_->ThrownDices(state, dice);
    state = culture_->ThrownDices(state, dice);
    Store(state);
    contract::DiceThrowEvent event;
    event.Data = mapper_->Map<contract::DiceThrowDto>(dice);
    SendToRoom(*events_, *state, event, RoomEvent::DiceThrow);
    return state;
}

StatePtr CheatLogic::HandleModifyBarbarianStatus(StatePtr state, const ModifyBarbarianStatusCheat& cheat)
{
    // The step stays between 0 and LastBarbarianStep, so a delta of 100 stops at the last step
    // rather than passing it.
    state->BarbarianStep = Moved(state->BarbarianStep, cheat.Delta, LastBarbarianStep);
    barbarians_->Update(state);
    return state;
}

// Outcome 1 picks the current player and outcome 0 the first other player in list order. Any other
// value, or outcome 0 with nobody else in the game, finds no winner and changes nothing.
StatePtr CheatLogic::HandleChangeGameOutcome(StatePtr state, const ChangeGameOutcomeCheat& cheat)
{
    const Guid current = CurrentMovePlayer(state).PlayerId;
    GamePlayerModel* winner = nullptr;
    if (cheat.Outcome == 1) {
        winner = &state->GetPlayerById(current);
    } else if (cheat.Outcome == 0) {
        for (auto& player : state->Players) {
            if (player.PlayerId != current) {
                winner = &player;
                break;
            }
        }
    }
    if (winner == nullptr) {
        return state;
    }
    // The game's own target, so that the outcome ends every game, whatever its target.
    constexpr std::int64_t kWithoutOptions = 21;
    // The target is capped at the int32 limit before the later cast; a state without options uses
    // the fixed value instead.
    const std::int64_t target =
        state->GameOptions ? std::min<std::int64_t>(state->GameOptions->VictoryPoints, kMaxInt) : kWithoutOptions;
    // Points are raised to the target but never lowered: with a target of 10, a winner on 4 goes
    // to 10 and one on 13 stays there.
    winner->VictoryPoints = static_cast<std::int32_t>(std::max<std::int64_t>(winner->VictoryPoints, target));
    // Called only after the points are raised, so that the players' rules judge the new total.
    return players_->UpdateVictoryPoints(state, winner->PlayerId);
}

} // namespace BrimholtGameplay::Cheat
