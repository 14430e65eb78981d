// Resources logic: hands, costs, payments, random takes and bank trades.
#include "engine/rules/economy/resources_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "contract/game/player_records.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/services/card_discard_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/rules/economy/trade_values.hpp"
#include "engine/rules/support/rule_context.hpp"
#include "engine/rules/support/rule_records.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using RoomEvent = contract::BrimholtRoomEventType;
using RuleSupport::Items;

namespace {

constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Clamps before narrowing, so 2147483650 becomes 2147483647 instead of wrapping to a negative
// number.
std::int32_t Saturate(std::int64_t value)
{
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), Int32Max));
}

// What the player holds of a resource, without adding an entry for it.
std::int64_t Held(const GamePlayerModel& player, const Guid& resourceId)
{
    // A resource without an entry counts as 0, and the first matching entry decides.
    for (const auto& entry : player.Resources) {
        if (entry.ResourceId == resourceId) {
            return entry.Amount;
        }
    }
    return 0;
}

// Stops at zero instead of refusing: taking 5 from a holding of 2 leaves 0. Callers must therefore
// make sure beforehand that the amount is covered.
void Deduct(GamePlayerModel& player, const Guid& resourceId, std::int32_t amount)
{
    auto& entry = player.GetResource(resourceId);
    entry.Amount = std::max(0, entry.Amount - amount);
}

// The sum is formed in 64 bits, so it cannot overflow before it is clamped to the 32-bit range.
void AddSaturating(GamePlayerModel& player, const Guid& resourceId, std::int64_t amount)
{
    auto& entry = player.GetResource(resourceId);
    entry.Amount = Saturate(static_cast<std::int64_t>(entry.Amount) + amount);
}

} // namespace

void ResourcesLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    provider_ = &provider;
    configService_ = provider.GetLogic<Core::IBrimholtConfigService>();
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    players_ = provider.GetLogic<IPlayersLogic>();
    random_ = provider.GetLogic<IRandomLogic>();
    stats_ = provider.GetLogic<IStatsLogic>();
    discards_ = provider.GetLogic<ICardDiscardLogic>();
    devCards_ = provider.GetLogic<IDevCardLogic>();
    logger_ = provider.GetLogic<Core::IBrimholtLogger>();
    // A pointer to the service's own config object, not a copy, so it depends on the service
    // keeping that object in place.
    config_ = &configService_->GetConfig();
}

// Sends the complete hand rather than the change, so it must be called after the amounts are
// final.
void ResourcesLogic::SendHand(const Models::BrimholtStateModel& state, const GamePlayerModel& player)
{
    contract::PlayerResourcesUpdateEvent event;
    event.PlayerId = player.PlayerId;
    event.Resources = RuleRecords::ToDtos(player.Resources);
    RuleSupport::SendToRoom(*events_, state, std::move(event), RoomEvent::ResourcesUpdated);
}

// Carries the same full hand as SendHand under another event type. A completed trade sends this
// one only.
void ResourcesLogic::SendTrade(const Models::BrimholtStateModel& state, const GamePlayerModel& player)
{
    contract::PlayerTradeEvent event;
    event.PlayerId = player.PlayerId;
    event.Resources = RuleRecords::ToDtos(player.Resources);
    RuleSupport::SendToRoom(*events_, state, std::move(event), RoomEvent::PlayerTrade);
}

// Decides what may be asked for in a trade. Entries marked IsRandom are ruled out here, although
// IsCatalogueResource accepts them. Without a catalogue nothing can be received.
bool ResourcesLogic::IsReceivable(const Guid& id) const
{
    if (!config_->ResourcesConfig) {
        return false;
    }
    const auto& resources = Items(config_->ResourcesConfig->Resources);
    return std::any_of(resources.begin(), resources.end(),
                       [&](const auto& resource) { return resource.Id == id && !resource.IsRandom; });
}

bool ResourcesLogic::IsCatalogueResource(const Guid& id) const
{
    if (!config_->ResourcesConfig) {
        return false;
    }
    for (const auto& resource : Items(config_->ResourcesConfig->Resources)) {
        if (resource.Id == id) {
            return true;
        }
    }
    return false;
}

// ---- costs and payments ----------------------------------------------------------------------------------------

ResourceConfigAmountList ResourcesLogic::CostOf(StatePtr state, const Guid& playerId, const Guid& buildingConfigId)
{
    const GamePlayerModel& player = state->GetPlayerById(playerId);
    const auto& building = config_->BuildingPlacingsConfig.value().GetBuildingById(buildingConfigId);
    // A pending card effect replaces the configured cost as a whole; the two lists are not merged.
    // Both the check and the payment get their cost here, so they agree on the price as long as
    // the state does not change between them.
    if (auto override = devCards_->GetResourcesForBuilding(building.Type(), player)) {
        return *override;
    }
    return Items(building.Resources);
}

// Compares each cost row with the holding separately and changes no amounts, so a cost list should
// name a resource only once.
bool ResourcesLogic::EnoughForBuilding(StatePtr state, const Guid& playerId, const Guid& buildingConfigId)
{
    const ResourceConfigAmountList cost = CostOf(state, playerId, buildingConfigId);
    GamePlayerModel& player = state->GetPlayerById(playerId);
    for (const auto& row : cost) {
        if (row.Amount > player.GetResource(row.ResourceId).Amount) {
            return false;
        }
    }
    return true;
}

// Does not check that the player can pay. EnoughForBuilding must be asked first, because Deduct
// stops at zero: a cost of 3 with 2 held would take the 2 and still go through.
StatePtr ResourcesLogic::PurchaseBuilding(StatePtr state, const Guid& playerId, const Guid& buildingConfigId)
{
    RuleSupport::Store(*provider_, state);
    const ResourceConfigAmountList cost = CostOf(state, playerId, buildingConfigId);
    GamePlayerModel& player = state->GetPlayerById(playerId);
    for (const auto& row : cost) {
        Deduct(player, row.ResourceId, row.Amount);
    }
    SendHand(*state, player);
    return state;
}

// Reads the same cost list that UpgradeMilitary takes its payment from, and must be asked before
// it, since the upgrade does not check the holdings itself.
bool ResourcesLogic::AvailableUpgradeMilitary(StatePtr state, const Guid& playerId)
{
    GamePlayerModel& player = state->GetPlayerById(playerId);
    for (const auto& row : configService_->MilitaryUpgradeResources()) {
        if (player.GetResource(row.ResourceId).Amount < row.Amount) {
            return false;
        }
    }
    return true;
}

StatePtr ResourcesLogic::UpgradeMilitary(StatePtr state, const Guid& playerId)
{
    GamePlayerModel& player = state->GetPlayerById(playerId);
    for (const auto& row : configService_->MilitaryUpgradeResources()) {
        Deduct(player, row.ResourceId, row.Amount);
    }
    // Stored after the deductions and before the event, so the hand sent out matches what was
    // stored.
    RuleSupport::Store(*provider_, state);
    SendHand(*state, player);
    return state;
}

// Returns what the player holds of each resource that the upgrade needs, not what the upgrade
// costs. If it needs 2 and the player has 5, the row says 5.
ResourceAmountList ResourcesLogic::GetMilitaryUpgradeResources(StatePtr state, const Guid& playerId)
{
    GamePlayerModel& player = state->GetPlayerById(playerId);
    ResourceAmountList holdings;
    for (const auto& row : configService_->MilitaryUpgradeResources()) {
        holdings.push_back({row.ResourceId, player.GetResource(row.ResourceId).Amount});
    }
    return holdings;
}

// True only if every row is covered; an empty list is covered by any hand.
bool ResourcesLogic::EnoughResources(const Models::Resources::ResourcesWithAmountModel& resources, StatePtr state,
                                     const Guid& playerId)
{
    GamePlayerModel& player = state->GetPlayerById(playerId);
    for (const auto& row : resources.Resources) {
        if (row.Amount > player.GetResource(row.ResourceId).Amount) {
            return false;
        }
    }
    return true;
}

// ---- gains and removals ----------------------------------------------------------------------------------------

StatePtr ResourcesLogic::AddResourcesToPlayer(StatePtr state, GamePlayerModel& player,
                                              const ResourceConfigAmountList& resources, bool needEvent)
{
    for (const auto& row : resources) {
        player.GetResource(row.ResourceId).Amount += row.Amount;
    }
    // The id is copied because the statistics call returns a state, and the player is looked up
    // again in that state for the event. The gain is counted before the store, so the stored state
    // includes it.
    const Guid playerId = player.PlayerId;
    state = stats_->TrackResources(state, playerId, resources);
    RuleSupport::Store(*provider_, state);
    // Callers that send their own events pass false, as StealRandomResources does.
    if (needEvent) {
        SendHand(*state, state->GetPlayerById(playerId));
    }
    return state;
}

StatePtr ResourcesLogic::AddResourcesToPlayer(StatePtr state, const Guid& playerId,
                                              const ResourceConfigAmountList& resources, bool needEvent)
{
    return AddResourcesToPlayer(state, state->GetPlayerById(playerId), resources, needEvent);
}

StatePtr ResourcesLogic::RemoveResourcesFromPlayer(StatePtr state, GamePlayerModel& player,
                                                   const ResourceConfigAmountList& resources)
{
    // Amounts above the holding are cut to zero without a word, so the caller checks them first,
    // as the discard logic does.
    for (const auto& row : resources) {
        Deduct(player, row.ResourceId, row.Amount);
    }
    RuleSupport::Store(*provider_, state);
    SendHand(*state, player);
    return state;
}

// Picks evenly among the resources that are neither commodities nor marked IsRandom. The result is
// a reference into the configuration, not a copy.
const contract::ResourceConfigDto& ResourcesLogic::GetRandomResource()
{
    std::vector<const contract::ResourceConfigDto*> basic;
    if (config_->ResourcesConfig) {
        for (const auto& resource : Items(config_->ResourcesConfig->Resources)) {
            if (!resource.IsCommodity && !resource.IsRandom) {
                basic.push_back(&resource);
            }
        }
    }
    // Stops here with a clear message, as drawing an index from an empty list would throw a less
    // telling range error.
    if (basic.empty()) {
        throw std::logic_error("The resource catalogue holds no basic resource");
    }
    return *basic[static_cast<std::size_t>(random_->Next(0, static_cast<int>(basic.size())))];
}

StatePtr ResourcesLogic::AddRandomResourceToPlayer(StatePtr state, const Guid& playerId)
{
    const auto& resource = GetRandomResource();
    ResourceWithAmountConfigDto row;
    row.ResourceId = resource.Id;
    row.Amount = 1;
    return AddResourcesToPlayer(state, playerId, {row}, true);
}

// Takes one card and returns its resource id, or an empty id when the player holds nothing. It
// neither stores nor announces the change; that is up to the caller. The draw is among kinds, not
// cards, so a kind with 5 cards is as likely as a kind with 1.
Guid ResourcesLogic::RemoveRandomResourceFromPlayer(StatePtr, GamePlayerModel& player)
{
    std::vector<std::size_t> held;
    for (std::size_t k = 0; k < player.Resources.size(); ++k) {
        if (player.Resources[k].Amount >= 1) {
            held.push_back(k);
        }
    }
    if (held.empty()) {
        return Guid{};
    }
    auto& entry = player.Resources[held[static_cast<std::size_t>(random_->Next(0, static_cast<int>(held.size())))]];
    entry.Amount -= 1;
    return entry.ResourceId;
}

// Takes several cards with a single store and a single event at the end. If count is larger than
// the hand, the loop ends when the hand is empty.
StatePtr ResourcesLogic::RemoveRandomResourcesFromPlayer(StatePtr state, GamePlayerModel& player, int count)
{
    std::vector<std::size_t> held;
    for (std::size_t k = 0; k < player.Resources.size(); ++k) {
        if (player.Resources[k].Amount >= 1) {
            held.push_back(k);
        }
    }
    // A player with no cards causes neither a store nor an event.
    if (held.empty()) {
        return state;
    }
    for (int taken = 0; taken < count && !held.empty(); ++taken) {
        const auto pick = static_cast<std::size_t>(random_->Next(0, static_cast<int>(held.size())));
        // pick is a position in held, and held in turn stores positions in player.Resources, so
        // the entry is found through both.
        auto& entry = player.Resources[held[pick]];
        entry.Amount -= 1;
        // A kind that has run out is dropped, so later draws cannot push it below zero.
        if (entry.Amount <= 0) {
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }
    RuleSupport::Store(*provider_, state);
    SendHand(*state, player);
    return state;
}

// Moves up to count cards by taking them one at a time and then adding them to the other hand as
// one gain. That way the statistics and the store see a single transfer.
StatePtr ResourcesLogic::StealRandomResources(StatePtr state, GamePlayerModel& playerFrom, GamePlayerModel& playerTo,
                                              int count)
{
    std::map<Guid, ResourceWithAmountConfigDto> tally;
    // The map sorts by id, so this list remembers the order in which kinds were first taken.
    // Taking A, B and A gives the rows A with 2 and B with 1.
    std::vector<Guid> order;
    for (int k = 0; k < count; ++k) {
        const Guid taken = RemoveRandomResourceFromPlayer(state, playerFrom);
        // An empty id means that the hand has run out, so the transfer ends with fewer cards than
        // asked for.
        if (taken == Guid{}) {
            break;
        }
        auto [it, added] = tally.try_emplace(taken);
        if (added) {
            it->second.ResourceId = taken;
            order.push_back(taken);
        }
        it->second.Amount += 1;
    }
    // Nothing was taken, so there is nothing to store or announce.
    if (tally.empty()) {
        return state;
    }
    ResourceConfigAmountList rows;
    for (const Guid& id : order) {
        rows.push_back(tally[id]);
    }
    const Guid fromId = playerFrom.PlayerId;
    // Passing false suppresses the receiver's event, so the one hand sent from here is that of the
    // player who lost cards. The id was copied because this call returns a state in which that
    // player is looked up again.
    state = AddResourcesToPlayer(state, playerTo, rows, false);
    SendHand(*state, state->GetPlayerById(fromId));
    return state;
}

// ---- bank trades -----------------------------------------------------------------------------------------------

bool ResourcesLogic::TradeAllowed(const GamePlayerModel& player, const contract::ResourceTradingDto& trade) const
{
    // Three cards on the give table: three held cards, two held cards and a special card, or a development card.
    if (trade.GiveResources.size() != 3) {
        return false;
    }
    // Counts repeated ids together: the same resource listed three times needs three held cards,
    // not one.
    std::map<Guid, std::int64_t> given;
    int heldCards = 0;
    int devCards = 0;
    for (const Guid& id : trade.GiveResources) {
        // An id that is neither a catalogue resource nor a development card in the hand raises
        // neither count, though it still fills one of the three places.
        if (IsCatalogueResource(id)) {
            ++given[id];
            ++heldCards;
        } else if (std::any_of(player.DevCards.begin(), player.DevCards.end(),
                               [&](const auto& card) { return card.Id == id; })) {
            ++devCards;
        }
    }
    for (const auto& [id, count] : given) {
        if (Held(player, id) < count) {
            return false;
        }
    }
    // Two resources and a special card pass with a count of 2, and one development card passes
    // whatever fills the other two places. One resource with two special cards is refused.
    return heldCards >= 2 || devCards >= 1;
}

bool ResourcesLogic::MultiTradeAllowed(const GamePlayerModel& player,
                                       const contract::ResourceMultiTradingDto& trade) const
{
    // The bounds are tested on all rows first, so the sums below are built only from amounts
    // within them.
    auto inBounds = [](const ResourceWithAmountConfigDto& row) {
        return row.Amount >= MinTradeAmount && row.Amount <= MaxTradeAmount;
    };
    if (!std::all_of(trade.GiveResources.begin(), trade.GiveResources.end(), inBounds) ||
        !std::all_of(trade.ReceiveResources.begin(), trade.ReceiveResources.end(), inBounds)) {
        return false;
    }
    // Rows for the same resource are added up before the check. Two rows of 2 need 4 held cards,
    // and their worth is computed once for all 4.
    std::map<Guid, std::int64_t> given;
    for (const auto& row : trade.GiveResources) {
        given[row.ResourceId] += row.Amount;
    }
    std::int64_t worth = 0;
    for (const auto& [id, amount] : given) {
        if (Held(player, id) < amount) {
            return false;
        }
        worth += TradeValues::GetRealResourceValue(static_cast<int>(amount), TradeValues::TradeRatio(player, id));
    }
    std::int64_t received = 0;
    for (const auto& row : trade.ReceiveResources) {
        received += row.Amount;
    }
    // Each received card costs 3 units of worth, so asking for 2 cards needs at least 6. A surplus
    // is accepted and gives nothing extra.
    return worth >= 3 * received;
}

// Common end of both trades. The trade is counted before the store so that the stored state has
// the count, and the player is then looked up in the state that came back.
StatePtr ResourcesLogic::CompleteTrade(StatePtr state, const Guid& playerId)
{
    state = stats_->TrackPlayerTrades(state, playerId);
    RuleSupport::Store(*provider_, state);
    SendTrade(*state, state->GetPlayerById(playerId));
    return state;
}

StatePtr ResourcesLogic::ResourceTrade(StatePtr state, const contract::ResourceTradingDto& resourceTrading)
{
    GamePlayerModel* player = players_->GetCurrentMovePlayer(state);
    // The null test must come first, because TradeAllowed is given the dereferenced player. All
    // checks finish before anything is taken, so a refused trade leaves the hand as it was.
    if (player == nullptr || !IsReceivable(resourceTrading.ReceiveResource) ||
        !TradeAllowed(*player, resourceTrading)) {
        logger_->LogWarning(Core::kTradeRefused);
        return state;
    }
    const Guid playerId = player->PlayerId;
    for (const Guid& id : resourceTrading.GiveResources) {
        // Looked up again in every round, because removing a development card returns a state and
        // an older reference might belong to the previous one.
        GamePlayerModel& trader = state->GetPlayerById(playerId);
        // Ids are sorted in the same order as in TradeAllowed, resources first, so what is paid
        // matches what was counted there.
        if (IsCatalogueResource(id)) {
            Deduct(trader, id, 1);
        } else if (trader.GetDevCardById(id) != nullptr) {
            state = players_->RemoveDevCard(state, trader, id);
        }
        // Special cards and the placeholder stand for a rate and cost nothing.
    }
    AddSaturating(state->GetPlayerById(playerId), resourceTrading.ReceiveResource, 1);
    return CompleteTrade(state, playerId);
}

// Trades by amounts instead of by single cards, and development cards play no part. As in
// ResourceTrade, a refusal is logged and changes nothing.
StatePtr ResourcesLogic::ResourceMultiTrade(StatePtr state, const contract::ResourceMultiTradingDto& resourceTrading)
{
    GamePlayerModel* player = players_->GetCurrentMovePlayer(state);
    const auto& received = resourceTrading.ReceiveResources;
    if (player == nullptr ||
        !std::all_of(received.begin(), received.end(),
                     [this](const auto& row) { return IsReceivable(row.ResourceId); }) ||
        !MultiTradeAllowed(*player, resourceTrading)) {
        logger_->LogWarning(Core::kTradeRefused);
        return state;
    }
    // The amounts were checked against the holdings above, so the floor in Deduct does not come
    // into play here. Nothing replaces the state between the check and these loops, so the player
    // pointer can be used throughout.
    for (const auto& row : resourceTrading.GiveResources) {
        Deduct(*player, row.ResourceId, row.Amount);
    }
    for (const auto& row : resourceTrading.ReceiveResources) {
        // Added after the payment, so a resource on both sides works out: holding 4, giving 4 and
        // receiving 1 leaves 1.
        AddSaturating(*player, row.ResourceId, row.Amount);
    }
    return CompleteTrade(state, player->PlayerId);
}

} // namespace BrimholtGameplay
