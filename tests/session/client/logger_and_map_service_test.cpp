/*
 * These tests drive two bus-fed services by publishing commands and looking at what comes out. The
 * logger test reads two string streams that stand in for the console, and the map test reads the
 * service's stored map and the command it publishes in turn. Each test has its own bus, and a
 * service hears nothing until Initialize has run.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/commands/game_commands.hpp"
#include "session/client/game_map_service.hpp"
#include "session/client/logger_service.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace session {
namespace {

namespace C = contract;
namespace M = BrimholtGameplay::Models;

TEST(LoggerServiceTest, WritesEachKindAtItsLevelOnlyOnceRegistered)
{
    app::CommandsProvider bus;
    std::ostringstream out, err;
    StreamEngineConsole console(out, err);
    LoggerService logger(bus, console);
    // Published before Initialize, so it must leave no trace; the exact match on "info\n" below
    // would fail if it had been written.
    bus.PublishCommand(app::LogMessageCmd("before", C::LogMessageType::Message));
    logger.Initialize();
    bus.PublishCommand(app::LogMessageCmd("info", C::LogMessageType::Message));
    EXPECT_EQ(out.str(), "info\n");
    EXPECT_EQ(err.str(), "");
    bus.PublishCommand(app::LogMessageCmd("careful", C::LogMessageType::Warning));
    // 9 is cast in as a message kind outside the ones used above; it must still be written, and to
    // the error stream.
    bus.PublishCommand(app::LogMessageCmd("odd", static_cast<C::LogMessageType>(9)));
    EXPECT_EQ(err.str(), "careful\nodd\n");
}

// A row of three tiles; ids 1, 2, 3 with the numbers given.
std::shared_ptr<M::MapModel> RowMap(std::vector<std::int32_t> numbers)
{
    auto map = std::make_shared<M::MapModel>();
    map->SizeX = static_cast<std::int32_t>(numbers.size());
    map->SizeY = 1;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        M::HexModel hex;
        // The prefix is one digit short of a full id and i + 1 fills it, so a row can hold at most
        // nine tiles.
        hex.Id = C::Guid::Parse("00000000-0000-0000-0000-00000000000" + std::to_string(i + 1));
        hex.AssignedDiceNumber = numbers[i];
        map->Hexes.push_back(hex);
    }
    return map;
}

TEST(GameMapServiceTest, KeepsTheLatestMapWithWeightedCornersAndAnnouncesIt)
{
    app::CommandsProvider bus;
    testing::CommandRecorder<app::MapInitedCmd> recorder(bus);
    GameMapService maps(bus);
    maps.Initialize();
    // Before a map has arrived, a lookup gives null instead of failing.
    EXPECT_EQ(maps.GetHexById(C::Guid{}), nullptr);

    MapBuiltCmd first;
    first.MapModel = RowMap({6, 8, 0});
    bus.PublishCommand(first);
    ASSERT_TRUE(maps.Nodes().has_value());
    EXPECT_EQ(recorder.Count<app::MapInitedCmd>(), 1u);
    // Corners carry the weights of their tiles' numbers: 6 and 8 weigh 5, a tile without a number 0.
    ASSERT_FALSE(maps.Nodes()->empty());
    // A corner shared by the 6 and the 8 may reach 5 + 5 = 10, and one touching only the blank
    // tile stays at 0.
    for (const auto& node : *maps.Nodes()) {
        EXPECT_EQ(node.Weight % 5, 0);
        EXPECT_LE(node.Weight, 10);
    }

    const auto id3 = first.MapModel->Hexes[2].Id;
    const auto id1 = first.MapModel->Hexes[0].Id;
    // Asked for as 3 then 1 but returned as 1 then 3: the result follows the map's order, not the
    // request's.
    const auto hexes = maps.GetHexes({id3, id1});
    ASSERT_EQ(hexes.size(), 2u);
    EXPECT_EQ(hexes[0].Id, id1);
    EXPECT_EQ(hexes[1].Id, id3);
    EXPECT_EQ(maps.GetHexById(C::Guid::Parse("99999999-0000-0000-0000-000000000000")), nullptr);

    MapBuiltCmd second;
    second.MapModel = RowMap({2});
    bus.PublishCommand(second);
    // Compares pointers, so the service must hold the very map that was published last.
    EXPECT_EQ(maps.MapModel(), second.MapModel);
    EXPECT_EQ(recorder.Count<app::MapInitedCmd>(), 2u);
    // With a single tile numbered 2 no corner has a neighbour to add to it, so each weight is
    // exactly 1.
    for (const auto& node : *maps.Nodes()) {
        EXPECT_EQ(node.Weight, 1);
    }
}

} // namespace
} // namespace session
