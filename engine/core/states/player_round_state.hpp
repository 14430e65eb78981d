/*
 * Declares the phase in which players take their turns, with the bundle of services it works
 * through. The phase is built from these services, names its type and the phases it may pass to,
 * and is entered once per turn. From then on control comes in through triggers, which
 * ConfigureTriggers binds to the private handlers. A handler gets the game record, checks whose
 * turn it is where that matters, and leaves most of the change to a service.
 */
#pragma once

#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/services/bot_logic.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/card_discard_logic_interface.hpp"
#include "engine/core/services/cheat_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/core/services/dice_logic_interface.hpp"
#include "engine/core/services/map_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/raid_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/core/services/trading_logic_interface.hpp"
#include "engine/core/states/base_state.hpp"
#include "engine/core/triggers/player_command_triggers.hpp"

#include <memory>

namespace contract {
struct RoadCoordinateDto;
}

namespace BrimholtGameplay::Triggers {
// Declared but not defined: the handlers take these triggers by reference, and the sources that
// register or handle them include the definitions.
class GetAvailableBuildingPlaceTrigger;
class GetAllAvailableBuildingsPlaceTrigger;
class GetAvailableRaidPlacesTrigger;
class GetPlayerRaidedPlacesTrigger;
class DisablePlayerTrigger;
class ReconnectPlayerTrigger;
class SetPlayerOnlineTrigger;
class ForceMovePlayerTrigger;
class ForceFinishTrigger;
class GetAutoTradeDataTrigger;
class GetInGameStatsTrigger;
} // namespace BrimholtGameplay::Triggers

namespace BrimholtGameplay::Triggers::Delay::Bot {
class BaseBotDelayTrigger;
class BotCompleteRound;
} // namespace BrimholtGameplay::Triggers::Delay::Bot

namespace BrimholtGameplay::States {

// The services of the player round, in the order the phase asks for them.
struct RoundServices
{
    // Every pointer must be set, because the handlers use them without a null test. The struct is
    // an aggregate, so a positional initializer has to follow this order.
    std::shared_ptr<IDiceLogic> diceLogic;
    std::shared_ptr<Core::IEventBrimholtService> eventBrimholtService;
    std::shared_ptr<IPlayersLogic> playersLogic;
    std::shared_ptr<IBuildingLogic> buildingLogic;
    std::shared_ptr<IResourcesLogic> resourcesLogic;
    std::shared_ptr<IRaidLogic> raidLogic;
    std::shared_ptr<ICultureLogic> cultureLogic;
    std::shared_ptr<IBotLogic> botLogic;
    std::shared_ptr<IMapLogic> mapLogic;
    std::shared_ptr<ICheatLogic> cheatLogic;
    std::shared_ptr<Core::IInnerActionsLogic> innerActionsLogic;
    std::shared_ptr<ITradingLogic> tradingLogic;
    std::shared_ptr<IDevCardLogic> devCardLogic;
    std::shared_ptr<Core::IBrimholtLogger> logger;
    std::shared_ptr<ICardDiscardLogic> cardDiscardLogic;
};

// One player's turn after another once set-up is over. Each turn is opened by entering the phase and
// closed by the player, the computer player or the host, and the phase is entered again for the next.
class PlayerRoundState final : public BaseState
{
  public:
    // The bundle is taken by value and moved into _services, so the phase shares ownership of the
    // services for as long as it lives.
    explicit PlayerRoundState(RoundServices services);

    BrimholtStateType StateType() const override { return BrimholtStateType::PlayerRound; }
    std::vector<std::type_index> AllowedTransitions() const override;
    // Opens one turn, not the phase as a whole, so anything added here runs again for each turn.
    void OnEnter(const StatePtr& stateModel) override;

  protected:
    // A handler left out of this list still compiles but is bound to no trigger.
    void ConfigureTriggers() override;

  private:
    // The handler pattern: the current player, or none with a warning.
    Models::GamePlayerModel* CurrentPlayer(const StatePtr& state);
    // The requester check: the current player asked, or a warning and no.
    bool IsRequester(const Models::GamePlayerModel* current, const Guid& playerId);
    // Expects the player from the record after the change, not the pointer taken before it.
    void OfferPlaces(const StatePtr& state, const Models::GamePlayerModel& current);
    void CompleteGameOnce(const StatePtr& state);

    // Turn flow.
    void HandlePlayer(const StatePtr& state);
    // The common end of a turn for a player, a bot and a forced move. Only the forced move passes
    // on an isAfk of its own; the others pass false.
    void CompletePlayerMove(bool isAfk);
    void PlayerRoundComplete(const Triggers::PlayerMoveCompleteTrigger& trigger);
    // ForceMovePlayer calls this too, so its checks must also hold for a trigger built inside the
    // phase.
    void DiceThrow(const Triggers::DiceThrowTrigger& trigger);

    // Actions.
    void PlayerPlaceBuilding(const Triggers::PlaceBuildingTrigger& trigger);
    void PlayerPlaceRoad(const Triggers::PlaceRoadTrigger& trigger);
    void PlayerPlaceBridge(const Triggers::PlaceBridgeTrigger& trigger);
    void PlaceRoadOrBridge(const Guid& playerId, const contract::RoadCoordinateDto& coordinate, bool bridge);
    void OnResourceTrade(const Triggers::ResourceTradeTrigger& trigger);
    void OnResourceMultiTrade(const Triggers::ResourceMultiTradeTrigger& trigger);
    void OnResourceDiscard(const Triggers::ResourceDiscardTrigger& trigger);
    void OnUpgradeMilitary(const Triggers::UpgradeMilitaryTrigger& trigger);
    void OnUpgradeCulture(const Triggers::UpgradeCultureTrigger& trigger);
    void OnPlaceRaid(const Triggers::PlaceRaidTrigger& trigger);
    // The one action in this group without a turn check, as a raided player may act during
    // another's turn.
    void OnRemoveRaidManually(const Triggers::RemoveRaidManuallyTrigger& trigger);
    void UseDevCard(const Triggers::UseDevCardTrigger& trigger);

    // Requests and cheats.
    void GetAvailableBuildingPlace(const Triggers::GetAvailableBuildingPlaceTrigger& trigger);
    void GetAllAvailableBuildingsPlace(const Triggers::GetAllAvailableBuildingsPlaceTrigger& trigger);
    void OnGetAvailableRaidPlaces(const Triggers::GetAvailableRaidPlacesTrigger& trigger);
    void OnGetPlayerRaidedPlaces(const Triggers::GetPlayerRaidedPlacesTrigger& trigger);
    void GetAutoTradeData(const Triggers::GetAutoTradeDataTrigger& trigger);
    void GetInGameStats(const Triggers::GetInGameStatsTrigger& trigger);
    void OnCheatTriggered(const Triggers::CheatTrigger& trigger);

    // Host operations and computer-player steps.
    void DisablePlayer(const Triggers::DisablePlayerTrigger& trigger);
    void ReconnectPlayer(const Triggers::ReconnectPlayerTrigger& trigger);
    void SetPlayerOnline(const Triggers::SetPlayerOnlineTrigger& trigger);
    void ForceMovePlayer(const Triggers::ForceMovePlayerTrigger& trigger);
    void ForceFinish(const Triggers::ForceFinishTrigger& trigger);
    void BaseBotDelay(const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger);
    void CompleteBotRound(const Triggers::Delay::Bot::BotCompleteRound& trigger);

    // The phase holds no turn data of its own: the deadline and the dice flag live in the game
    // record.
    RoundServices _services;
};

} // namespace BrimholtGameplay::States
