/*
 * Drives a PointerRouter over a small canvas and checks which nodes and controls react. Scene
 * holds the canvas, router and journal; a test adds boxes and components, lays the canvas out and
 * then sends pointer, wheel, text or key input at screen positions. The router finds the node
 * under the pointer from the laid-out rectangles and passes the event to a component there or on
 * an ancestor. Recorder writes those events to the shared journal, so their order can be compared.
 * Time-based effects such as tints, gliding and the removal of closed lists advance only through
 * Canvas::Update.
 */
#include "platform/input/pointer_router.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/pointer_listener.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "tests/platform/ui/fake_measurer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::input {
namespace {

using namespace platform::ui;

// Writes every event it gets into a shared journal as "<name>:<event>".
class Recorder final : public Cloneable<Recorder>,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler
{
  public:
    // The journal is not owned and must outlive the calls made to this component; several
    // recorders share one, which puts their events into a single order.
    Recorder(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(&journal) {}
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }

  private:
    void Log(const char* what) { journal_->push_back(name_ + ":" + what); }
    std::string name_;
    std::vector<std::string>* journal_;
};

struct Scene
{
    // Members are destroyed in reverse order: the router goes before the canvas it was built on,
    // and the canvas before the measurer it was given a pointer to.
    testing::FakeMeasurer measurer;
    Canvas canvas;
    PointerRouter router{canvas};
    std::vector<std::string> journal;

    Scene()
    {
        canvas.SetMeasurer(&measurer);
        // At this size one canvas unit equals one screen pixel, so the tests can use the same
        // numbers for boxes and for pointer positions.
        canvas.SetScreenSize({1920, 1080});
    }

    // A box at (x, y) of w x h in canvas units, with an image that takes rays.
    Node& Box(Node& parent, const char* name, Rect r)
    {
        Node& n = parent.CreateChild(name);
        // Anchor and pivot are both the parent's top left corner. Anchored y grows upwards, hence
        // the minus sign: a box at (100, 100) gets the position (100, -100) and a 300 by 300 box
        // covers 100 to 400 both ways.
        n.SetAnchors({0, 1}, {0, 1});
        n.EditTransform().pivot = {0, 1};
        n.SetAnchoredPosition({r.x, -r.y});
        n.SetSize({r.w, r.h});
        // Without a graphic the node would not be hit. Tests that want text there instead remove
        // this image again.
        n.AddComponent<Image>(Color{0.5f, 0.5f, 0.5f, 1});
        return n;
    }
    Node& Box(const char* name, Rect r) { return Box(canvas.Root(), name, r); }

    void Click(Vec2 p)
    {
        // Hit testing reads laid-out rectangles, so boxes added or changed since the last layout
        // would otherwise be missed or found in their old place.
        canvas.Layout();
        router.PointerDown(1, p);
        router.PointerUp(1, p);
    }
};

TEST(PointerRouting, TheTopMostReceiverGetsThePressAndTheClick)
{
    Scene s;
    Node& below = s.Box("below", {100, 100, 300, 300});
    below.AddComponent<Recorder>("below", s.journal);
    Node& above = s.Box("above", {200, 200, 300, 300});
    above.AddComponent<Recorder>("above", s.journal);
    // The boxes overlap from 200 to 400 both ways, so this point lies in both and only the order
    // of the siblings decides.
    s.Click({250, 250});
    EXPECT_EQ(s.journal,
              (std::vector<std::string>{"above:enter", "above:down", "above:up", "above:click", "above:exit"}));

    s.journal.clear();
    below.SetAsLastSibling(); // drawing order is hit order
    s.Click({250, 250});
    // Entry 0 is the enter event, so entry 1 names the object that took the press.
    EXPECT_EQ(s.journal.at(1), "below:down");

    s.journal.clear();
    below.SetActive(false);
    above.GetComponent<Image>()->raycastTarget = false;
    s.Click({250, 250});
    EXPECT_TRUE(s.journal.empty()) << "inactive objects and graphics that ignore rays are not hit";
}

TEST(PointerRouting, EventsBubbleToTheNearestAncestorThatHandlesThem)
{
    Scene s;
    Node& card = s.Box("card", {100, 100, 300, 300});
    card.AddComponent<Recorder>("card", s.journal);
    s.Box(card, "picture", {10, 10, 50, 50}); // an image without handlers of its own
    // The point lies inside the picture, which covers 110 to 160. The picture takes the ray and
    // its parent, the card, gets the events.
    s.Click({120, 120});
    EXPECT_EQ(s.journal, (std::vector<std::string>{"card:enter", "card:down", "card:up", "card:click", "card:exit"}));
}

TEST(PointerRouting, CanvasGroupsBlockOrPassRaysAndSwitchOffControls)
{
    Scene s;
    Node& target = s.Box("button", {100, 100, 200, 100});
    auto& button = target.AddComponent<Button>();
    int clicks = 0;
    const auto subscription1 = button.OnClick().Subscribe([&] { ++clicks; });
    // Added after the button, so it is drawn and hit in front of it and covers the whole screen.
    Node& overlay = s.Box("overlay", {0, 0, 1920, 1080});
    auto& group = overlay.AddComponent<CanvasGroup>();

    s.Click({150, 150});
    EXPECT_EQ(clicks, 0) << "a full-screen overlay that blocks rays takes the tap";

    group.blocksRaycasts = false;
    s.Click({150, 150});
    EXPECT_EQ(clicks, 1) << "an overlay whose group lets rays through does not";

    // The overlay already lets rays through here, so the missing click can come only from the
    // button's own group.
    auto& own = target.AddComponent<CanvasGroup>();
    own.interactable = false;
    s.Click({150, 150});
    EXPECT_EQ(clicks, 1) << "a group that is not interactable switches its controls off";
    EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);

    target.RemoveComponent(own);
    s.Click({150, 150});
    EXPECT_EQ(clicks, 2) << "with its group gone the control reacts again";
}

TEST(PointerRouting, ACopiedSubtreeKeepsItsGroupsHold)
{
    Scene s;
    Node& panel = s.Box("panel", {0, 0, 400, 400});
    panel.AddComponent<CanvasGroup>().interactable = false;
    s.Box(panel, "button", {100, 100, 200, 100}).AddComponent<Button>();

    std::unique_ptr<Node> copy = panel.Clone();
    // The canvas takes ownership of the copy; the returned reference is used from here on because
    // the moved-from pointer is empty.
    Node& placed = s.canvas.Root().AddChild(std::move(copy));
    auto* button = placed.Find("button")->GetComponent<Button>();
    int clicks = 0;
    const auto subscription = button->OnClick().Subscribe([&] { ++clicks; });
    // Hides the original, which lies at the same place, so that the click can reach only the copy.
    panel.SetActive(false);
    s.Click({150, 150});
    EXPECT_EQ(clicks, 0) << "the copy's group switches its controls off as the original's does";
}

TEST(PointerRouting, MaskedChildrenAreHitOnlyInsideTheMask)
{
    Scene s;
    Node& viewport = s.Box("viewport", {100, 100, 200, 200});
    viewport.AddComponent<Mask>();
    viewport.GetComponent<Image>()->raycastTarget = false;
    // On the screen the row spans y 350 to 400, while the viewport ends at 300. The click at y 360
    // is inside the row's own rectangle and is stopped by the mask alone.
    Node& row = s.Box(viewport, "row", {0, 250, 200, 50}); // scrolled out below the viewport
    row.AddComponent<Recorder>("row", s.journal);
    s.Click({150, 360});
    EXPECT_TRUE(s.journal.empty());
}

struct DragCase
{
    const char* name;
    // Total distance in pixels, covered in two equal moves downwards.
    float move;
    // When true, one object handles both press and drag; when false, the row takes the press and
    // the list behind it takes the drag.
    bool dragHandlerIsPressTarget;
    std::vector<std::string> expected;
};

TEST(PointerRouting, DragStartsOnlyPastTheThresholdAndCancelsAnotherObjectsClick)
{
    // The threshold is measured from the press, not from move to move: 9 stays a click, while 10,
    // reached in two steps of 5, starts a drag. If the drag goes to another object, the pressed
    // one gets its up event at once and no click. With 30 the first step of 15 already starts the
    // drag, so two drag events follow.
    const DragCase cases[] = {
        {"small jitter still clicks", 9, false, {"item:down", "item:up", "item:click"}},
        {"past the threshold the list drags and the row loses its click",
         10,
         false,
         {"item:down", "list:begin", "item:up", "list:drag", "list:end"}},
        {"one object that drags and clicks keeps its click",
         30,
         true,
         {"item:down", "item:begin", "item:drag", "item:drag", "item:up", "item:click", "item:end"}},
    };
    for (const auto& c : cases) {
        Scene s;
        Node& list = s.Box("list", {100, 100, 400, 400});
        // The row covers y 100 to 188. Even the longest move, from 150 to 180, ends inside it, so
        // a lost click is due to the drag and not to leaving the row.
        Node& item = s.Box(list, "item", {0, 0, 400, 88});
        if (c.dragHandlerIsPressTarget) {
            item.AddComponent<Recorder>("item", s.journal);
        } else {
            list.AddComponent<Recorder>("list", s.journal);
            // The row reacts to presses and clicks only.
            struct RowRecorder final : Cloneable<RowRecorder>,
                                       IPointerDownHandler,
                                       IPointerUpHandler,
                                       IPointerClickHandler
            {
                std::vector<std::string>* j;
                explicit RowRecorder(std::vector<std::string>& journal) : j(&journal) {}
                void OnPointerDown(PointerEventData&) override { j->push_back("item:down"); }
                void OnPointerUp(PointerEventData&) override { j->push_back("item:up"); }
                void OnPointerClick(PointerEventData&) override { j->push_back("item:click"); }
            };
            // With no drag handler on the row, the drag is passed up to the list's recorder.
            item.AddComponent<RowRecorder>(s.journal);
        }
        s.canvas.Layout();
        s.router.PointerDown(1, {150, 150});
        s.router.PointerMove(1, {150, 150 + c.move * 0.5f});
        s.router.PointerMove(1, {150, 150 + c.move});
        s.router.PointerUp(1, {150, 150 + c.move});
        // Hover events depend on which object handles them in each setup and are not the subject
        // here, so they are filtered out.
        std::erase_if(s.journal, [](const std::string& e) { return e.ends_with("enter") || e.ends_with("exit"); });
        EXPECT_EQ(s.journal, c.expected) << c.name;
    }
}

TEST(PointerRouting, AListenerReportsTheEventsOfAnObjectItDoesNotOwn)
{
    Scene s;
    Node& n = s.Box("root", {100, 100, 100, 100});
    auto& listener = n.AddComponent<PointerListener>();
    std::vector<std::string> seen;
    const auto subscription2 = listener.Down.Subscribe(
        [&](PointerEventData& d) { seen.push_back("down " + std::to_string(int(d.position.x))); });
    const auto subscription3 = listener.Up.Subscribe([&](PointerEventData&) { seen.push_back("up"); });
    const auto subscription4 = listener.Click.Subscribe([&](PointerEventData&) { seen.push_back("click"); });
    s.canvas.SetDpi(320);
    s.canvas.Layout();
    float dpi = 0;
    // A second subscriber on the same event: both must be called, the first one recording the
    // position and this one the density.
    const auto subscription5 = listener.Down.Subscribe([&](PointerEventData& d) { dpi = d.dpi; });
    s.Click({150, 150});
    EXPECT_EQ(seen, (std::vector<std::string>{"down 150", "up", "click"}));
    EXPECT_FLOAT_EQ(dpi, 320) << "events carry the screen's density";
    // A copied listener starts without subscribers, so events on the copy do not reach handlers
    // meant for the original.
    EXPECT_EQ(n.Clone()->GetComponent<PointerListener>()->Down.Empty(), true);
}

TEST(PointerRouting, AButtonMayDestroyItsOwnPopupFromItsClick)
{
    Scene s;
    Node& popup = s.Box("popup", {100, 100, 400, 300});
    Node& close = s.Box(popup, "close", {300, 10, 88, 88});
    auto& button = close.AddComponent<Button>();
    // Enough captured state to live outside the function object's own buffer.
    const std::string why(64, 'c');
    std::vector<std::string> log;
    // The handler destroys the node that owns the button while the button is still notifying. The
    // string is captured by value and read before the call to Destroy; afterwards the notification
    // must stop without touching the removed button or calling the second subscriber.
    const auto subscription6 = button.OnClick().Subscribe([&, why] {
        log.push_back(why.substr(0, 5));
        popup.Destroy();
    });
    const auto subscription7 = button.OnClick().Subscribe([&] { log.push_back("never: the button is gone"); });
    // The close box covers x 400 to 488 and y 110 to 198, as its position is relative to the
    // popup.
    s.Click({450, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"ccccc"}));
    // The popup can no longer be found right after the click, without waiting for an update.
    EXPECT_EQ(s.canvas.Root().Find("popup"), nullptr);
    s.Click({450, 150}); // nothing there any more
}

TEST(PointerRouting, ReleasingOverAnotherObjectIsNoClick)
{
    Scene s;
    s.Box("a", {100, 100, 100, 100}).AddComponent<Recorder>("a", s.journal);
    s.Box("b", {300, 100, 100, 100}).AddComponent<Recorder>("b", s.journal);
    s.canvas.Layout();
    s.router.PointerDown(1, {150, 150});
    // One move of 200 pixels does everything at once: the hover passes from a to b first, then the
    // drag of a begins and gets its first drag event.
    s.router.PointerMove(1, {350, 150});
    s.router.PointerUp(1, {350, 150});
    // The pressed object keeps the press (and its drag) while the pointer is over another one; no click.
    EXPECT_EQ(s.journal, (std::vector<std::string>{"a:enter", "a:down", "a:exit", "b:enter", "a:begin", "a:drag",
                                                   "a:up", "a:end", "b:exit"}));
}

// The component a label's link handler is: a click looks up the link under the pointer.
class LinkClicks final : public Cloneable<LinkClicks>, public IPointerClickHandler
{
  public:
    // The list is not owned and must outlive the component.
    explicit LinkClicks(std::vector<std::string>& opened) : opened_(&opened) {}
    void OnPointerClick(PointerEventData& data) override
    {
        // Expects a Text on the same node. FindLinkAt takes the screen position and gives an empty
        // result when no link lies there.
        if (auto link = Owner().GetComponent<Text>()->FindLinkAt(data.position)) {
            opened_->push_back(*link);
        }
    }

  private:
    std::vector<std::string>* opened_;
};

TEST(PointerRouting, AClickOnARichTextLinkReportsItsId)
{
    Scene s;
    Node& label = s.Box("label", {100, 100, 600, 40});
    // Removes the box's image so that the text itself is the graphic that takes the ray.
    label.RemoveComponent(*label.GetComponent<Image>());
    auto& text = label.AddComponent<Text>(R"(Read the <link="https://example.org/rules">rules</link> first)",
                                          FontSpec{20, false});
    text.SetAlignment(Alignment::MiddleLeft);
    // Needed for the click to reach the label at all, now that the image is gone.
    text.raycastTarget = true;
    std::vector<std::string> opened;
    label.AddComponent<LinkClicks>(opened);
    // "Read the " is 9 characters of 10 units each, so the link starts at 90 and its 5 letters end
    // at 140. The three clicks fall before, in and after that range, and just one may be reported.
    s.Click({100 + 95, 120});  // inside "rules" (90..140)
    s.Click({100 + 20, 120});  // on "Read"
    s.Click({100 + 145, 120}); // on the blank after the link
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/rules"}));
}

TEST(Controls, ButtonStatesFollowThePointer)
{
    Scene s;
    Node& n = s.Box("button", {100, 100, 200, 100});
    auto& button = n.AddComponent<Button>();
    button.targetGraphic = n.Ref();
    s.canvas.Layout();
    // A move without a press is enough to highlight the button.
    s.router.PointerMove(0, {150, 150});
    EXPECT_EQ(button.CurrentState(), SelectionState::Highlighted);
    s.router.PointerDown(0, {150, 150});
    EXPECT_EQ(button.CurrentState(), SelectionState::Pressed);
    // The tint fades over time; one second is long enough for it to arrive at the pressed colour.
    s.canvas.Update(1.0);
    EXPECT_EQ(n.GetComponent<Image>()->Tint(), button.colors.pressed) << "the tint reaches the pressed colour";
    s.router.PointerUp(0, {150, 150});
    // The pointer leaves after the release, so Highlighted no longer applies and the remaining
    // selection becomes visible.
    s.router.PointerMove(0, {900, 900});
    EXPECT_EQ(button.CurrentState(), SelectionState::Selected) << "a pressed control keeps the selection";
    button.SetInteractable(false);
    EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
}

// The value is the pointer's share of the slider's width, scaled to the range, rounded and then
// reported when it changes.
TEST(Controls, SliderFollowsPressAndDragWithinItsRange)
{
    Scene s;
    Node& n = s.Box("slider", {100, 100, 400, 40});
    auto& slider = n.AddComponent<Slider>();
    Node& fill = s.Box(n, "fill", {0, 0, 0, 40});
    // Lets the fill take its size from the slider, so that its width can follow the value.
    fill.Stretch();
    slider.fillRect = fill.Ref();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    const auto subscription8 = slider.ValueChanged().Subscribe([&](float v) { values.push_back(v); });
    s.canvas.Layout();
    // The slider spans x 100 to 500. At 200 the share is 0.25, which gives 2.5 and rounds to 3; at
    // 420 it is 0.8, which gives 8; at 900 it is past the end and is held at 10.
    s.router.PointerDown(1, {200, 120}); // a quarter of the way
    s.router.PointerMove(1, {420, 120});
    s.router.PointerMove(1, {900, 120}); // past the end
    s.router.PointerUp(1, {900, 120});
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10})) << "whole numbers, clamped";
    s.canvas.Layout();
    EXPECT_FLOAT_EQ(fill.ScreenRect().w, 400) << "the fill reaches the value";
    // The second argument suppresses the notice, yet the fill must still move to half of the width
    // after the next layout.
    slider.SetValue(5, false);
    s.canvas.Layout();
    EXPECT_FLOAT_EQ(fill.ScreenRect().w, 200);
    EXPECT_EQ(values.size(), 3u) << "no notice when asked for none";
}

TEST(Controls, ToggleGroupKeepsExactlyOneOn)
{
    Scene s;
    Node& groupNode = s.Box("group", {0, 0, 10, 10});
    groupNode.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The toggles start at x 100, 200 and 300 and are 88 wide, so clicks at 120 and 220 reach
        // the first and the second.
        Node& t = s.Box("toggle", {100.0f + 100.0f * static_cast<float>(i), 100, 88, 88});
        auto& toggle = t.AddComponent<Toggle>();
        toggle.group = groupNode.Ref();
        toggle.graphic = s.Box(t, "check", {10, 10, 68, 68}).Ref();
        toggles.push_back(&toggle);
    }
    // Components were added before the group reference was set: register by enabling again.
    for (auto* t : toggles) {
        t->OnEnable();
    }
    int changes = 0;
    const auto subscription9 = toggles[0]->ValueChanged().Subscribe([&](bool) { ++changes; });
    s.Click({120, 120});
    EXPECT_TRUE(toggles[0]->IsOn());
    s.Click({220, 120});
    EXPECT_FALSE(toggles[0]->IsOn()) << "turning one on turns the others off";
    EXPECT_TRUE(toggles[1]->IsOn());
    // One change comes from its own click and one from the group switching it off, so subscribers
    // also hear of changes they did not cause by a click.
    EXPECT_EQ(changes, 2);
    s.Click({220, 120});
    EXPECT_TRUE(toggles[1]->IsOn()) << "the last one on stays on unless the group allows none";
    // The check mark node is deactivated together with its toggle.
    EXPECT_FALSE(toggles[0]->graphic.Get()->ActiveSelf());
}

TEST(Controls, DropdownOpensAboveEverythingAndClosesOnChoiceOrOutside)
{
    Scene s;
    Node& n = s.Box("dropdown", {100, 100, 300, 88});
    auto& dropdown = n.AddComponent<Dropdown>();
    Node& caption = s.Box(n, "caption", {0, 0, 300, 88});
    caption.RemoveComponent(*caption.GetComponent<Image>());
    caption.AddComponent<Text>();
    dropdown.captionText = caption.Ref();
    // Setting the options also writes the selected one, at first the option with index 0, into the
    // caption.
    dropdown.SetOptions({"Red", "Blue", "Green"});
    // Starts at a value that is no option index, so a notice can be told from silence.
    int chosen = -1;
    const auto subscription10 = dropdown.ValueChanged().Subscribe([&](int v) { chosen = v; });
    EXPECT_EQ(caption.GetComponent<Text>()->GetText(), "Red");

    s.Click({150, 140});
    ASSERT_TRUE(dropdown.IsExpanded());
    s.canvas.Layout();
    // Items of 88 start under the caption at y 188: the second one spans 276..364.
    s.Click({150, 300});
    // Choosing closes the list at once, but its nodes stay until this update, when the click that
    // came from one of them is over.
    s.canvas.Update(0.016);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(caption.GetComponent<Text>()->GetText(), "Blue");
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.List(), nullptr) << "the closed list is destroyed on the next update";

    s.Click({150, 140});
    ASSERT_TRUE(dropdown.IsExpanded());
    s.Click({1500, 900}); // outside: the blocker
    s.canvas.Update(0.016);
    EXPECT_FALSE(dropdown.IsExpanded());
    // Closing by a click outside keeps the earlier choice.
    EXPECT_EQ(chosen, 1);
}

// Every option of an opened list lies on the screen, wherever the box stands and at any window shape.
TEST(Controls, DropdownListStaysOnTheScreen)
{
    struct Case
    {
        const char* name;
        // Top of the dropdown box in canvas units; the box is 88 high, like one option.
        float boxY;
        int options;
        Vec2 screen;
        float listTop; // canvas units
    };
    // The list opens below the box if it fits there: 100 + 88 gives 188. From 800 it would end at
    // 1152, past 1080, so it opens upwards and starts at 536. Ten options need 880, which fits
    // neither below 488 nor above 400, so the list is pushed up from the bottom edge and starts at
    // 200, over the box.
    for (const auto& c : {Case{"room below", 100, 3, {1920, 1080}, 188},
                          Case{"near the bottom opens upwards", 800, 3, {1920, 1080}, 800 - 3 * 88},
                          Case{"a smaller window", 700, 6, {1280, 720}, 700 - 6 * 88},
                          Case{"fits neither way", 400, 10, {1920, 1080}, 1080 - 10 * 88}}) {
        Scene s;
        // Replaces the size set by the Scene constructor and has to come before the layout that
        // the list is placed from.
        s.canvas.SetScreenSize(c.screen);
        Node& n = s.Box("dropdown", {100, c.boxY, 300, 88});
        auto& dropdown = n.AddComponent<Dropdown>();
        dropdown.SetOptions(std::vector<std::string>(static_cast<std::size_t>(c.options), "Option"));
        // The list is placed from the box's laid-out rectangle, as a tap on it finds it.
        s.canvas.Layout();
        dropdown.Show();
        s.canvas.Layout();
        ASSERT_NE(dropdown.List(), nullptr) << c.name;
        // List() gives an enclosing node; its first child is the visible list, which has one child
        // per option.
        const Node& list = *dropdown.List()->Children().front();
        const Rect shown = list.ScreenRect();
        const float scale = s.canvas.Scale();
        // ScreenRect is in pixels while listTop is in canvas units, hence the scale. One pixel of
        // tolerance allows for rounding.
        EXPECT_NEAR(shown.y, c.listTop * scale, 1) << c.name;
        EXPECT_GE(shown.y, -1) << c.name;
        EXPECT_LE(shown.Bottom(), c.screen.y + 1) << c.name;
        EXPECT_EQ(list.Children().size(), static_cast<std::size_t>(c.options)) << c.name;
    }
}

TEST(Controls, TextFieldTakesFocusTypedTextAndEditingKeys)
{
    Scene s;
    Node& n = s.Box("field", {100, 100, 400, 88});
    auto& field = n.AddComponent<InputField>();
    Node& value = s.Box(n, "value", {0, 0, 400, 88});
    value.RemoveComponent(*value.GetComponent<Image>());
    value.AddComponent<Text>();
    Node& hint = s.Box(n, "placeholder", {0, 0, 400, 88});
    field.textComponent = value.Ref();
    field.placeholder = hint.Ref();
    field.characterLimit = 5;
    // The component was added before its references were set, so it is enabled again now that they
    // are in place.
    field.OnEnable();
    std::vector<bool> focus;
    const auto subscription11 = s.router.FocusChanged().Subscribe([&](bool takesText) { focus.push_back(takesText); });
    std::string ended;
    const auto subscription12 = field.EndEdit().Subscribe([&](const std::string& t) { ended = t; });

    EXPECT_FALSE(s.router.TextInput("x")) << "nothing has focus yet";
    s.Click({150, 150});
    EXPECT_TRUE(field.IsFocused());
    // Seven characters are typed and five kept. The accented letter takes two bytes, so the kept
    // text is six bytes long, and a limit on bytes would have cut it one letter earlier.
    EXPECT_TRUE(s.router.TextInput("h\xC3\xA9llo!!")); // "héllo!!"
    EXPECT_EQ(field.GetText(), "h\xC3\xA9llo") << "the limit counts characters, not bytes";
    EXPECT_FALSE(hint.ActiveSelf());
    // Three deletions take the text from five characters to two. The next one must remove both
    // bytes of the accented letter, as dropping one byte would leave invalid UTF-8.
    s.router.Key(IFocusHandler::Key::Backspace);
    s.router.Key(IFocusHandler::Key::Backspace);
    s.router.Key(IFocusHandler::Key::Backspace);
    EXPECT_EQ(field.GetText(), "h\xC3\xA9") << "backspace removes whole characters";
    s.router.Key(IFocusHandler::Key::Backspace);
    EXPECT_EQ(field.GetText(), "h");
    // A line break inside typed text is dropped and does not submit; only the Enter key below ends
    // the editing.
    s.router.TextInput("i\n\t");
    EXPECT_EQ(field.GetText(), "hi") << "control characters are dropped";
    s.router.Key(IFocusHandler::Key::Enter);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, "hi");
    // Focus is announced once when gained and once when lost, and not for the typing in between.
    EXPECT_EQ(focus, (std::vector<bool>{true, false}));
}

TEST(Controls, ScrollViewDragsAndWheelsWithinItsContent)
{
    Scene s;
    Node& view = s.Box("scroll", {100, 100, 400, 300});
    view.AddComponent<Mask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    Node& content = view.CreateChild("content");
    content.SetSize({400, 0});
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    // The content was given no height; the layout group sets it from its ten rows of 100, which
    // makes 1000.
    layout.fitHeight = true;
    for (int i = 0; i < 10; ++i) {
        content.CreateChild("row").SetSize({400, 100});
    }
    scroll.content = content.Ref();
    s.canvas.Layout();

    // Dragging from 350 up to 150 moves the content by the full 200, including the part before the
    // drag began. No update runs afterwards, so gliding cannot change the offset between the
    // checks.
    s.router.PointerDown(1, {200, 350});
    s.router.PointerMove(1, {200, 300});
    s.router.PointerMove(1, {200, 150});
    s.router.PointerUp(1, {200, 150});
    s.canvas.Layout();
    EXPECT_FLOAT_EQ(scroll.Offset().y, 200) << "the content follows the finger";
    // The third row starts 200 into the content, so after scrolling by 200 it stands at the top of
    // the view, at y 100.
    EXPECT_FLOAT_EQ(content.Child(2)->ScreenRect().y, 100 + 200 - 200);

    // The wheel step asks for far more than is left, so the offset stops at 1000 - 300 = 700.
    s.router.Scroll({200, 200}, {0, -100});
    EXPECT_FLOAT_EQ(scroll.Offset().y, 700) << "clamped at the end: 1000 of content in a 300 view";
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);

    scroll.enabled = false;
    s.router.Scroll({200, 200}, {0, 5});
    EXPECT_FLOAT_EQ(scroll.Offset().y, 700) << "a disabled scroll view stays put";
}

TEST(Controls, AFlickedScrollViewGlidesOnAndStopsAtItsEnd)
{
    for (const bool inertia : {true, false}) {
        Scene s;
        Node& view = s.Box("scroll", {100, 100, 400, 300});
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.inertia = inertia;
        Node& content = view.CreateChild("content");
        content.SetSize({400, 3000});
        scroll.content = content.Ref();
        s.canvas.Layout();
        s.router.PointerDown(1, {200, 350});
        for (int i = 1; i <= 5; ++i) {
            s.router.PointerMove(1, {200, 350 - 20.0f * static_cast<float>(i)}); // 20 units a frame upward
            // The update between two moves supplies the time from which the speed follows: 20
            // units in 0.016 seconds is 1250 units a second.
            s.canvas.Update(0.016);
        }
        s.router.PointerUp(1, {200, 250});
        const float released = scroll.Offset().y;
        EXPECT_FLOAT_EQ(released, 100);
        for (int i = 0; i < 30; ++i) {
            s.canvas.Update(0.016);
        }
        if (!inertia) {
            EXPECT_FLOAT_EQ(scroll.Offset().y, released) << "without inertia the list stops with the finger";
            continue;
        }
        const float glided = scroll.Offset().y;
        EXPECT_GT(glided, released + 100) << "it keeps going the way it was flicked";
        // About ten more seconds, enough for the glide to end. The distance covered in them must
        // be shorter than in the first half second, which shows the slowing down.
        for (int i = 0; i < 600; ++i) {
            s.canvas.Update(0.016);
        }
        EXPECT_LT(scroll.Offset().y - glided, glided - released) << "and slows down";
        EXPECT_FLOAT_EQ(scroll.Velocity().y, 0) << "until it rests";
        // The content is 3000 high in a view of 300, so 2700 is the last valid offset.
        EXPECT_LE(scroll.Offset().y, 2700);
    }
}

TEST(WorldSpace, CameraMapsWorldToScreenAndZoomsAboutThePointer)
{
    Scene s;
    Node& view = s.Box("board", {0, 0, 1920, 1080});
    auto& camera = view.AddComponent<WorldView>();
    Node& world = view.CreateChild("world");
    world.SetSize({2000, 2000});
    Node& tile = world.CreateChild("tile");
    tile.SetAnchors({0, 1}, {0, 1});
    tile.EditTransform().pivot = {0, 1};
    // World y grows downwards while anchored y grows upwards, so this puts the tile's top left
    // corner at world (500, 300), the point the camera is centred on.
    tile.SetAnchoredPosition({500, -300});
    tile.SetSize({100, 100});
    camera.content = world.Ref();
    camera.SetCenter({500, 300});
    s.canvas.Layout();
    const Vec2 centre{960, 540};
    EXPECT_EQ(camera.WorldToScreen({500, 300}), centre);
    EXPECT_NEAR(tile.ScreenRect().x, 960, 0.01f) << "the laid-out content agrees with the projection";
    EXPECT_NEAR(tile.ScreenRect().y, 540, 0.01f);

    const Vec2 pointer{1200, 700};
    // Remembers the world point under the pointer; zooming about the pointer must leave that point
    // where it is on the screen.
    const Vec2 under = camera.ScreenToWorld(pointer);
    camera.ZoomAt(pointer, 2);
    EXPECT_FLOAT_EQ(camera.Zoom(), 2);
    const Vec2 again = camera.WorldToScreen(under);
    EXPECT_NEAR(again.x, pointer.x, 0.01f);
    EXPECT_NEAR(again.y, pointer.y, 0.01f);
    // The projection follows a zoom at once, but the tile's rectangle changes only with a new
    // layout. At zoom 2 its 100 units cover 200 pixels.
    s.canvas.Layout();
    EXPECT_NEAR(tile.ScreenRect().w, 200, 0.01f);

    // The distance is meant on the screen: at zoom 2 these 100 pixels are 50 world units.
    camera.PanBy({100, 0});
    EXPECT_NEAR(camera.WorldToScreen(under).x, pointer.x + 100, 0.01f) << "the world follows the drag";
    // A zoom beyond the limit is held at maxZoom and not refused.
    camera.ZoomAt(pointer, 100);
    EXPECT_FLOAT_EQ(camera.Zoom(), camera.maxZoom);
}

} // namespace
} // namespace platform::input
