/*
 * Plays one seat by simple rules, in place of a person. Bus commands only record state: whose
 * round it is, the hand, the latest offers and whether a discard is due. Act, called once per
 * frame, reads that state and makes at most one controller call, so decisions stay out of the
 * command handlers. Offers are used up when acted on, and the next one has to arrive before the
 * player builds again. Random choices come from a seeded generator, so the same commands and seed
 * lead to the same picks.
 */
#include "session/local/scripted_local_player.hpp"

#include <algorithm>

namespace session {

namespace M = BrimholtGameplay::Models;

namespace {
// Frames without an offer after the dice before the player ends the turn anyway.
constexpr int kPatienceFrames = 30;
// A building without a resource list gets an empty cost, which Affords treats as affordable.
ScriptedPlayerConfig::Cost CostOf(const contract::BuildingPlacingConfigDto& building)
{
    ScriptedPlayerConfig::Cost cost;
    for (const auto& entry : building.Resources.value_or(std::vector<contract::ResourceWithAmountConfigDto>{})) {
        cost.push_back({entry.ResourceId, entry.Amount});
    }
    return cost;
}

} // namespace

// Copies ids and costs from the rules; the per-turn limits keep their defaults. The road needs no
// id because PlaceRoad takes just a coordinate.
ScriptedPlayerConfig ScriptedPlayerConfig::FromRules(const contract::BuildingPlacingsConfigDto& buildings)
{
    const auto& village = buildings.GetBuildingByType(contract::BuildingType::Village);
    const auto& city = buildings.GetBuildingByType(contract::BuildingType::City);
    ScriptedPlayerConfig config;
    config.VillageConfigId = village.BuildingId;
    config.CityConfigId = city.BuildingId;
    config.VillageCost = CostOf(village);
    config.CityCost = CostOf(city);
    config.RoadCost = CostOf(buildings.GetBuildingByType(contract::BuildingType::Road));
    return config;
}

ScriptedLocalPlayer::ScriptedLocalPlayer(app::ICommandsProvider& commands, IGameController& controller,
                                         contract::Guid myPlayerId, ScriptedPlayerConfig config, std::uint32_t seed)
    : commands_(commands), controller_(controller), myPlayerId_(myPlayerId), config_(config), random_(seed)
{
    receiving_ = commands_.AddReceiver(*this);
}

ScriptedLocalPlayer::~ScriptedLocalPlayer() = default;

void ScriptedLocalPlayer::OnCommandReceived(const PlayerRoundCmd& command)
{
    const auto player = command.Player ? command.Player->PlayerId : contract::Guid{};
    // A repeated command for the same player and round is not a new turn, so it does not clear the
    // dice flags or counters in mid-turn.
    const bool newTurn = player != current_ || command.Type != round_;
    current_ = player;
    round_ = command.Type;
    if (newTurn) {
        // Edges kept for a retry belong to one set-up round and must not carry over into the next.
        lastSetupRoads_.reset();
    }
    if (newTurn && command.Type == contract::RoundType::Move) {
        diceRequested_ = diceThrown_ = discardAsked_ = turnEnded_ = false;
        roadsThisTurn_ = actionsThisTurn_ = idleFrames_ = tradesThisTurn_ = 0;
        offer_.reset();
    }
}

void ScriptedLocalPlayer::OnCommandReceived(const AvailableHousesCmd& command)
{
    if (MyRound() && round_ != contract::RoundType::Move) {
        houses_ = command;
    }
}

void ScriptedLocalPlayer::OnCommandReceived(const AvailableRoadsAndBridgesCmd& command)
{
    if (MyRound()) {
        setupRoads_ = command;
    }
}

// The offer is kept even before the dice have shown: over the hub it can come before the dice's command does,
// which waits for the throw to be shown. It is acted on only once the dice are thrown.
void ScriptedLocalPlayer::OnCommandReceived(const AvailableBuildingsCmd& command)
{
    if (MyRound() && round_ == contract::RoundType::Move) {
        offer_ = command;
    }
}

void ScriptedLocalPlayer::OnCommandReceived(const DicesThrownCmd& command)
{
    if (command.DiceThrowModel.PlayerId == myPlayerId_) {
        diceThrown_ = true;
    }
}

void ScriptedLocalPlayer::OnCommandReceived(const PlayerResourcesUpdateCmd& command)
{
    if (command.PlayerId == myPlayerId_) {
        // The command carries the whole hand, which replaces the old one.
        hand_ = command.Resources;
    }
}

void ScriptedLocalPlayer::OnCommandReceived(const app::PlayerDiceSevenRollCmd& command)
{
    if (command.PlayerId == myPlayerId_) {
        discardAsked_ = true;
    }
}

void ScriptedLocalPlayer::OnCommandReceived(const app::GameCompleteCmd&)
{
    gameComplete_ = true;
}

void ScriptedLocalPlayer::EndTurn()
{
    // The flags change before the call: if the next round's command arrived during it, setting
    // them afterwards would undo that command's reset.
    turnEnded_ = true;
    offer_.reset();
    controller_.PlayerRoundComplete();
}

std::int32_t ScriptedLocalPlayer::Held(const contract::Guid& resource) const
{
    const auto held =
        std::find_if(hand_.begin(), hand_.end(), [&](const auto& entry) { return entry.ResourceId == resource; });
    return held == hand_.end() ? 0 : held->Amount;
}

bool ScriptedLocalPlayer::Affords(const ScriptedPlayerConfig::Cost& cost) const
{
    return std::all_of(cost.begin(), cost.end(),
                       [this](const auto& need) { return Held(need.ResourceId) >= need.Amount; });
}

// Offers three cards of one resource for one card of the first resource the cost still lacks.
// Returns false, sending nothing, when the cost is already covered or no pile can spare three.
bool ScriptedLocalPlayer::TradeTowards(const ScriptedPlayerConfig::Cost& cost)
{
    const auto needOf = [&](const contract::Guid& resource) {
        const auto it = std::find_if(cost.begin(), cost.end(), [&](const auto& e) { return e.ResourceId == resource; });
        return it == cost.end() ? 0 : it->Amount;
    };
    const auto lacking =
        std::find_if(cost.begin(), cost.end(), [&](const auto& need) { return Held(need.ResourceId) < need.Amount; });
    // Spare means three left after the cost's own need: with 2 needed, a pile of 5 qualifies and a
    // pile of 4 does not. The lacking resource cannot qualify, as its difference is negative.
    const auto spare = std::find_if(hand_.begin(), hand_.end(),
                                    [&](const auto& entry) { return entry.Amount - needOf(entry.ResourceId) >= 3; });
    if (lacking == cost.end() || spare == hand_.end()) {
        return false;
    }
    BrimholtGameplay::Models::ResourceTradingModel trade;
    trade.ReceiveResource = lacking->ResourceId;
    trade.GiveResources.assign(3, spare->ResourceId);
    controller_.ResourceTrade(trade);
    return true;
}

void ScriptedLocalPlayer::Act()
{
    if (gameComplete_ || !MyRound()) {
        return;
    }
    // Counted up front; the branches that merely wait take the count back.
    ++actionsTaken_;
    if (houses_) {
        // Emptied before the call, so an offer that arrives during it is not wiped out afterwards.
        auto houses = std::exchange(houses_, std::nullopt);
        if (!houses->AvailableHouses.empty()) {
            controller_.PlaceBuilding(houses->BuildingConfigId, Pick(houses->AvailableHouses));
        }
        return;
    }
    // A refused set-up road leaves the round as it was: try another of the offered edges a little later.
    if (!setupRoads_ && lastSetupRoads_ && round_ == contract::RoundType::RoadPlacing && ++idleFrames_ >= 10) {
        // The counter rises just while the earlier conditions hold, because && stops at the first
        // false one. Until the tenth frame the step falls through to the waiting branch below.
        idleFrames_ = 0;
        setupRoads_ = lastSetupRoads_;
    }
    if (setupRoads_) {
        auto roads = std::exchange(setupRoads_, std::nullopt);
        lastSetupRoads_ = roads;
        std::vector<M::RoadCoordinateModel> all = roads->AvailableRoads;
        // Bridges follow the roads in one list, so the index tells them apart: with 4 roads and 2
        // bridges, 0 to 3 is a road and 4 or 5 a bridge. The empty check must come before the
        // draw, since size() - 1 would wrap around.
        all.insert(all.end(), roads->AvailableBridges.begin(), roads->AvailableBridges.end());
        if (all.empty()) {
            return;
        }
        const auto index = std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random_);
        if (index < roads->AvailableRoads.size()) {
            controller_.PlaceRoad(all[index]);
        } else {
            controller_.PlaceBridge(all[index]);
        }
        return;
    }
    if (round_ != contract::RoundType::Move || turnEnded_) {
        --actionsTaken_;
        return;
    }
    if (!diceRequested_) {
        diceRequested_ = true;
        controller_.ThrowDice();
        return;
    }
    // Tested before diceThrown_, so a due discard goes out even if the throw's own command has not
    // arrived yet.
    if (discardAsked_) {
        discardAsked_ = false;
        // Half the hand, rounded down, taken one card at a time from the largest piles.
        int total = 0;
        for (const auto& entry : hand_) {
            total += entry.Amount;
        }
        auto left = hand_;
        ResourceDiscardsModel discard;
        // Piles of 5, 3 and 1 make 9 cards, so 4 go: the first pile drops to 2, the second to 2,
        // leaving 2, 2 and 1. On a tie max_element takes the earlier pile.
        for (int n = total / 2; n > 0; --n) {
            auto largest = std::max_element(left.begin(), left.end(),
                                            [](const auto& a, const auto& b) { return a.Amount < b.Amount; });
            largest->Amount -= 1;
            auto same = std::find_if(discard.DiscardedCards.begin(), discard.DiscardedCards.end(),
                                     [&](const auto& e) { return e.ResourceId == largest->ResourceId; });
            if (same == discard.DiscardedCards.end()) {
                discard.DiscardedCards.push_back(M::ResourceWithAmountModel{largest->ResourceId, 1});
            } else {
                same->Amount += 1;
            }
        }
        controller_.ResourcesDiscard(discard);
        return;
    }
    if (!diceThrown_) {
        --actionsTaken_;
        return;
    }
    if (!offer_) {
        // The 30th frame without an offer ends the turn, so a missing offer cannot stall the game.
        if (++idleFrames_ >= kPatienceFrames) {
            EndTurn();
        } else {
            --actionsTaken_;
        }
        return;
    }
    // The offer stays for the next step: the trade's new hand arrives first.
    if (!offer_->CityCoordinates.empty() && !Affords(config_.CityCost) && tradesThisTurn_ < config_.TradesPerTurn &&
        TradeTowards(config_.CityCost)) {
        // TradeTowards is the last condition because it sends the trade itself; the limit must be
        // tested before it.
        ++tradesThisTurn_;
        return;
    }
    auto offer = std::exchange(offer_, std::nullopt);
    idleFrames_ = 0;
    // Counts offers taken up, not buildings placed: with a limit of 3, the fourth offer ends the
    // turn. Otherwise a city goes before a village and a village before a road.
    if (++actionsThisTurn_ > config_.ActionsPerTurn) {
        EndTurn();
    } else if (!offer->CityCoordinates.empty() && Affords(config_.CityCost)) {
        controller_.PlaceBuilding(config_.CityConfigId, Pick(offer->CityCoordinates));
    } else if (!offer->VillageCoordinates.empty() && Affords(config_.VillageCost)) {
        controller_.PlaceBuilding(config_.VillageConfigId, Pick(offer->VillageCoordinates));
    } else if (!offer->RoadCoordinates.empty() && roadsThisTurn_ < config_.RoadsPerTurn && Affords(config_.RoadCost)) {
        ++roadsThisTurn_;
        controller_.PlaceRoad(Pick(offer->RoadCoordinates));
    } else {
        EndTurn();
    }
}

} // namespace session
