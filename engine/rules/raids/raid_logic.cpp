// Raid logic: raid places, placing a raid, buying it off, and the raided tiles of a player.
#include "engine/rules/raids/raid_logic.hpp"

#include "contract/events/board_events.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/rules/support/player_rules.hpp"
#include "engine/rules/support/rule_context.hpp"

#include <algorithm>
#include <set>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using RoomEvent = contract::BrimholtRoomEventType;

// Offers tiles for raids, places a raid and lifts it again, with the board, the players and the
// events kept in step. A raid lives in two places, as the raider's Raid and as HasRaid on the
// tile, and both must change together. Placing and buying off check everything first, then change
// the state, update the barbarians, store and tell the room. Initialize must run before the other
// methods, since it fetches the services they use.
void RaidLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    provider_ = &provider;
    players_ = provider.GetLogic<IPlayersLogic>();
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    barbarians_ = provider.GetLogic<IBarbariansLogic>();
    resources_ = provider.GetLogic<IResourcesLogic>();
    stats_ = provider.GetLogic<IStatsLogic>();
}

// Collects the tiles beside the buildings of all opponents, then takes away those already raided.
// The list does not say whose building a tile belongs to.
std::vector<Guid> RaidLogic::RaidPlaces(Models::BrimholtStateModel& state, const Guid& playerId)
{
    std::set<Guid> immune;
    for (const auto& hex : RuleSupport::BoardMap(state).Hexes) {
        if (hex.IsImmune) {
            immune.insert(hex.Id);
        }
    }
    const auto immunity = state.GameOptions ? static_cast<std::int32_t>(state.GameOptions->Immunity) : 0;
    std::vector<Guid> places;
    for (const auto& other : state.Players) {
        // With an immunity of 4, a player on 3 points adds no tiles and one on 4 does. Without
        // options the limit is 0.
        if (other.PlayerId == playerId || other.VictoryPoints < immunity) {
            continue;
        }
        for (const auto& building : other.Buildings) {
            if (!building) {
                continue;
            }
            for (const auto& tile : RuleSupport::TilesOf(*building)) {
                // Several buildings can share a tile, so one already listed is not added again.
                if (!immune.contains(tile) && std::find(places.begin(), places.end(), tile) == places.end()) {
                    places.push_back(tile);
                }
            }
        }
    }
    // The asking player's own raid is removed as well, so he cannot choose the tile he already
    // holds.
    for (const auto& player : state.Players) {
        if (player.Raid) {
            std::erase(places, player.Raid->HexId);
        }
    }
    return places;
}

void RaidLogic::GetAvailableRaidPlaces(StatePtr state)
{
    // Outside anybody's move there is no one to answer, so nothing is sent.
    auto* current = players_->GetCurrentMovePlayer(state);
    if (current == nullptr) {
        return;
    }
    contract::AvailableRaidPlacesEvent event;
    event.AvailableHexes = RaidPlaces(*state, current->PlayerId);
    RuleSupport::SendToPlayer(*events_, *current, event, RoomEvent::AvailableRaidPlaces);
}

std::vector<Guid> RaidLogic::GetAvailableRaidPlaces(StatePtr state, const Guid& playerId)
{
    state->GetPlayerById(playerId);
    return RaidPlaces(*state, playerId);
}

// One raid per turn, and it needs a point of military to pay with.
bool RaidLogic::AvailableSetRaid(StatePtr state, const Guid& playerId)
{
    const auto& player = state->GetPlayerById(playerId);
    return !player.HasTurnRaid && player.MilitaryPower > 0;
}

// All refusals come before the first change, so a rejected raid returns the state as it was and
// sends nothing.
StatePtr RaidLogic::SetRaid(StatePtr state, const Models::RaidModel& raidModel)
{
    if (!AvailableSetRaid(state, raidModel.SenderId)) {
        return state;
    }
    state->GetPlayerById(raidModel.SenderId);
    if (raidModel.SenderId == raidModel.ReceiverId) {
        return state;
    }
    auto& hex = RuleSupport::HexById(*state, raidModel.HexId);
    if (hex.HasRaid) {
        return state;
    }
    auto& receiver = state->GetPlayerById(raidModel.ReceiverId);
    // The list of places covers all opponents together, so the named receiver's own building on
    // the tile has to be checked separately.
    const bool touchesReceiver = std::any_of(receiver.Buildings.begin(), receiver.Buildings.end(), [&](const auto& b) {
        return b && RuleSupport::Touches(*b, raidModel.HexId);
    });
    if (!touchesReceiver) {
        return state;
    }
    // Only the offered places may be raided: immune tiles and immune players stay safe.
    const auto places = RaidPlaces(*state, raidModel.SenderId);
    if (std::find(places.begin(), places.end(), raidModel.HexId) == places.end()) {
        return state;
    }

    // A player has room for one Raid, so the earlier one is dealt with before the new one is
    // written over it.
    players_->RemoveRaid(state, raidModel.SenderId);
    const Guid taken = resources_->RemoveRandomResourceFromPlayer(state, state->GetPlayerById(raidModel.ReceiverId));
    auto& sender = state->GetPlayerById(raidModel.SenderId);
    Models::RaidModel raid = raidModel;
    raid.ReceiveResourceId = taken;
    sender.Raid = raid;
    sender.HasTurnRaid = true;
    sender.MilitaryPower -= 1;
    // An empty id means that no resource was taken. The raid still stands and still costs its
    // point.
    if (!taken.IsEmpty()) {
        sender.AddResource(taken, 1);
    }
    RuleSupport::HexById(*state, raid.HexId).HasRaid = true;
    // Runs after the point is spent and before storing, so the barbarians see the lower power.
    barbarians_->Update(state);
    RuleSupport::Store(*provider_, state);
    contract::PlaceRaidEvent event;
    event.Raid = Mapping::Map<contract::RaidDto>(raid);
    RuleSupport::SendToRoom(*events_, *state, event, RoomEvent::SetupRaid);
    return stats_->TrackRaids(state, raid.SenderId, raid.ReceiverId);
}

// Lets the raided player pay one point of military to free the tile. The raider's HasTurnRaid
// stays set, so being bought off does not give him a second raid in the turn.
StatePtr RaidLogic::RemoveRaidManually(StatePtr state, const Guid& currentPlayerId, const Guid& raidHexId)
{
    GamePlayerModel* raider = nullptr;
    for (auto& player : state->Players) {
        if (player.Raid && player.Raid->HexId == raidHexId && player.Raid->SenderId == player.PlayerId) {
            raider = &player;
            break;
        }
    }
    if (raider == nullptr) {
        return state;
    }
    const Guid receiverId = raider->Raid->ReceiverId;
    auto receiver = std::find_if(state->Players.begin(), state->Players.end(),
                                 [&](const GamePlayerModel& p) { return p.PlayerId == receiverId; });
    // Only the raid's receiver may pay, and only with a point left; otherwise nothing changes.
    if (receiver == state->Players.end() || receiver->PlayerId != currentPlayerId || receiver->MilitaryPower == 0) {
        return state;
    }
    receiver->MilitaryPower -= 1;
    auto& hex = RuleSupport::HexById(*state, raidHexId);
    hex.HasRaid = false;
    // Immunity keeps the tile out of RaidPlaces from now on.
    hex.IsImmune = true;
    // The ids are copied before the reset, because the Raid that holds the receiver is gone after
    // it and the event needs both.
    const Guid raiderId = raider->PlayerId;
    raider->Raid.reset();
    barbarians_->Update(state);
    RuleSupport::Store(*provider_, state);
    contract::RemovedRaidManuallyEvent event;
    event.RemovedHexId = raidHexId;
    event.PlayerRaidId = raiderId;
    event.PlayerUnraidId = receiverId;
    RuleSupport::SendToRoom(*events_, *state, event, RoomEvent::RemovedRaidManually);
    return state;
}

void RaidLogic::GetPlayerRaidedPlaces(StatePtr state, const Guid& playerId)
{
    const auto& player = state->GetPlayerById(playerId);
    // The player's own tiles; a raid is reported only if it names him as receiver and lies on one
    // of them.
    std::set<Guid> land;
    for (const auto& building : player.Buildings) {
        if (building) {
            for (const auto& tile : RuleSupport::TilesOf(*building)) {
                land.insert(tile);
            }
        }
    }
    contract::PlayerRaidedPlacesEvent event;
    for (const auto& other : state->Players) {
        if (other.PlayerId != playerId && other.Raid && other.Raid->ReceiverId == playerId &&
            land.contains(other.Raid->HexId)) {
            event.RaidedHexes.push_back(other.Raid->HexId);
        }
    }
    RuleSupport::SendToPlayer(*events_, player, event, RoomEvent::PlayerRaidedPlaces);
}

// False means that the player has no raid on this tile and nothing was touched. On true the caller
// has to store and announce the change. No military is spent on this way.
bool RaidLogic::RemoveRaidByDevCard(StatePtr state, const Guid& playerId, const Guid& raidHexId)
{
    auto& player = state->GetPlayerById(playerId);
    if (!player.Raid || player.Raid->HexId != raidHexId) {
        return false;
    }
    player.Raid.reset();
    auto& hex = RuleSupport::HexById(*state, raidHexId);
    hex.HasRaid = false;
    hex.IsImmune = true;
    return true;
}

} // namespace BrimholtGameplay
