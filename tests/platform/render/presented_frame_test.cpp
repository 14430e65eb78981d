/*
 * Checks that a picture is presented when something visible changed and that the loop then falls
 * idle. Screen builds a small interface and runs frames the way a runner would: advance time, lay
 * out, draw into a list and compare that list with the one presented last. The parameterised test
 * applies one Change to an idle Screen and counts the frames it causes. A separate test watches
 * the canvas's count of layout passes, to show that an unchanged tree costs none.
 */
#include "platform/render/presented_frame.hpp"

#include "platform/input/pointer_router.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/ui_tweens.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "tests/platform/ui/fake_measurer.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace platform::render {
namespace {

// A component of a kind the canvas knows nothing of: it draws a field that callers write directly.
class Swatch final : public ui::Cloneable<Swatch>
{
  public:
    // Written without a setter, so nothing announces a change; the new colour shows up only when
    // the component is drawn again.
    ui::Color color{1, 0, 0, 1};
    void Draw(ui::DrawContext& context) const override { context.List().Fill(Owner().ScreenRect(), color); }
};

// Counts the layout passes that reach it; its own fields never change.
struct Screen
{
    // Declared before the canvas, which is given a pointer to it: members are destroyed in reverse
    // order, so the measurer goes last.
    ui::testing::FakeMeasurer measurer;
    ui::Canvas canvas{{800, 600}};
    input::PointerRouter router{canvas};
    tween::TweenManager tweens;
    DrawList list;
    PresentedFrame presented;
    // These pointers refer to nodes and components of the canvas's tree and own nothing.
    ui::Node* panel = nullptr;
    ui::Node* button = nullptr;
    ui::Text* label = nullptr;
    ui::Node* row = nullptr;
    Swatch* swatch = nullptr;

    Screen()
    {
        canvas.SetMeasurer(&measurer);
        panel = &canvas.Root().CreateChild("panel");
        panel->SetSize({200, 100});
        panel->AddComponent<ui::Image>(ui::Color::FromRgb(0x203040));
        button = &canvas.Root().CreateChild("button");
        button->SetAnchoredPosition({0, -200});
        button->SetSize({160, 80});
        button->AddComponent<ui::Image>(ui::Color::FromRgb(0x808080));
        // Gives the button a graphic to react with, which the pointer case depends on.
        button->AddComponent<ui::Button>().targetGraphic = button->Ref();
        label = &button->CreateChild("label").AddComponent<ui::Text>("Play", ui::FontSpec{20, false});
        panel->AddComponent<ui::CanvasGroup>();
        row = &canvas.Root().CreateChild("row");
        row->SetAnchoredPosition({0, 200});
        row->SetSize({300, 60});
        row->AddComponent<ui::HorizontalLayoutGroup>();
        for (int i = 0; i < 2; ++i) {
            ui::Node& cell = row->CreateChild("cell");
            cell.SetSize({40, 40});
            cell.AddComponent<ui::Image>(ui::Color::FromRgb(0x40a040));
        }
        swatch = &row->CreateChild("swatch").AddComponent<Swatch>();
    }

    // One frame as the runner draws it; true when it rasterised and presented.
    bool Frame()
    {
        // Time moves forward before layout, so whatever the canvas or a tween changes is placed
        // and drawn in this same frame.
        canvas.Update(0.05);
        tweens.Tick(0.05, 0.05);
        canvas.Layout();
        // Cheap way out, taken before any drawing. Without a presented picture the frame goes on
        // even when the canvas asks for nothing, otherwise an empty window could stay empty.
        if (!canvas.NeedsDraw() && presented.HasPicture()) {
            return false;
        }
        canvas.Draw(list);
        // Second filter: the canvas may ask for a draw although the result is the same, as with a
        // component that cannot report its changes. Equal lists are not presented again.
        if (!presented.Differs(list)) {
            return false;
        }
        // Hands over the list that later frames are compared with.
        presented.Presented(list);
        return true;
    }
    // Frames until one presents nothing; the count of those that presented.
    int FramesUntilIdle()
    {
        int drawn = 0;
        // The limit ends the loop for a picture that never settles; a result of 100 therefore
        // means it did not go idle. The frame that presents nothing is run but not counted.
        while (Frame() && drawn < 100) {
            ++drawn;
        }
        return drawn;
    }
};

TEST(PresentedFrame, AnIdleFramePresentsNothing)
{
    Screen screen;
    EXPECT_TRUE(screen.Frame());
    EXPECT_EQ(screen.FramesUntilIdle(), 0);
    EXPECT_FALSE(screen.Frame());
    // Drops the presented picture, so the next frame must present although the tree is unchanged.
    screen.presented.Invalidate();
    EXPECT_TRUE(screen.Frame());
}

// One way of altering a Screen, together with the least number of frames it has to cause.
struct Change
{
    // Becomes the last part of the test name, so it must be unique and made of letters and digits
    // that GoogleTest accepts.
    const char* name;
    std::function<void(Screen&)> apply;
    int atLeast; // frames that must present
};

class PresentedFrameChange : public ::testing::TestWithParam<Change>
{
};

TEST_P(PresentedFrameChange, RedrawsThenGoesIdleAgain)
{
    Screen screen;
    screen.Frame();
    // The screen must be idle before the change, otherwise leftover frames would be counted as its
    // effect.
    ASSERT_EQ(screen.FramesUntilIdle(), 0);
    GetParam().apply(screen);
    const int drawn = screen.FramesUntilIdle();
    // The lower bound catches a change that goes unnoticed, the upper one a change that keeps the
    // screen redrawing.
    EXPECT_GE(drawn, GetParam().atLeast);
    EXPECT_LT(drawn, 100) << "never settles";
    EXPECT_FALSE(screen.Frame());
}

TEST(PresentedFrame, AnUnchangedTreeIsNotLaidOutAgain)
{
    Screen screen;
    // A component that cannot tell its changes keeps the tree busy, by design.
    screen.swatch->Owner().Destroy();
    // Let the tree settle first, so that the count taken next holds no passes still owed to the
    // setup.
    screen.Frame();
    screen.FramesUntilIdle();
    // The canvas's count: a pass after a change visits only what the change moves.
    const auto passes = screen.canvas.LayoutPasses();
    screen.Frame();
    screen.Frame();
    EXPECT_EQ(screen.canvas.LayoutPasses(), passes);
    screen.label->SetText("Pause");
    screen.Frame();
    EXPECT_GT(screen.canvas.LayoutPasses(), passes);
}

// Every entry runs against a Screen of its own, so changes cannot affect each other. The tween
// takes about 0.5 / 0.05 = 10 frames, and asking for 8 leaves room at both ends. Reordering works
// because the panel was created first: moving it last changes the order of the draw list.
INSTANTIATE_TEST_SUITE_P(
    EachKind, PresentedFrameChange,
    ::testing::Values(
        Change{"NodeMoved",
               [](Screen& s) {
                   s.panel->SetAnchoredPosition({30, 0});
               },
               1},
        Change{"TextChanged", [](Screen& s) { s.label->SetText("Pause"); }, 1},
        // Half a second at 0.05 s a frame: every frame of the run moves the panel.
        Change{"TweenRunning", [](Screen& s) { s.tweens.Play(tween::ScaleTo(*s.panel, 2.0f, 0.5f)); }, 8},
        // Fields written directly, as animations and views do.
        Change{"ColourWritten", [](Screen& s) { s.panel->GetComponent<ui::Image>()->SetAlpha(0.5f); }, 1},
        Change{"GroupFaded", [](Screen& s) { s.panel->GetComponent<ui::CanvasGroup>()->alpha = 0.5f; }, 1},
        Change{"LayoutSpacingWritten",
               [](Screen& s) { s.row->GetComponent<ui::HorizontalLayoutGroup>()->spacing = 30; }, 1},
        Change{"UnknownComponentsField",
               [](Screen& s) {
                   // No setter runs here, so the change is found only if the canvas keeps drawing
                   // components it cannot ask.
                   s.swatch->color = {0, 0, 1, 1};
               },
               1},
        Change{"TextColour",
               [](Screen& s) {
                   s.label->SetColor({1, 0, 0, 1});
               },
               1},
        // The tree's shape and the screen.
        Change{"Hidden", [](Screen& s) { s.panel->SetActive(false); }, 1},
        Change{"ChildAdded",
               [](Screen& s) { s.panel->CreateChild("dot").AddComponent<ui::Image>(ui::Color::FromRgb(0xffffff)); }, 1},
        Change{"Reordered", [](Screen& s) { s.panel->SetAsLastSibling(); }, 1},
        Change{"ComponentRemoved", [](Screen& s) { s.panel->RemoveComponent(*s.panel->GetComponent<ui::Image>()); }, 1},
        Change{"Resized",
               [](Screen& s) {
                   s.canvas.SetScreenSize({640, 480});
               },
               1},
        Change{"PointerOverReactingButton",
               [](Screen& s) {
                   // The idle frames have already laid the button out, so its rectangle is current
                   // and its centre is a sure hit.
                   const ui::Rect r = s.button->ScreenRect();
                   s.router.PointerMove(0, {r.x + r.w / 2, r.y + r.h / 2});
               },
               1}),
    [](const ::testing::TestParamInfo<Change>& each) { return std::string(each.param.name); });

} // namespace
} // namespace platform::render
