/*
 * Pins how corners, edges, nodes, islands and ids are compared and looked up. A corner is
 * identified by its pairs of direction and tile, and SameCorner asks whether the pairs of its left
 * argument are found in the right one, so the order of arguments matters. SameEdge builds on this
 * for the two ends of an edge and ignores their order. Hash sets keyed by identity work on objects
 * instead of values, and the last tests cover id text and the small list of adjacent nodes.
 */
#include "engine/core/models/models.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace BrimholtGameplay::Models {
namespace {

using D = NodeDirectionType;

std::shared_ptr<NodeCoordinateModel> Corner(Coordinates::AttachedHexMap pairs)
{
    auto corner = std::make_shared<NodeCoordinateModel>();
    corner->AttachedHexes = pairs;
    return corner;
}

// googletest builds a new fixture for each test, so changes do not leak between tests. The ids are
// declared before the corners because members are initialised in that order and the corners use
// them.
class CornerIdentity : public ::testing::Test
{
  protected:
    Guid t1 = NewGuid(), t2 = NewGuid(), t3 = NewGuid(), t4 = NewGuid();
    std::shared_ptr<NodeCoordinateModel> a = Corner({{D::Top, t1}, {D::BottomLeft, t2}, {D::BottomRight, t3}});
    // The same pairs in another dictionary, entered in another order.
    std::shared_ptr<NodeCoordinateModel> b = Corner({{D::BottomRight, t3}, {D::Top, t1}, {D::BottomLeft, t2}});
    std::shared_ptr<NodeCoordinateModel> c = Corner({{D::Top, t1}});
    // Shares t2 and t3 with corner a, but under other directions, so no pair of the two is the
    // same.
    std::shared_ptr<NodeCoordinateModel> d = Corner({{D::Bottom, t4}, {D::TopLeft, t2}, {D::TopRight, t3}});
};

TEST_F(CornerIdentity, EqualityIsASubsetTestFromTheLeft)
{
    EXPECT_TRUE(SameCorner(a, b));
    EXPECT_TRUE(SameCorner(b, a));
    EXPECT_TRUE(SameCorner(c, a)); // a rim corner with one pair equals the inner corner sharing it
    // Corner a also has pairs for t2 and t3, which c lacks, so the test fails in this direction.
    EXPECT_FALSE(SameCorner(a, c));
    EXPECT_FALSE(SameCorner(a, d));
    EXPECT_TRUE(*a == *b);
}

TEST_F(CornerIdentity, CornerNamingNoTileEqualsNothing)
{
    // Mended: a corner that names no tile must not match every board corner.
    auto none = Corner({});
    // Pairs with an empty id name no tile. Without a rule for them, such a corner would match on a
    // rim corner's empty slots, and one without pairs would be a subset of everything.
    auto onlyEmpty = Corner({{D::Top, Guid{}}, {D::BottomLeft, Guid{}}});
    auto rim = Corner({{D::Top, Guid{}}, {D::BottomLeft, Guid{}}, {D::BottomRight, t3}});
    for (const auto& requested : {none, onlyEmpty}) {
        EXPECT_FALSE(SameCorner(requested, a));
        EXPECT_FALSE(SameCorner(requested, rim));
        EXPECT_TRUE(SameCorner(requested, requested)); // the same object still is itself
    }
    // Empty slots on the right do no harm: the one real pair asked for is found.
    EXPECT_TRUE(SameCorner(Corner({{D::BottomRight, t3}}), rim));
}

TEST_F(CornerIdentity, NullRules)
{
    std::shared_ptr<NodeCoordinateModel> null1, null2;
    // Two null corners count as equal, while a null and a real corner do not, whichever side the
    // null is on.
    EXPECT_TRUE(SameCorner(null1, null2));
    EXPECT_FALSE(SameCorner(null1, a));
    EXPECT_FALSE(SameCorner(a, null1));
    EXPECT_FALSE(a->Equals(nullptr));
}

TEST_F(CornerIdentity, EdgesIgnoreOrderAndId)
{
    // The ids 7, 0 and 3 all differ, so the equalities below can only come from the corners.
    RoadCoordinateModel ad{7, a, d};
    RoadCoordinateModel da{0, d, a};
    RoadCoordinateModel bd{3, b, d};
    RoadCoordinateModel ac{0, a, c};
    EXPECT_TRUE(SameEdge(&ad, &da));
    EXPECT_TRUE(SameEdge(&ad, &bd));
    EXPECT_FALSE(SameEdge(&ad, &ac));
    EXPECT_FALSE(SameEdge(&ad, nullptr));
    EXPECT_TRUE(SameEdge(static_cast<RoadCoordinateModel*>(nullptr), nullptr));
}

TEST_F(CornerIdentity, DistinctEdgesKeepsTheFirstOfEachValue)
{
    auto ad = std::make_shared<RoadCoordinateModel>(RoadCoordinateModel{1, a, d});
    auto db = std::make_shared<RoadCoordinateModel>(RoadCoordinateModel{2, d, b});
    auto ac = std::make_shared<RoadCoordinateModel>(RoadCoordinateModel{3, a, c});
    // The second edge equals the first, since b equals a and the order of ends does not count. The
    // last is the first object again. That leaves ad and ac, in the order they were given.
    auto kept = Coordinates::DistinctEdges({ad, db, ac, ad});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], ad);
    EXPECT_EQ(kept[1], ac);
}

TEST_F(CornerIdentity, IdentityHashSetsTellObjectsApart)
{
    // Sets keyed by identity are for the board's own objects: equal values stay two entries.
    std::unordered_set<std::shared_ptr<NodeCoordinateModel>, Coordinates::CornerIdentityHash> set{a, b, a};
    // The set compares pointers, so a and b are two entries although SameCorner holds for them,
    // and the second a adds nothing.
    EXPECT_EQ(set.size(), 2u);
    RoadCoordinateModel ad{0, a, d}, da{0, d, a};
    // The hash must not depend on which end comes first, in line with the equality of edges.
    EXPECT_EQ(ad.IdentityHash(), da.IdentityHash());
}

TEST(GameMapModel, LooksCornersUpById)
{
    GameMapModel board;
    const Guid id = NewGuid();
    board.Nodes.push_back(NodeModel{NewGuid(), nullptr, 0});
    board.Nodes.push_back(NodeModel{id, nullptr, 4});
    // The weight of 4 belongs to the second node, so the lookup went by id and did not just take
    // the first entry.
    EXPECT_EQ(board.GetNodeById(id).Weight, 4);

    const Guid missing = ParseGuid("0a1b2c3d-0000-4000-8000-00000000abcd");
    try {
        board.GetNodeById(missing);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Node with id: 0a1b2c3d-0000-4000-8000-00000000abcd not found!");
    }
}

TEST(HexIsland, FreshIdAndSetOfVisitors)
{
    HexIsland island({NewGuid(), NewGuid()});
    EXPECT_FALSE(IsEmpty(island.IslandId()));
    // Even an island without tiles gets an id of its own.
    EXPECT_NE(island.IslandId(), HexIsland({}).IslandId());
    const Guid player = NewGuid();
    island.AddVisitor(player);
    island.AddVisitor(player);
    EXPECT_EQ(island.Visitors().size(), 1u);
}

TEST(GuidText, RoundTripsTheHyphenatedForm)
{
    const Guid id = ParseGuid("08401AD3-f93a-40f2-ae1d-acfd40a075de");
    // Capital letters are accepted on reading, and the text that is written is in small letters.
    EXPECT_EQ(ToString(id), "08401ad3-f93a-40f2-ae1d-acfd40a075de");
    EXPECT_EQ(ToString(Guid{}), "00000000-0000-0000-0000-000000000000");
    // In order: empty, no hyphens, a letter that is not hexadecimal, an underscore where a hyphen
    // belongs, and a hyphen where a digit belongs.
    for (const char* bad : {"", "08401ad3f93a40f2ae1dacfd40a075de", "08401ad3-f93a-40f2-ae1d-acfd40a075dx",
                            "08401ad3-f93a-40f2-ae1d_acfd40a075de", "08401ad3-f93a-40f2-ae1d-acfd40a075d-"}) {
        EXPECT_THROW(ParseGuid(bad), std::invalid_argument) << bad;
    }
}

} // namespace
} // namespace BrimholtGameplay::Models

namespace BrimholtGameplay::Models {
namespace {

TEST(AdjacentNodeList, KeepsOrderAcrossTheInlineLimitAndCopies)
{
    std::vector<Guid> ids;
    Coordinates::AdjacentNodeList list;
    for (int i = 0; i < 5; ++i) {
        ids.push_back(NewGuid());
        list.push_back(ids.back());
        // Checked after each insertion, so a loss of order when the list outgrows its inline
        // storage is reported at the step where it happens.
        ASSERT_TRUE(std::equal(list.begin(), list.end(), ids.begin(), ids.begin() + i + 1)) << i;
    }
    const Coordinates::AdjacentNodeList copy = list;
    EXPECT_EQ(copy, list);
    Coordinates::AdjacentNodeList moved = std::move(list);
    EXPECT_EQ(moved, copy);
    EXPECT_TRUE(list.empty()); // NOLINT(bugprone-use-after-move): a moved-from list is empty
    // A list that took over another's content has to remain usable after being cleared.
    moved.clear();
    moved.push_back(ids[0]);
    EXPECT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], ids[0]);
}

} // namespace
} // namespace BrimholtGameplay::Models
