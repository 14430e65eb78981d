// The heat map over hand-made corners: colours on the scale, corners of no weight, edges between two water tiles,
// corners next to tiles closed for the first placements, a second Setup and the points' taps.
#include "gui/board/game_screen/heatmap_view.hpp"
#include "gui/board/game_screen/ui_game_screen_view.hpp"
#include "tests/gui/board/game_screen/game_screen_rig.hpp"

#include <gtest/gtest.h>

namespace gui::board::test {
namespace {

using platform::ui::Color;

// The Corners constructor makes W1 and W2 water, L1 and L2 open land, and Closed a tile disabled
// for the first placements. The numbers start at 110, clear of the small ones given to corners.
const contract::Guid W1 = Id(110), W2 = Id(111), L1 = Id(112), L2 = Id(113), Closed = Id(114);

// Owns the nodes of the corners, while views points into them. Each node has its own heap
// allocation, so those pointers hold when the vector grows. The corner nodes are not children of
// root, so whatever root has as children was put there by the heat map.
struct Corners
{
    platform::ui::Node root;
    M::MapModel map;
    std::vector<std::unique_ptr<platform::ui::Node>> nodes;
    std::vector<NodeView*> views;

    Corners()
    {
        // Just the first entry names std::tuple; the others take their type from it. The order is
        // id, water, closed.
        for (const auto& [id, water, closed] : {std::tuple{W1, true, false},
                                                {W2, true, false},
                                                {L1, false, false},
                                                {L2, false, false},
                                                {Closed, false, true}}) {
            M::HexModel hex;
            hex.Id = id;
            hex.IsWater = water;
            hex.IsDisabledOnInitial = closed;
            map.Hexes.push_back(hex);
        }
    }

    // A corner of the weight touching the tiles, with the corners it neighbours.
    std::shared_ptr<M::NodeModel> Add(int id, int weight, std::initializer_list<contract::Guid> tiles,
                                      std::initializer_list<int> neighbours, platform::ui::Vec2 at)
    {
        auto node = std::make_shared<M::NodeModel>();
        node->Id = Id(id);
        node->Weight = weight;
        node->NodeCoordinate = CornerOf(tiles);
        // Neighbours are given by number and may be added later, as corner 1 names 2 before 2
        // exists. A link goes one way, so each end has to list the other.
        for (int n : neighbours) {
            node->NodeCoordinate->AttachedNodes.push_back(Id(n));
        }
        nodes.push_back(std::make_unique<platform::ui::Node>("corner"));
        nodes.back()->SetAnchoredPosition(at);
        auto& view = nodes.back()->AddComponent<NodeView>();
        view.Setup(node, {});
        views.push_back(&view);
        return node;
    }
};

TEST(HeatmapViewTest, WithTwoColoursTheHeaviestCornerTakesTheSecondAndHalfItsWeightLiesHalfway)
{
    Corners c;
    const auto heavy = c.Add(1, 10, {L1}, {2}, {0, 0});
    const auto half = c.Add(2, 5, {L1, L2}, {1}, {100, 0});
    HeatmapView& heat = c.root.AddComponent<HeatmapView>(std::vector<Color>{Color{0, 0, 1, 1}, Color{1, 0, 0, 1}});
    heat.Setup(c.views, c.map, {heavy->NodeCoordinate, half->NodeCoordinate}, {});
    EXPECT_EQ(heat.GetNodeColor(*heavy), (Color{1, 0, 0, 1}));
    // The heaviest corner weighs 10, so 5 lies at 0.5 on the scale. Halfway from blue to red gives
    // 0.5 in both channels.
    const Color mid = heat.GetNodeColor(*half);
    EXPECT_NEAR(mid.r, 0.5f, 0.01f);
    EXPECT_NEAR(mid.b, 0.5f, 0.01f);
    EXPECT_EQ(heat.Points().size(), 2u);
    EXPECT_EQ(heat.SegmentCount(), 2u) << "each weighted edge from both ends";
}

TEST(HeatmapViewTest, CornersOfNoWeightAndCornersNextToClosedTilesGetNoPoint)
{
    Corners c;
    const auto worthless = c.Add(1, 0, {L1}, {2}, {0, 0});
    // Touches L1 but also Closed, which costs it its point despite its weight of 4. Corner 1 has
    // no weight, so corner 3 alone of the three offered gets a point. The segments are those of
    // edge 2-3, counted from each end, as edge 1-2 has an end of no weight.
    const auto closed = c.Add(2, 4, {L1, Closed}, {1, 3}, {100, 0});
    const auto open = c.Add(3, 4, {L2}, {2}, {200, 0});
    HeatmapView& heat = c.root.AddComponent<HeatmapView>(GameScreenLook::DefaultHeatColors());
    std::vector<NodeModelPtr> tapped;
    heat.Setup(c.views, c.map, {worthless->NodeCoordinate, closed->NodeCoordinate, open->NodeCoordinate},
               [&](const NodeModelPtr& n) { tapped.push_back(n); });
    ASSERT_EQ(heat.Points().size(), 1u);
    EXPECT_EQ(heat.Points()[0]->NodeModel(), open);
    EXPECT_EQ(heat.SegmentCount(), 2u) << "the closed tile's corner still joins its weighted neighbour";
    heat.Points()[0]->OnClick();
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], open);

    // Both corners are offered, but the heaviest weight is 0. Neither points nor segments may be
    // made, which the child count of root shows for both at once.
    Corners none;
    const auto a = none.Add(1, 0, {L1}, {2}, {0, 0});
    const auto b = none.Add(2, 0, {L2}, {1}, {100, 0});
    HeatmapView& empty = none.root.AddComponent<HeatmapView>(GameScreenLook::DefaultHeatColors());
    empty.Setup(none.views, none.map, {a->NodeCoordinate, b->NodeCoordinate}, {});
    EXPECT_EQ(none.root.ChildCount(), 0u) << "no weight anywhere: the heat map stays empty";
}

TEST(HeatmapViewTest, NoSegmentRunsBetweenTwoWaterTilesButThreeWaterTilesStillDraw)
{
    Corners c;
    c.Add(1, 3, {W1, W2, L1}, {2, 3}, {0, 0});
    c.Add(2, 3, {W1, W2}, {1}, {100, 0}); // shares both water tiles with corner 1
    c.Add(3, 3, {W1, L1}, {1}, {0, 100});
    HeatmapView& heat = c.root.AddComponent<HeatmapView>(GameScreenLook::DefaultHeatColors());
    // No corner is offered. The segments come from the views and the map, the points from the
    // offered list, so there can be segments without points.
    heat.Setup(c.views, c.map, {}, {});
    EXPECT_EQ(heat.SegmentCount(), 2u) << "1-3 from both ends; 1-2 between water skipped from 1, drawn from 2";
    EXPECT_TRUE(heat.Points().empty()) << "nothing offered";
}

TEST(HeatmapViewTest, ASecondSetupLeavesNothingOfTheFirstAndAPointWithoutHandlerDoesNothing)
{
    Corners c;
    const auto a = c.Add(1, 3, {L1}, {2}, {0, 0});
    const auto b = c.Add(2, 6, {L2}, {1}, {100, 0});
    HeatmapView& heat = c.root.AddComponent<HeatmapView>(GameScreenLook::DefaultHeatColors());
    heat.Setup(c.views, c.map, {a->NodeCoordinate, b->NodeCoordinate}, {});
    // The same input must give the same number of children again. Anything left of the first Setup
    // would make the second count higher.
    const auto first = c.root.ChildCount();
    heat.Setup(c.views, c.map, {a->NodeCoordinate, b->NodeCoordinate}, {});
    EXPECT_EQ(c.root.ChildCount(), first);
    // The handler was passed as {}, so the click has to find it empty and leave it uncalled.
    heat.Points()[0]->OnClick(); // no handler: nothing happens
    // The views and weights are as before; offering no corners is enough to empty the points.
    heat.Setup(c.views, c.map, {}, {});
    EXPECT_TRUE(heat.Points().empty());
}

TEST(HeatmapViewTest, AScaleOfOneColourIsFlat)
{
    Corners c;
    const auto a = c.Add(1, 3, {L1}, {2}, {0, 0});
    const auto b = c.Add(2, 6, {L2}, {1}, {100, 0});
    HeatmapView& heat = c.root.AddComponent<HeatmapView>(std::vector<Color>{Color{0, 1, 0, 1}});
    heat.Setup(c.views, c.map, {a->NodeCoordinate}, {});
    // Weights 3 and 6 lie at different places on the scale, but with one colour there is nothing
    // to blend towards. Corner b was not offered and still has a colour, as the colour depends on
    // weight and not on the offer.
    EXPECT_EQ(heat.GetNodeColor(*a), heat.GetNodeColor(*b));
}

} // namespace
} // namespace gui::board::test
