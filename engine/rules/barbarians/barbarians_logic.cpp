// Barbarians logic: the track, the strengths, and the attacks won or lost.
#include "engine/rules/barbarians/barbarians_logic.hpp"

#include "contract/events/board_events.hpp"
#include "contract/game/stats_records.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/rules/support/rule_context.hpp"

#include <algorithm>
#include <limits>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using RoomEvent = contract::BrimholtRoomEventType;

namespace {

// Cards received over the game; a card played on drawing leaves the hand at once, so the hand cannot tell.
int CardsReceived(const Models::BrimholtStateModel& state, const Guid& playerId)
{
    // A player without a stats row counts as 0 both before and after a draw, so BarbariansLose
    // lists no reward for him.
    for (const auto& stats : state.Stats.PlayerStats) {
        if (stats.PlayerId == playerId) {
            return stats.DevCards;
        }
    }
    return 0;
}

} // namespace

// Must run before the other methods that store, send or resolve an attack, since they use these
// pointers unchecked. The provider is kept as a plain address and has to outlive this object.
void BarbariansLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    provider_ = &provider;
    random_ = provider.GetLogic<IRandomLogic>();
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    devCards_ = provider.GetLogic<IDevCardLogic>();
    building_ = provider.GetLogic<IBuildingLogic>();
    players_ = provider.GetLogic<IPlayersLogic>();
}

// Changes only the record passed in; storing it and telling the room are left to the caller.
StatePtr BarbariansLogic::Reset(StatePtr stateModel)
{
    stateModel->BarbarianStep = 0;
    return stateModel;
}

// Counts cities and metropolises over all players, one point apiece; other buildings add nothing.
// Two cities and one metropolis give 3, whoever owns them.
int BarbariansLogic::GetBarbariansStrength(StatePtr state)
{
    int strength = 0;
    for (const auto& player : state->Players) {
        for (const auto& building : player.Buildings) {
            if (building &&
                (building->BuildingType == BuildingType::City || building->BuildingType == BuildingType::Metropolis)) {
                ++strength;
            }
        }
    }
    return strength;
}

// Sums the military power of all players: powers 2, 0 and 1 give 3.
int BarbariansLogic::GetRealmStrength(StatePtr state)
{
    int strength = 0;
    for (const auto& player : state->Players) {
        strength += player.MilitaryPower;
    }
    return strength;
}

void BarbariansLogic::SendUpdate(const StatePtr& state, int step, int barbarians, int realm)
{
    contract::BarbariansUpdateEvent event;
    event.BarbariansStep = step;
    event.BarbariansStrength = barbarians;
    event.RealmStrength = realm;
    RuleSupport::SendToRoom(*events_, *state, event, RoomEvent::BarbariansUpdate);
}

// Advances the track on a barbarian face and resolves the attack when it arrives. From step 5 the
// track goes to 6, which is stored and announced; from 6 it reaches 7 and the attack is decided in
// the same call.
StatePtr BarbariansLogic::ThrownDices(StatePtr state, const Models::Dice::DiceThrowModel& diceThrowModel)
{
    if (diceThrowModel.EventDice != contract::DiceEventType::Barbarian) {
        return state;
    }
    state->BarbarianStep += 1;
    // Both strengths are taken before the attack changes cities or military, so the events can
    // report them beside the values afterwards.
    const int barbarians = GetBarbariansStrength(state);
    const int realm = GetRealmStrength(state);
    if (state->BarbarianStep < BarbarianMaxSteps) {
        RuleSupport::Store(*provider_, state);
        SendUpdate(state, state->BarbarianStep, barbarians, realm);
        return state;
    }
    // Cleared before the outcome is chosen, so the track restarts whichever way the attack ends.
    state->BarbarianStep = 0;
    // With no city on the board there is no attack. Without this exit a realm of 0 would count as
    // a successful defence, handing out rewards and costing military.
    if (barbarians == 0) {
        RuleSupport::Store(*provider_, state);
        SendUpdate(state, 0, 0, realm);
        return state;
    }
    // A tie goes to the players: against 3 barbarians a realm of 3 holds, while a realm of 2
    // loses.
    if (realm < barbarians) {
        return BarbariansWin(state, barbarians, realm);
    }
    return BarbariansLose(state, barbarians, realm);
}

// Takes one military point from each player, never below 0, and returns a row for everyone,
// including those who had nothing to lose. Must follow the choice of losers or defenders: powers 0
// and 1 would both become 0 and look like a tie.
std::vector<contract::PlayerMilitaryDto> BarbariansLogic::RemovePlayerMilitary(Models::BrimholtStateModel& state)
{
    std::vector<contract::PlayerMilitaryDto> militaries;
    for (auto& player : state.Players) {
        if (player.MilitaryPower > 0) {
            player.MilitaryPower -= 1;
        }
        contract::PlayerMilitaryDto row;
        row.PlayerId = player.PlayerId;
        row.MilitaryPower = player.MilitaryPower;
        militaries.push_back(row);
    }
    return militaries;
}

// The players with the lowest military power lose one city apiece, then everybody's military drops
// by one. With powers 0, 0 and 2 the first two are hit.
StatePtr BarbariansLogic::BarbariansWin(StatePtr state, int barbariansStrength, int realmStrength)
{
    int lowest = std::numeric_limits<int>::max();
    for (const auto& player : state->Players) {
        lowest = std::min(lowest, player.MilitaryPower);
    }
    // Ids are kept rather than references, because RazeCity returns the record to go on with and
    // the player is looked up in it again on each pass.
    std::vector<Guid> losers;
    for (const auto& player : state->Players) {
        if (player.MilitaryPower == lowest) {
            losers.push_back(player.PlayerId);
        }
    }
    contract::BarbariansWinDto data;
    data.BarbariansStrength = barbariansStrength;
    data.RealmStrength = realmStrength;
    for (const auto& loserId : losers) {
        auto& loser = state->GetPlayerById(loserId);
        // Cities without a wall go first; walled ones are at risk only when the player has no
        // other.
        auto cities = building_->GetPlayerCitiesWithoutWall(state, loser);
        if (cities.empty()) {
            cities = building_->GetPlayerCitiesWithWall(state, loser);
        }
        // The lowest power is sought among all players, so a loser may own no city; he is passed
        // over and gets no row.
        if (cities.empty()) {
            continue;
        }
        // Relies on the upper bound being exclusive: three cities must give an index from 0 to 2.
        const auto index = static_cast<std::size_t>(random_->Next(0, static_cast<int>(cities.size())));
        const Guid cityId = cities[index]->Id;
        state = building_->RazeCity(state, loserId, cityId);
        contract::PlayerBuildingDto razed;
        razed.PlayerId = loserId;
        razed.RazedCityId = cityId;
        // Read from the record RazeCity returned, so the event carries the points after the loss.
        razed.PlayerVictoryPoints = state->GetPlayerById(loserId).VictoryPoints;
        data.RazedCities.push_back(razed);
    }
    data.PlayerMilitaries = RemovePlayerMilitary(*state);
    // Both figures are recounted after the razing and the military loss, so these two lines must
    // stay below those steps.
    data.BarbariansStrengthAfter = GetBarbariansStrength(state);
    data.RealmStrengthAfter = GetRealmStrength(state);
    RuleSupport::Store(*provider_, state);
    contract::BarbariansWinEvent event;
    event.Data = std::move(data);
    RuleSupport::SendToRoom(*events_, *state, event, RoomEvent::BarbariansWin);
    return state;
}

// Rewards the strongest defence: a sole leader gains a victory point, while tied leaders draw a
// random card apiece. Powers 3, 1 and 1 give the first player the point; 2, 2 and 1 give the first
// two a card.
StatePtr BarbariansLogic::BarbariansLose(StatePtr state, int barbariansStrength, int realmStrength)
{
    int highest = std::numeric_limits<int>::min();
    for (const auto& player : state->Players) {
        highest = std::max(highest, player.MilitaryPower);
    }
    std::vector<Guid> defenders;
    for (const auto& player : state->Players) {
        if (player.MilitaryPower == highest) {
            defenders.push_back(player.PlayerId);
        }
    }
    contract::BarbariansLoseDto data;
    data.BarbariansStrength = barbariansStrength;
    data.RealmStrength = realmStrength;
    // Stays empty on a tie, which skips the victory point check at the end.
    std::optional<Guid> winner;
    if (defenders.size() == 1) {
        auto& defender = state->GetPlayerById(defenders.front());
        defender.VictoryPoints += 1;
        data.Winner = contract::BarbarianWinnerDto{defender.PlayerId, defender.VictoryPoints};
        winner = defender.PlayerId;
    } else {
        for (const auto& defenderId : defenders) {
            auto& defender = state->GetPlayerById(defenderId);
            // Taken before the draw, since comparing the two counts is the only way here to tell
            // whether a card was given.
            const int before = CardsReceived(*state, defenderId);
            state = devCards_->AddRandomCardToPlayer(state, defender);
            // A reward is listed only for a card actually given (a full hand gets none); its card record
            // stays empty.
            if (CardsReceived(*state, defenderId) != before) {
                contract::BarbarianRewardDto reward;
                reward.PlayerId = defenderId;
                data.Rewards.push_back(reward);
            }
        }
    }
    RuleSupport::Store(*provider_, state);
    data.PlayerMilitaries = RemovePlayerMilitary(*state);
    data.RealmStrengthAfter = GetRealmStrength(state);
    contract::BarbariansLoseEvent event;
    event.Data = std::move(data);
    RuleSupport::SendToRoom(*events_, *state, event, RoomEvent::BarbariansLose);
    // The defender's point is reported and checked against the target like every other point.
    if (winner) {
        // Comes after the attack's own event, so the room learns the result before anything the
        // points check may send.
        state = players_->UpdateVictoryPoints(state, *winner);
    }
    return state;
}

StatePtr BarbariansLogic::IncreaseBarbarianStep(StatePtr state, int stepsCount)
{
    // Capped at 6, so this call cannot start an attack: step 5 plus 3 gives 6, and the next
    // barbarian face brings the attack.
    state->BarbarianStep = std::min(state->BarbarianStep + stepsCount, BarbarianMaxSteps - 1);
    const int barbarians = GetBarbariansStrength(state);
    const int realm = GetRealmStrength(state);
    RuleSupport::Store(*provider_, state);
    SendUpdate(state, state->BarbarianStep, barbarians, realm);
    return state;
}

// Stores the record and announces its present step and strengths without moving the track.
void BarbariansLogic::Update(StatePtr state)
{
    RuleSupport::Store(*provider_, state);
    SendUpdate(state, state->BarbarianStep, GetBarbariansStrength(state), GetRealmStrength(state));
}

} // namespace BrimholtGameplay
