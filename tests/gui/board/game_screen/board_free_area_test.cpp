// The board's free area: the largest rectangle the covers leave, for the shape of the island, and the viewport fitted
// to it once the covers shown with an offer are laid out, with the board held where it stands on the screen.
#include "gui/board/game_screen/board_free_area.hpp"

#include "platform/ui/canvas.hpp"

#include <gtest/gtest.h>

namespace gui::board::test {
namespace {

using platform::ui::Node;
using platform::ui::Rect;
using platform::ui::Vec2;

TEST(BoardFreeAreaTest, TheLargestFreeRectangleSuitsTheShapeOfWhatItShows)
{
    const Rect screen{0, 0, 1920, 1080};
    // The HUD of a set-up: the players row and points at the top, the hint under them, the resource bar and the end
    // of turn along the bottom, the side buttons at the right.
    const Rect players{24, 24, 508, 136}, points{1436, 24, 460, 104}, hint{420, 176, 1080, 84};
    const Rect resources{24, 928, 986, 128}, endTurn{1476, 944, 420, 112}, side{1792, 280, 104, 584};
    struct Case
    {
        const char* name;
        std::vector<Rect> covers;
        float aspect;
        Rect expected;
    };
    const Case cases[] = {
        {"nothing covers the board", {}, 1.4f, screen},
        {"a bar along the top", {{0, 0, 1920, 200}}, 1.4f, {0, 200, 1920, 880}},
        {"the set-up's HUD, a wide island: between the hint and the bottom bars",
         {players, points, hint, resources, endTurn, side},
         1.4f,
         {0, 260, 1792, 668}},
        {"the same HUD, a tall island, larger between the bottom bars: it keeps to the middle",
         {players, points, hint, resources, endTurn, side},
         0.3f,
         {0, 260, 1792, 668}},
        {"a panel over the middle: the largest rectangle beside it", {{600, 0, 720, 1080}}, 1.0f, {0, 0, 600, 1080}},
        {"covers over all of it: the whole screen", {screen}, 1.4f, screen},
    };
    for (const auto& c : cases) {
        const Rect free = LargestFreeRect(screen, c.covers, c.aspect);
        EXPECT_EQ(free, c.expected) << c.name << ": " << free.x << " " << free.y << " " << free.w << " " << free.h;
        for (const Rect& cover : c.covers) {
            const Rect overlap = free.Intersect(cover);
            EXPECT_TRUE(cover == screen || overlap.w <= 0 || overlap.h <= 0) << c.name;
        }
    }
}

struct Screen
{
    platform::ui::Canvas canvas{{1920, 1080}};
    Node& viewport = canvas.Root().CreateChild("viewport");
    Node& free = viewport.CreateChild("free");
    Node& content = free.CreateChild("content");
    Node& bar = canvas.Root().CreateChild("bar");
    BoardFreeArea& area = free.AddComponent<BoardFreeArea>();

    Screen()
    {
        canvas.SetScreenSize({1280, 720});
        viewport.Stretch();
        free.Stretch();
        content.SetSize({1000, 800});
        bar.SetAnchors({0, 1}, {1, 1});
        bar.EditTransform().pivot = {0.5f, 1};
        bar.SetSize({0, 300});
        bar.AddComponent<BoardCover>();
        bar.SetActive(false);
        canvas.Layout();
    }
};

// A cover shown in the frame the measure is asked counts: the area keeps out of it from the second layout on, the board
// stands where it stood on the screen, and what follows the measure runs once, in that layout; a window of another size
// is measured again.
TEST(BoardFreeAreaTest, AMeasureFitsTheViewportOnceTheCoversShownWithItAreLaidOut)
{
    Screen s;
    const Rect board = s.content.ScreenRect();
    int ran = 0;
    Vec2 seen{};
    s.area.Measure([] { return 1.25f; },
                   [&] {
                       ++ran;
                       seen = s.free.LocalSize();
                   });
    s.bar.SetActive(true);
    s.canvas.Layout();
    EXPECT_EQ(ran, 0) << "the bar was not laid out yet";
    s.canvas.Layout();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(seen, (Vec2{1920, 1080 - 300 - s.area.gap})) << "the viewport as the camera reads it then";
    const Rect free = s.free.ScreenRect();
    EXPECT_NEAR(free.y, (300 + s.area.gap) * 720.0f / 1080.0f, 0.5f);
    EXPECT_NEAR(free.Bottom(), 720, 0.5f);
    const Rect held = s.content.ScreenRect();
    EXPECT_NEAR(held.x, board.x, 0.5f) << "the board holds its place on the screen";
    EXPECT_NEAR(held.y, board.y, 0.5f) << "the board holds its place on the screen";
    s.canvas.Layout();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(s.area.Measuring());

    // A wider window: measured again for the panels as they are laid out there, and the refit runs.
    int refits = 0;
    s.area.refit = [&] { ++refits; };
    s.canvas.SetScreenSize({2340, 1080});
    for (int pass = 0; pass < 3; ++pass) {
        s.canvas.Layout();
    }
    EXPECT_EQ(refits, 1);
    EXPECT_EQ(s.free.LocalSize(), (Vec2{2340, 1080 - 300 - s.area.gap}));
    s.canvas.Layout();
    EXPECT_EQ(refits, 1) << "the same size again: nothing to do";
}

} // namespace
} // namespace gui::board::test
