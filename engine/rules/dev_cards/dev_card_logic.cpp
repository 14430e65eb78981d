// Development-card logic: decks, dealing, playing, and the hooks of pending card effects.
#include "engine/rules/dev_cards/dev_card_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "contract/events/board_events.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/rules/dev_cards/dev_card_action.hpp"
#include "engine/rules/support/rule_context.hpp"

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using Kind = DevCardActionType;

namespace {

// Names the kinds that are played as soon as they reach a hand. Initialize uses the same test to
// give those cards one victory point and keep them out of the hand-size count, so adding a kind
// here changes all three behaviours.
bool PlayedOnDrawing(Kind kind)
{
    return kind == Kind::Printer || kind == Kind::Constitution;
}

} // namespace

DevCardLogic::DevCardLogic() = default;
DevCardLogic::~DevCardLogic() = default;

// Run this once for each object. A second run would append the culture types and the configured
// cards again, because nothing is cleared first.
void DevCardLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    provider_ = &provider;
    random_ = provider.GetLogic<IRandomLogic>();
    configService_ = provider.GetLogic<Core::IBrimholtConfigService>();
    players_ = provider.GetLogic<IPlayersLogic>();
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    logger_ = provider.GetLogic<Core::IBrimholtLogger>();
    building_ = provider.GetLogic<IBuildingLogic>();
    for (const auto type :
         {BrimholtCultureType::Science, BrimholtCultureType::Commerce, BrimholtCultureType::Politics}) {
        _cultureTypes.push_back(type);
        // Each deck stores a pointer to the random logic, so random_ must be resolved before this
        // loop and must outlive the decks.
        _decks.emplace(type, DevCardsDeck(*random_));
    }
    _config = &configService_->GetConfig();
    if (_config->DevCardsConfig) {
        for (const auto& entry : RuleSupport::Items(_config->DevCardsConfig->DevCardConfigs)) {
            const auto deck = _decks.find(entry.CultureType);
            // An entry whose culture has no deck is skipped, and the remaining entries still load.
            if (deck == _decks.end()) {
                continue;
            }
            // Every copy gets its own Id but shares the ConfigId. A quantity of 2 gives two cards
            // that play alike yet can be held separately, which matters because dealing tells held
            // cards from free ones by Id.
            for (int i = 0; i < entry.QuantityInDeck; ++i) {
                Models::DevCards::DevCardModel card;
                card.Id = NewGuid();
                card.ConfigId = entry.Id;
                card.QuantityInDeck = entry.QuantityInDeck;
                card.CountTowardsHandSize = !PlayedOnDrawing(entry.ActionType);
                card.VictoryPoints = PlayedOnDrawing(entry.ActionType) ? 1 : 0;
                deck->second.AddCard(card);
            }
        }
    }
    // Shuffling waits until every entry is loaded, since cards are appended in configuration order
    // and would otherwise be dealt that way.
    for (const auto type : _cultureTypes) {
        _decks.at(type).Shuffle();
    }
    _devCardAction = std::make_unique<DevCardAction>();
    _devCardAction->Initialize(provider);
}

// Gathers the card ids in all hands, not just the receiver's, because a deck keeps its dealt cards
// and relies on this set to skip them. Holdings are read afresh on each draw, so a card that has
// left a hand can be dealt again after a reshuffle.
StatePtr DevCardLogic::DealFrom(StatePtr state, GamePlayerModel& player, BrimholtCultureType cultureType)
{
    std::set<Guid> held;
    for (const auto& holder : state->Players) {
        for (const auto& card : holder.DevCards) {
            held.insert(card.Id);
        }
    }
    const auto card = _decks.at(cultureType).GetCard(held);
    if (!card) {
        // Nothing left to deal: the draw gives nothing and the game goes on.
        logger_->LogWarning("No development card left to deal", {std::to_string(static_cast<int>(cultureType))});
        return state;
    }
    return AddDevCard(state, player, *card);
}

// A hand that already has MaxCardsInHand cards gets nothing, and the check comes before the draw,
// so no random number is used up. The limit counts every entry in DevCards, whatever its
// CountTowardsHandSize says.
StatePtr DevCardLogic::AddRandomCardToPlayer(StatePtr state, GamePlayerModel& player)
{
    if (player.DevCards.size() >= MaxCardsInHand) {
        return state;
    }
    // The upper bound is exclusive: three culture types give an index of 0, 1 or 2.
    const auto index = static_cast<std::size_t>(random_->Next(0, static_cast<int>(_cultureTypes.size())));
    return DealFrom(state, player, _cultureTypes[index]);
}

StatePtr DevCardLogic::AddRandomCultureCardToPlayer(StatePtr state, GamePlayerModel& player,
                                                    BrimholtCultureType cultureType)
{
    if (player.DevCards.size() >= MaxCardsInHand) {
        return state;
    }
    return DealFrom(state, player, cultureType);
}

// Applies no hand limit itself; the two random draws check it before coming here. The player id is
// copied first because adding the card returns a state, and the player is looked up again in that
// one.
StatePtr DevCardLogic::AddDevCard(StatePtr state, GamePlayerModel& player, const Models::DevCards::DevCardModel& card)
{
    const Guid playerId = player.PlayerId;
    state = players_->AddDevCard(state, player, card);
    const auto& config = _config->DevCardsConfig.value().GetDevCardById(card.ConfigId);
    // This calls the private overload, which does not ask whose move it is, so such a card takes
    // effect even when it is drawn outside its owner's turn. It is played with no payload.
    if (PlayedOnDrawing(config.ActionType)) {
        state = UseDevCard(state, state->GetPlayerById(playerId), card.Id, card.ConfigId, std::nullopt);
    }
    return state;
}

// Entry point for a card chosen by a player. A request from anyone but the current move player
// returns the state unchanged without a log entry, while a card that is not in the hand is logged.
StatePtr DevCardLogic::UseDevCard(StatePtr state, const Guid& playerId, const Guid& devCardId, const Payload& payload)
{
    auto* current = players_->GetCurrentMovePlayer(state);
    if (current == nullptr || current->PlayerId != playerId) {
        return state;
    }
    const auto* card = current->GetDevCardById(devCardId);
    if (card == nullptr) {
        logger_->LogWarning(Core::kDevCardNotHeld, {devCardId.ToString(), playerId.ToString()});
        return state;
    }
    const Guid configId = card->ConfigId;
    return UseDevCard(state, *current, devCardId, configId, payload);
}

// Runs the card's action and finishes the play only if the action reports the card as used.
// Otherwise the returned state is passed on with the card still in hand, and nothing is stored or
// announced.
StatePtr DevCardLogic::UseDevCard(StatePtr state, GamePlayerModel& player, const Guid& devCardId,
                                  const Guid& devCardConfigId, const Payload& payload)
{
    const auto& config = _config->DevCardsConfig.value().GetDevCardById(devCardConfigId);
    const Guid playerId = player.PlayerId;
    auto [result, used] = _devCardAction->Use(state, player, config.ActionType, payload);
    if (!used) {
        return result;
    }
    // The player is looked up in the returned state, which may differ from the one passed in. The
    // card is removed before the store, so the stored hand no longer has it. devCardId is read
    // again for the event and so must not refer to the card inside the hand.
    result->GetPlayerById(playerId).RemoveDevCard(devCardId);
    RuleSupport::Store(*provider_, result);
    contract::DevCardUsedEvent event;
    event.PlayerId = playerId;
    event.DevCardId = devCardId;
    event.Payload = payload;
    RuleSupport::SendToRoom(*events_, *result, event, contract::BrimholtRoomEventType::DevCardUsed);
    return result;
}

bool DevCardLogic::HasFreeRoad(StatePtr state, const Guid& playerId)
{
    return _devCardAction->HasFreeRoadForRoadModifier(state, playerId) ||
           _devCardAction->HasFreeRoadForDiplomat(state, playerId);
}

bool DevCardLogic::IsWaitRoad(const GamePlayerModel& player)
{
    return DevCardAction::IsWaitRoadForRoad(player) || DevCardAction::IsWaitRoadForDiplomat(player);
}

// Passes a finished city or road on to the pending card effects; other building types change
// nothing. A road goes through both road hooks, the second working on the state and player that
// result from the first.
StatePtr DevCardLogic::BuildingAdded(StatePtr state, BuildingType buildingType, const Guid& playerId)
{
    auto& player = state->GetPlayerById(playerId);
    if (buildingType == BuildingType::City) {
        return _devCardAction->BuildingAddedMedicine(state, player);
    }
    if (buildingType == BuildingType::Road) {
        state = _devCardAction->RoadAddedForRoad(state, player);
        return _devCardAction->RoadAddedForDiplomat(state, state->GetPlayerById(playerId));
    }
    return state;
}

// An empty result means that no card changes the price, and ResourcesLogic::CostOf then falls back
// to the configured cost.
std::optional<ResourceConfigAmountList> DevCardLogic::GetResourcesForBuilding(BuildingType buildingType,
                                                                              const GamePlayerModel& player)
{
    return _devCardAction->GetResourcesForBuildingMedicine(buildingType, player);
}

} // namespace BrimholtGameplay
