/*
 * Checks the edits on single tiles, port placement and lookups on a map, and the validation that
 * turns inconsistent maps away. HexModelExtension changes only the tile it is given; SetPort also
 * needs the map, since a port faces a land tile found through the neighbour ids. Edit tests start
 * from a tile with its members filled in, port tests from a linked row of three cut out of a
 * generated grid, and validation tests from a sound 11 x 9 grid with one thing broken.
 */
#include "engine/core/board/board_errors.hpp"
#include "engine/core/board/grid_factory.hpp"
#include "engine/core/board/hex_model_extension.hpp"
#include "engine/core/board/map_model_extension.hpp"
#include "engine/core/board/map_validation.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace BrimholtGameplay::Board {
namespace {

using Models::Map::HexModel;
using Models::Map::MapModel;
using E = HexModelExtension;

// A tile with every member set, so each edit shows what it keeps.
HexModel Busy()
{
    // The members are assigned directly because the edits would undo one another: SetTile, for
    // one, clears the port and the random flag. The mixture need not be a state that the edits
    // themselves can produce.
    HexModel hex(3, 2);
    hex.IsWater = false;
    hex.TileConfigId = NewGuid();
    hex.AssignedDiceNumber = 6;
    hex.RandomTile = true;
    hex.FogOfWar = true;
    hex.RevealFogOfWar = true;
    hex.ShowPortPreview = true;
    hex.PortConfigId = NewGuid();
    hex.AssignedNeighbor = NewGuid();
    hex.HasRaid = true;
    hex.IsImmune = true;
    hex.IsDisabledOnInitial = true;
    return hex;
}

TEST(HexModel, NewTileAtAPositionIsWater)
{
    HexModel hex(3, 2);
    EXPECT_FALSE(IsEmpty(hex.Id));
    EXPECT_EQ(hex.Position, (Vector2{3, 2}));
    EXPECT_TRUE(hex.IsWater);
    EXPECT_EQ(hex.AssignedDiceNumber, 0);
    // A new tile is water and therefore not land, which is why the tests below call SetTile or
    // SetRandomTile before expecting land.
    EXPECT_FALSE(E::IsLandTile(hex));
    EXPECT_FALSE(hex.HasPort());
    for (const auto& id : hex.Neighbors) {
        EXPECT_TRUE(IsEmpty(id));
    }
}

TEST(HexModelExtension, EditsKeepWhatTheyShould)
{
    // check receives the tile before and after the edit, so a row can state both what is cleared
    // and what is carried over.
    struct Case
    {
        const char* name;
        std::function<void(HexModel&)> edit;
        std::function<void(const HexModel& before, const HexModel& after)> check;
    };
    const Guid terrain = NewGuid();
    const Case cases[] = {
        {"SetWater", [](HexModel& h) { E::SetWater(h); },
         [](const HexModel& b, const HexModel& a) {
             EXPECT_TRUE(a.IsWater);
             EXPECT_EQ(a.AssignedDiceNumber, 0);
             EXPECT_FALSE(a.RandomTile || a.FogOfWar || a.IsDisabledOnInitial);
             EXPECT_TRUE(IsEmpty(a.TileConfigId) && IsEmpty(a.PortConfigId) && IsEmpty(a.AssignedNeighbor));
             // Raid, immunity, fog reveal and port preview survive a change to water; only the
             // members checked above are reset.
             EXPECT_EQ(a.HasRaid, b.HasRaid);
             EXPECT_EQ(a.IsImmune, b.IsImmune);
             EXPECT_EQ(a.RevealFogOfWar, b.RevealFogOfWar);
             EXPECT_EQ(a.ShowPortPreview, b.ShowPortPreview);
         }},
        {"SetTile", [&](HexModel& h) { E::SetTile(h, terrain); },
         [&](const HexModel& b, const HexModel& a) {
             // The port and its facing go together: a facing left behind would point from a tile
             // that has no port.
             EXPECT_FALSE(a.IsWater || a.RandomTile || a.HasPort());
             EXPECT_TRUE(IsEmpty(a.AssignedNeighbor));
             EXPECT_EQ(a.TileConfigId, terrain);
             // Number, fog and the disabled flag stay, so terrain can be swapped without numbering
             // the tile again.
             EXPECT_EQ(a.AssignedDiceNumber, b.AssignedDiceNumber);
             EXPECT_EQ(a.FogOfWar, b.FogOfWar);
             EXPECT_EQ(a.IsDisabledOnInitial, b.IsDisabledOnInitial);
         }},
        {"SetRandomTile", [](HexModel& h) { E::SetRandomTile(h); },
         [](const HexModel& b, const HexModel& a) {
             EXPECT_TRUE(a.RandomTile);
             EXPECT_TRUE(IsEmpty(a.TileConfigId) && !a.HasPort());
             EXPECT_EQ(a.AssignedDiceNumber, b.AssignedDiceNumber);
         }},
        {"ClearHexForPort", [](HexModel& h) { E::ClearHexForPort(h); },
         [](const HexModel& b, const HexModel& a) {
             EXPECT_FALSE(a.IsWater || a.RandomTile || a.FogOfWar || a.IsDisabledOnInitial);
             EXPECT_EQ(a.AssignedDiceNumber, 0);
             EXPECT_TRUE(IsEmpty(a.TileConfigId));
             // Only the land side of the tile is emptied; the port and the neighbour it faces are
             // kept.
             EXPECT_EQ(a.PortConfigId, b.PortConfigId);
             EXPECT_EQ(a.AssignedNeighbor, b.AssignedNeighbor);
         }},
        {"SwitchDisable", [](HexModel& h) { E::SwitchDisable(h); },
         [](const HexModel& b, const HexModel& a) { EXPECT_NE(a.IsDisabledOnInitial, b.IsDisabledOnInitial); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HexModel before = Busy();
        // The edit works on a copy, so before still holds the untouched values for comparison.
        HexModel after = before;
        c.edit(after);
        c.check(before, after);
        // Other tiles refer to this one by id in their Neighbors, so an edit that changed the id
        // would break those links.
        EXPECT_EQ(after.Id, before.Id);
    }
}

TEST(HexModelExtension, NumberAndFogOnlyOnLand)
{
    HexModel water(0, 0);
    // On a tile that is not land both edits do nothing and report nothing.
    E::SetNumber(water, 5);
    E::SetFogOfWar(water);
    EXPECT_EQ(water.AssignedDiceNumber, 0);
    EXPECT_FALSE(water.FogOfWar);

    HexModel port(1, 0);
    // A port tile is not water, yet it does not count as land either, so the number is ignored
    // here too.
    port.IsWater = false;
    port.PortConfigId = NewGuid();
    E::SetNumber(port, 5);
    EXPECT_EQ(port.AssignedDiceNumber, 0);

    HexModel random(2, 0);
    // A random tile counts as land although its terrain id is still nil.
    E::SetRandomTile(random);
    E::SetNumber(random, 42); // any value
    E::SetFogOfWar(random);
    EXPECT_EQ(random.AssignedDiceNumber, 42);
    EXPECT_TRUE(random.FogOfWar);
    // SetFogOfWar is a switch: the second call takes the fog away again.
    E::SetFogOfWar(random);
    EXPECT_FALSE(random.FogOfWar);
}

// A row of three: water W in the middle with land L and R on either side, linked by position.
struct Row
{
    MapModel map;
    // Tiles are reached by index on each call, so a Row can be returned by value; this holds as
    // long as no tile is added or removed.
    HexModel& left() { return map.Hexes[0]; }
    HexModel& middle() { return map.Hexes[1]; }
    HexModel& right() { return map.Hexes[2]; }
};

Row MakeRow()
{
    // In a 3 x 2 grid the even row 0 has two tiles and row 1 has three, so erasing the first two
    // tiles leaves exactly row 1.
    GridGenerationSettings settings{3, 2};
    Row row{GridFactory{}.Generate(settings)};
    // Keep row 1 (three tiles), drop row 0.
    row.map.Hexes.erase(row.map.Hexes.begin(), row.map.Hexes.begin() + 2);
    for (auto& hex : row.map.Hexes) {
        for (auto& id : hex.Neighbors) {
            // Links to the two erased tiles are set to nil, since those ids no longer match any
            // tile in the map.
            if (id != row.map.Hexes[0].Id && id != row.map.Hexes[1].Id && id != row.map.Hexes[2].Id) {
                id = Guid{};
            }
        }
    }
    return row;
}

TEST(MapModelExtension, PortFacingTurnsThroughTheLandNeighbours)
{
    Row row = MakeRow();
    E::SetTile(row.left(), NewGuid());
    E::SetTile(row.right(), NewGuid());
    const Guid port = NewGuid();
    // Right comes before Left in the neighbour order. The first call takes the first land
    // neighbour, the second moves on to the left one, and the third finds no further land and
    // wraps round to the right.
    const Guid expected[] = {row.right().Id, row.left().Id, row.right().Id};
    for (const Guid& facing : expected) {
        MapModelExtension::SetPort(row.map, row.middle(), port);
        EXPECT_EQ(row.middle().AssignedNeighbor, facing);
        EXPECT_EQ(row.middle().PortConfigId, port);
        EXPECT_FALSE(row.middle().IsWater);
    }
    // A facing that is no longer land starts again at the first.
    E::SetWater(row.right());
    row.middle().AssignedNeighbor = row.right().Id;
    // The old facing is water now, so the search restarts and finds the left tile, the only land
    // remaining.
    MapModelExtension::SetPort(row.map, row.middle(), port);
    EXPECT_EQ(row.middle().AssignedNeighbor, row.left().Id);
}

TEST(MapModelExtension, PortWithoutLandNeighbourChangesNothing)
{
    Row row = MakeRow();
    E::SetTile(row.middle(), NewGuid());
    row.middle().AssignedDiceNumber = 8;
    const HexModel before = row.middle();
    // Both neighbours are water, so there is nothing to face. The tile must keep its terrain and
    // its 8, which means that a facing has to be found before anything is cleared.
    MapModelExtension::SetPort(row.map, row.middle(), NewGuid());
    EXPECT_EQ(row.middle().TileConfigId, before.TileConfigId);
    EXPECT_EQ(row.middle().AssignedDiceNumber, 8);
    EXPECT_FALSE(row.middle().HasPort());

    // With a land neighbour, a land tile becomes a port tile.
    E::SetTile(row.left(), NewGuid());
    // Fog is switched on here so that the last check can show SetPort removing it; the 8 from
    // above serves the same purpose for the number.
    row.middle().FogOfWar = true;
    MapModelExtension::SetPort(row.map, row.middle(), NewGuid());
    EXPECT_TRUE(row.middle().HasPort());
    EXPECT_TRUE(IsEmpty(row.middle().TileConfigId));
    EXPECT_EQ(row.middle().AssignedDiceNumber, 0);
    EXPECT_FALSE(row.middle().FogOfWar);
}

TEST(MapModelExtension, Lookups)
{
    Row row = MakeRow();
    E::SetTile(row.left(), NewGuid());
    // Comparing addresses shows that the lookup returns the map's own tile and not a copy, so
    // edits through it reach the map.
    EXPECT_EQ(&MapModelExtension::GetHexById(row.map, row.right().Id), &row.right());
    EXPECT_EQ(MapModelExtension::HexByCoordinates(row.map, {1, 1}), &row.middle());
    // (1,0) was in the dropped row. A position without a tile gives null, while an unknown id
    // throws, as shown below.
    EXPECT_EQ(MapModelExtension::HexByCoordinates(row.map, {1, 0}), nullptr);
    EXPECT_TRUE(MapModelExtension::IsLandTile(row.map, row.left().Id));
    // The nil id stands for no neighbour and simply is not land; only an id that is set but
    // unknown is an error.
    EXPECT_FALSE(MapModelExtension::IsLandTile(row.map, Guid{}));
    const auto neighbors = MapModelExtension::GetNeighbors(row.map, row.middle());
    // The other four sides hold nil ids and are left out of the result.
    ASSERT_EQ(neighbors.size(), 2u);
    EXPECT_EQ(neighbors[0], &row.right()); // Right comes before Left
    EXPECT_EQ(neighbors[1], &row.left());

    // A fixed id lets the whole message be compared, and both calls must give the same one.
    const Guid missing = ParseGuid("99999999-0000-4000-8000-000000000001");
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { MapModelExtension::GetHexById(row.map, missing); },
                                            [&] { MapModelExtension::IsLandTile(row.map, missing); }}) {
        // The message matters as well as the type, so the exception is caught by hand; the failure
        // after the call covers the case where nothing is thrown.
        try {
            call();
            ADD_FAILURE() << "expected an error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Hex with id: 99999999-0000-4000-8000-000000000001 not found!");
        }
    }
}

TEST(ValidateMap, AcceptsGeneratedGrids)
{
    GridGenerationSettings settings{11, 9};
    MapModel map = GridFactory{}.Generate(settings);
    // ValidateMap checks the stored size as well as the tiles, so the size is filled in to match
    // the grid.
    map.SizeX = 11;
    map.SizeY = 9;
    map.Hexes[3].AssignedDiceNumber = 7; // numbered 0..12 is fine; 7 is renumbered later
    EXPECT_NO_THROW(ValidateMap(map));
}

TEST(ValidateMap, RefusesBrokenMapsWithAReason)
{
    struct Case
    {
        const char* name;
        std::function<void(MapModel&)> breakIt;
        const char* reason;
    };
    // Tile 20 is (10,1), the last of row 1: it exists but does not link back to tile 0, which
    // separates a one-sided link from an unknown neighbour. Numbers may be 0 to 12, so 13 and -1
    // lie just outside. A side may be at most 64, and 4097 is one tile more than 64 x 64.
    const Case cases[] = {
        {"one-way link", [](MapModel& m) { m.Hexes[0].Neighbors[1] = m.Hexes[20].Id; }, "disagree on their link"},
        {"unknown neighbour", [](MapModel& m) { m.Hexes[0].Neighbors[5] = NewGuid(); }, "missing neighbour"},
        {"duplicate id", [](MapModel& m) { m.Hexes[1].Id = m.Hexes[0].Id; }, "appears twice"},
        {"no id", [](MapModel& m) { m.Hexes[4].Id = Guid{}; }, "has no id"},
        {"number 13", [](MapModel& m) { m.Hexes[2].AssignedDiceNumber = 13; }, "has the number 13"},
        {"negative number", [](MapModel& m) { m.Hexes[2].AssignedDiceNumber = -1; }, "has the number -1"},
        {"too wide", [](MapModel& m) { m.SizeX = 65; }, "size 65 x 9"},
        {"negative size", [](MapModel& m) { m.SizeY = -1; }, "size 11 x -1"},
        {"too many tiles", [](MapModel& m) { m.Hexes.resize(64 * 64 + 1); }, "4097 tiles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridGenerationSettings settings{11, 9};
        // Each case gets a new grid, so the damage from one cannot cause the refusal expected in
        // the next.
        MapModel map = GridFactory{}.Generate(settings);
        map.SizeX = 11;
        map.SizeY = 9;
        c.breakIt(map);
        try {
            ValidateMap(map);
            ADD_FAILURE() << "accepted";
        } catch (const InvalidMapError& error) {
            const std::string text = error.what();
            // rfind with position 0 can only match at the start, so this checks the prefix; the
            // reason may stand anywhere after it.
            EXPECT_EQ(text.rfind("Invalid map: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
    }
}

} // namespace
} // namespace BrimholtGameplay::Board
