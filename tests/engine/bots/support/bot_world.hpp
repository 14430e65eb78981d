/*
 * Builds an in-memory game state and registers fake services in a provider, so that MakeBot can
 * start a Bot1Logic that meets no real rules. A test first shapes the board and hands through
 * BotWorld, then sets the fakes' fields, and lets the bot act. Calls from the bot land in the
 * fakes, which answer from those fields and append what they were asked to do to lists the test
 * reads afterwards. Corners are matched by address throughout, so the corner objects made by
 * AddCorner are the ones to pass on. Some fakes can also change the state and then throw, which
 * shows how the caller deals with a step broken in the middle.
 */
#pragma once

// A hand-built little world for the computer player: a board of corners and road places made one by one,
// players with hands and pieces, and rule services whose answers are plain fields, so each test states the
// situation the bot sees and reads what it chose and scheduled.

#include "contract/config/brimholt_config_types.hpp"
#include "engine/bots/b1/bot1_logic.hpp"
#include "engine/core/models/models.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"
#include "tests/engine/core/support/recording_host.hpp"
#include "tests/engine/core/support/recording_logger.hpp"
#include "tests/engine/core/support/stub_rules.hpp"
#include "tests/engine/support/logic_fakes.hpp"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace BrimholtBotTest {

using namespace BrimholtGameplay;
using BrimholtTest::ConfigAmount;
using BrimholtTest::FixedConfigService;
using BrimholtTest::JournalingStats;
using BrimholtTest::RecordingEventService;
using BrimholtTest::RecordingLogger;
using BrimholtTest::RecordingScheduler;
using BrimholtTest::ScriptedRandom;
using BrimholtTest::TableProvider;
using Models::Coordinates::NodeCoordinateModel;
using Models::Coordinates::RoadCoordinateModel;

// The tag sits in the first byte and the number in the last, so equal numbers in different
// families never collide: tile 1 is Id(0x70, 1) and corner 1 is Id(0xC0, 1). The number is one
// byte, so a family has room for 256 distinct ids.
inline Guid Id(std::uint8_t tag, std::uint8_t number)
{
    contract::Guid::Bytes bytes{};
    bytes[0] = tag;
    bytes[15] = number;
    return Guid(bytes);
}

// Wood to Ore pay for pieces and military in BotConfig; Paper, Cloth and Coin pay for the three
// culture tracks.
inline const Guid Wood = Id(0x50, 1);
inline const Guid Clay = Id(0x50, 2);
inline const Guid Wool = Id(0x50, 3);
inline const Guid Wheat = Id(0x50, 4);
inline const Guid Ore = Id(0x50, 5);
inline const Guid Paper = Id(0x50, 6);
inline const Guid Cloth = Id(0x50, 7);
inline const Guid Coin = Id(0x50, 8);
// The id follows from the type's code alone, so a test can name a building's configuration without
// searching the config for it.
inline Guid BuildingConfig(BuildingType type)
{
    return Id(0xB0, static_cast<std::uint8_t>(contract::CodeOf(type)));
}

inline contract::BrimholtConfigDto BotConfig()
{
    contract::BrimholtConfigDto config;
    contract::BuildingPlacingsConfigDto placings;
    // The list must hold a value before the lambda below starts adding placings to it.
    placings.Buildings.emplace();
    auto building = [&](BuildingType type, std::vector<contract::ResourceWithAmountConfigDto> cost) {
        BrimholtTest::AddPlacing(placings, BuildingConfig(type), type, std::move(cost));
    };
    building(BuildingType::Village,
             {ConfigAmount(Wood, 1), ConfigAmount(Clay, 1), ConfigAmount(Wool, 1), ConfigAmount(Wheat, 1)});
    building(BuildingType::City, {ConfigAmount(Wheat, 2), ConfigAmount(Ore, 3)});
    building(BuildingType::CityWall, {ConfigAmount(Clay, 2)});
    building(BuildingType::Road, {ConfigAmount(Wood, 1), ConfigAmount(Clay, 1)});
    // An empty cost list: the metropolis has a configuration id like the other pieces but no
    // price.
    building(BuildingType::Metropolis, {});
    // The placings are copied here, so a building added to the local object after this line would
    // not reach the config.
    config.BuildingPlacingsConfig = placings;
    contract::CultureConfigDto culture;
    culture.ScienceUpgradeResource = Paper;
    culture.CommerceUpgradeResource = Cloth;
    culture.PoliticsUpgradeResource = Coin;
    culture.MilitaryUpgradeResources = std::vector{ConfigAmount(Ore, 1), ConfigAmount(Wheat, 1)};
    config.CultureConfig = culture;
    // Present but empty: code that reads the productions finds a value with no rows in it.
    config.TileProductionsConfig.emplace();
    return config;
}

// ---- rule services answering from fields ---------------------------------------------------------------------

class FakeBuilding final : public BrimholtTest::StubBuildingLogic
{
  public:
    // Keyed by address, not by content: an equal corner held in another object counts as not free.
    std::set<const NodeCoordinateModel*> freeCorners;
    std::map<Guid, NodeCoordinateList> placesByConfig;
    RoadCoordinateList roadPlaces;
    // One answer for every player, independent of the hand: a bot with no cards can afford a road
    // once the flag is set.
    bool roadAffordable = false, villageAffordable = false, cityAffordable = false;
    struct Placed
    {
        // The configuration id is copied, while the corner is kept as a bare address that the
        // map's node must keep alive.
        Guid config;
        const NodeCoordinateModel* corner;
        bool free;
    };
    std::vector<Placed> placed;
    // Makes PlaceBuilding record the call, alter the state and then throw.
    bool failsHalfWay = false;
    std::vector<std::pair<const RoadCoordinateModel*, bool>> roads;

    bool AvailableForBuildNode(StatePtr, const NodeCoordinateModel& corner, bool) override
    {
        return freeCorners.contains(&corner);
    }
    NodeCoordinateList GetCoordinatesToPlaceBuilding(StatePtr, Models::GamePlayerModel&, const Guid& config,
                                                     bool) override
    {
        const auto row = placesByConfig.find(config);
        // A configuration without a row has no places, so a test lists just the buildings it wants
        // to allow.
        return row == placesByConfig.end() ? NodeCoordinateList{} : row->second;
    }
    RoadCoordinateList GetCoordinatesToPlaceRoad(StatePtr, Models::GamePlayerModel&) override { return roadPlaces; }
    std::pair<RoadCoordinateList, RoadCoordinateList>
    GetCoordinatesToPlaceBridgeAndRoad(StatePtr, const NodeCoordinateModel&, Models::GamePlayerModel&) override
    {
        // The corner is ignored: the first list is the same as for plain roads and the second is
        // always empty.
        return {roadPlaces, {}};
    }
    bool IsRoadAvailableToBuild(StatePtr, const Guid&) override { return roadAffordable; }
    bool IsVillageAvailableToBuild(StatePtr, const Guid&) override { return villageAffordable; }
    bool IsCityAvailableToBuild(StatePtr, const Guid&) override { return cityAffordable; }
    StatePtr PlaceBuilding(StatePtr state, const Guid& playerId, const Guid& config, const NodeCoordinateModel& corner,
                           bool free) override
    {
        // Recorded before the possible failure, so a broken attempt still shows in the list. On
        // success the state comes back unchanged: no piece is added and no card is taken.
        placed.push_back({config, &corner, free});
        if (failsHalfWay) {
            // The piece's points are counted, then the placement breaks.
            ++state->GetPlayerById(playerId).VictoryPoints;
            // A second mark, on the game rather than on the player, so a test can tell whether
            // both kinds of change were undone.
            ++state->CurrentRound;
            throw std::runtime_error("placement broke");
        }
        return state;
    }
    StatePtr PlaceRoad(StatePtr state, const Guid&, const RoadCoordinateModel& edge, bool free) override
    {
        roads.emplace_back(&edge, free);
        return state;
    }
};

class FakeTrading final : public BrimholtTest::StubTradingLogic
{
  public:
    // Which needs the bank can cover; by default none.
    std::function<bool(const ResourceAmountList&, bool)> canTrade = [](const ResourceAmountList&, bool) {
        return false;
    };
    std::vector<std::pair<ResourceAmountList, bool>> asked;
    std::vector<ResourceAmountList> traded;

    bool CheckTradingPossibility(StatePtr, const Guid&, const ResourceAmountList& needed, bool culture) override
    {
        // Refused questions are kept too, in the order asked, together with the culture flag.
        asked.emplace_back(needed, culture);
        return canTrade(needed, culture);
    }
    bool tradesNothing = false; // the bank had nothing to give
    // The outcome is told through the needed list, which is passed by reference: amounts brought
    // to zero mean the need is covered. No hand is changed.
    StatePtr SmartTrade(StatePtr state, const Guid&, ResourceAmountList& needed) override
    {
        // The copy has to be taken before the amounts are cleared. For a need of 2 ore the test
        // reads 2 here while the caller gets 0 back.
        traded.push_back(needed);
        if (tradesNothing) {
            // The caller's list keeps its amounts, so the need still stands after the call.
            return state;
        }
        for (auto& item : needed) {
            item.Amount = 0;
        }
        return state;
    }
};

class FakeResources final : public BrimholtTest::StubResourcesLogic
{
  public:
    // Affordability by configuration id is set by hand, whereas EnoughResources below counts the
    // player's real cards; a test of both has to set both.
    std::set<Guid> affordableBuildings;
    bool militaryAffordable = false;

    bool EnoughForBuilding(StatePtr, const Guid&, const Guid& config) override
    {
        return affordableBuildings.contains(config);
    }
    bool AvailableUpgradeMilitary(StatePtr, const Guid&) override { return militaryAffordable; }
    bool EnoughResources(const Models::Resources::ResourcesWithAmountModel& price, StatePtr state,
                         const Guid& playerId) override
    {
        auto& player = state->GetPlayerById(playerId);
        // Each row is compared on its own, and an empty price is always met. With 1 wheat and 0
        // ore, a price of one each fails on the ore.
        return std::all_of(price.Resources.begin(), price.Resources.end(),
                           [&](const auto& item) { return player.GetResource(item.ResourceId).Amount >= item.Amount; });
    }
};

class FakeCulture final : public BrimholtTest::StubCultureLogic
{
  public:
    // The highest level the rules allow, the same for every track: with 5, level 5 passes and
    // level 6 does not.
    int maxLevel = 5;
    std::vector<BrimholtCultureType> upgraded;
    // Passed on as the success flag of the operation; neither value raises a culture level in the
    // state.
    bool upgradeSucceeds = true;
    // Changes the record and the player, then fails: a step broken half-way.
    bool failsHalfWay = false;

    std::map<BrimholtCultureType, bool> directUpgrade;
    std::map<BrimholtCultureType, int> metroLevel;
    std::vector<BrimholtCultureType> askedDirect;

    bool AvailableUpgradeCulture(StatePtr, Models::GamePlayerModel&, BrimholtCultureType type) override
    {
        askedDirect.push_back(type);
        // A track without an entry answers false, since the map's index operator creates the
        // missing value as false.
        return directUpgrade[type];
    }
    int GetMetroAchievementLevel(StatePtr, const Guid&, BrimholtCultureType type) override
    {
        const auto row = metroLevel.find(type);
        // Level 4 is the answer for a track the test has not set.
        return row == metroLevel.end() ? 4 : row->second;
    }
    bool CultureUpgradeRulesSatisfied(StatePtr, Models::GamePlayerModel&, BrimholtCultureType, int level) override
    {
        return level <= maxLevel;
    }
    Models::BrimholtStateOperation UpgradeCulture(StatePtr state, Models::GamePlayerModel& player,
                                                  BrimholtCultureType type) override
    {
        // Noted ahead of the failure, so a test can see which track was tried even when the step
        // throws.
        upgraded.push_back(type);
        if (failsHalfWay) {
            ++state->CurrentRound;
            player.MilitaryPower += 5;
            throw std::runtime_error("culture track broke");
        }
        return {*state, upgradeSucceeds};
    }
};

class FakeBarbarians final : public BrimholtTest::StubBarbariansLogic
{
  public:
    // Both strengths start equal at zero, so a test that needs a threat or a surplus has to set
    // one of them.
    int barbarians = 0, realm = 0;
    int GetBarbariansStrength(StatePtr) override { return barbarians; }
    int GetRealmStrength(StatePtr) override { return realm; }
};

class FakePlayers final : public BrimholtTest::StubPlayersLogic
{
  public:
    // Separate from militaryAffordable in FakeResources, so a test can let the two services
    // disagree.
    bool militaryAvailable = false;
    bool AvailableUpgradeMilitary(StatePtr, const Guid&) override { return militaryAvailable; }
    StatePtr UpgradeMilitary(StatePtr state, const Guid& playerId) override
    {
        // Adds the point without looking at militaryAvailable and without taking ore or wheat.
        state->GetPlayerById(playerId).MilitaryPower += 1;
        return state;
    }
    StatePtr UpgradeMilitaryIfAvailable(StatePtr state, const Guid& playerId) override
    {
        // Just one branch is evaluated, so the state is still intact when the upgrade is not
        // available.
        return militaryAvailable ? UpgradeMilitary(std::move(state), playerId) : state;
    }
};

class FakeRaids final : public BrimholtTest::StubRaidLogic
{
  public:
    std::vector<Guid> places;
    std::vector<Models::RaidModel> raids;
    // Not derived from the list of places: a raid can be allowed with nowhere to put it, and the
    // reverse.
    bool raidAvailable = false;
    bool AvailableSetRaid(StatePtr, const Guid&) override { return raidAvailable; }
    std::vector<Guid> GetAvailableRaidPlaces(StatePtr, const Guid&) override { return places; }
    StatePtr SetRaid(StatePtr state, const Models::RaidModel& raid) override
    {
        raids.push_back(raid);
        return state;
    }
};

class FakeDice final : public BrimholtTest::StubDiceLogic
{
  public:
    int throws = 0;
    bool fails = false;
    StatePtr ThrowDice(StatePtr state, const Guid&) override
    {
        // Counts failed throws as well, because the failure comes after it.
        ++throws;
        if (fails) {
            // Leaves a trace in the state, so a caller that kept the broken state would show a
            // round too many.
            ++state->CurrentRound;
            throw std::runtime_error("dice fell off the table");
        }
        return state;
    }
};

// ---- the world --------------------------------------------------------------------------------------------

struct BotWorld
{
    // The provider receives these same shared objects, so a field changed after the bot is made
    // still changes what the registered service answers.
    StatePtr state = std::make_shared<Models::BrimholtStateModel>();
    std::shared_ptr<FakeBuilding> building = std::make_shared<FakeBuilding>();
    std::shared_ptr<FakeTrading> trading = std::make_shared<FakeTrading>();
    std::shared_ptr<FakeResources> resources = std::make_shared<FakeResources>();
    std::shared_ptr<FakeCulture> culture = std::make_shared<FakeCulture>();
    std::shared_ptr<FakeBarbarians> barbarians = std::make_shared<FakeBarbarians>();
    std::shared_ptr<FakePlayers> players = std::make_shared<FakePlayers>();
    std::shared_ptr<FakeRaids> raids = std::make_shared<FakeRaids>();
    std::shared_ptr<FakeDice> dice = std::make_shared<FakeDice>();
    std::shared_ptr<JournalingStats> stats = std::make_shared<JournalingStats>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<FixedConfigService> config = std::make_shared<FixedConfigService>(BotConfig());
    std::shared_ptr<RecordingScheduler> scheduler = std::make_shared<RecordingScheduler>();
    std::shared_ptr<RecordingEventService> events = std::make_shared<RecordingEventService>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    TableProvider provider;
    const Guid bot = Id(0xA0, 1);
    int nextTile = 1;

    BotWorld()
    {
        // The map and its model must exist first, because AddTile and AddCorner dereference them
        // without a check.
        state->GameMap.emplace();
        state->GameMap->MapModel.emplace();
        AddPlayer(bot).IsBot = true;
        provider.Register<IBuildingLogic>(building);
        provider.Register<ITradingLogic>(trading);
        provider.Register<IResourcesLogic>(resources);
        provider.Register<ICultureLogic>(culture);
        provider.Register<IBarbariansLogic>(barbarians);
        provider.Register<IPlayersLogic>(players);
        provider.Register<IRaidLogic>(raids);
        provider.Register<IDiceLogic>(dice);
        provider.Register<IStatsLogic>(stats);
        provider.Register<IRandomLogic>(random);
        provider.Register<Core::IBrimholtConfigService>(config);
        provider.Register<Core::IInnerActionsLogic>(scheduler);
        provider.Register<Core::IEventBrimholtService>(events);
        provider.Register<Core::IBrimholtLogger>(logger);
    }

    // The list stores a copy of the local player, so later settings must go through the returned
    // reference, as the constructor does with IsBot.
    Models::GamePlayerModel& AddPlayer(const Guid& id)
    {
        Models::GamePlayerModel player;
        player.PlayerId = id;
        state->Players.push_back(player);
        return state->Players.back();
    }
    Models::GamePlayerModel& Player(const Guid& id) { return state->GetPlayerById(id); }
    Models::GamePlayerModel& Bot() { return Player(bot); }

    Guid AddTile(int diceNumber, bool water = false)
    {
        Models::Map::HexModel hex;
        // Numbering starts at 1 and advances with every tile, including those AddCorner makes
        // itself.
        hex.Id = Id(0x70, static_cast<std::uint8_t>(nextTile++));
        hex.AssignedDiceNumber = diceNumber;
        hex.IsWater = water;
        state->GameMap->MapModel->Hexes.push_back(hex);
        return hex.Id;
    }
    Models::Map::HexModel& Tile(const Guid& id)
    {
        for (auto& hex : state->GameMap->MapModel->Hexes) {
            if (hex.Id == id) {
                return hex;
            }
        }
        // An id that was never added fails the test at once instead of yielding some other tile.
        throw std::out_of_range("tile");
    }

    // A corner of the board touching the given tiles, or a fresh tile of its own.
    NodeCoordinatePtr AddCorner(int weight, std::vector<Guid> tiles = {}, bool free = true)
    {
        if (tiles.empty()) {
            // The fresh tile has dice number 0 and is not water, so corners made without tiles
            // share none with each other.
            tiles.push_back(AddTile(0));
        }
        auto corner = std::make_shared<NodeCoordinateModel>();
        int direction = 0;
        for (const auto& tile : tiles) {
            // Directions follow the order of the list: the first tile gets direction 0, the second
            // 1, the third 2.
            corner->AttachedHexes.insert(static_cast<contract::NodeDirectionType>(direction++), tile);
        }
        Models::Map::NodeModel node;
        // Read before the node is added, so the first corner gets number 1.
        node.Id = Id(0xC0, static_cast<std::uint8_t>(state->GameMap->Nodes.size() + 1));
        node.NodeCoordinate = corner;
        node.Weight = weight;
        state->GameMap->Nodes.push_back(node);
        if (free) {
            // The address stays valid while the node added above holds the corner; with free set
            // to false the corner is on the map but refused for building.
            building->freeCorners.insert(corner.get());
        }
        return corner;
    }
    Guid NodeIdOf(const NodeCoordinatePtr& corner) const
    {
        for (const auto& node : state->GameMap->Nodes) {
            // Compares the pointers, so it finds just the object that AddCorner returned.
            if (node.NodeCoordinate == corner) {
                return node.Id;
            }
        }
        throw std::out_of_range("corner");
    }
    // A road place between two corners, which become adjacent.
    RoadCoordinatePtr AddRoadPlace(const NodeCoordinatePtr& a, const NodeCoordinatePtr& b, bool empty = true)
    {
        auto edge = std::make_shared<RoadCoordinateModel>();
        // Road ids count from 0, taken from the list's size before this road joins it.
        edge->Id = static_cast<std::int32_t>(state->GameMap->Roads.size());
        edge->Node1 = a;
        edge->Node2 = b;
        state->GameMap->Roads.push_back({edge, empty});
        // Both corners must already be on the map, or NodeIdOf throws. Neighbours are stored as
        // node ids, and in both directions, so the road can be followed from either end.
        a->AttachedNodes.push_back(NodeIdOf(b));
        b->AttachedNodes.push_back(NodeIdOf(a));
        return edge;
    }
    BuildingPtr Give(const Guid& owner, BuildingType type, const NodeCoordinatePtr& corner)
    {
        auto piece = std::make_shared<Models::Building::BuildingModel>();
        piece->Id = Id(0xD0, static_cast<std::uint8_t>(state->Buildings.size() + 1));
        piece->BuildingType = type;
        piece->OwnerId = owner;
        piece->NodeCoordinate = corner;
        // The game's list and the owner's list share one object, so a change made through one is
        // seen through the other. Victory points and freeCorners stay as they were; a test that
        // depends on them sets them itself.
        state->Buildings.push_back(piece);
        Player(owner).Buildings.push_back(piece);
        return piece;
    }
    void Hand(const Guid& owner, std::initializer_list<std::pair<Guid, int>> cards)
    {
        for (const auto& [id, n] : cards) {
            // Sets the amount rather than adding to it: giving 2 wood and then 1 wood leaves 1.
            // Resources not named keep their amounts.
            Player(owner).GetResource(id).Amount = n;
        }
    }

    // The triggers scheduled so far, by their class.
    std::vector<std::type_index> ScheduledTypes() const
    {
        std::vector<std::type_index> types;
        for (const auto& step : scheduler->queue) {
            // Dereferencing the trigger gives its concrete class rather than the base, which lets
            // a test compare the whole queue, in order, with a list of expected types.
            types.emplace_back(typeid(*step.trigger));
        }
        return types;
    }
    // At least one trigger must be queued, as back() on an empty queue is undefined. A last
    // trigger of another class throws std::bad_cast, which fails the test.
    template <class T> const T& Last() const { return dynamic_cast<const T&>(*scheduler->queue.back().trigger); }
};

// The bot initialised on the world's services.
inline std::shared_ptr<Bot1Logic> MakeBot(BotWorld& world)
{
    auto logic = std::make_shared<Bot1Logic>();
    // The BotWorld constructor has registered all its services by now, so the bot can look them up
    // here.
    logic->Initialize(world.provider);
    return logic;
}

} // namespace BrimholtBotTest
