/*
 * Decides whether to raid, picks the tile and sends the raid to the raid service.
 * ListOfPossibleRaidActions asks GetBestRaidPlace for a tile, which scores the places the service
 * allows with CalculateRaidValue and draws among the lowest. The chosen tile travels in a
 * Bot1RaidAction, and PlayRaidAction later works out from the state it is then given who is hit.
 */
#include "engine/bots/b1/bot1_raid_logic.hpp"

#include "engine/core/board/map_model_extension.hpp"
#include "engine/core/models/models.hpp"

#include <algorithm>
#include <stdexcept>

namespace BrimholtGameplay {

namespace {

bool OwnsCity(const Models::GamePlayerModel& player)
{
    return std::any_of(player.Buildings.begin(), player.Buildings.end(),
                       [](const auto& piece) { return piece->BuildingType == BuildingType::City; });
}

// A piece without a coordinate touches no tile.
bool Touches(const Models::Building::BuildingModel& piece, const Guid& hexId)
{
    if (!piece.NodeCoordinate) {
        return false;
    }
    for (const auto& [direction, id] : piece.NodeCoordinate->AttachedHexes) {
        if (id == hexId) {
            return true;
        }
    }
    return false;
}

} // namespace

// Each value is the number of ways two dice give that total: five for 6 or 8, one for 2 or 12.
const std::map<std::int32_t, std::int32_t> Bot1RaidLogic::TileStuds{{2, 1},  {12, 1}, {3, 2}, {11, 2}, {4, 3},
                                                                    {10, 3}, {5, 4},  {9, 4}, {6, 5},  {8, 5}};

Bot1RaidLogic::Bot1RaidLogic(std::shared_ptr<IRaidLogic> raids, std::shared_ptr<IBarbariansLogic> barbarians,
                             std::shared_ptr<Core::IBrimholtLogger> logger, std::shared_ptr<IRandomLogic> random)
    : raids_(std::move(raids)), barbarians_(std::move(barbarians)), logger_(std::move(logger)),
      random_(std::move(random))
{
}

// A raid already made or standing, or no military power, rules it out. Otherwise the raid is the
// aim unless two things meet: a city-owning rival has at least the bot's power less one, and the
// bot has a city of its own to lose while the realm is not at least 2 stronger than the
// barbarians. With a realm of 6 against 4 the raid goes ahead; with 5 against 4 it does not.
bool Bot1RaidLogic::RaidShouldBePriority(StatePtr state, const Guid& playerId)
{
    const auto& bot = state->GetPlayerById(playerId);
    if (bot.HasTurnRaid || bot.Raid || bot.MilitaryPower < 1) {
        return false;
    }
    const bool rivalNearPower = std::any_of(state->Players.begin(), state->Players.end(), [&](const auto& rival) {
        return rival.PlayerId != playerId && OwnsCity(rival) && rival.MilitaryPower >= bot.MilitaryPower - 1;
    });
    if (!rivalNearPower) {
        return true;
    }
    if (OwnsCity(bot)) {
        return barbarians_->GetRealmStrength(state) - 2 >= barbarians_->GetBarbariansStrength(state);
    }
    return true;
}

// Strongest is judged by victory points, not by military power. The strict comparison gives a tie
// to the player listed first, and the bot itself can be the result.
const Models::GamePlayerModel& Bot1RaidLogic::GetStrongestPlayer(const Models::BrimholtStateModel& state)
{
    const Models::GamePlayerModel* leader = nullptr;
    for (const auto& player : state.Players) {
        if (leader == nullptr || player.VictoryPoints > leader->VictoryPoints) {
            leader = &player;
        }
    }
    if (leader == nullptr) {
        throw std::invalid_argument("No players");
    }
    return *leader;
}

std::int32_t Bot1RaidLogic::CalculateRaidValue(const Models::BrimholtStateModel& state, const Guid& hexId,
                                               const Guid& playerId, const Guid& leaderId)
{
    if (!state.GameMap || !state.GameMap->MapModel) {
        return NoTarget;
    }
    const auto& hex = Board::MapModelExtension::GetHexById(*state.GameMap->MapModel, hexId);
    if (hex.IsWater || hex.HasRaid) {
        return NoTarget;
    }
    std::vector<const Models::Building::BuildingModel*> neighbours;
    for (const auto& piece : state.Buildings) {
        if (Touches(*piece, hexId)) {
            neighbours.push_back(piece.get());
        }
    }
    if (neighbours.empty()) {
        return NoTarget;
    }
    // One piece of the bot's own spoils the tile, whatever rivals stand there. It also means that
    // the leader bonus below is never given when the bot itself leads.
    if (std::any_of(neighbours.begin(), neighbours.end(), [&](const auto* p) { return p->OwnerId == playerId; })) {
        return NoTarget;
    }
    // A tile without a number yields nothing, so it counts no pips.
    const auto studs = TileStuds.find(hex.AssignedDiceNumber);
    const std::int32_t pips = studs == TileStuds.end() ? 0 : studs->second;
    // Villages count the pips once and other pieces twice, and each piece of the leader adds 2. On
    // an 8, a leader's village and another player's city give 5 + 2 + 10 = 17. A value of 0 is
    // still a valid target, which is why NoTarget is negative.
    std::int32_t value = 0;
    for (const auto* piece : neighbours) {
        value += piece->BuildingType == BuildingType::Village ? pips : 2 * pips;
        value += piece->OwnerId == leaderId ? 2 : 0;
    }
    return value;
}

std::optional<Guid> Bot1RaidLogic::GetBestRaidPlace(StatePtr state, const Guid& playerId)
{
    const auto places = raids_->GetAvailableRaidPlaces(state, playerId);
    // Worked out once, as the leader is the same for all places; it throws when the state has no
    // players.
    const Guid leaderId = GetStrongestPlayer(*state).PlayerId;
    std::vector<std::pair<Guid, std::int32_t>> kept;
    for (const auto& place : places) {
        const auto value = CalculateRaidValue(*state, place, playerId, leaderId);
        if (value != NoTarget) {
            kept.emplace_back(place, value);
        }
    }
    // Lowest first on purpose (it keeps the bot mild); a stable sort keeps a seeded game reproducible.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (kept.size() > 5) {
        kept.resize(5);
    }
    // This has to come before the draw, which needs at least one tile to choose from.
    if (kept.empty()) {
        return std::nullopt;
    }
    // The draw is made even when a single tile is left, so the random source is used whenever
    // there is a target.
    return kept[static_cast<std::size_t>(random_->Next(static_cast<int>(kept.size())))].first;
}

Bot1OrderedActions Bot1RaidLogic::ListOfPossibleRaidActions(StatePtr state, const Guid& playerId)
{
    if (state->GetPlayerById(playerId).MilitaryPower < 1) {
        return {};
    }
    const auto place = GetBestRaidPlace(state, playerId);
    if (!place) {
        logger_->LogDebug("Bot1 {playerId} has no possible raid places", {playerId.ToString()});
        return {};
    }
    auto raid = std::make_shared<Bot1RaidAction>();
    raid->HexId = *place;
    return Bot1OrderedActions::Of({std::move(raid)});
}

// With several players at the tile, the first in the list is the one raided; with none, ReceiverId
// stays a default Guid.
Models::RaidModel Bot1RaidLogic::CreateRaidModel(const Guid& senderId, const Guid& hexId,
                                                 const std::vector<const Models::GamePlayerModel*>& playersAtTile)
{
    Models::RaidModel raid;
    raid.SenderId = senderId;
    raid.HexId = hexId;
    raid.ReceiverId = playersAtTile.empty() ? Guid{} : playersAtTile.front()->PlayerId;
    return raid;
}

StatePtr Bot1RaidLogic::PlayRaidAction(StatePtr state, const Guid& playerId, const Bot1RaidAction& action)
{
    // Each player is listed at most once, in the order of state->Players, however many pieces
    // touch the tile.
    std::vector<const Models::GamePlayerModel*> atTile;
    for (const auto& player : state->Players) {
        if (std::any_of(player.Buildings.begin(), player.Buildings.end(),
                        [&](const auto& piece) { return Touches(*piece, action.HexId); })) {
            atTile.push_back(&player);
        }
    }
    // The model takes ids, not pointers, and must be built before the state is moved away, because
    // atTile points into it.
    const auto raid = CreateRaidModel(playerId, action.HexId, atTile);
    return raids_->SetRaid(std::move(state), raid);
}

// The question throws too instead of answering false, so it cannot be used to find out whether a
// free raid is possible.
bool Bot1RaidLogic::CanPlayFreeRaid(StatePtr, const Guid&)
{
    throw std::logic_error("Can play free raid");
}

StatePtr Bot1RaidLogic::PlayFreeRaid(StatePtr, const Guid&)
{
    throw std::logic_error("Can play free raid");
}

} // namespace BrimholtGameplay
