#pragma once

#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/services/bot_logic.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/map_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/states/base_state.hpp"
#include "engine/core/triggers/player_command_triggers.hpp"

#include <memory>

namespace contract {
enum class RoundType : std::int32_t;
struct RoadCoordinateDto;
} // namespace contract

namespace BrimholtGameplay::Triggers {
class DisablePlayerTrigger;
class ReconnectPlayerTrigger;
class SetPlayerOnlineTrigger;
class ForceMovePlayerTrigger;
class ForceFinishTrigger;
} // namespace BrimholtGameplay::Triggers

namespace BrimholtGameplay::Triggers::Delay::Bot {
class BaseBotDelayTrigger;
}

namespace BrimholtGameplay::States {

// The services of a set-up phase, in the order the phase asks for them.
struct SetupServices
{
    std::shared_ptr<IPlayersLogic> playersLogic;
    std::shared_ptr<IBuildingLogic> buildingLogic;
    std::shared_ptr<Core::IEventBrimholtService> eventBrimholtService;
    std::shared_ptr<IBotLogic> botLogic;
    std::shared_ptr<Core::IInnerActionsLogic> innerActionsLogic;
    std::shared_ptr<IMapLogic> mapLogic;
    std::shared_ptr<Core::IBrimholtLogger> logger;
    std::shared_ptr<Core::IBrimholtConfigService> configService;
};

// What the village and city set-up share: every active player in turn places one building of the
// phase's kind and then one road or bridge from it, free of charge. The two phases differ in the order
// of turns, the kind of building, and where the set-up leads.
class InitialSetupState : public BaseState
{
  protected:
    struct Kind
    {
        bool backward;
        BuildingType buildingType;
        contract::RoundType placingRound;
    };

    InitialSetupState(SetupServices services, Kind kind);

    void OnEnter(const StatePtr& stateModel) override;
    void ConfigureTriggers() override;
    // The phase's own computer-player triggers.
    virtual void ConfigureBotTriggers() = 0;
    // Offers the player on turn the corners for the phase's building.
    virtual void SendAvailableSetupBuilding(const StatePtr& state) = 0;
    // The player's building of this phase, or none yet.
    virtual BuildingPtr SetupBuildingOf(const StatePtr& state, Models::GamePlayerModel& player) = 0;
    // Schedules the computer player's first set-up step.
    virtual void ScheduleBotSetup(const Guid& playerId) = 0;
    // No active player is left to move: the phase hands over.
    virtual void FinishSetup(const StatePtr& state) = 0;

    // The player on turn, or none when every active player has moved.
    Models::GamePlayerModel* CurrentPlayer(const StatePtr& state);
    void MarkMoved(const StatePtr& state);
    void HandlePlayer(const StatePtr& state);
    void CompleteSetupTurn(const StatePtr& state);
    // A computer-player step for anyone but the player on turn is stale: it is dropped.
    bool IsCurrentBot(const StatePtr& state, const Guid& playerId);
    void BaseBotDelay(const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger);
    // The computer player's set-up turn is over: the phase's own completion trigger is registered for it.
    void BotCompleteSetup(const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger);

    SetupServices _services;

  private:
    void PlayerPlaceBuilding(const Triggers::PlaceBuildingTrigger& trigger);
    void PlayerPlaceRoad(const Triggers::PlaceRoadTrigger& trigger);
    void PlayerPlaceBridge(const Triggers::PlaceBridgeTrigger& trigger);
    void PlaceRoadOrBridge(const Guid& playerId, const contract::RoadCoordinateDto& coordinate, bool bridge);
    // The set-up building on a corner the player may take: the road step begins, with its own deadline. False
    // when the rules refuse the corner; nothing is stored then.
    bool PlaceSetupBuilding(StatePtr& state, const Guid& playerId, const Guid& buildingConfigId,
                            const Models::Coordinates::NodeCoordinateModel& corner, bool offerRoads);
    // A road or bridge from the set-up building; false when the rules refuse the edge.
    bool PlaceSetupRoad(StatePtr& state, const Guid& playerId, const Models::Coordinates::RoadCoordinateModel& edge,
                        bool bridge);
    // The host's move for a player whose set-up turn ran out: the rest of the turn is played for the player.
    void ForceMovePlayer(const Triggers::ForceMovePlayerTrigger& trigger);
    void PlayForcedRoad(StatePtr& state, const Guid& playerId, const Models::Coordinates::NodeCoordinateModel& corner);
    void DisablePlayer(const Triggers::DisablePlayerTrigger& trigger);
    void ReconnectPlayer(const Triggers::ReconnectPlayerTrigger& trigger);
    void SetPlayerOnline(const Triggers::SetPlayerOnlineTrigger& trigger);
    void ForceFinish(const Triggers::ForceFinishTrigger& trigger);
    void CompleteGameOnce(const StatePtr& state);
    bool IsSetupBuildingConfig(const Guid& buildingConfigId) const;

    Kind _kind;
};

} // namespace BrimholtGameplay::States
