// The control report a driver outside the window taps by: a control counts as on top only where a press would
// reach it, and its tap point lies where it does, inside the window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gui/board/game_screen/heatmap_view.hpp"
#include "gui/board/node_view.hpp"
#include "gui/board/road_place_view.hpp"
#include "gui/board/touch_area.hpp"
#include "main/testing/control_report.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "tests/platform/ui/fake_measurer.hpp"

namespace client {
namespace {

using platform::ui::Node;
using platform::ui::Vec2;

// Tests place nodes with Place and Button, then read the report through Reported, which lays the
// canvas out again, so a node changed since the last call is seen as it now stands.
class ControlReportTest : public ::testing::Test
{
  protected:
    // At this window size one canvas unit is one pixel, which the expected numbers rely on: a node
    // placed at 100, 300 is reported at 100, 300.
    ControlReportTest() { canvas_.SetScreenSize({1920, 1080}); }

    // A node at a top-left position in canvas units, with a graphic that takes rays.
    Node& Place(Node& parent, const std::string& name, float x, float y, float w, float h)
    {
        Node& node = parent.CreateChild(name);
        // Anchor and pivot both sit at the top-left corner, and the canvas's y grows upwards, so y
        // is negated below: Place at 100, 300 becomes the anchored position 100, -300.
        node.SetAnchors({0, 1}, {0, 1});
        node.EditTransform().pivot = {0, 1};
        node.SetAnchoredPosition({x, -y});
        node.SetSize({w, h});
        node.AddComponent<platform::ui::Image>(platform::ui::Color{1, 1, 1, 1});
        return node;
    }
    platform::ui::Button& Button(Node& parent, const std::string& name, float x, float y, float w, float h)
    {
        return Place(parent, name, x, y, w, h).AddComponent<platform::ui::Button>();
    }
    const ReportedControl* Reported(const std::string& name)
    {
        canvas_.Layout();
        // The list is replaced on each call, so a pointer returned by an earlier call must not be
        // used after the next one.
        reported_ = ListControls(canvas_);
        for (const auto& control : reported_) {
            if (control.node->Name() == name) {
                return &control;
            }
        }
        return nullptr;
    }
    // Whether a press and release at the reported tap point clicks the button, as the window's input delivers it.
    bool TapClicks(platform::ui::Button& button)
    {
        int clicks = 0;
        auto subscription = button.OnClick().Subscribe([&] { ++clicks; });
        const auto* control = Reported(button.Owner().Name());
        if (control == nullptr) {
            return false;
        }
        // Press and release go to the same pointer and point with no frame between them. For a
        // covered control they land elsewhere, so the count stays 0 and the result is false.
        router_.PointerDown(0, control->tap);
        router_.PointerUp(0, control->tap);
        return clicks == 1;
    }

    platform::ui::Canvas canvas_;
    platform::input::PointerRouter router_{canvas_};
    std::vector<ReportedControl> reported_;
};

TEST_F(ControlReportTest, ACoveredControlIsMarkedAndAPartlyCoveredOneIsTappedWhereItShows)
{
    auto& free = Button(canvas_.Root(), "Free", 100, 100, 200, 100);
    auto& hidden = Button(canvas_.Root(), "Hidden", 100, 300, 200, 100);
    // Half spans x 400 to 600 and the panel below covers 50 to 500, so only 500 to 600 is left to
    // press. The panel spans y 250 to 450, which hides the whole of Hidden, 100 to 300 by 300 to
    // 400.
    auto& half = Button(canvas_.Root(), "Half", 400, 300, 200, 100);
    // Spans x 1820 to 2020, so its middle, 1920, is already past the window's last pixel and the
    // tap point has to lie further left.
    auto& edge = Button(canvas_.Root(), "Edge", 1820, 500, 200, 100);
    // A panel drawn over the hidden button and the left half of the other, then a popup's full-screen blocker that
    // lets rays through where it is transparent to them.
    Place(canvas_.Root(), "Panel", 50, 250, 450, 200);
    auto& overlay = Place(canvas_.Root(), "Overlay", 0, 0, 1920, 1080);
    // The overlay is drawn last over the whole window; if it took rays, none of the buttons would
    // be on top.
    overlay.GetComponent<platform::ui::Image>()->raycastTarget = false;

    EXPECT_TRUE(TapClicks(free));
    EXPECT_EQ(Reported("Free")->tap, (Vec2{200, 150}));
    ASSERT_NE(Reported("Hidden"), nullptr) << "a covered control is still listed";
    EXPECT_FALSE(Reported("Hidden")->onTop);
    EXPECT_FALSE(TapClicks(hidden));
    EXPECT_TRUE(Reported("Half")->onTop);
    EXPECT_TRUE(TapClicks(half)) << "tapped on its uncovered right part";
    EXPECT_TRUE(Reported("Edge")->onTop);
    EXPECT_LT(Reported("Edge")->tap.x, 1920) << "tapped inside the window";
    EXPECT_TRUE(TapClicks(edge));

    canvas_.Layout();
    EXPECT_EQ(FindControl(canvas_, "Free"), (Vec2{200, 150}));
    EXPECT_FALSE(FindControl(canvas_, "Hidden")) << "a driver never gets a covered control";
    const auto text = DescribeControls(canvas_);
    // A control's line holds its path, its rect as x, y, width and height, the word top or
    // covered, and the tap point.
    EXPECT_NE(text.find("/Free 100 100 200 100 top 200 150\n"), std::string::npos) << text;
    // A covered control still gets its middle as a tap point, 100 + 200 / 2 and 300 + 100 / 2, so
    // a reader of the line must heed the word before it.
    EXPECT_NE(text.find("/Hidden 100 300 200 100 covered 200 350\n"), std::string::npos) << text;
}

TEST_F(ControlReportTest, ScrolledOutDisabledAndBuiltOverControlsAreNotOffered)
{
    auto& list = Place(canvas_.Root(), "List", 0, 0, 400, 200);
    // The mask cuts at y 200, so Shown, 0 to 100, is inside and ScrolledOut, 300 to 400, is wholly
    // outside.
    list.AddComponent<platform::ui::Mask>();
    Button(list, "Shown", 0, 0, 400, 100);
    Button(list, "ScrolledOut", 0, 300, 400, 100);
    Button(canvas_.Root(), "Disabled", 600, 0, 200, 100).SetInteractable(false);
    auto& group = Place(canvas_.Root(), "Faded", 900, 0, 200, 200);
    group.AddComponent<platform::ui::CanvasGroup>().interactable = false;
    Button(group, "InFadedGroup", 0, 0, 100, 100);
    // Kept by reference, because this view is reported only after Setup, further down. The
    // RoadPlaceView and PointView below are listed without such a call.
    auto& corner = Place(canvas_.Root(), "Corner", 600, 400, 60, 60).AddComponent<gui::board::NodeView>();
    Place(canvas_.Root(), "Edge", 700, 400, 60, 30).AddComponent<gui::board::RoadPlaceView>();
    Place(canvas_.Root(), "HeatPoint", 800, 400, 60, 60).AddComponent<gui::board::PointView>();
    // A thin piece without a graphic of its own, tapped through a square beside it.
    auto& piece = Place(canvas_.Root(), "Piece", 1000, 400, 2, 40);
    piece.GetComponent<platform::ui::Image>()->raycastTarget = false;
    piece.AddComponent<platform::ui::Button>();
    // The square lies at 1020 to 1080 by 410 to 470 on the canvas, so the expected tap point is
    // 1050, 440, well outside the piece's own 2 units of width.
    Place(piece, "hitArea", 20, 10, 60, 60);

    EXPECT_TRUE(Reported("Shown")->onTop);
    // ScrolledOut is still listed, just not on top, while a disabled control or one in a disabled
    // group is missing from the list altogether.
    EXPECT_FALSE(Reported("ScrolledOut")->onTop) << "outside its list's mask";
    EXPECT_EQ(Reported("Disabled"), nullptr);
    EXPECT_EQ(Reported("InFadedGroup"), nullptr);
    ASSERT_NE(Reported("Edge"), nullptr) << "the board's spots are tapped like controls";
    EXPECT_TRUE(Reported("Edge")->onTop);
    ASSERT_NE(Reported("HeatPoint"), nullptr) << "the set-up rounds' corners";
    ASSERT_TRUE(Reported("Piece")->onTop);
    EXPECT_EQ(Reported("Piece")->tap, (Vec2{1050, 440})) << "at its hit area's middle";
    ASSERT_NE(Reported("HeatPoint"), nullptr) << "the set-up rounds' corners";
    ASSERT_TRUE(Reported("Piece")->onTop);
    EXPECT_EQ(Reported("Piece")->tap, (Vec2{1050, 440})) << "at its hit area's middle";
    EXPECT_EQ(Reported("Corner"), nullptr) << "a corner spot is offered only once set up";
    corner.Setup(nullptr, {});
    EXPECT_TRUE(Reported("Corner")->onTop);
    corner.SetActive(false);
    EXPECT_EQ(Reported("Corner"), nullptr) << "a built corner takes no taps";
}

// A board place is drawn a few pixels wide but hit within a touch-sized disc round its middle: the report gives
// that disc's square, at any window size, so that a driver taps where a finger can.
TEST(ControlReport, ABoardPlaceIsReportedByWhatAFingerHitsNotByWhatItDraws)
{
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1280, 720}}) {
        platform::ui::Canvas canvas;
        canvas.SetScreenSize(screen);
        // TouchSize is in canvas units and the report in pixels, hence the scale, which differs
        // between the two windows.
        const float side = gui::board::TouchArea::TouchSize * canvas.Scale();
        // A road drawn 2 units wide, hit through a square at its middle.
        Node& road = canvas.Root().CreateChild("road");
        road.SetSize({2, 38});
        road.SetAnchoredPosition({-300, 0});
        road.AddComponent<platform::ui::Image>(platform::ui::Color{1, 1, 1, 1}).raycastTarget = false;
        auto& button = road.AddComponent<platform::ui::Button>();
        int clicks = 0;
        auto subscription = button.OnClick().Subscribe([&] { ++clicks; });
        Node& hit = road.CreateChild("hitArea");
        hit.SetSize({16, 16});
        hit.AddComponent<gui::board::TouchArea>();
        // A corner spot drawn 16 units across.
        Node& spot = canvas.Root().CreateChild("nodeSpot");
        spot.SetSize({16, 16});
        spot.SetAnchoredPosition({300, 0});
        spot.AddComponent<gui::board::NodeView>().Setup(nullptr, {});
        // Here the TouchArea sits on the place itself, while the road has it on a child. Both ways
        // must give a square of the same size.
        spot.AddComponent<gui::board::TouchArea>();
        canvas.Layout();

        const auto controls = ListControls(canvas);
        for (const Node* place : {&road, &spot}) {
            const auto found = std::find_if(controls.begin(), controls.end(),
                                            [&](const ReportedControl& c) { return c.node == place; });
            ASSERT_NE(found, controls.end()) << place->Name();
            // The square is centred on the node that has the TouchArea: the child for the road,
            // the spot itself for the corner.
            const Vec2 middle = (place == &road ? hit : spot).ScreenRect().Center();
            EXPECT_NEAR(found->rect.w, side, 0.01f) << place->Name();
            EXPECT_NEAR(found->rect.h, side, 0.01f) << place->Name();
            EXPECT_NEAR(found->rect.Center().x, middle.x, 0.01f) << place->Name();
            EXPECT_NEAR(found->rect.Center().y, middle.y, 0.01f) << place->Name();
            EXPECT_TRUE(found->onTop) << place->Name();
        }
        // A press near the disc's rim, far outside the drawn road, is the road's.
        platform::input::PointerRouter router(canvas);
        // Two pixels inside the disc on its horizontal axis, where it reaches its full radius of
        // side / 2; a point near the square's corner would miss the disc.
        const Vec2 rim = hit.ScreenRect().Center() + Vec2{side * 0.5f - 2, 0};
        router.PointerDown(0, rim);
        router.PointerUp(0, rim);
        EXPECT_EQ(clicks, 1);
    }
}

// A test drives the window by the tap points the report gives: one only where a press reaches the control.
TEST(ControlReport, ATapPointIsOnlyWhereAPressReachesTheControl)
{
    platform::ui::Canvas canvas;
    canvas.SetScreenSize({960, 540});
    Node& button = canvas.Root().CreateChild("Go");
    button.SetSize({200, 100});
    button.AddComponent<platform::ui::Image>(platform::ui::Color::FromRgb(0x336699));
    button.AddComponent<platform::ui::Button>();
    Node& label = button.CreateChild("Label");
    // The label fills the button and is drawn above it, so a press in the middle lands on the
    // child and must still count for the button.
    label.Stretch();
    label.AddComponent<platform::ui::Image>(platform::ui::Color::FromRgb(0xffffff));
    Node& cover = canvas.Root().CreateChild("Cover");
    cover.Stretch();
    cover.AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 0.5f});
    cover.SetActive(false);
    canvas.Layout();

    const auto point = FindControl(canvas, "Go");
    ASSERT_TRUE(point) << "a press on the label inside the button reaches it";
    EXPECT_NEAR(point->x, 480, 1);
    EXPECT_NEAR(point->y, 270, 1);
    EXPECT_FALSE(FindControl(canvas, "Missing"));

    cover.SetActive(true);
    canvas.Layout();
    EXPECT_NE(DescribeControls(canvas).find("/Go "), std::string::npos) << "still up";
    EXPECT_FALSE(FindControl(canvas, "Go")) << "covered by a panel above it";

    cover.SetActive(false);
    // Nothing covers the button now; it has no tap point because it stands outside the window.
    button.SetAnchoredPosition({2000, 0});
    canvas.Layout();
    EXPECT_FALSE(FindControl(canvas, "Go")) << "off the canvas";
}

// What a player reads: every shown text says whether it is an untranslated key or does not fit where it stands.
class TextReportTest : public ControlReportTest
{
  protected:
    TextReportTest() { canvas_.SetMeasurer(&measurer_); }

    // With the fake metrics a character of size 20 is 10 wide and a line 24 high.
    platform::ui::Text& Label(Node& parent, const std::string& name, std::string text, Vec2 at, Vec2 size,
                              bool wrap = false)
    {
        Node& node = Place(parent, name, at.x, at.y, size.x, size.y);
        node.RemoveComponent(*node.GetComponent<platform::ui::Image>());
        auto& label = node.AddComponent<platform::ui::Text>(std::move(text), platform::ui::FontSpec{20, false});
        label.SetWrap(wrap);
        return label;
    }
    const ReportedText* Shown(const std::string& name)
    {
        canvas_.Layout();
        // As with Reported, the returned pointer lasts until the next call replaces the list. Null
        // stands for a text that is not shown, which the test's second loop checks for.
        texts_ = ListTexts(canvas_);
        for (const auto& text : texts_) {
            if (text.node->Name() == name) {
                return &text;
            }
        }
        return nullptr;
    }

    platform::ui::testing::FakeMeasurer measurer_;
    std::vector<ReportedText> texts_;
};

TEST_F(TextReportTest, ShownTextsSayWhetherTheyAreMissingKeysOrDoNotFit)
{
    Label(canvas_.Root(), "Fits", "Play", {0, 0}, {100, 30});
    // 25 characters are 250 wide and fit into 400, so the key mark is tested apart from clipping.
    Label(canvas_.Root(), "Key", "#MainMenu.main_menu_play#", {0, 40}, {400, 30});
    Label(canvas_.Root(), "TooWide", "Settings", {0, 80}, {60, 30});
    // Wrapped at 100 the text takes two lines, "one two" and "three four", 48 high together: too
    // much for 30 here, but fine for the 60 of the next label.
    Label(canvas_.Root(), "TooTall", "one two three four", {0, 120}, {100, 30}, true);
    Label(canvas_.Root(), "WrapsInside", "one two three four", {0, 160}, {100, 60}, true);
    auto& box = Place(canvas_.Root(), "Box", 500, 0, 100, 40);
    box.AddComponent<platform::ui::Mask>();
    // The label spans x 550 to 650 and the mask ends at 600, with no scrolling to bring the rest
    // into view.
    Label(box, "CutByMask", "Play", {50, 0}, {100, 40});
    // A list that scrolls cuts its rows at its edge, and hides those scrolled away.
    auto& list = Place(canvas_.Root(), "List", 800, 0, 200, 100);
    list.AddComponent<platform::ui::Mask>();
    // The scroll rect sets this list apart from Box: a row cut by its viewport can be scrolled
    // into view and is not called clipped.
    list.AddComponent<platform::ui::ScrollRect>().viewport = list.Ref();
    // Spans y 80 to 120 across the viewport's end at 100, while the next row starts at 300 and is
    // not shown.
    Label(list, "HalfScrolled", "Row", {0, 80}, {200, 40});
    Label(list, "ScrolledAway", "Row", {0, 300}, {200, 40});
    auto& faded = Place(canvas_.Root(), "Faded", 0, 400, 300, 100);
    faded.AddComponent<platform::ui::CanvasGroup>().alpha = 0;
    Label(faded, "Invisible", "#Game.hidden#", {0, 0}, {300, 40});
    Label(canvas_.Root(), "Parked", "#Game.parked#", {3000, 0}, {300, 40});
    Label(canvas_.Root(), "Empty", "", {0, 600}, {10, 10});

    struct Case
    {
        const char* name;
        bool untranslated;
        bool clipped;
    };
    for (const auto& [name, untranslated, clipped] :
         {Case{"Fits", false, false}, Case{"Key", true, false}, Case{"TooWide", false, true},
          Case{"TooTall", false, true}, Case{"WrapsInside", false, false}, Case{"CutByMask", false, true},
          Case{"HalfScrolled", false, false}}) {
        const auto* text = Shown(name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->untranslated, untranslated) << name;
        EXPECT_EQ(text->clipped, clipped) << name;
    }
    for (const char* name : {"ScrolledAway", "Invisible", "Parked", "Empty"}) {
        EXPECT_EQ(Shown(name), nullptr) << name << " shows nothing";
    }

    canvas_.Layout();
    const auto report = DescribeTexts(canvas_);
    // A text's line gives the rect, then clipped or key, then the path, a tab and the text. Two
    // searches check its two ends, so the beginning of the path is left open.
    EXPECT_NE(report.find("text 0 80 60 30 clipped "), std::string::npos) << report;
    EXPECT_NE(report.find("/TooWide\tSettings\n"), std::string::npos) << report;
    EXPECT_NE(report.find("text 0 40 400 30 key "), std::string::npos) << report;
    EXPECT_NE(report.find("/Key\t#MainMenu.main_menu_play#\n"), std::string::npos) << report;
}

TEST(ControlReport, AMissingKeyIsFoundInTheTextThatShowsIt)
{
    struct Case
    {
        const char* text;
        bool missing;
    };
    // A key needs a closing # and a name on both sides of the dot, without spaces: "#Game.#" lacks
    // the second name, "#.key#" the first, and "#ff8800." is not closed. It may stand inside a
    // longer text.
    for (const auto& [text, missing] :
         {Case{"#MainMenu.play#", true}, Case{"Score: #Game.vp_label# of 10", true},
          Case{"#DevCards.card_name_Alchemist#", true}, Case{"Play", false}, Case{"#1 in the ranking", false},
          Case{"#Game.#", false}, Case{"#Game.two words#", false}, Case{"#.key#", false},
          Case{"colour #ff8800.", false}}) {
        EXPECT_EQ(ShowsMissingKey(text), missing) << text;
    }
}

// A driver outside tells a screen at rest from a client too busy to draw by the frame count at the report's head.
TEST_F(ControlReportTest, TheFileCountsFramesAndIsWrittenAgainEveryFewFramesWhenNothingChanged)
{
    const auto folder = std::filesystem::temp_directory_path() / ("bh_report_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto path = folder / "controls.txt";
    const auto read = [&path] {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Button(canvas_.Root(), "Play", 100, 100, 200, 100);
    ControlReportFile file(path);

    canvas_.Layout();
    file.Update(canvas_);
    const auto first = read();
    EXPECT_EQ(first.rfind("frame 1\n", 0), 0u) << first;
    EXPECT_NE(first.find("/Play 100 100 200 100 top "), std::string::npos) << first;

    // With HeartbeatFrames as N, these are frames 2 to N. The file still says frame 1, which shows
    // that an unchanged canvas was not written again.
    for (std::uint64_t frame = 2; frame < ControlReportFile::HeartbeatFrames + 1; ++frame) {
        file.Update(canvas_);
        EXPECT_EQ(read(), first) << "unchanged at frame " << frame;
    }
    // Frame N + 1, N frames after the last write: now the file is written though nothing changed.
    file.Update(canvas_);
    const auto beat = "frame " + std::to_string(ControlReportFile::HeartbeatFrames + 1) + "\n";
    EXPECT_EQ(read().rfind(beat, 0), 0u) << "the heartbeat";

    Button(canvas_.Root(), "Quit", 100, 300, 200, 100);
    canvas_.Layout();
    // Frame N + 2, right after the heartbeat, so it is the new button that causes this write.
    file.Update(canvas_);
    const auto changed = read();
    EXPECT_EQ(changed.rfind("frame " + std::to_string(ControlReportFile::HeartbeatFrames + 2) + "\n", 0), 0u);
    EXPECT_NE(changed.find("/Quit 100 300 200 100 top "), std::string::npos) << "a change is written at once";

    // Drawn and left alone, the canvas is not described again, and the count still beats with the same controls.
    platform::render::DrawList list;
    canvas_.Draw(list);
    // The last write was at frame N + 2, so N more updates end on the next heartbeat, frame 2N +
    // 2.
    for (std::uint64_t frame = 0; frame < ControlReportFile::HeartbeatFrames; ++frame) {
        canvas_.Layout();
        file.Update(canvas_);
    }
    const auto still = read();
    EXPECT_EQ(still.rfind("frame " + std::to_string(2 * ControlReportFile::HeartbeatFrames + 2) + "\n", 0), 0u)
        << still;
    // The first lines differ by their frame counts, so what follows them is compared.
    EXPECT_EQ(still.substr(still.find('\n')), changed.substr(changed.find('\n')));
    // A change laid out after the drawing is described at once.
    canvas_.Root().Find("Quit")->SetActive(false);
    canvas_.Layout();
    // One frame after a heartbeat, so the rewrite is due to the change and not to the count.
    file.Update(canvas_);
    EXPECT_EQ(read().find("/Quit "), std::string::npos) << "the hidden control is gone from the report";
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".partial"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace client
