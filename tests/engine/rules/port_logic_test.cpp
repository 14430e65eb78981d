/*
 * Checks how a new building gains a port, how the Port Authority passes between players, and how
 * random ports on a map are given a configuration. The fixture builds the board and two players,
 * and its Build helper places a piece and then reports it to PortLogic. Results are read from the
 * players, the state and the events and victory-point reports the harness collects. The order of
 * builds matters, because the holder keeps the Port Authority until another player has more ports.
 */
#include "engine/rules/board/port_logic.hpp"

#include "tests/engine/rules/rule_harness.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace BrimholtGameplay::Testing {
namespace {

using D = NodeDirectionType;

// Two land tiles, each ringed by six port tiles that face it; every corner of a land tile reaches a port.
struct PortFixture
{
    PortFixture()
    {
        // The land tiles go in first, so they are hexes 0 and 1 and the ports follow. They stand
        // three columns apart, which keeps the two rings from sharing a tile.
        TestBoard builder;
        west = builder.Land(0, 0, 6);
        east = builder.Land(3, 0, 8);
        static constexpr std::pair<int, int> ring[6] = {{1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}};
        int k = 0;
        for (const auto& [dq, dr] : ring) {
            // Wood and ore alternate around the ring, and the matching ports of both rings get the
            // same configuration.
            const Guid config = k++ % 2 == 0 ? WoodPort : OrePort;
            builder.Port(dq, dr, config, west);
            builder.Port(3 + dq, dr, config, east);
        }
        state = builder.Build();
        AddPlayer(*state, 1);
        AddPlayer(*state, 2);
        logic = harness.Add<IPortLogic>(std::make_shared<PortLogic>());
        // Runs after Add, so the port logic is registered by the time the harness initialises its
        // parts.
        harness.InitializeAll();
    }

    M::GamePlayerModel& P(int k) { return state->Players[static_cast<std::size_t>(k)]; }

    // The piece must be on the board before BuildingPlaced is called, and that call is what grants
    // the port.
    void Build(int player, const Guid& tile, D corner)
    {
        auto piece = PutBuilding(*state, P(player), CornerOf(*state, tile, corner));
        logic->BuildingPlaced(state, *piece);
    }

    RuleHarness harness;
    std::shared_ptr<PortLogic> logic;
    Guid west, east;
    StatePtr state;
};

TEST(Ports, OnlyCornersSharedWithTheFacedLandTileGiveThePort)
{
    PortFixture f;
    // The port east of the west tile: its top-right corner touches no land tile it faces.
    const Guid eastPort = f.state->GameMap->MapModel->Hexes[2].Id; // (1, -1) of the west ring, built third
    f.Build(0, eastPort, D::TopRight);
    EXPECT_TRUE(f.P(0).Ports.empty());
    EXPECT_TRUE(f.harness.events->sent.empty());

    // Two ring tiles meet at this corner and both face the west tile, yet one building gains a
    // single port.
    f.Build(0, f.west, D::Top);
    ASSERT_EQ(f.P(0).Ports.size(), 1u);
    const auto added = f.harness.events->Of<contract::PlayerPortAddedEvent>();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].Port.OwnerId, f.P(0).PlayerId);
    EXPECT_NE(f.P(0).Ports[0].ResourceId, Guid{});
}

TEST(PortAuthority, ThirdPortTakesItAndOnlyMorePortsMoveIt)
{
    PortFixture f;
    f.Build(0, f.west, D::Top);
    f.Build(0, f.west, D::BottomRight);
    EXPECT_EQ(f.state->PortAuthorityPlayerId, Guid{});
    f.Build(0, f.west, D::BottomLeft);
    EXPECT_EQ(f.state->PortAuthorityPlayerId, f.P(0).PlayerId);
    EXPECT_EQ(f.P(0).VictoryPoints, 2);
    auto changes = f.harness.events->Of<contract::PortAuthorityChangedEvent>();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].PlayerId, f.P(0).PlayerId);
    EXPECT_EQ(changes[0].VictoryPoints, 2);
    EXPECT_EQ(changes[0].PreviousPlayerId, Guid{});
    EXPECT_EQ(changes[0].PreviousVictoryPoints, 0);
    // The points go through the victory-point report, so the end of the game is checked.
    EXPECT_EQ(f.harness.players->victoryPointReports, (std::vector<std::pair<Guid, int>>{{f.P(0).PlayerId, 2}}));

    // A holder's fourth port changes nothing; a challenger with as many ports neither.
    f.Build(0, f.east, D::Top);
    // The corners of the west tile that player 0 left free. With the east corner after them,
    // player 1 reaches four ports, level with player 0's three west and one east.
    for (const D corner : {D::TopRight, D::Bottom, D::TopLeft}) {
        f.Build(1, f.west, corner);
    }
    f.Build(1, f.east, D::Bottom);
    EXPECT_EQ(f.state->PortAuthorityPlayerId, f.P(0).PlayerId);
    EXPECT_EQ(f.harness.events->Of<contract::PortAuthorityChangedEvent>().size(), 1u);

    // Five against four: the Port Authority moves.
    f.Build(1, f.east, D::BottomLeft);
    EXPECT_EQ(f.state->PortAuthorityPlayerId, f.P(1).PlayerId);
    EXPECT_EQ(f.P(0).VictoryPoints, 0);
    EXPECT_EQ(f.P(1).VictoryPoints, 2);
    changes = f.harness.events->Of<contract::PortAuthorityChangedEvent>();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].PlayerId, f.P(1).PlayerId);
    EXPECT_EQ(changes[1].PreviousPlayerId, f.P(0).PlayerId);
    // The loser's total after the two points are taken away, not the 2 held before.
    EXPECT_EQ(changes[1].PreviousVictoryPoints, 0);
    const auto& reports = f.harness.players->victoryPointReports;
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1], (std::pair<Guid, int>{f.P(0).PlayerId, 0})) << "the loser is reported first";
    EXPECT_EQ(reports[2], (std::pair<Guid, int>{f.P(1).PlayerId, 2}));
}

// The draw is an index into the configured ports: 1 gives ore and 0 gives wood, used up in hex
// order. The hexes changed are the two land tiles, so the random id alone decides what is
// replaced.
TEST(Ports, RandomPortsBecomeConfiguredOnes)
{
    PortFixture f;
    // Works on a copy, so the map of the fixture's state keeps its ports.
    M::Map::MapModel map = *f.state->GameMap->MapModel;
    map.Hexes[0].PortConfigId = PortLogic::RandomPortGuid;
    map.Hexes[1].PortConfigId = PortLogic::RandomPortGuid;
    f.harness.random->queue = {1, 0};
    f.logic->PrepareMap(map);
    EXPECT_EQ(map.Hexes[0].PortConfigId, OrePort);
    EXPECT_EQ(map.Hexes[1].PortConfigId, WoodPort);
}

} // namespace
} // namespace BrimholtGameplay::Testing
