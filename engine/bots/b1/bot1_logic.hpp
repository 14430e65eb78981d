#pragma once

#include "engine/bots/b1/bot1_actions.hpp"
#include "engine/bots/b1/bot1_building_logic.hpp"
#include "engine/bots/b1/bot1_culture_logic.hpp"
#include "engine/bots/b1/bot1_military_logic.hpp"
#include "engine/bots/b1/bot1_raid_logic.hpp"
#include "engine/bots/b1/bot1_road_logic.hpp"
#include "engine/bots/b1/bot1_trade_logic.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/services/bot_logic.hpp"
#include "engine/core/services/dice_logic_interface.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace BrimholtGameplay::Triggers::Delay::Bot::B1 {
class Bot1ActionTrigger;
class Bot1InitialRoadSetupTrigger;
} // namespace BrimholtGameplay::Triggers::Delay::Bot::B1

namespace BrimholtGameplay {

// The computer player bound for IBotLogic. One step per call: each step ends by asking the host for the
// next trigger, and everything the turn needs travels in those triggers, so the bot keeps no turn state.
// A step that fails is logged and ends the turn (or the set-up step), so the game never waits on a bot.
class Bot1Logic : public IBotLogic
{
  public:
    static constexpr std::int32_t MaxPassesPerTurn = 10;

    void Initialize(Core::IBrimholtLogicProvider& logicProvider) override;

    StatePtr ProcessVillageSetup(StatePtr state, const Guid& playerId) override;
    StatePtr ProcessCitySetup(StatePtr state, const Guid& playerId) override;
    StatePtr ProcessRound(StatePtr state, const Guid& playerId) override;
    NodeCoordinatePtr ChooseSetupCorner(StatePtr state, const Guid& playerId, BuildingType type) override;
    RoadCoordinatePtr ChooseSetupRoad(StatePtr state, const Guid& playerId,
                                      const Models::Coordinates::NodeCoordinateModel& corner) override;
    StatePtr PlaceMetropolis(StatePtr state, const Guid& playerId, BrimholtCultureType cultureType) override;
    StatePtr ProcessBotAction(StatePtr state, const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger) override;

    // The aim of this pass and the candidates towards it, best first.
    std::unique_ptr<Bot1ActionPriority> CalculatePriority(StatePtr state, const Guid& playerId);
    std::vector<Bot1OrderedActions> GetPlayableActionsBasedOnPriority(StatePtr state, const Guid& playerId);

    StatePtr PlayAction(StatePtr state, const IBot1Action& action, const Guid& playerId);
    virtual bool AvailableDevCard(StatePtr state, const Guid& playerId);

  private:
    StatePtr ProcessSetup(StatePtr state, const Guid& playerId, bool isVillage);
    StatePtr ProcessBestAvailableFreeRoadAction(StatePtr state,
                                                const Triggers::Delay::Bot::B1::Bot1InitialRoadSetupTrigger& trigger);
    StatePtr PlayRound(StatePtr state, const Guid& playerId);
    StatePtr PlayDiceAction(StatePtr state, const Guid& playerId);
    StatePtr ProcessPlayableActionsBasedOnPriority(StatePtr state, const Guid& playerId, std::int32_t processedCount);
    StatePtr ProcessBaseBotAction(StatePtr state, const Triggers::Delay::Bot::B1::Bot1ActionTrigger& trigger);
    // A step that cannot change the record, so that it needs no copy to put back.
    static bool OnlySchedules(const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger);
    StatePtr DispatchBotAction(StatePtr state, const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger);

    void Schedule(std::shared_ptr<Triggers::Delay::Bot::BaseBotDelayTrigger> trigger);
    void CompleteSetup(const Guid& playerId, bool isVillage);
    void LogFailure(const std::exception& error, std::string_view message);

    std::shared_ptr<IBuildingLogic> building_;
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    std::shared_ptr<IResourcesLogic> resources_;
    std::shared_ptr<IDiceLogic> dice_;
    std::shared_ptr<Core::IBrimholtLogger> logger_;
    std::shared_ptr<Core::IInnerActionsLogic> innerActions_;

    std::shared_ptr<Bot1RaidLogic> raid_;
    std::shared_ptr<Bot1CultureLogic> culture_;
    std::shared_ptr<Bot1MilitaryLogic> military_;
    std::shared_ptr<Bot1TradeLogic> trade_;
    std::shared_ptr<Bot1RoadLogic> road_;
    std::shared_ptr<Bot1BuildingLogic> buildingChoice_;
};

// Names of the action kinds, as the debug log prints them.
std::string_view ToString(Bot1ActionType type) noexcept;

} // namespace BrimholtGameplay
