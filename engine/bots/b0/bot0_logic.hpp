/*
 * Declares a computer player built from pairs of methods: for each kind of action one tells
 * whether it is available and one plays it. IsActionAvailable and PlayAction map a kind to its
 * pair, and the round loop uses only these two. Methods take the state, may change it and answer
 * the one to go on with, so a caller should continue with the returned state. The services behind
 * them are shared members filled by Initialize.
 */
#pragma once

#include "engine/bots/b0/bot_clock.hpp"
#include "engine/bots/b1/bot1_trade_logic.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/models/brimholt_state_model.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/bot_logic.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/dice_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/raid_logic_interface.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/core/services/trading_logic_interface.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace BrimholtGameplay {

// The numbers only identify the kinds; the order of play is set in GetPlayableActions. A new kind
// needs a case in both IsActionAvailable and PlayAction, which otherwise throw for it.
enum class Bot0ActionType : std::int32_t {
    Building = 0,
    Culture = 1,
    DevCard = 2,
    DiscardDevCard = 3,
    Military = 4,
    Raid = 5,
    ResourceCheck = 6,
};
// ToString gets its text through the enum's names, so a kind added above belongs in this list too.
BH_ENUM_NAMES(Bot0ActionType, Building, Culture, DevCard, DiscardDevCard, Military, Raid, ResourceCheck)

std::string_view ToString(Bot0ActionType type) noexcept;

// The alternative computer player: a whole set-up step or turn inside one call, from a fixed list of action
// kinds, with pauses between plays. When its call returns it asks the host for the trigger that moves the
// game on (the set-up completion or the end of its turn), so the phases need not know which player is bound.
class Bot0Logic : public IBotLogic
{
  public:
    // Upper limit of passes over the action list in one round; a pass that finds nothing playable
    // ends the round earlier.
    static constexpr int MaxPasses = 3;

    Bot0Logic();
    explicit Bot0Logic(std::shared_ptr<IBotClock> clock);

    // Has to run before any other call, because the service pointers are null until then.
    void Initialize(Core::IBrimholtLogicProvider& logicProvider) override;

    // Schedules its completion trigger even when nothing could be placed; the same holds for the
    // city set-up.
    StatePtr ProcessVillageSetup(StatePtr state, const Guid& playerId) override;
    StatePtr ProcessCitySetup(StatePtr state, const Guid& playerId) override;
    StatePtr ProcessRound(StatePtr state, const Guid& playerId) override;
    StatePtr PlaceMetropolis(StatePtr state, const Guid& playerId, BrimholtCultureType cultureType) override;
    StatePtr ProcessBotAction(StatePtr state, const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger) override;

    // A snapshot for the given state: each play can change what is available, so test again before
    // playing an entry.
    std::vector<Bot0ActionType> GetPlayableActions(StatePtr state, const Guid& playerId);
    bool IsActionAvailable(StatePtr state, const Guid& playerId, Bot0ActionType type);
    // Does not check availability itself. ResourceCheck throws, while the two card kinds answer
    // the state unchanged.
    StatePtr PlayAction(StatePtr state, Bot0ActionType type, const Guid& playerId);
    // The one availability test a derived class can replace; here it is always false.
    virtual bool AvailableDevCard(StatePtr state, const Guid& playerId);

    // Buildings, placements and roads.
    bool AvailableBuilding(StatePtr state, const Guid& playerId);
    // Needs both a legal place and a possible trade for the cost; resources already sufficient for
    // building are covered by the separate test in AvailableBuilding.
    bool VillageTradeAvailable(StatePtr state, const Guid& playerId);
    bool CityTradeAvailable(StatePtr state, const Guid& playerId);
    StatePtr PlayBuildingAction(StatePtr state, const Guid& playerId);
    StatePtr PlaceVillageAction(StatePtr state, const Guid& playerId);
    StatePtr PlaceCityAction(StatePtr state, const Guid& playerId);
    // Answers the corner used and throws when there is none, so call it only when a place is known
    // to exist or the exception is handled.
    NodeCoordinatePtr PlaceBuildingAtBestLocation(StatePtr state, const Guid& playerId, BuildingType buildingType,
                                                  bool free);
    // A null corner means any place open to the player; otherwise only roads from that corner are
    // considered.
    StatePtr PlayRoadAction(StatePtr state, const Guid& playerId,
                            const Models::Coordinates::NodeCoordinateModel* corner, bool free);

    // Culture, military and raids.
    bool AvailableCulture(StatePtr state, const Guid& playerId);
    StatePtr PlayCultureAction(StatePtr state, const Guid& playerId);
    bool AnyUpgradeAvailable(StatePtr state, const Guid& playerId);
    // Depends on its arguments alone, with no service or state involved, and can be called before
    // Initialize.
    static bool IsUpgradeAvailable(std::int32_t level, std::int32_t metroLevel, bool hasCity);
    bool CanTradeResource(StatePtr state, const Guid& playerId, const Guid& commodity, std::int32_t metroLevel,
                          std::int32_t level);
    bool CanTrade(StatePtr state, const Guid& playerId, const Guid& commodity, std::int32_t amount);
    bool AvailableMilitary(StatePtr state, const Guid& playerId);
    StatePtr PlayMilitaryAction(StatePtr state, const Guid& playerId);
    bool AvailableRaid(StatePtr state, const Guid& playerId);
    // Throws without an available raid place, unlike PlayCultureAction, which quietly returns the
    // state.
    StatePtr PlayRaidAction(StatePtr state, const Guid& playerId);

  private:
    // This and PlayRound are where exceptions from the actions stop; ProcessPlayableActions lets
    // them through.
    StatePtr PlaySetup(StatePtr state, const Guid& playerId, BuildingType buildingType);
    StatePtr PlayRound(StatePtr state, const Guid& playerId);
    StatePtr ProcessPlayableActions(StatePtr state, const Guid& playerId);
    bool TradeAvailable(StatePtr state, const Guid& playerId, BuildingType buildingType);
    ResourceAmountList CostOf(BuildingType buildingType) const;
    // A bank trade towards the list, counted, stored and announced.
    StatePtr Trade(StatePtr state, const Guid& playerId, const ResourceAmountList& needed);
    // Throws for a corner that is not on the board.
    std::int32_t WeightOf(const StatePtr& state, const Models::Coordinates::NodeCoordinateModel& corner) const;
    void Schedule(std::shared_ptr<Triggers::Delay::Bot::BaseBotDelayTrigger> trigger);

    // Set by the constructor and untouched by Initialize, so a supplied clock stays in place.
    std::shared_ptr<IBotClock> clock_;
    std::shared_ptr<IBuildingLogic> building_;
    std::shared_ptr<Core::IBrimholtConfigService> config_;
    std::shared_ptr<IResourcesLogic> resources_;
    std::shared_ptr<ICultureLogic> culture_;
    std::shared_ptr<IDiceLogic> dice_;
    std::shared_ptr<IBarbariansLogic> barbarians_;
    std::shared_ptr<IPlayersLogic> players_;
    std::shared_ptr<ITradingLogic> trading_;
    std::shared_ptr<IRaidLogic> raids_;
    std::shared_ptr<IRandomLogic> random_;
    std::shared_ptr<Core::IBrimholtLogger> logger_;
    std::shared_ptr<Core::IInnerActionsLogic> innerActions_;
    // Created by Initialize for this player, not fetched from the provider as the services above
    // are.
    std::shared_ptr<Bot1TradeLogic> trades_;
};

} // namespace BrimholtGameplay
