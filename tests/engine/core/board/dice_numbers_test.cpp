/*
 * Checks how a board gets its terrain and dice numbers: TileSetup turns random tiles into concrete
 * terrain, then MapModelExtension numbers the land so that neighbours differ, and corner weights
 * are summed from those numbers. Chance enters through IRandomSource, so ScriptedRandom can supply
 * chosen answers and show the range of each draw, while a seeded DefaultRandomSource serves a
 * whole grid. Terrain has to be set before numbers are assigned, because water and unresolved
 * random tiles are passed over.
 */
#include "engine/core/board/grid_factory.hpp"
#include "engine/core/board/hex_model_extension.hpp"
#include "engine/core/board/map_model_extension.hpp"
#include "engine/core/board/node_factory.hpp"
#include "engine/core/board/random_source.hpp"
#include "engine/core/board/tile_setup.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

namespace BrimholtGameplay::Board {
namespace {

using Models::Map::HexModel;
using Models::Map::MapModel;
using E = HexModelExtension;
using M = MapModelExtension;

// Answers the queued values in turn, and records what it was asked.
class ScriptedRandom final : public IRandomSource
{
  public:
    explicit ScriptedRandom(std::deque<int> answers = {}) : answers_(std::move(answers)) {}
    // Forwards to the two-argument form, so a one-argument draw is recorded as {0, max} as well.
    int Next(int max) override { return Next(0, max); }
    int Next(int min, int max) override
    {
        asked.push_back({min, max});
        // Once the script is used up the answer is the lowest value allowed, so a test that only
        // looks at asked needs no script. Scripted answers are returned as they are, without a
        // check against the range.
        int value = min;
        if (!answers_.empty()) {
            value = answers_.front();
            answers_.pop_front();
        }
        return value;
    }
    std::vector<std::pair<int, int>> asked;

  private:
    std::deque<int> answers_;
};

// ProcessTiles accepts this local type: the drawn terrain is matched by Name, and the Id ends up
// in the tile's TileConfigId.
struct TileConfig
{
    Guid Id;
    std::string Name;
};

// The ids are new in each run, so tests compare with an entry by index: 0 Forest, 1 Field, 2
// Hills, 3 Mountain, 4 Sheep. The static keeps them the same between calls; a list built afresh
// each time would match nothing.
const std::vector<TileConfig>& Configs()
{
    static const std::vector<TileConfig> configs = {{NewGuid(), "Forest"},
                                                    {NewGuid(), "Field"},
                                                    {NewGuid(), "Hills"},
                                                    {NewGuid(), "Mountain"},
                                                    {NewGuid(), "Sheep"}};
    return configs;
}

TEST(TileSetup, DrawsTerrainByWeight)
{
    // The draws sit on both sides of a border: 19 is still Forest and 20 is Field, 59 is still
    // Hills and 60 is Mountain.
    const std::pair<int, const char*> cases[] = {{0, "Forest"}, {19, "Forest"},   {20, "Field"},
                                                 {59, "Hills"}, {60, "Mountain"}, {99, "Sheep"}};
    for (const auto& [draw, name] : cases) {
        ScriptedRandom random({draw});
        TileSetup setup({}, random);
        EXPECT_EQ(setup.WeightedRandomSelector(), name) << draw;
        ASSERT_EQ(random.asked.size(), 1u);
        // The upper bound is exclusive, so the draws run from 0 to 99.
        EXPECT_EQ(random.asked[0], (std::pair{0, 100}));
    }
}

TEST(TileSetup, ResolvesRandomTilesOnly)
{
    MapModel map;
    HexModel& flagged = map.Hexes.emplace_back(0, 0);
    E::SetRandomTile(flagged);
    // Number and fog are set on the tile beforehand to show that resolving its terrain leaves both
    // alone.
    flagged.AssignedDiceNumber = 8;
    flagged.FogOfWar = true;
    // Adding a tile may move the earlier ones, so each reference is used only until the next
    // emplace_back and the results are read by index.
    HexModel& byId = map.Hexes.emplace_back(1, 0);
    byId.TileConfigId = TileSetup::RandomTileGuid; // drawn although RandomTile is false
    HexModel& noId = map.Hexes.emplace_back(2, 0);
    E::SetRandomTile(noId);
    // A random tile without an id is passed over and uses up no draw.
    noId.Id = Guid{};
    HexModel& fixed = map.Hexes.emplace_back(3, 0);
    E::SetTile(fixed, Configs()[4].Id);

    // Two answers serve four tiles: 40 gives the first one Hills and 99 gives the second one
    // Sheep.
    ScriptedRandom random({40, 99});
    TileSetup setup({}, random);
    setup.ProcessTiles(map, Configs());
    EXPECT_EQ(map.Hexes[0].TileConfigId, Configs()[2].Id);
    EXPECT_FALSE(map.Hexes[0].RandomTile);
    EXPECT_EQ(map.Hexes[0].AssignedDiceNumber, 8);
    EXPECT_TRUE(map.Hexes[0].FogOfWar);
    EXPECT_EQ(map.Hexes[1].TileConfigId, Configs()[4].Id);
    EXPECT_TRUE(map.Hexes[2].RandomTile); // left random
    EXPECT_EQ(map.Hexes[3].TileConfigId, Configs()[4].Id);
    EXPECT_EQ(random.asked.size(), 2u);
}

TEST(TileSetup, MissingTerrainIsLoggedAndFailsThePreparation)
{
    MapModel map;
    E::SetRandomTile(map.Hexes.emplace_back(0, 0));
    // The first four entries leave out Sheep, which is what the draw of 85 selects.
    const std::vector<TileConfig> noSheep(Configs().begin(), Configs().begin() + 4);
    std::vector<std::string> lines;
    ScriptedRandom random({85});
    // The callback receives the template with {0} still in it and the tile id as a separate
    // argument. Logging does not swallow the error: the exception still reaches the caller.
    TileSetup setup(
        [&](const std::exception&, std::string_view message, const std::vector<std::optional<std::string>>& args) {
            lines.push_back(std::string(message) + " | " + args.at(0).value_or(""));
        },
        random);
    EXPECT_THROW(setup.ProcessTiles(map, noSheep), std::invalid_argument);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Error while setting tile for hex {0} | " + ToString(map.Hexes[0].Id));
}

// Tile 0 of a 3 x 3 grid's middle, (1, 1), has six neighbours.
struct Neighbourhood
{
    MapModel map;
    // Looks the tile up on each call instead of keeping a pointer, so the struct can be moved or
    // copied together with its map.
    HexModel& centre() { return *M::HexByCoordinates(map, {1, 1}); }
};

// Makes all tiles land and gives the centre's neighbours the numbers in the order in which
// GetNeighbors returns them. at() throws if there are more neighbours than numbers.
Neighbourhood Surrounded(std::vector<std::int32_t> neighbourNumbers)
{
    GridGenerationSettings settings{3, 3};
    Neighbourhood n{GridFactory{}.Generate(settings)};
    for (auto& hex : n.map.Hexes) {
        E::SetTile(hex, Configs()[0].Id);
    }
    std::size_t i = 0;
    for (HexModel* neighbor : M::GetNeighbors(n.map, n.centre())) {
        neighbor->AssignedDiceNumber = neighbourNumbers.at(i++);
    }
    return n;
}

TEST(MapModelExtension, AppropriateValueAvoidsTheNeighbours)
{
    // The candidates are 2 to 12 without 7, ten in all. These neighbours remove six and leave 9,
    // 10, 11 and 12, one for each pick from 0 to 3.
    Neighbourhood n = Surrounded({2, 3, 4, 5, 6, 8});
    std::set<std::int32_t> results;
    for (int pick = 0; pick < 4; ++pick) {
        ScriptedRandom random({pick});
        results.insert(M::FindAppropriateValue(n.centre(), n.map, random));
        EXPECT_EQ(random.asked.back(), (std::pair{0, 4})); // four candidates left, uniform among them
    }
    EXPECT_EQ(results, (std::set<std::int32_t>{9, 10, 11, 12}));

    // Numbers that are no candidates (0, 7) remove nothing; a repeat removes one occurrence.
    Neighbourhood m = Surrounded({0, 7, 9, 9, 9, 9});
    ScriptedRandom random;
    M::FindAppropriateValue(m.centre(), m.map, random);
    // Ten candidates less a single 9 leave nine, although four neighbours carry that number.
    EXPECT_EQ(random.asked.back(), (std::pair{0, 9}));
}

TEST(MapModelExtension, AssignValuesNumbersOnlyWhatNeedsIt)
{
    MapModel map;
    auto add = [&](std::int32_t number, auto&& setup) -> std::size_t {
        // These tiles have no links to one another, so each one chooses from all ten candidates.
        HexModel& hex = map.Hexes.emplace_back(static_cast<float>(map.Hexes.size() * 2), 0);
        // The edit comes before the number because SetWater resets the number to 0, which would
        // lose the 4 of the water tile.
        setup(hex);
        hex.AssignedDiceNumber = number;
        return map.Hexes.size() - 1;
    };
    const auto land = [](HexModel& h) { E::SetTile(h, Configs()[0].Id); };
    const auto swamp = [](HexModel& h) { E::SetTile(h, M::SwampTile); };
    const auto water = [](HexModel& h) { E::SetWater(h); };
    const auto random = [](HexModel& h) { E::SetRandomTile(h); };
    const std::size_t seven = add(7, land), zero = add(0, land), one = add(1, land), five = add(5, land);
    const std::size_t swampFive = add(5, swamp), waterFour = add(4, water), randomEight = add(8, random);

    // The answers are indexes into 2, 3, 4, 5, 6, 8, 9, 10, 11, 12: index 3 is 5, index 0 is 2 and
    // index 9 is 12. They go to the tiles holding 7, 0 and 1, in map order.
    ScriptedRandom draws({3, 0, 9});
    M::AssignValues(map, draws);
    EXPECT_EQ(map.Hexes[seven].AssignedDiceNumber, 5);
    EXPECT_EQ(map.Hexes[zero].AssignedDiceNumber, 2);
    EXPECT_EQ(map.Hexes[one].AssignedDiceNumber, 12);
    EXPECT_EQ(map.Hexes[five].AssignedDiceNumber, 5);
    // Swamp is neither numbered nor left alone: its 5 is reset to 0.
    EXPECT_EQ(map.Hexes[swampFive].AssignedDiceNumber, 0);
    EXPECT_EQ(map.Hexes[waterFour].AssignedDiceNumber, 4);
    EXPECT_EQ(map.Hexes[randomEight].AssignedDiceNumber, 8);
    EXPECT_EQ(draws.asked.size(), 3u);
}

TEST(MapModelExtension, NoTwoNeighboursShareANumberAfterwards)
{
    GridGenerationSettings settings{11, 9};
    MapModel map = GridFactory{}.Generate(settings);
    for (auto& hex : map.Hexes) {
        E::SetTile(hex, Configs()[1].Id);
    }
    DefaultRandomSource random(12345);
    // A tile has at most six neighbours, and they can rule out at most six of the ten candidates,
    // so at least four remain whatever the order of the tiles.
    M::AssignValues(map, random);
    for (auto& hex : map.Hexes) {
        EXPECT_NE(M::Weights[static_cast<std::size_t>(hex.AssignedDiceNumber)], 0);
        for (const HexModel* neighbor : M::GetNeighbors(map, hex)) {
            EXPECT_NE(neighbor->AssignedDiceNumber, hex.AssignedDiceNumber);
        }
    }
}

TEST(MapModelExtension, CornerWeights)
{
    GridGenerationSettings settings{3, 2};
    MapModel map = GridFactory{}.Generate(settings);
    // Row 0: (0,0) (1,0); row 1: (0,1) (1,1) (2,1).
    auto& a = *M::HexByCoordinates(map, {0, 0});
    auto& b = *M::HexByCoordinates(map, {1, 0});
    auto& c = *M::HexByCoordinates(map, {1, 1});
    E::SetTile(a, Configs()[0].Id);
    a.AssignedDiceNumber = 6;
    E::SetTile(b, Configs()[0].Id);
    b.AssignedDiceNumber = 8;
    c.AssignedDiceNumber = 0; // water
    // Nodes refer to their tiles by id, so numbers changed after this call still count in the
    // weights.
    const auto nodes = NodeFactory{}.CreateNodes(map);
    // The corner where (0,0), (1,0) and (1,1) meet: (0,0)'s BottomRight.
    const auto shared = std::find_if(nodes.begin(), nodes.end(), [&](const auto& node) {
        // A corner has an entry only for the tiles that touch it, so contains() must come first:
        // at() throws on a missing key.
        const auto& pairs = node.NodeCoordinate->AttachedHexes;
        return pairs.contains(NodeDirectionType::BottomRight) && pairs.at(NodeDirectionType::BottomRight) == a.Id;
    });
    ASSERT_NE(shared, nodes.end());
    // 6 and 8 weigh 5 each and the 0 of the water tile weighs nothing: 5 + 5 + 0 = 10.
    EXPECT_EQ(M::GetNodeWeight(map, *shared), 10);

    b.AssignedDiceNumber = 12;
    // (1,0)'s Top has only that tile.
    const auto rim = std::find_if(nodes.begin(), nodes.end(), [&](const auto& node) {
        const auto& pairs = node.NodeCoordinate->AttachedHexes;
        return pairs.contains(NodeDirectionType::Top) && pairs.at(NodeDirectionType::Top) == b.Id;
    });
    ASSERT_NE(rim, nodes.end());
    EXPECT_EQ(M::GetNodeWeight(map, *rim), 1);

    // Mended: a number outside 0..12 is refused instead of indexing past the table.
    b.AssignedDiceNumber = 13;
    EXPECT_THROW(M::GetNodeWeight(map, *rim), InvalidMapError);
    ScriptedRandom random;
    // Here 13 is an error and not, like 7, a number to be drawn again.
    EXPECT_THROW(M::AssignValues(map, random), InvalidMapError);
}

TEST(DefaultRandomSource, SeededSourcesRepeatAndStayInRange)
{
    DefaultRandomSource a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        // Both sources must be asked equally often to stay in step. The range ends before its
        // upper bound, so this yields 2 to 11.
        const int value = a.Next(2, 12);
        EXPECT_EQ(value, b.Next(2, 12));
        EXPECT_GE(value, 2);
        EXPECT_LT(value, 12);
    }
    // A range of no values has nothing to return, so it is refused.
    EXPECT_THROW(a.Next(0), std::out_of_range);
    DefaultRandomSource unseeded;
    const int value = M::RandomValue(unseeded);
    EXPECT_GE(value, 2);
    // Unlike Next(2, 12), RandomValue may return 12 itself.
    EXPECT_LE(value, 12);
}

} // namespace
} // namespace BrimholtGameplay::Board
