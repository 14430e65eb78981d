// Culture logic: upgrades, metropolises and the culture draws of a throw.
#include "engine/rules/culture/culture_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "contract/events/board_events.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/services/bot_logic.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/rules/support/player_rules.hpp"
#include "engine/rules/support/rule_context.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace BrimholtGameplay {

using Models::BrimholtStateOperation;
using Models::GamePlayerModel;
using RoomEvent = contract::BrimholtRoomEventType;

namespace {

// The switches that end here have no default, and an enum made by a cast can match none of their
// cases. Throwing keeps those functions from running off their end without a result; a cast 7
// reports "Actual value was 7."
[[noreturn]] void BadTrack(BrimholtCultureType type)
{
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter 'type') Actual value was " +
        std::to_string(static_cast<int>(type)) + ".");
}

// Null means nobody holds the track's metropolis yet. The pointer leads into the state's own map,
// so use it before that entry can be erased.
const Models::Building::MetropolisModel* MetropolisOf(const Models::BrimholtStateModel& state, BrimholtCultureType type)
{
    const auto entry = state.Metropolises.find(type);
    return entry == state.Metropolises.end() ? nullptr : &entry->second;
}

// The record's players; an id without one fails as the record's own lookup does.
PlayerQueries::PlayerLookup PlayersOf(Models::BrimholtStateModel& state)
{
    // The state is captured by reference, so the lookup must not outlive the record it was made
    // from.
    return [&state](const Guid& playerId) { return &state.GetPlayerById(playerId); };
}

} // namespace

void CultureLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    // Kept as a plain pointer for the later Store calls, so the provider has to outlive this
    // object.
    provider_ = &provider;
    configService_ = provider.GetLogic<Core::IBrimholtConfigService>();
    devCards_ = provider.GetLogic<IDevCardLogic>();
    building_ = provider.GetLogic<IBuildingLogic>();
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    bot_ = provider.GetLogic<IBotLogic>();
    const auto& config = configService_->GetConfig();
    // Takes a copy, so later changes to the service's config are not seen here. A config without a
    // culture section gives a default one, which leaves config_ non-null for the upgrade resource
    // lookups.
    config_ = std::make_shared<contract::CultureConfigDto>(config.CultureConfig.value_or(contract::CultureConfigDto{}));
}

int CultureLogic::GetCultureForPlayer(const GamePlayerModel& player, BrimholtCultureType type)
{
    return PlayerQueries::CultureLevel(player, type);
}

Guid CultureLogic::GetCultureUpgradeResource(BrimholtCultureType type)
{
    switch (type) {
    case BrimholtCultureType::Science:
        return config_->ScienceUpgradeResource;
    case BrimholtCultureType::Commerce:
        return config_->CommerceUpgradeResource;
    case BrimholtCultureType::Politics:
        return config_->PoliticsUpgradeResource;
    }
    BadTrack(type);
}

// Returns the level after the raise: a track at 2 is stored and returned as 3. No cap is tested
// here; AvailableUpgradeCulture does that before the upgrade reaches this point.
int CultureLogic::UpgradeCultureForPlayer(GamePlayerModel& player, BrimholtCultureType type)
{
    switch (type) {
    case BrimholtCultureType::Science:
        return ++player.CultureScience;
    case BrimholtCultureType::Commerce:
        return ++player.CultureCommerce;
    case BrimholtCultureType::Politics:
        return ++player.CulturePolitics;
    }
    BadTrack(type);
}

int CultureLogic::CultureUpgradeCost(const GamePlayerModel& player, BrimholtCultureType cultureType)
{
    return static_cast<int>(PlayerQueries::CultureUpgradeCost(player, cultureType));
}

bool CultureLogic::AvailableUpgradeCulture(StatePtr state, GamePlayerModel& player, BrimholtCultureType cultureType)
{
    // The cap comes first, so a player already at MaxLevel is refused before the hand is touched.
    if (GetCultureForPlayer(player, cultureType) >= CultureProvider::MaxLevel) {
        return false;
    }
    // GetResource adds an empty entry for a commodity the hand lacks, as the record always has.
    const std::int64_t held = player.GetResource(GetCultureUpgradeResource(cultureType)).Amount;
    return PlayerQueries::CanUpgradeCulture(player, cultureType, held, 1, MetropolisOf(*state, cultureType),
                                            PlayersOf(*state));
}

bool CultureLogic::CultureUpgradeRulesSatisfied(StatePtr state, GamePlayerModel& player,
                                                BrimholtCultureType cultureType, int upgradedCultureLevel)
{
    // No held amount is passed, so a true answer says nothing about whether the player can pay.
    // The level comes from the caller and need not be the player's next one.
    return PlayerQueries::CultureUpgradeRulesSatisfied(player, cultureType, upgradedCultureLevel,
                                                       MetropolisOf(*state, cultureType), PlayersOf(*state));
}

bool CultureLogic::WinsMetropolis(Models::BrimholtStateModel& state, const GamePlayerModel& player,
                                  BrimholtCultureType cultureType, int newLevel)
{
    // Below this level no upgrade can claim a metropolis, even when the track has no holder.
    if (newLevel < CultureProvider::FirstMetropolisLevel) {
        return false;
    }
    const auto entry = state.Metropolises.find(cultureType);
    if (entry == state.Metropolises.end()) {
        return true;
    }
    // A holder who climbs further has nothing to place, so the upgrade completes directly.
    if (entry->second.PlayerId == player.PlayerId) {
        return false;
    }
    // A challenger must be strictly higher. Once past the first metropolis level, a holder at 4
    // keeps it against a newLevel of 4 and loses it to 5.
    return GetCultureForPlayer(state.GetPlayerById(entry->second.PlayerId), cultureType) < newLevel;
}

BrimholtStateOperation CultureLogic::UpgradeCulture(StatePtr state, GamePlayerModel& player,
                                                    BrimholtCultureType cultureType)
{
    if (!AvailableUpgradeCulture(state, player, cultureType)) {
        return {*state, false};
    }
    // The level has not been raised yet, so the test is given the level the upgrade would reach.
    const bool wins = WinsMetropolis(*state, player, cultureType, GetCultureForPlayer(player, cultureType) + 1);
    if (!wins) {
        state = UpgradeCultureComplete(state, player, cultureType);
        return {*state, true};
    }
    Models::Culture::PlayerWaitMetropolisModel wait;
    wait.PlayerId = player.PlayerId;
    wait.CultureType = cultureType;
    // The upgrade is only parked: price and level stay as they are until the city is chosen. The
    // wait must be on the state before anyone is asked, because MetropolisPlaced refuses a player
    // without one.
    state->PlayerWaitMetropolis = wait;
    if (player.IsBot) {
        state = bot_->PlaceMetropolis(state, player.PlayerId, cultureType);
        return {*state, true};
    }
    // The wait is stored before the player is offered cities, so that the answer finds it. True
    // here means the request was accepted, not that the level has risen.
    RuleSupport::Store(*provider_, state);
    building_->SendAvailableMetropolis(state, player, cultureType);
    return {*state, true};
}

StatePtr CultureLogic::UpgradeCultureComplete(StatePtr state, GamePlayerModel& player, BrimholtCultureType cultureType)
{
    const Guid resourceId = GetCultureUpgradeResource(cultureType);
    // The price is worked out from the player, so it is read before the level and the Crane
    // modifier change below.
    const int price = CultureUpgradeCost(player, cultureType);
    auto& entry = player.GetResource(resourceId);
    // Nothing here checks that the hand can pay; both callers in this class pass
    // AvailableUpgradeCulture first.
    entry.Amount -= price;
    // The event reports what is left, not what was paid: 5 held at a price of 3 gives 2.
    const ResourceWithAmountConfigDto left{entry.ResourceId, entry.Amount};
    const int level = UpgradeCultureForPlayer(player, cultureType);
    RuleSupport::RemoveFirstModifier(player, DevCardActionType::Crane);
    RuleSupport::Store(*provider_, state);
    contract::PlayerCultureUpdatedEvent event;
    event.PlayerId = player.PlayerId;
    event.CultureType = cultureType;
    event.CultureLevel = level;
    event.Resource = left;
    RuleSupport::SendToRoom(*events_, *state, event, RoomEvent::PlayerCultureUpdated);
    return state;
}

BrimholtStateOperation CultureLogic::MetropolisPlaced(StatePtr state, GamePlayerModel& player,
                                                      const Models::Map::NodeModel& nodeModel)
{
    // Only the player named by the wait may answer it. The refusals in this method leave the wait
    // in place, so another node can still be chosen.
    if (!state->PlayerWaitMetropolis || state->PlayerWaitMetropolis->PlayerId != player.PlayerId) {
        return {*state, false};
    }
    // Copied by value, since the wait is reset before the track is needed for the last time.
    const auto track = state->PlayerWaitMetropolis->CultureType;
    // Tested again because the hand or the track may have changed since UpgradeCulture set the
    // wait.
    if (!AvailableUpgradeCulture(state, player, track)) {
        return {*state, false};
    }
    const auto city = player.GetBuildingByCoordinate(nodeModel.NodeCoordinate);
    if (!city || city->BuildingType != BuildingType::City) {
        return {*state, false};
    }
    // The former holder's building is turned back first, while the entry still names it; the
    // assignment below overwrites both the player and building ids.
    if (const auto entry = state->Metropolises.find(track); entry != state->Metropolises.end()) {
        const auto holderId = state->GetPlayerById(entry->second.PlayerId).PlayerId;
        state = building_->DowngradeMetropolisToCity(state, holderId, entry->second.BuildingId);
    }
    Models::Building::MetropolisModel metropolis;
    metropolis.PlayerId = player.PlayerId;
    metropolis.BuildingId = city->Id;
    metropolis.CultureType = track;
    state->Metropolises.insert_or_assign(track, metropolis);
    // The wait is answered: a second placement must not pass as the same upgrade.
    state->PlayerWaitMetropolis.reset();
    RuleSupport::Store(*provider_, state);
    contract::BuildingPlacedEvent placed;
    placed.PlacedBuilding = Mapping::Map<contract::BuildingDto>(*city);
    RuleSupport::SendToRoom(*events_, *state, placed, RoomEvent::BuildingPlaced);
    contract::MetropolisAddedEvent added;
    added.Metropolis = Mapping::Map<contract::MetropolisDto>(metropolis);
    RuleSupport::SendToRoom(*events_, *state, added, RoomEvent::MetropolisAdded);
    // The price and level come last, so the room hears of the building, then the metropolis, then
    // the new culture level.
    state = UpgradeCultureComplete(state, player, track);
    return {*state, true};
}

StatePtr CultureLogic::ThrownDices(StatePtr state, const Models::Dice::DiceThrowModel& diceThrowModel)
{
    const int face = static_cast<int>(diceThrowModel.EventDice);
    // Faces 0 to 2 are cast straight to a track; for other faces no cards are dealt and the state
    // is returned as it came.
    if (face < 0 || face > 2) {
        return state;
    }
    const auto track = static_cast<BrimholtCultureType>(face);
    // Indexed because each deal may replace the state pointer; a range loop would keep walking the
    // list of the earlier state.
    for (std::size_t i = 0; i < state->Players.size(); ++i) {
        auto& player = state->Players[i];
        // A higher level draws more often: level 3 gets a card when Value2 is 3 or less, and none
        // at 4.
        if (GetCultureForPlayer(player, track) >= diceThrowModel.Value2) {
            state = devCards_->AddRandomCultureCardToPlayer(state, player, track);
        }
    }
    return state;
}

int CultureLogic::GetMetroAchievementLevel(StatePtr state, const Guid& playerModelPlayerId,
                                           BrimholtCultureType cultureType)
{
    if (const auto entry = state->Metropolises.find(cultureType);
        entry != state->Metropolises.end() && entry->second.PlayerId == playerModelPlayerId) {
        // The holder has no level left to reach for this metropolis, which -1 marks.
        return -1;
    }
    int highest = 0;
    for (const auto& player : state->Players) {
        highest = std::max(highest, GetCultureForPlayer(player, cultureType));
    }
    // Gives the level that beats every player, not just the holder, and does not cap it at
    // MaxLevel. If the first metropolis level were 4, a highest of 2 would give 4 and a highest of
    // 4 would give 5.
    return highest < CultureProvider::FirstMetropolisLevel ? CultureProvider::FirstMetropolisLevel : highest + 1;
}

} // namespace BrimholtGameplay
