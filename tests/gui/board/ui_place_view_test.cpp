/*
 * Checks when a press on a board spot counts as a tap, and what the spot then reports. TapFixture
 * replaces the clock and the screen density, so time passes only when a test says so. Press plays
 * one press and release, and the tests compare the number of callbacks or the reported edge.
 */
#include "gui/board/node_view.hpp"
#include "gui/board/road_place_view.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace gui::board {
namespace {

using platform::ui::Node;
using platform::ui::PointerEventData;
using platform::ui::Vec2;

struct TapFixture
{
    double now = 10;
    Node node{"spot"};
    NodeView& view = node.AddComponent<NodeView>();
    std::shared_ptr<BrimholtGameplay::Models::Map::NodeModel> model =
        std::make_shared<BrimholtGameplay::Models::Map::NodeModel>();
    int taps = 0;

    explicit TapFixture(float dpi = 160)
    {
        model->NodeCoordinate = std::make_shared<NodeView::Corner>();
        view.SetClock([this] { return now; });
        view.SetScreenDpi([dpi] { return dpi; });
        // Called by hand, after the clock and density are set, since the node is in no running
        // scene.
        view.OnEnable();
        view.Setup(model, [this](const std::shared_ptr<NodeView::Corner>& corner) {
            // Compares pointers: the callback must get the model's own corner, not an equal copy.
            EXPECT_EQ(corner, model->NodeCoordinate);
            ++taps;
        });
    }

    void Press(double seconds, Vec2 moved)
    {
        PointerEventData down;
        down.position = {100, 100};
        view.OnPointerDown(down);
        now += seconds;
        PointerEventData up;
        up.position = down.position + moved;
        view.OnPointerUp(up);
    }
};

TEST(UIPlaceView, ATapIsQuickAndStill)
{
    struct Case
    {
        const char* name;
        float dpi;
        double seconds;
        Vec2 moved;
        int taps;
    };
    // At density 160 the threshold is 2. A move of (1.5, 0) stays within it, while (2, 2) is about
    // 2.83 long and goes past, though neither axis exceeds 2. At density 0 the threshold is 0,
    // which only a still press meets.
    const Case cases[] = {
        {"still and quick", 160, 0.1, {0, 0}, 1},
        {"released at exactly the limit", 160, 0.3, {0, 0}, 1},
        {"released just after the limit", 160, 0.31, {0, 0}, 0},
        {"moved within the threshold", 160, 0.1, {1.5f, 0}, 1},
        {"moved past the threshold", 160, 0.1, {2, 2}, 0},
        {"moved past the threshold at once", 160, 0, {0, 5}, 0},
        {"density 0: any move cancels", 0, 0.1, {0.5f, 0}, 0},
        {"density 0: a still press taps", 0, 0.1, {0, 0}, 1},
    };
    for (const auto& c : cases) {
        TapFixture f(c.dpi);
        f.Press(c.seconds, c.moved);
        EXPECT_EQ(f.taps, c.taps) << c.name;
    }
}

TEST(UIPlaceView, ThresholdFollowsTheScreenDensity)
{
    // One unit per 80 of density: 320 / 80 = 4.
    EXPECT_FLOAT_EQ(TapFixture(320).view.MoveThreshold(), 4);
    EXPECT_FLOAT_EQ(TapFixture(0).view.MoveThreshold(), 0);
}

TEST(NodeView, AnInactiveSpotIgnoresTapsUntilSetUpAgain)
{
    TapFixture f;
    f.view.SetActive(false);
    f.Press(0.1, {});
    EXPECT_EQ(f.taps, 0);
    // Setup alone makes the spot active again; there is no SetActive(true) in between.
    f.view.Setup(f.model, [&f](const std::shared_ptr<NodeView::Corner>&) { ++f.taps; });
    f.Press(0.1, {});
    EXPECT_EQ(f.taps, 1);
}

TEST(RoadPlaceView, ReportsItsEdgeAndIgnoresTapsWithoutACallback)
{
    Node node{"edge"};
    auto& view = node.AddComponent<RoadPlaceView>();
    double now = 0;
    view.SetClock([&now] { return now; });
    auto edge = std::make_shared<RoadPlaceView::Edge>();
    PointerEventData data;
    // An empty callback is allowed. The second Setup replaces it on the same view, and the same
    // press is then reported.
    view.Setup(edge, {});
    view.OnPointerDown(data);
    view.OnPointerUp(data); // no callback: nothing happens

    std::shared_ptr<RoadPlaceView::Edge> reported;
    view.Setup(edge, [&reported](const std::shared_ptr<RoadPlaceView::Edge>& e) { reported = e; });
    view.OnPointerDown(data);
    view.OnPointerUp(data);
    EXPECT_EQ(reported, edge);
}

} // namespace
} // namespace gui::board
