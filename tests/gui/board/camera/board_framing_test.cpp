// Where the camera brings the board for a framing: every item inside the viewport, the island centred when the zoom
// changes to one that shows it whole, and no further move than needed otherwise; then the glide that gets it there.
#include "gui/board/camera/board_framing.hpp"
#include "tests/gui/board/camera/camera_rig.hpp"

#include <gtest/gtest.h>

namespace gui::camera::test {
namespace {

using platform::ui::Rect;
using platform::ui::Vec2;

constexpr float Margin = FramingMargin;

// Where an item ends up in the viewport (y down from its upper-left corner), with the content at the target.
Rect OnViewport(const CameraRig& rig, const FramedItem& item, const FramingTarget& target)
{
    const Vec2 view = rig.shaker.LocalSize();
    const Vec2 size = rig.content.Transform().sizeDelta;
    const float x = view.x * 0.5f + target.position.x + (item.rect.x - size.x * 0.5f) * target.scale;
    const float y = view.y * 0.5f - target.position.y + (item.rect.y - size.y * 0.5f) * target.scale;
    return {x - item.pad, y - item.pad, item.rect.w * target.scale + 2 * item.pad,
            item.rect.h * target.scale + 2 * item.pad};
}

bool Inside(const CameraRig& rig, const Rect& r, float margin)
{
    const Vec2 view = rig.shaker.LocalSize();
    return r.x >= margin - 0.5f && r.y >= margin - 0.5f && r.Right() <= view.x - margin + 0.5f &&
           r.Bottom() <= view.y - margin + 0.5f;
}

// The island: a 1600 x 1200 block in the middle of the 3000 x 2000 content.
const std::vector<FramedItem> Island{{Rect{700, 400, 1600, 1200}}};

TEST(BoardFramingTest, EveryItemComesInsideTheViewportAtTheScaleItsCaseCalls)
{
    struct Case
    {
        const char* name;
        float scale;
        Vec2 position;
        std::vector<FramedItem> items;
        float atLeast;
        float expectedScale; // 0: the island's fit
        bool centred;        // the island stands centred
    };
    // The island fits the 1920 x 1080 viewport, less the margins, at (1080 - 2 margins) / 1200.
    const float fit = (1080 - 2 * Margin) / 1200.0f;
    const std::vector<FramedItem> corner{{Rect{700, 400, 40, 40}, 44}, {Rect{800, 450, 40, 40}, 44}};
    const std::vector<FramedItem> spread{{Rect{700, 400, 40, 40}}, {Rect{2260, 1560, 40, 40}}};
    const Case cases[] = {
        {"the island from the widest view: it grows to fill the viewport, centred", 0.25f, {}, Island, 0, 0, true},
        {"the island from near: it shrinks to fit, centred", 1.0f, {300, -200}, Island, 0, 0, true},
        {"places close together: zoomed in until a finger tells them apart", fit, {}, corner, 1.0f, 1.0f, false},
        {"a finger's zoom beyond the last step: the last step", 0.25f, {}, corner, 3.0f, 1.0f, false},
        {"places wider than the viewport at my zoom: out until they fit", 1.0f, {}, spread, 0, 0, true},
        {"places in view at my zoom: it stays", 1.0f, {500, -400}, corner, 0, 1.0f, false},
    };
    for (const auto& c : cases) {
        CameraRig rig;
        rig.content.SetScale({c.scale, c.scale});
        rig.content.SetAnchoredPosition(c.position);
        const auto target = FrameBoard(rig.content, {c.items, Island, c.atLeast}, 1.0f, Margin);
        ASSERT_TRUE(target.has_value()) << c.name;
        EXPECT_NEAR(target->scale, c.expectedScale > 0 ? c.expectedScale : fit, 1e-3f) << c.name;
        for (const auto& item : c.items) {
            EXPECT_TRUE(Inside(rig, OnViewport(rig, item, *target), Margin)) << c.name;
        }
        if (c.centred) {
            const Rect island = OnViewport(rig, Island.front(), *target);
            EXPECT_NEAR(island.Center().x, 960, 1) << c.name;
            EXPECT_NEAR(island.Center().y, 540, 1) << c.name;
        }
    }
    // In view already: the board does not move at all.
    CameraRig rig;
    rig.content.SetAnchoredPosition({500, -400});
    const auto kept = FrameBoard(rig.content, {corner, Island, 0}, 1.0f, Margin);
    ASSERT_TRUE(kept.has_value());
    EXPECT_NEAR(kept->position.x, 500, 0.5f);
    EXPECT_NEAR(kept->position.y, -400, 0.5f);
}

// The board is panned no further than the hand panning allows, and an item at the content's edge still comes inside.
TEST(BoardFramingTest, AnItemAtTheContentsEdgeComesInsideWithinThePanBounds)
{
    CameraRig rig;
    rig.content.SetScale({1, 1});
    const std::vector<FramedItem> edge{{Rect{0, 0, 60, 60}}};
    const auto target = FrameBoard(rig.content, {edge, Island, 0}, 1.0f, Margin);
    ASSERT_TRUE(target.has_value());
    EXPECT_FLOAT_EQ(target->scale, 1);
    // At scale 1 the 3000 x 2000 content may move 540 across and 460 up or down from the middle.
    EXPECT_LE(std::abs(target->position.x), 540.5f);
    EXPECT_LE(std::abs(target->position.y), 460.5f);
    EXPECT_TRUE(Inside(rig, OnViewport(rig, edge.front(), *target), 0));
}

TEST(BoardFramingTest, NothingToShowFramesNothing)
{
    CameraRig rig;
    EXPECT_FALSE(FrameBoard(rig.content, {{}, Island, 0}, 1.0f, Margin).has_value());
}

// The controller glides the board there with the general focus duration, and leaves a board already there alone.
TEST(BoardFramingTest, TheControllerGlidesToTheFramingAndThenRests)
{
    CameraRig rig;
    rig.content.SetScale({0.25f, 0.25f});
    const BoardFraming island{Island, Island, 0};
    const auto target = FrameBoard(rig.content, island, 1.0f, Margin);
    ASSERT_TRUE(target.has_value());
    rig.controller->Frame(island);
    EXPECT_EQ(rig.State(), T::GameFocus);
    rig.Frames(1.0);
    EXPECT_EQ(rig.State(), T::Idle);
    EXPECT_NEAR(rig.Scale(), target->scale, 1e-3f);
    EXPECT_NEAR(rig.Position().x, target->position.x, 0.5f);
    EXPECT_NEAR(rig.Position().y, target->position.y, 0.5f);
    rig.controller->Frame(island);
    EXPECT_EQ(rig.State(), T::Idle) << "framed already: nothing to glide";
}

} // namespace
} // namespace gui::camera::test
