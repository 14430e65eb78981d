/*
 * Tests the table that turns each contract event into commands on the bus. The fixture fills the
 * table once with a bus, a building config, a console and a mapper; Handle then picks a row by the
 * event's type and runs it, and the recorder shows what was published and in which order. Further
 * tests check that every event kind is either handled or listed as dropped, that field values
 * arrive intact, and that a failing or absent event publishes nothing.
 */
#include "session/game/game_event_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/commands/game_commands.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/game/engine_map_profile.hpp"
#include "session/game/game_model_commands.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace session {
namespace {

namespace C = contract;
using testing::CommandRecorder;

using AllGameCommands = CommandRecorder<
    AvailableHousesCmd, AvailableRoadsCmd, AvailableBridgesCmd, AvailableRoadsAndBridgesCmd, AvailableWallsCmd,
    AvailableBuildingsCmd, BuildingPlacedCmd, BuildingRemovedCmd, RoadPlacedCmd, RoadRemovedCmd, BridgePlacedCmd,
    MapBuiltCmd, DicesThrownCmd, PlayerRoundCmd, PlayerJoinGameCmd, PlayerResourcesUpdateCmd, PlayerTradeCmd,
    AutoTradeDataCmd, PlayerPortAddedCmd, PlayerCultureUpdatedCmd, MetropolisAddedCmd, PlayerDevCardAddedCmd,
    RaidPlacedCmd, app::AvailableRaidPlacesCmd, app::PrepareDiceThrowCmd, app::PlayerUpgradeMilitaryCmd,
    app::PlayerVictoryPointsChangedCmd, app::PortAuthorityChangedCmd, app::PlayerDevCardRemovedCmd, app::DevCardUsedCmd,
    app::PlayerDiceSevenRollCmd, app::PlayerSafeHandUpdatedCmd, app::PlayerStateAfkCmd, app::BarbariansUpdateCmd,
    app::BarbariansWinCmd, app::BarbariansLoseCmd, app::PlayerRaidedPlacesCmd, app::PlayerRemoveRaidManuallyCmd,
    app::IslandExploredCmd, app::PlayerLongestRouteChangedCmd, app::GameLongestRouteChangedCmd, app::GameInitializeCmd,
    app::GameStartedCmd, app::GameStatsCmd, app::GameCompleteCmd, app::LogMessageCmd, app::GameHudBlockedUICmd,
    app::PlaceImmunityUICmd, app::OperationResultCmd>;

// The five ids all differ, so a handler that swaps two fields cannot pass unnoticed.
const C::Guid kVillageConfig = C::Guid::Parse("11111111-1111-1111-1111-111111111111");
const C::Guid kCityConfig = C::Guid::Parse("22222222-2222-2222-2222-222222222222");
const C::Guid kPlayer = C::Guid::Parse("33333333-3333-3333-3333-333333333333");
const C::Guid kOther = C::Guid::Parse("44444444-4444-4444-4444-444444444444");
const C::Guid kHex = C::Guid::Parse("55555555-5555-5555-5555-555555555555");

// Gives each test its own table, bus and log, so nothing recorded in one test reaches another.
class EventTableTest : public ::testing::Test
{
  protected:
    EventTableTest()
    {
        C::BuildingPlacingsConfigDto placings;
        // Two known building configs: the village id leads to type 0 and the city id to type 1.
        // Any other id is unknown to the lookup.
        placings.Buildings =
            std::vector<C::BuildingPlacingConfigDto>{{kVillageConfig, 0, std::nullopt}, {kCityConfig, 1, std::nullopt}};
        config.SetPlacingBuildingConfig(placings);
        // The members are already built when the constructor body runs, so the table can be given
        // them here.
        InitializeEventHandlers(table, EventTableServices{bus, config, console, *mapper});
    }

    void Handle(const C::BaseEvent& event)
    {
        const auto type = C::TypeOf(event);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on, and its
        // own checks then see no new command.
        ASSERT_TRUE(type.has_value());
        // Uses find so that a missing row is reported with the event's name instead of being
        // created empty, as operator[] would do.
        auto row = table.find(*type);
        ASSERT_NE(row, table.end()) << C::NameOf(event);
        row->second(event);
    }

    // Declared before the recorder, which joins this bus while it is being constructed; members
    // are built in the order they are declared.
    app::CommandsProvider bus;
    std::shared_ptr<app::Mapper> mapper = MakeEngineMapper();
    BrimholtConfigService config;
    std::ostringstream out, err;
    // Follows the two streams it writes to, for the same reason of construction order.
    StreamEngineConsole console{out, err};
    EventHandlerTable table;
    AllGameCommands recorder{bus};
};

// One expected case: the event to handle and the exact sequence of command types it must cause.
struct Row
{
    const char* name;
    C::BaseEvent event;
    std::vector<std::type_index> commands;
};

// Turns a list of command types into the form RecordLog::Types returns, keeping the order written.
template <class... T> std::vector<std::type_index> Types()
{
    return {typeid(T)...};
}

// Only the config id varies, because that is what the building type is looked up from.
C::BuildingDto Building(C::Guid configId)
{
    C::BuildingDto building;
    building.ConfigId = configId;
    building.OwnerId = kPlayer;
    return building;
}

// One case per handled event. Default events are enough for most, as only command types are
// compared, but a placed building needs a known config id or its lookup throws. Four events
// publish two commands, and their order matters: the HUD command comes after the barbarian result
// but before the seven-roll command.
std::vector<Row> Rows()
{
    return {
        {"AvailableHouses", C::AvailableHousesEvent{{C::NodeCoordinateDto{}}, kVillageConfig},
         Types<AvailableHousesCmd>()},
        {"AvailableRoads", C::AvailableRoadsEvent{}, Types<AvailableRoadsCmd>()},
        {"BuildingPlaced", C::BuildingPlacedEvent{Building(kCityConfig)}, Types<BuildingPlacedCmd>()},
        {"DiceThrow", C::DiceThrowEvent{}, Types<DicesThrownCmd>()},
        {"GameComplete", C::GameCompleteEvent{}, Types<app::GameCompleteCmd>()},
        {"GameInitialize", C::GameInitializeEvent{}, Types<app::GameInitializeCmd>()},
        {"MapBuilt", C::MapBuiltEvent{}, Types<MapBuiltCmd>()},
        {"PlayerJoined", C::PlayerJoinedEvent{}, Types<PlayerJoinGameCmd>()},
        {"PlayerResourcesUpdate", C::PlayerResourcesUpdateEvent{}, Types<PlayerResourcesUpdateCmd>()},
        {"PlayerRound", C::PlayerRoundEvent{}, Types<PlayerRoundCmd>()},
        {"RoadPlaced", C::RoadPlacedEvent{}, Types<RoadPlacedCmd>()},
        {"UpgradeMilitary", C::UpgradeMilitaryEvent{}, Types<app::PlayerUpgradeMilitaryCmd>()},
        {"AvailableRaidPlaces", C::AvailableRaidPlacesEvent{}, Types<app::AvailableRaidPlacesCmd>()},
        {"PlaceRaid", C::PlaceRaidEvent{}, Types<RaidPlacedCmd>()},
        {"BarbariansUpdate", C::BarbariansUpdateEvent{}, Types<app::BarbariansUpdateCmd>()},
        {"BarbariansLose", C::BarbariansLoseEvent{}, Types<app::BarbariansLoseCmd, app::GameHudBlockedUICmd>()},
        {"BarbariansWin", C::BarbariansWinEvent{}, Types<app::BarbariansWinCmd, app::GameHudBlockedUICmd>()},
        {"PlayerVictoryPointsChanged", C::PlayerVictoryPointsChangedEvent{},
         Types<app::PlayerVictoryPointsChangedCmd>()},
        {"PlayerCultureUpdated", C::PlayerCultureUpdatedEvent{}, Types<PlayerCultureUpdatedCmd>()},
        {"MetropolisAdded", C::MetropolisAddedEvent{}, Types<MetropolisAddedCmd>()},
        {"PlayerDevCardAdded", C::PlayerDevCardAddedEvent{}, Types<PlayerDevCardAddedCmd>()},
        {"PlayerPortAdded", C::PlayerPortAddedEvent{}, Types<PlayerPortAddedCmd>()},
        {"PortAuthorityChanged", C::PortAuthorityChangedEvent{}, Types<app::PortAuthorityChangedCmd>()},
        {"LogMessage", C::LogMessageEvent{}, Types<app::LogMessageCmd>()},
        {"PrepareDiceThrow", C::PrepareDiceThrowEvent{}, Types<app::PrepareDiceThrowCmd>()},
        {"AvailableRoadsAndBridges", C::AvailableRoadsAndBridgesEvent{}, Types<AvailableRoadsAndBridgesCmd>()},
        {"BridgePlaced", C::BridgePlacedEvent{}, Types<BridgePlacedCmd>()},
        {"AvailableBridges", C::AvailableBridgesEvent{}, Types<AvailableBridgesCmd>()},
        {"PlayerDiceSevenRoll", C::PlayerDiceSevenRollEvent{kPlayer},
         Types<app::GameHudBlockedUICmd, app::PlayerDiceSevenRollCmd>()},
        {"PlayerTrade", C::PlayerTradeEvent{}, Types<PlayerTradeCmd>()},
        {"RemovedRaidManually", C::RemovedRaidManuallyEvent{kHex, kOther, kPlayer},
         Types<app::PlayerRemoveRaidManuallyCmd, app::PlaceImmunityUICmd>()},
        {"PlayerRaidedPlaces", C::PlayerRaidedPlacesEvent{}, Types<app::PlayerRaidedPlacesCmd>()},
        {"GameStarted", C::GameStartedEvent{}, Types<app::GameStartedCmd>()},
        {"IslandExplored", C::IslandExploredEvent{}, Types<app::IslandExploredCmd>()},
        {"PlayerLongestRouteChanged", C::PlayerLongestRouteChangedEvent{}, Types<app::PlayerLongestRouteChangedCmd>()},
        {"GameLongestRouteChanged", C::GameLongestRouteChangedEvent{std::nullopt, kPlayer},
         Types<app::GameLongestRouteChangedCmd>()},
        {"AutoTradePlayer", C::AutoTradeDataEvent{}, Types<AutoTradeDataCmd>()},
        {"AvailableWalls", C::AvailableWallsEvent{}, Types<AvailableWallsCmd>()},
        {"PlayerSafeHandUpdated", C::PlayerSafeHandUpdatedEvent{}, Types<app::PlayerSafeHandUpdatedCmd>()},
        {"BuildingRemoved", C::BuildingRemovedEvent{}, Types<BuildingRemovedCmd>()},
        {"DevCardUsed", C::DevCardUsedEvent{}, Types<app::DevCardUsedCmd>()},
        {"GameStats", C::GameStatsEvent{}, Types<app::GameStatsCmd>()},
        {"PlayerDevCardRemoved", C::PlayerDevCardRemovedEvent{}, Types<app::PlayerDevCardRemovedCmd>()},
        {"AvailableBuildings", C::AvailableBuildingsEvent{}, Types<AvailableBuildingsCmd>()},
        {"RoadRemoved", C::RoadRemovedEvent{}, Types<RoadRemovedCmd>()},
        {"PlayerStateAfk", C::PlayerStateAfkEvent{}, Types<app::PlayerStateAfkCmd>()},
    };
}

TEST_F(EventTableTest, EachHandledEventPublishesItsCommandsInOrder)
{
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.name);
        // The log keeps growing otherwise, and the commands of earlier rows would be compared with
        // this one.
        recorder.received.clear();
        Handle(row.event);
        // Compares whole sequences, so a missing, extra or reordered command of the recorded types
        // fails the row.
        EXPECT_EQ(recorder.Types(), row.commands);
    }
}

TEST_F(EventTableTest, RowsConvertThroughTheMapperTheyAreGiven)
{
    // Has no pairs, so a row that really uses the mapper it was given has to fail.
    const app::Mapper empty;
    EventHandlerTable bare;
    InitializeEventHandlers(bare, EventTableServices{bus, config, console, empty});
    const C::BaseEvent thrown = C::DiceThrowEvent{};
    // A missing row would throw std::out_of_range from at, which does not satisfy this check; only
    // the failed mapping does.
    EXPECT_THROW(bare.at(*C::TypeOf(thrown))(thrown), app::MappingError);
    // The mapping fails before the command is published, so receivers never get a half-filled one.
    EXPECT_TRUE(recorder.received.empty());
}

TEST_F(EventTableTest, MapBuiltCarriesTheMappedMap)
{
    Handle(C::MapBuiltEvent{});
    // Even a default event yields a map object, so receivers of this command get a model to read.
    EXPECT_NE(recorder.Last<MapBuiltCmd>().MapModel, nullptr);
}

TEST_F(EventTableTest, EveryEventKindIsHandledOrOnTheReviewedDroppedList)
{
    // The sizes are fixed at 46 and 20, so moving an event from one side to the other, or adding
    // one, means changing a number here as well.
    const auto dropped = DroppedEventTypes();
    EXPECT_EQ(table.size(), 46u);
    EXPECT_EQ(dropped.size(), 20u);
    for (const auto& kind : C::kEventKinds) {
        const bool handled = table.count(kind.type) == 1;
        const bool isDropped = std::find(dropped.begin(), dropped.end(), kind.type) != dropped.end();
        // Both values are bool, so "not equal" means exactly one holds: a kind that is in both
        // places fails, and so does one that is in neither.
        EXPECT_NE(handled, isDropped) << kind.record;
    }
    // Every handled row is tested above.
    EXPECT_EQ(Rows().size(), table.size());
}

TEST_F(EventTableTest, RefillRewritesTheSameRows)
{
    // The fixture has already filled this table, so this is the second run over the same keys.
    InitializeEventHandlers(table, EventTableServices{bus, config, console, *mapper});
    EXPECT_EQ(table.size(), 46u);
    Handle(C::GameStartedEvent{});
    // One command for one event shows that the second fill replaced the handler and did not add
    // another beside it.
    EXPECT_EQ(recorder.Count<app::GameStartedCmd>(), 1u);
}

TEST_F(EventTableTest, PiecesCarryTheirBuildingTypes)
{
    // The event carries only a config id; the lookup finds type 1 for the city id, and the model
    // comes out as City.
    Handle(C::BuildingPlacedEvent{Building(kCityConfig)});
    EXPECT_EQ(recorder.Last<BuildingPlacedCmd>().BuildingModel->BuildingType, C::BuildingType::City);
    EXPECT_EQ(recorder.Last<BuildingPlacedCmd>().BuildingModel->OwnerId, kPlayer);
    // Roads and bridges are sent as default events, so the type checked here follows from the
    // event kind, not from a value set by the test.
    Handle(C::RoadPlacedEvent{});
    EXPECT_EQ(recorder.Last<RoadPlacedCmd>().Road->BuildingType, C::BuildingType::Road);
    Handle(C::RoadRemovedEvent{});
    EXPECT_EQ(recorder.Last<RoadRemovedCmd>().Road->BuildingType, C::BuildingType::Road);
    Handle(C::BridgePlacedEvent{});
    EXPECT_EQ(recorder.Last<BridgePlacedCmd>().Road->BuildingType, C::BuildingType::Bridge);
}

TEST_F(EventTableTest, UnknownBuildingConfigStopsTheRowWithTheLookupText)
{
    // Caught by hand because the message is checked too; an exception of another type escapes and
    // fails the test.
    try {
        // A tile id serves as a building config id that was never registered.
        Handle(C::BuildingPlacedEvent{Building(kHex)});
        FAIL() << "expected the lookup to fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Building config not found with id: " + kHex.ToString());
    }
    // The lookup comes before publishing, so a building of unknown type is never announced.
    EXPECT_TRUE(recorder.received.empty());
}

TEST_F(EventTableTest, FieldsReachTheCommands)
{
    Handle(C::RemovedRaidManuallyEvent{kHex, kOther, kPlayer});
    // This reference and the next point into the log, so both are read before another event is
    // handled.
    const auto& removal = recorder.Last<app::PlayerRemoveRaidManuallyCmd>();
    EXPECT_EQ(removal.HexId, kHex);
    EXPECT_EQ(removal.PlayerRaidId, kOther);
    EXPECT_EQ(removal.PlayerUnraidId, kPlayer);
    const auto& immunity = recorder.Last<app::PlaceImmunityUICmd>();
    EXPECT_EQ(immunity.HexId, kHex);
    // The immunity names the same player as PlayerRaidId, not the one in PlayerUnraidId.
    EXPECT_EQ(immunity.PlayerId, kOther);

    Handle(C::GameLongestRouteChangedEvent{std::nullopt, kPlayer});
    // A missing previous holder stays missing and does not turn into an empty id.
    EXPECT_FALSE(recorder.Last<app::GameLongestRouteChangedCmd>().OldLongestRoutePlayerId.has_value());
    EXPECT_EQ(recorder.Last<app::GameLongestRouteChangedCmd>().NewLongestRoutePlayerId, kPlayer);

    // Two corners in, two out: the list is carried over whole, along with the config id it belongs
    // to.
    Handle(C::AvailableHousesEvent{{C::NodeCoordinateDto{}, C::NodeCoordinateDto{}}, kVillageConfig});
    EXPECT_EQ(recorder.Last<AvailableHousesCmd>().AvailableHouses.size(), 2u);
    EXPECT_EQ(recorder.Last<AvailableHousesCmd>().BuildingConfigId, kVillageConfig);

    Handle(C::PlayerSafeHandUpdatedEvent{5, kPlayer});
    EXPECT_EQ(recorder.Last<app::PlayerSafeHandUpdatedCmd>().Count, 5);
    EXPECT_EQ(recorder.Last<app::PlayerSafeHandUpdatedCmd>().PlayerId, kPlayer);

    Handle(C::BarbariansUpdateEvent{2, 3, 4});
    // Compares the full text, so it also shows that the events handled earlier in this test wrote
    // nothing to this stream.
    EXPECT_EQ(out.str(), "BarbariansUpdateCmd\n");
    // The three numbers differ, so 4 can only have come from the third field of the event.
    EXPECT_EQ(recorder.Last<app::BarbariansUpdateCmd>().RealmStrength, 4);
}

TEST_F(EventTableTest, AnAbsentEventPublishesNothing)
{
    // Calls the handlers directly, because Handle picks a row by the event's type and an absent
    // event has none to offer. Each handler has to cope with that by itself.
    for (const auto& [type, handler] : table) {
        handler(C::BaseEvent{});
    }
    EXPECT_TRUE(recorder.received.empty());
}

} // namespace
} // namespace session
