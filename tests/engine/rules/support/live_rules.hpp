/*
 * Lets a test call rule logics built from the rule catalogue while test doubles take the place of
 * the services around them. LiveRules ties it together: its constructor fills the catalogue and
 * the configuration and puts the doubles into the provider's table, and a later lookup that misses
 * the table builds the logic on the spot. The doubles stay reachable as public members, so a test
 * runs a rule and then reads the events, finished games and points they gathered. MetropolisBot
 * also calls back through the provider, to place a building.
 */
#pragma once

// The real rule logics of a game behind a small provider, with the recording host services of the rule tests,
// a recording host report, a computer player that only places won metropolises, and a configuration that
// holds one card kind per development-card action.

#include "contract/game/stats_records.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/services/bot_logic.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/cheat_logic_interface.hpp"
#include "engine/rules/rule_catalogue.hpp"
#include "tests/engine/rules/rule_harness.hpp"

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

namespace BrimholtGameplay::Testing {

// The kind's number becomes the last byte of the id, so kind 7 gives the same id wherever it is
// asked for. This is what ties a card in a hand to its entry in CardsConfig.
inline Guid CardConfig(DevCardActionType kind)
{
    return TestId(0xDC, static_cast<std::uint8_t>(kind));
}

// Every kind once, each in the deck of a culture by its number.
inline contract::DevCardsConfigDto CardsConfig(int copies = 1)
{
    contract::DevCardsConfigDto cards;
    // The list is optional and starts without a value; it has to be created before entries can be
    // pushed through the arrow.
    cards.DevCardConfigs.emplace();
    for (int kind = 1; kind <= 30; ++kind) {
        contract::DevCardConfigDto entry;
        entry.Id = CardConfig(static_cast<DevCardActionType>(kind));
        entry.ActionType = static_cast<DevCardActionType>(kind);
        // The remainder picks the culture: kinds 1, 2 and 3 go to cultures 1, 2 and 0, then the
        // cycle repeats, which gives ten kinds to each.
        entry.CultureType = static_cast<BrimholtCultureType>(kind % 3);
        entry.QuantityInDeck = copies;
        cards.DevCardConfigs->push_back(entry);
    }
    return cards;
}

class RecordingInnerActions final : public Core::IInnerActionsLogic
{
  public:
    void Initialize(Core::IBrimholtLogicProvider&) override {}
    // The trigger is dropped, so no delayed bot action follows by itself from a rule call.
    void InvokeScheduleCommand(std::shared_ptr<Triggers::Delay::Bot::BaseBotDelayTrigger>,
                               std::chrono::milliseconds) override
    {
    }
    void InvokeGameFinished(const contract::GameCompleteStatsDto& model) override { finished.push_back(model); }
    void InvokePlayerTurnStarted(const contract::Guid&, Models::BrimholtStateType) override {}
    void InvokePlayerVictoryPointsUpdated(const contract::Guid& playerId, std::int32_t victoryPoints) override
    {
        points.emplace_back(playerId, victoryPoints);
    }
    // One entry per call, in call order, so the size also shows whether a game was reported
    // finished more than once.
    std::vector<contract::GameCompleteStatsDto> finished;
    std::vector<std::pair<Guid, int>> points;
};

// Places a won metropolis on the computer player's first city, free of charge.
class MetropolisBot final : public IBotLogic
{
  public:
    void Initialize(Core::IBrimholtLogicProvider& provider) override { provider_ = &provider; }
    StatePtr ProcessVillageSetup(StatePtr s, const contract::Guid&) override { return s; }
    StatePtr ProcessCitySetup(StatePtr s, const contract::Guid&) override { return s; }
    StatePtr ProcessRound(StatePtr s, const contract::Guid&) override { return s; }
    StatePtr ProcessBotAction(StatePtr s, const Triggers::Delay::Bot::BaseBotDelayTrigger&) override { return s; }
    StatePtr PlaceMetropolis(StatePtr state, const contract::Guid& playerId, BrimholtCultureType) override
    {
        // The loop returns straight from the placing call, so it never steps on through a list
        // which that call may have changed. The culture is ignored, and a player without a city
        // gets the state back unchanged.
        for (const auto& building : state->GetPlayerById(playerId).Buildings) {
            if (building->BuildingType == contract::BuildingType::City) {
                // A copy of the shared pointer keeps the corner alive even if placing the
                // metropolis drops the city that held it.
                auto corner = building->NodeCoordinate;
                return provider_->GetLogic<IBuildingLogic>()->PlaceBuilding(
                    state, playerId, BuildingConfig(BuildingType::Metropolis), *corner, true);
            }
        }
        return state;
    }

  private:
    // Null until Initialize runs; LiveRules::Put does that as soon as the bot is registered.
    Core::IBrimholtLogicProvider* provider_ = nullptr;
};

// The testers' cheats are not part of these rules.
class NoCheats final : public ICheatLogic
{
  public:
    void Initialize(Core::IBrimholtLogicProvider&) override {}
    StatePtr HandleCheat(StatePtr state, contract::CheatType, const std::string&) override { return state; }
};

// Made on first request and registered before its initialisation, as the engine's manager does; lends
// non-owning pointers so that logics holding each other make no cycles.
class LiveRules final : public BrimholtTest::TableProvider
{
  public:
    LiveRules()
    {
        RegisterRuleLogics(catalogue_);
        config->config.DevCardsConfig = CardsConfig();
        config->config.ExperienceConfig = contract::BrimholtExperienceConfigDto{2};
        Put<Core::IEventBrimholtService>(events);
        Put<Core::IBrimholtConfigService>(config);
        Put<Core::IBrimholtLogger>(logger);
        Put<IRandomLogic>(random);
        Put<Core::IInnerActionsLogic>(host);
        // The bot stores the address of this object, so a LiveRules must stay where it was
        // constructed; a copy would hold a bot that still points to the first one.
        Put<IBotLogic>(bot);
    }

    // The interface is named by the caller and the logic's type is deduced. A second call for the
    // same interface replaces the earlier entry. Only a bot is initialised here.
    template <class Interface, class Logic> void Put(std::shared_ptr<Logic> logic)
    {
        logics_[typeid(Interface)] = logic;
        if constexpr (std::is_same_v<Interface, IBotLogic>) {
            logic->Initialize(*this);
        }
    }

    template <class T> std::shared_ptr<T> Get() { return GetLogic<T>(); }

    std::shared_ptr<Core::ILogic> GetLogicByKey(std::type_index key) override
    {
        if (const auto found = logics_.find(key); found != logics_.end()) {
            return Lend(found->second);
        }
        auto instance = catalogue_.Get(key)();
        // The entry must be in the table before Initialize: if two logics ask for each other while
        // starting, the second request then finds the first logic instead of building it again
        // without end.
        logics_.emplace(key, instance);
        instance->Initialize(*this);
        return Lend(instance);
    }

    std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
    std::shared_ptr<TestConfigService> config = std::make_shared<TestConfigService>();
    std::shared_ptr<BrimholtTest::RecordingLogger> logger = std::make_shared<BrimholtTest::RecordingLogger>();
    std::shared_ptr<BrimholtTest::ScriptedRandom> random = std::make_shared<BrimholtTest::ScriptedRandom>();
    std::shared_ptr<RecordingInnerActions> host = std::make_shared<RecordingInnerActions>();
    std::shared_ptr<MetropolisBot> bot = std::make_shared<MetropolisBot>();

  private:
    static std::shared_ptr<Core::ILogic> Lend(const std::shared_ptr<Core::ILogic>& owned)
    {
        // The aliasing constructor with an empty owner gives a pointer that works but counts no
        // reference. It stays valid only while the table holds the logic, and a weak_ptr made from
        // it is expired at once.
        return std::shared_ptr<Core::ILogic>(std::shared_ptr<void>(), owned.get());
    }

    Core::LogicCatalogue catalogue_;
};

} // namespace BrimholtGameplay::Testing
