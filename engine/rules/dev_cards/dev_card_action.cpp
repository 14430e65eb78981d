// Development-card action frame: the table of card operations and checks, the free roads of the Road and
// Diplomat cards, and the Medicine city.
#include "engine/rules/dev_cards/dev_card_action.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "contract/events/game_events.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/core/services/dice_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/raid_logic_interface.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/rules/dev_cards/card_payloads.hpp"
#include "engine/rules/support/player_rules.hpp"
#include "engine/rules/support/rule_context.hpp"
#include "engine/rules/support/rule_records.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using Kind = DevCardActionType;
namespace Mod = Models::DevCards;

namespace {

// Turns a pointer to a card method into the uniform call the table stores. Only the method pointer
// is captured; the object arrives as self with each call, so a table entry does not hold on to an
// instance.
template <class Method> DevCardAction::UseDevCardActionDelegate Play(Method method)
{
    return [method](DevCardAction& self, StatePtr state, GamePlayerModel& player, const Payload& payload) {
        return (self.*method)(std::move(state), player, payload);
    };
}

// Does the same for checks. The reason is passed on by reference, so what a check writes reaches
// the caller of CanUse.
template <class Method> DevCardAction::CanUseDevCardActionDelegate Check(Method method)
{
    return [method](DevCardAction& self, StatePtr state, GamePlayerModel& player, std::string& reason) {
        return (self.*method)(std::move(state), player, reason);
    };
}

// Used for log text only; nothing is decided by this name.
std::string KindName(Kind kind)
{
    return contract::enum_name_or_number(kind);
}

} // namespace

// Must run before any other call on the object: until then the service pointers are null and both
// tables are empty. With an empty table Use reports each card as not used.
void DevCardAction::Initialize(Core::IBrimholtLogicProvider& provider)
{
    provider_ = &provider;
    random_ = provider.GetLogic<IRandomLogic>();
    culture_ = provider.GetLogic<ICultureLogic>();
    configService_ = provider.GetLogic<Core::IBrimholtConfigService>();
    players_ = provider.GetLogic<IPlayersLogic>();
    building_ = provider.GetLogic<IBuildingLogic>();
    raids_ = provider.GetLogic<IRaidLogic>();
    barbarians_ = provider.GetLogic<IBarbariansLogic>();
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    resources_ = provider.GetLogic<IResourcesLogic>();
    logger_ = provider.GetLogic<Core::IBrimholtLogger>();
    devCards_ = provider.GetLogic<IDevCardLogic>();
    // Needs configService_ from the lines above. Only the address is kept, so the card methods
    // read the service's own object and not a copy.
    config_ = &configService_->GetConfig();
    dice_ = provider.GetLogic<IDiceLogic>();

    // The explicit table of the thirty kinds, in the enumeration's order.
    const std::pair<Kind, UseDevCardActionDelegate> plays[] = {
        {Kind::CommercialHarbor, Play(&DevCardAction::UseCommercialHarbor)},
        {Kind::MasterMerchant, Play(&DevCardAction::UseMasterMerchant)},
        {Kind::Merchant, Play(&DevCardAction::UseMerchant)},
        {Kind::MerchantFleet, Play(&DevCardAction::UseMerchantFleet)},
        {Kind::ResourceMonopoly, Play(&DevCardAction::UseResourceMonopoly)},
        {Kind::CommodityMonopoly, Play(&DevCardAction::UseCommodityMonopoly)},
        {Kind::Alchemist, Play(&DevCardAction::UseAlchemist)},
        {Kind::Crane, Play(&DevCardAction::UseCrane)},
        {Kind::Inventor, Play(&DevCardAction::UseInventor)},
        {Kind::Irrigation, Play(&DevCardAction::UseIrrigation)},
        {Kind::Medicine, Play(&DevCardAction::UseMedicine)},
        {Kind::Mining, Play(&DevCardAction::UseMining)},
        {Kind::Printer, Play(&DevCardAction::UsePrinter)},
        {Kind::Road, Play(&DevCardAction::UseRoad)},
        {Kind::Military, Play(&DevCardAction::UseMilitary)},
        {Kind::Siege, Play(&DevCardAction::UseSiege)},
        {Kind::Bishop, Play(&DevCardAction::UseBishop)},
        {Kind::Constitution, Play(&DevCardAction::UseConstitution)},
        {Kind::Deserter, Play(&DevCardAction::UseDeserter)},
        {Kind::Vandal, Play(&DevCardAction::UseVandal)},
        {Kind::Diplomat, Play(&DevCardAction::UseDiplomat)},
        {Kind::Raze, Play(&DevCardAction::UseRaze)},
        {Kind::Spy, Play(&DevCardAction::UseSpy)},
        {Kind::Wedding, Play(&DevCardAction::UseWedding)},
        {Kind::Excavation, Play(&DevCardAction::UseExcavation)},
        {Kind::Forestry, Play(&DevCardAction::UseForestry)},
        {Kind::Plenty, Play(&DevCardAction::UsePlenty)},
        {Kind::Famine, Play(&DevCardAction::UseFamine)},
        {Kind::BorderCollie, Play(&DevCardAction::UseBorderCollie)},
        {Kind::Traitor, Play(&DevCardAction::UseTraitor)},
    };
    // The logger must already be set here. emplace does not overwrite, so if a kind were listed
    // twice its first entry would stand.
    for (const auto& [kind, play] : plays) {
        logger_->LogDebug("Initializing action {0}", {KindName(kind)});
        _useActionByType.emplace(kind, play);
    }
    // Only nine kinds have a check. A kind left out counts as playable in CanUse, so a new check
    // has no effect until it is entered here.
    _canUseActionByType = {
        {Kind::CommercialHarbor, Check(&DevCardAction::CanUseCommercialHarbor)},
        {Kind::MasterMerchant, Check(&DevCardAction::CanUseMasterMerchant)},
        {Kind::MerchantFleet, Check(&DevCardAction::CanUseMerchantFleet)},
        {Kind::Irrigation, Check(&DevCardAction::CanUseIrrigation)},
        {Kind::Mining, Check(&DevCardAction::CanUseMining)},
        {Kind::Military, Check(&DevCardAction::CanUseMilitary)},
        {Kind::Siege, Check(&DevCardAction::CanUseSiege)},
        {Kind::Spy, Check(&DevCardAction::CanUseSpy)},
        {Kind::Wedding, Check(&DevCardAction::CanUseWedding)},
    };
}

// Entry point for a played card: finds the play, runs the check, then calls the play. The flag in
// the result tells the caller whether the card was used; a play can still answer false after the
// check has passed, for instance on a bad payload.
StateUsed DevCardAction::Use(StatePtr state, GamePlayerModel& player, DevCardActionType actionType,
                             const Payload& payload)
{
    const auto play = _useActionByType.find(actionType);
    // A kind without a play is refused quietly; the warning below is only for a failed check.
    if (play == _useActionByType.end()) {
        return {state, false};
    }
    // The card's own check comes first: a card that may not be played now stays in the hand.
    std::string reason;
    if (!CanUse(state, player, actionType, reason)) {
        logger_->LogWarning(Core::kDevCardNotUsed, {KindName(actionType), reason});
        return {state, false};
    }
    // The player refers into the state passed along with it. A play may return another state, so
    // the caller has to go on with the returned one.
    return play->second(*this, state, player, payload);
}

bool DevCardAction::CanUse(StatePtr state, GamePlayerModel& player, DevCardActionType actionType, std::string& reason)
{
    const auto check = _canUseActionByType.find(actionType);
    // No check means no objection. The reason is cleared so that text from an earlier call does
    // not linger.
    if (check == _canUseActionByType.end()) {
        reason.clear();
        return true;
    }
    return check->second(*this, std::move(state), player, reason);
}

// Crane, Medicine, Merchant Fleet, Diplomat and Road ask this first, so none of them puts a second
// modifier of its kind on a player while one is pending.
bool DevCardAction::PlayerHasDevCardModifier(DevCardActionType type, const GamePlayerModel& currentPlayer)
{
    return RuleSupport::HasModifier(currentPlayer, type);
}

// Sends the full resource list, not the difference, so a receiver can replace what it shows.
void DevCardAction::SendHand(const StatePtr& state, const GamePlayerModel& player)
{
    contract::PlayerResourcesUpdateEvent event;
    event.PlayerId = player.PlayerId;
    event.Resources = RuleRecords::ToDtos(player.Resources);
    RuleSupport::SendToRoom(*events_, *state, event, contract::BrimholtRoomEventType::ResourcesUpdated);
}

// The first catalogue entry with this id decides. A random entry is neither kind and fails for
// both values of commodity, as does an unknown id or an absent catalogue. For a commodity, asking
// with true passes and with false fails.
bool DevCardAction::IsResourceOfKind(const Guid& resourceId, bool commodity) const
{
    if (!config_->ResourcesConfig) {
        return false;
    }
    for (const auto& resource : RuleSupport::Items(config_->ResourcesConfig->Resources)) {
        if (resource.Id == resourceId) {
            return !resource.IsRandom && resource.IsCommodity == commodity;
        }
    }
    return false;
}

bool DevCardAction::PieceOnBoard(const Models::BrimholtStateModel& state, const Guid& pieceId,
                                 BuildingType buildingType) const
{
    // Anything other than Road is looked for among the bridges. Empty slots in the list are
    // skipped.
    const auto& pieces = buildingType == BuildingType::Road ? state.Roads : state.Bridges;
    return std::any_of(pieces.begin(), pieces.end(), [&](const auto& piece) { return piece && piece->Id == pieceId; });
}

bool DevCardAction::RemoveChosenEdgePiece(StatePtr& state, const Payload& payloadJson)
{
    const auto piece = DevCards::ReadPiece(payloadJson);
    if (!piece || !PieceOnBoard(*state, piece->Id, piece->BuildingType)) {
        return false;
    }
    // This record only tells the building service what to remove, so just the id and type are
    // filled in. The piece itself stays in the state until RemoveRoad.
    Models::Building::RoadModel road;
    road.Id = piece->Id;
    road.BuildingType = piece->BuildingType;
    // The state is a reference parameter, so the caller's own pointer moves on to the state after
    // the removal.
    state = building_->RemoveRoad(state, road);
    return true;
}

// ---- Diplomat and Road ------------------------------------------------------------------------------------------

StateUsed DevCardAction::UseDiplomat(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    // Tested before the removal, so a second card cannot take a piece off the board while the
    // first free road is still waiting.
    if (PlayerHasDevCardModifier(Kind::Diplomat, currentPlayer)) {
        return {state, false};
    }
    // Copied now, because the removal may replace the state that currentPlayer belongs to.
    const Guid playerId = currentPlayer.PlayerId;
    // A card that removes nothing is not used.
    if (!RemoveChosenEdgePiece(state, payloadJson)) {
        return {state, false};
    }
    // The modifier has to go on the player in the current state. Put on the earlier one, it could
    // be missing from the state that is returned.
    auto& player = state->GetPlayerById(playerId);
    player.DevCardModifiers.push_back(std::make_shared<Mod::DevCardModifierDiplomat>());
    building_->SendAvailableRoadsAndBridges(state, player);
    return {state, true};
}

bool DevCardAction::IsWaitRoadForDiplomat(const GamePlayerModel& player)
{
    return RuleSupport::HasModifier(player, Kind::Diplomat);
}

// Takes an id where IsWaitRoadForDiplomat takes the player, for callers that hold only the state.
bool DevCardAction::HasFreeRoadForDiplomat(StatePtr state, const Guid& playerId)
{
    return IsWaitRoadForDiplomat(state->GetPlayerById(playerId));
}

// Ends the card after one road, so unlike the Road card it needs no counter. The modifier is
// removed from the player passed in, and the state comes back as it was.
StatePtr DevCardAction::RoadAddedForDiplomat(StatePtr state, GamePlayerModel& player)
{
    RuleSupport::RemoveFirstModifier(player, Kind::Diplomat);
    return state;
}

// Grants two roads through one modifier that counts them. Nothing is built here: the player is
// sent the places, and RoadAddedForRoad counts each road as it is added.
StateUsed DevCardAction::UseRoad(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    if (PlayerHasDevCardModifier(Kind::Road, currentPlayer)) {
        return {state, false};
    }
    currentPlayer.DevCardModifiers.push_back(std::make_shared<Mod::DevCardModifierRoad>());
    building_->SendAvailableRoadsAndBridges(state, currentPlayer);
    return {state, true};
}

// The modifier being present is not enough: a road is free only while its count is below 2. The
// cast gives null for other cards' modifiers, which are passed over.
bool DevCardAction::IsWaitRoadForRoad(const GamePlayerModel& player)
{
    for (const auto& modifier : player.DevCardModifiers) {
        if (const auto* road = dynamic_cast<const Mod::DevCardModifierRoad*>(modifier.get())) {
            if (road->RoadsCount < 2) {
                return true;
            }
        }
    }
    return false;
}

bool DevCardAction::HasFreeRoadForRoadModifier(StatePtr state, const Guid& playerId)
{
    return IsWaitRoadForRoad(state->GetPlayerById(playerId));
}

// Counts one built road against the card. From a count of 0, the first road makes it 1, the
// modifier stays and the places are sent again; the second makes it 2 and the modifier goes.
StatePtr DevCardAction::RoadAddedForRoad(StatePtr state, GamePlayerModel& player)
{
    for (auto it = player.DevCardModifiers.begin(); it != player.DevCardModifiers.end(); ++it) {
        auto* road = dynamic_cast<Mod::DevCardModifierRoad*>(it->get());
        if (road == nullptr) {
            continue;
        }
        road->RoadsCount += 1;
        if (road->RoadsCount > 1) {
            // Erasing invalidates the iterator, so the break below must follow before the loop
            // could advance it.
            player.DevCardModifiers.erase(it);
        } else {
            // The road just built changes where the next one can go, so the earlier offer is out
            // of date.
            building_->SendAvailableRoadsAndBridges(state, player);
        }
        // One road is charged to one modifier only. Without any Road modifier the loop ends with
        // nothing changed.
        break;
    }
    return state;
}

// ---- Medicine ---------------------------------------------------------------------------------------------------

ResourceConfigAmountList DevCardAction::GetResources() const
{
    // The catalogue must be present, as value() throws when it is not; IsResourceOfKind, by
    // contrast, answers false in that case.
    const auto& resources = config_->ResourcesConfig.value();
    return {ResourceWithAmountConfigDto{resources.GetResourceByType(4).Id, 2},
            ResourceWithAmountConfigDto{resources.GetResourceByType(5).Id, 1}};
}

// Quotes the card's price for a city. An empty result means the card has no say, either because
// something else is being built or because no Medicine modifier is pending; a village gets an
// empty result even with the modifier in place.
std::optional<ResourceConfigAmountList> DevCardAction::GetResourcesForBuildingMedicine(BuildingType buildingType,
                                                                                       const GamePlayerModel& player)
{
    if (buildingType != BuildingType::City || !RuleSupport::HasModifier(player, Kind::Medicine)) {
        return std::nullopt;
    }
    return GetResources();
}

// Uses up the card once its city is built, so the price holds for one city. The resources are not
// touched here.
StatePtr DevCardAction::BuildingAddedMedicine(StatePtr state, GamePlayerModel& player)
{
    RuleSupport::RemoveFirstModifier(player, Kind::Medicine);
    return state;
}

// UseMedicine asks this first, since a player without a village has nothing to turn into a city.
// Empty slots are skipped.
bool DevCardAction::PlayerHasVillage(const GamePlayerModel& player)
{
    return std::any_of(player.Buildings.begin(), player.Buildings.end(),
                       [](const auto& b) { return b && b->BuildingType == BuildingType::Village; });
}

} // namespace BrimholtGameplay
