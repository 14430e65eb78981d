#pragma once

// A small engine around the board and economy logics: a provider with a registry, a recording event service,
// the rules configuration of the tests, and simple stand-ins for the player, statistics, card, culture,
// barbarian and discard rules that record what they are asked.

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/card_discard_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/core/triggers/state_updated_trigger.hpp"
#include "tests/engine/core/support/recording_logger.hpp"
#include "tests/engine/rules/test_board.hpp"
#include "tests/engine/support/logic_fakes.hpp"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace BrimholtGameplay::Testing {

using RoomEvent = contract::BrimholtRoomEventType;

// Resources, tiles and buildings of the test configuration.
inline const Guid Wool = TestId(0x50, 2);
inline const Guid Wood = TestId(0x50, 3);
inline const Guid Ore = TestId(0x50, 4);
inline const Guid Wheat = TestId(0x50, 5);
inline const Guid Clay = TestId(0x50, 6);
inline const Guid Cloth = TestId(0x50, 7);
inline const Guid Paper = TestId(0x50, 8);
inline const Guid RandomResource = TestId(0x50, 1);
inline const Guid WoodPort = TestId(0xE0, 1);
inline const Guid OrePort = TestId(0xE0, 2);
// Derives the id from the type's contract code, so the placings in TestConfig and the requests
// made by tests agree without a lookup table. The cast keeps only the low eight bits, so two codes
// that differ by 256 would share one id.
inline Guid BuildingConfig(BuildingType type)
{
    return TestId(0xB0, static_cast<std::uint8_t>(contract::CodeOf(type)));
}

inline contract::BrimholtConfigDto TestConfig()
{
    const auto amount = BrimholtTest::ConfigAmount;
    contract::BrimholtConfigDto config;
    contract::ResourcesConfigDto resources;
    // The lists inside the configuration are optional, so each must be emplaced before push_back
    // can reach through it.
    resources.Resources.emplace();
    // RandomResource is the only entry with the second flag set; the first flag is set only for
    // Cloth and Paper. The closing numbers run from 1 to 8 and match the second argument of each
    // resource's TestId.
    resources.Resources->push_back({RandomResource, false, true, 1});
    resources.Resources->push_back({Wool, false, false, 2});
    resources.Resources->push_back({Wood, false, false, 3});
    resources.Resources->push_back({Ore, false, false, 4});
    resources.Resources->push_back({Wheat, false, false, 5});
    resources.Resources->push_back({Clay, false, false, 6});
    resources.Resources->push_back({Cloth, true, false, 7});
    resources.Resources->push_back({Paper, true, false, 8});
    config.ResourcesConfig = resources;

    contract::BuildingPlacingsConfigDto placings;
    placings.Buildings.emplace();
    // Writes into the local placings by reference, so each call has to come before placings is
    // copied into config; a building added after that copy would not be served.
    auto building = [&](BuildingType type, std::vector<contract::ResourceWithAmountConfigDto> cost) {
        BrimholtTest::AddPlacing(placings, BuildingConfig(type), type, std::move(cost));
    };
    building(BuildingType::Village, {amount(Wood, 1), amount(Clay, 1), amount(Wool, 1), amount(Wheat, 1)});
    // Scripted games budget by this cost: a hand of 9 ore and 6 wheat pays for exactly three
    // cities, at 3 ore and 2 wheat each.
    building(BuildingType::City, {amount(Wheat, 2), amount(Ore, 3)});
    building(BuildingType::CityWall, {amount(Clay, 2)});
    building(BuildingType::Road, {amount(Wood, 1), amount(Clay, 1)});
    building(BuildingType::Bridge, {amount(Wood, 1), amount(Wool, 1)});
    // Takes an empty cost list rather than being left out, so the building still has a placing
    // entry to be found by.
    building(BuildingType::Metropolis, {});
    config.BuildingPlacingsConfig = placings;

    // Village row 1 of the terrain's resource, city row 2; the forest's wall adds a paper.
    contract::TileProductionsConfigDto productions;
    productions.Productions.emplace();
    // Adds one tile entry with its rows keyed by number: 0 and 1 for the two amounts of the
    // terrain's own resource, 2 for the wall. Hills therefore gets {0: 1 clay, 1: 2 clay} and no
    // row 2, while Forest gets {0: 1 wood, 1: 2 wood, 2: 1 paper}, so both the presence and the
    // absence of a wall row can be tested.
    auto terrain = [&](Guid tile, Guid resource, bool wallRow) {
        contract::TileProductionConfigDto entry;
        entry.TileConfigId = tile;
        entry.Productions.emplace();
        entry.Productions->push_back({0, std::vector{amount(resource, 1)}});
        entry.Productions->push_back({1, std::vector{amount(resource, 2)}});
        if (wallRow) {
            entry.Productions->push_back({2, std::vector{amount(Paper, 1)}});
        }
        productions.Productions->push_back(entry);
    };
    terrain(Forest, Wood, true);
    terrain(Hills, Clay, false);
    terrain(Mountain, Ore, false);
    terrain(Field, Wheat, false);
    terrain(Pasture, Wool, false);
    config.TileProductionsConfig = productions;

    contract::CultureConfigDto culture;
    culture.ScienceUpgradeResource = Paper;
    culture.CommerceUpgradeResource = Cloth;
    culture.PoliticsUpgradeResource = Cloth;
    // Unlike the three single resources above, the military upgrade is a list of amounts: one ore
    // and one wheat together.
    culture.MilitaryUpgradeResources = std::vector{amount(Ore, 1), amount(Wheat, 1)};
    config.CultureConfig = culture;

    contract::PortsConfigDto ports;
    ports.Ports.emplace();
    ports.Ports->push_back({WoodPort, Wood});
    ports.Ports->push_back({OrePort, Ore});
    config.PortsConfig = ports;
    // Present but left at its defaults, so code that reaches through the optional finds a value.
    config.TilesConfig.emplace();
    return config;
}

// Serves one configuration that only the test can change. The getters return references into the
// public config member, so an edit made there is visible at the next read, and references handed
// out earlier stay bound to the same object. The setters of the interface are deliberately without
// effect: a rule that calls one still reads the test's values afterwards.
class TestConfigService final : public Core::IBrimholtConfigService
{
  public:
    contract::BrimholtConfigDto config = TestConfig();

    const contract::BuildingPlacingsConfigDto& BuildingPlacingConfig() const override
    {
        // This getter and the two after it dereference optionals without checking them. TestConfig
        // fills them all, and a test that edits config must keep them filled.
        return *config.BuildingPlacingsConfig;
    }
    const contract::TileProductionsConfigDto& TileProductionConfig() const override
    {
        return *config.TileProductionsConfig;
    }
    const std::vector<contract::ResourceWithAmountConfigDto>& MilitaryUpgradeResources() const override
    {
        // Two optionals are passed here: the culture configuration and the list inside it.
        return *config.CultureConfig->MilitaryUpgradeResources;
    }
    const contract::BrimholtConfigDto& GetConfig() const override { return config; }
    void SetPlacingBuildingConfig(const contract::BuildingPlacingsConfigDto&) override {}
    void SetTileProductionConfig(const contract::TileProductionsConfigDto&) override {}
    void SetTilesConfig(const contract::TilesConfigDto&) override {}
    void SetPlayerConfig(const contract::PlayerConfigDto&) override {}
    void SetResources(const contract::ResourcesConfigDto&) override {}
    void SetCultureConfig(const contract::CultureConfigDto&) override {}
    void SetPortsConfig(const contract::PortsConfigDto&) override {}
    void SetDevCardsConfig(const contract::DevCardsConfigDto&) override {}
    void Initialize(Core::IBrimholtLogicProvider&) override {}
};

// One send as the recorder saw it. The event is held by value, so the entry outlives the caller's
// object, and type keeps the enum that was passed beside the payload, which lets a test compare
// the two.
struct SentEvent
{
    std::string to; // "room" or the connection id
    contract::BaseEvent event;
    RoomEvent type;
};

// Keeps room and user sends in a single list, in the order they were made, so the order between
// the two kinds can be checked as well. The room id and the string list of a room send are not
// recorded.
class RecordingEvents final : public Core::IEventBrimholtService
{
  public:
    void SendEventToRoomAsync(const contract::Guid&, const contract::BaseEvent& event, RoomEvent type,
                              const std::vector<std::string>&) override
    {
        sent.push_back({"room", event, type});
    }
    void SendEventToUserAsync(const std::string& connectionId, const contract::BaseEvent& event,
                              RoomEvent type) override
    {
        sent.push_back({connectionId, event, type});
    }
    void Initialize(Core::IBrimholtLogicProvider&) override {}

    // Picks the events whose payload is an E, in sending order, and returns copies that stay valid
    // while more events arrive. The receiver is not considered: one E sent to the room and one
    // sent to a user give a result of size 2. Use sent directly where the receiver matters.
    template <class E> std::vector<E> Of() const
    {
        std::vector<E> found;
        for (const auto& s : sent) {
            // get_if gives null for a payload of another type, which is how the other events are
            // skipped.
            if (const E* e = s.event.get_if<E>()) {
                found.push_back(*e);
            }
        }
        return found;
    }
    std::vector<SentEvent> sent;
};

// Changes the state only where a rule needs the result: buildings, roads and bridges really reach
// the player, and a development card is really removed. Turn handling, military and raids leave
// the state as it is, so a test sets the flags and points it needs itself.
class FakePlayers final : public IPlayersLogic
{
  public:
    StatePtr CreatePlayerAsync(StatePtr s, const Guid&, bool, const std::string&, const std::string&,
                               const std::vector<M::PlayerGameItemModel>&) override
    {
        return s;
    }
    StatePtr RemovePlayerAsync(StatePtr s, const Guid&) override { return s; }
    StatePtr SetupPlayersOrderAsync(StatePtr s) override { return s; }
    // Finds the enabled player with the lowest OrderIndex who has not moved yet, and returns null
    // when there is none. With indexes 2, 0 and 1, where the player at 0 has already moved, the
    // result is the player at 1. The strict comparison lets the earlier entry in Players win a
    // tie. The pointer refers into the state's own list, so callers can modify the player through
    // it.
    M::GamePlayerModel* GetCurrentMovePlayer(StatePtr s) override
    {
        M::GamePlayerModel* best = nullptr;
        for (auto& p : s->Players) {
            if (!p.Disabled && !p.PlayerMoved && (best == nullptr || p.OrderIndex < best->OrderIndex)) {
                best = &p;
            }
        }
        return best;
    }
    int GetNumberOfNotMovedPlayers(StatePtr) override { return 0; }
    // Leaves the PlayerMoved flag alone, so the same player stays current until the test sets that
    // flag.
    StatePtr PlayerMoved(StatePtr s) override { return s; }
    // A constant, like the count of 0 above; neither looks at the players' flags.
    bool HasNotMovedPlayers(StatePtr) override { return true; }
    StatePtr NewRound(StatePtr s) override { return s; }
    // Uses the forward choice instead of a reversed order. It returns a reference, so the state
    // must contain an enabled player who has not moved.
    M::GamePlayerModel& GetCurrentMoveBackwardPlayer(StatePtr s) override { return *GetCurrentMovePlayer(s); }
    StatePtr PlayerBackwardMoved(StatePtr s) override { return s; }
    StatePtr AddBuildingToPlayer(StatePtr s, const Guid& id, BuildingPtr b) override
    {
        s->GetPlayerById(id).AddBuilding(std::move(b));
        return s;
    }
    StatePtr AddRoadToPlayer(StatePtr s, const Guid& id, RoadPtr r) override
    {
        s->GetPlayerById(id).AddRoad(std::move(r));
        return s;
    }
    // Bridges travel as a RoadPtr too, but go through AddBridge, so the player can keep them apart
    // from roads.
    StatePtr AddBridgeToPlayer(StatePtr s, const Guid& id, RoadPtr r) override
    {
        s->GetPlayerById(id).AddBridge(std::move(r));
        return s;
    }
    void ResetDicesThrown(StatePtr) override { calls.push_back("ResetDicesThrown"); }
    void RemoveRaid(StatePtr, const Guid&) override {}
    // Calculates nothing: it notes the points the player holds at the moment of the call. A rule
    // that raises a player from 2 to 3 and then reports leaves the pair (id, 3); reporting before
    // the raise would leave (id, 2), so the order of the two steps shows up in the test.
    StatePtr UpdateVictoryPoints(StatePtr s, const Guid& id) override
    {
        victoryPointReports.emplace_back(id, s->GetPlayerById(id).VictoryPoints);
        // Calling an empty std::function throws, so the hook is optional. It runs after the report
        // is stored and therefore sees its own entry in victoryPointReports.
        if (onVictoryPointReport) {
            onVictoryPointReport(id);
        }
        return s;
    }
    StatePtr UpgradeMilitaryIfAvailable(StatePtr s, const Guid&) override { return s; }
    StatePtr UpgradeMilitary(StatePtr s, const Guid&) override { return s; }
    StatePtr AddMilitary(StatePtr s, const Guid&, bool) override { return s; }
    StatePtr RemoveMilitary(StatePtr s, const Guid&, bool) override { return s; }
    bool AvailableAddMilitary(const M::GamePlayerModel&) override { return false; }
    bool AvailableUpgradeMilitary(StatePtr, const Guid&) override { return false; }
    StatePtr AddDevCard(StatePtr s, M::GamePlayerModel&, const M::DevCards::DevCardModel&) override { return s; }
    StatePtr RemoveDevCard(StatePtr s, M::GamePlayerModel& p, const Guid& card) override
    {
        // The name is noted only when the player reports a removal, so an attempt with an id the
        // player does not hold leaves no entry in calls.
        if (p.RemoveDevCard(card)) {
            calls.push_back("RemoveDevCard");
        }
        return s;
    }
    void SendPlayersToUser(StatePtr, const Guid&) override {}
    void SendGameStats(StatePtr, const Guid&) override {}
    void CompleteGame(StatePtr) override {}
    bool IsGameOver(StatePtr) override { return false; }
    StatePtr UpdateSafeHand(StatePtr s, const Guid&) override
    {
        calls.push_back("UpdateSafeHand");
        return s;
    }
    StatePtr PlayerStateAfk(StatePtr s, const Guid&, bool) override { return s; }
    void Initialize(Core::IBrimholtLogicProvider&) override {}

    std::vector<std::pair<Guid, int>> victoryPointReports;
    std::function<void(const Guid&)> onVictoryPointReport; // sees the events sent before the report
    // Shared by ResetDicesThrown, RemoveDevCard and UpdateSafeHand in call order, so a test can
    // also check which of them came first.
    std::vector<std::string> calls;
};

// Plays no cards and hands none out. It answers from freeRoad and notes which building types were
// announced, which is what a placing rule can be checked against.
class FakeDevCards final : public IDevCardLogic
{
  public:
    StatePtr UseDevCard(StatePtr s, const Guid&, const Guid&, const Payload&) override { return s; }
    StatePtr AddRandomCardToPlayer(StatePtr s, M::GamePlayerModel&) override { return s; }
    StatePtr AddRandomCultureCardToPlayer(StatePtr s, M::GamePlayerModel&, BrimholtCultureType) override { return s; }
    StatePtr AddDevCard(StatePtr s, M::GamePlayerModel&, const M::DevCards::DevCardModel&) override { return s; }
    // Asking does not use the free road up: the answer stays true for each later road until the
    // test clears freeRoad.
    bool HasFreeRoad(StatePtr, const Guid&) override { return freeRoad; }
    StatePtr BuildingAdded(StatePtr s, BuildingType type, const Guid&) override
    {
        added.push_back(type);
        return s;
    }
    bool IsWaitRoad(const M::GamePlayerModel&) override { return false; }
    std::optional<ResourceConfigAmountList> GetResourcesForBuilding(BuildingType, const M::GamePlayerModel&) override
    {
        // No value at all, which a caller can tell apart from an empty list of resources.
        return std::nullopt;
    }
    void Initialize(Core::IBrimholtLogicProvider&) override {}
    bool freeRoad = false;
    std::vector<BuildingType> added;
};

// Refuses culture upgrades and leaves the metropolis decision to the test through
// acceptMetropolis.
class FakeCulture final : public ICultureLogic
{
  public:
    bool AvailableUpgradeCulture(StatePtr, M::GamePlayerModel&, BrimholtCultureType) override { return false; }
    M::BrimholtStateOperation UpgradeCulture(StatePtr s, M::GamePlayerModel&, BrimholtCultureType) override
    {
        return {*s, false};
    }
    StatePtr ThrownDices(StatePtr s, const M::Dice::DiceThrowModel&) override { return s; }
    M::BrimholtStateOperation MetropolisPlaced(StatePtr s, M::GamePlayerModel&, const M::Map::NodeModel&) override
    {
        // Counted before the answer is given, so a refused metropolis is counted as well.
        ++metropolisCalls;
        return {*s, acceptMetropolis};
    }
    int GetCultureForPlayer(const M::GamePlayerModel&, BrimholtCultureType) override { return 0; }
    int GetMetroAchievementLevel(StatePtr, const Guid&, BrimholtCultureType) override { return -1; }
    bool CultureUpgradeRulesSatisfied(StatePtr, M::GamePlayerModel&, BrimholtCultureType, int) override
    {
        return false;
    }
    Guid GetCultureUpgradeResource(BrimholtCultureType) override { return {}; }
    void Initialize(Core::IBrimholtLogicProvider&) override {}
    bool acceptMetropolis = true;
    int metropolisCalls = 0;
};

// Both strengths are 0 and no step is taken. Only Update leaves a trace, so updates tells how
// often a rule asked for a refresh, not how often dice were passed on.
class FakeBarbarians final : public IBarbariansLogic
{
  public:
    StatePtr Reset(StatePtr s) override { return s; }
    StatePtr ThrownDices(StatePtr s, const M::Dice::DiceThrowModel&) override { return s; }
    void Update(StatePtr) override { ++updates; }
    int GetBarbariansStrength(StatePtr) override { return 0; }
    int GetRealmStrength(StatePtr) override { return 0; }
    StatePtr IncreaseBarbarianStep(StatePtr s, int) override { return s; }
    void Initialize(Core::IBrimholtLogicProvider&) override {}
    int updates = 0;
};

// Takes no resources from anybody. Only TryDiscardRandomResources is counted; the similarly named
// TryDiscardRandomResourcesFromPlayer and DiscardResourcesFromPlayer pass without a trace.
class FakeDiscards final : public ICardDiscardLogic
{
  public:
    StatePtr TryDiscardRandomResources(StatePtr s, const Guid&) override
    {
        ++sevenDiscards;
        return s;
    }
    StatePtr DiscardResourcesFromPlayer(StatePtr s, const Guid&, const ResourceConfigAmountList&) override { return s; }
    StatePtr TryDiscardRandomResourcesFromPlayer(StatePtr s, const Guid&) override { return s; }
    void Initialize(Core::IBrimholtLogicProvider&) override {}
    int sevenDiscards = 0;
};

// The registry: the fakes above and whatever logics a test adds, initialised in the order added.
class RuleHarness final : public BrimholtTest::TableProvider
{
  public:
    RuleHarness()
    {
        Register<Core::IEventBrimholtService>(events);
        Register<Core::IBrimholtConfigService>(config);
        Register<Core::IBrimholtLogger>(logger);
        Register<IRandomLogic>(random);
        Register<IPlayersLogic>(players);
        Register<IStatsLogic>(stats);
        Register<IDevCardLogic>(devCards);
        Register<ICultureLogic>(culture);
        Register<IBarbariansLogic>(barbarians);
        Register<ICardDiscardLogic>(discards);
    }

    // Registers every logic first, then initialises them, so they may fetch one another in any order.
    template <class Interface, class Logic> std::shared_ptr<Logic> Add(std::shared_ptr<Logic> logic)
    {
        // The interface is the lookup key, while the caller gets the concrete type back and can
        // reach members the interface does not have.
        Register<Interface>(logic);
        pending_.push_back(logic);
        return logic;
    }
    // Call this after the last Add: a logic that fetches another one in its Initialize needs that
    // one to be registered already.
    void InitializeAll()
    {
        for (auto& logic : pending_) {
            logic->Initialize(*this);
        }
        // Emptying the list keeps a second call from initialising a logic twice. After two logics,
        // a call, one more logic and another call, the second call reaches only the third logic.
        pending_.clear();
    }

    // Shared ownership lets the logics hold these objects while the test reads the same instances
    // through the harness.
    std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
    std::shared_ptr<TestConfigService> config = std::make_shared<TestConfigService>();
    std::shared_ptr<BrimholtTest::RecordingLogger> logger = std::make_shared<BrimholtTest::RecordingLogger>();
    std::shared_ptr<BrimholtTest::ScriptedRandom> random = std::make_shared<BrimholtTest::ScriptedRandom>();
    std::shared_ptr<FakePlayers> players = std::make_shared<FakePlayers>();
    std::shared_ptr<BrimholtTest::JournalingStats> stats = std::make_shared<BrimholtTest::JournalingStats>();
    std::shared_ptr<FakeDevCards> devCards = std::make_shared<FakeDevCards>();
    std::shared_ptr<FakeCulture> culture = std::make_shared<FakeCulture>();
    std::shared_ptr<FakeBarbarians> barbarians = std::make_shared<FakeBarbarians>();
    std::shared_ptr<FakeDiscards> discards = std::make_shared<FakeDiscards>();

  private:
    std::vector<std::shared_ptr<Core::ILogic>> pending_;
};

// Changes the hand directly, with no event and no statistics entry. A negative amount takes units
// away, and nothing stops the result from falling below zero.
inline void Give(M::GamePlayerModel& player, const Guid& resource, int amount)
{
    player.GetResource(resource).Amount += amount;
}

// Reads without touching the hand, so it works on a const player; a resource with no entry counts
// as 0.
inline int Amount(const M::GamePlayerModel& player, const Guid& resource)
{
    for (const auto& entry : player.Resources) {
        if (entry.ResourceId == resource) {
            return entry.Amount;
        }
    }
    return 0;
}

} // namespace BrimholtGameplay::Testing
