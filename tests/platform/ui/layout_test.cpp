/*
 * Lays out node trees on a canvas and checks the resulting screen rectangles, then the tree
 * operations, template copies and the amount of work a frame does. Most tests start from Fixture's
 * panel, add children, call Layout and read ScreenRect, which is only up to date after that call.
 * Expected numbers are written as sums, so that each offset can be traced to its panel, padding or
 * spacing. The frame bookkeeping tests first run several rounds of Layout and Draw until the tree
 * rests, take counts as a baseline, make one change and compare. Their probe components count the
 * calls they receive from the canvas.
 */
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/template_registry.hpp"
#include "platform/ui/toggle.hpp"
#include "tests/platform/ui/fake_measurer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace platform::ui {
namespace {

// Compares each side on its own with a tolerance of 0.01, since scaling leaves small float errors,
// and names the case so that a failure inside a table can be found.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.w, expected.w, 0.01f) << what;
    EXPECT_NEAR(actual.h, expected.h, 0.01f) << what;
}

// A 400 x 300 panel at (100, 50) of a canvas at the reference resolution.
struct Fixture
{
    Canvas canvas;
    // Points to a node owned by the canvas, so it is valid only as long as this fixture lives.
    Node* panel;
    Fixture()
    {
        // At this screen size the canvas scale is 1, so sizes set on nodes equal sizes on screen
        // in the tests below.
        canvas.SetScreenSize({1920, 1080});
        panel = &canvas.Root().CreateChild("panel");
        panel->SetAnchors({0, 1}, {0, 1});
        panel->EditTransform().pivot = {0, 1};
        // Anchored positions have y up while screen rectangles have y down, so -50 from the top
        // edge gives a screen y of 50.
        panel->SetAnchoredPosition({100, -50});
        panel->SetSize({400, 300});
    }
};

TEST(RectTransformLayout, AnchorsPivotsAndOffsetsGiveTheExpectedScreenRectangles)
{
    struct Case
    {
        const char* name;
        // The initialisers give the lower and upper anchors, the pivot, the anchored position, the
        // size relative to the anchors, and the scale.
        RectTransform t;
        Rect expected;
    };
    // For the stretched case the width is 400 - 30 = 370 and the height 300 - 20 = 280. The centre
    // moves from (200, 150) to 205 across and 155 down, so the left edge is 205 - 185 = 20 and the
    // top 155 - 140 = 15 inside the panel. The scaled cases keep the pivot in place: a 100 wide
    // box at half scale is 50 wide around 200 and starts at 175.
    const Case cases[] = {
        {"centred fixed size",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1}},
         {100 + 150, 50 + 125, 100, 50}},
        {"moved up by its anchored position",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {100, 50}, {1, 1}},
         {250, 155, 100, 50}},
        {"stretched with insets",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {-30, -20}, {1, 1}},
         {100 + 20, 50 + 15, 370, 280}},
        {"upper-right corner, pivot at its corner",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {1, 1}},
         {100 + 400 - 90, 60, 80, 40}},
        {"bottom strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}, {1, 1}}, {100, 50 + 240, 400, 60}},
        {"scaled about its centre",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0.5f, 0.5f}},
         {100 + 175, 50 + 125, 50, 50}},
        {"scaled about its lower-left pivot",
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {2, 2}},
         {100, 50 + 300 - 200, 200, 200}},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps earlier children out of the tree.
        Fixture f;
        Node& child = f.panel->CreateChild("child");
        child.EditTransform() = c.t;
        f.canvas.Layout();
        ExpectRect(child.ScreenRect(), c.expected, c.name);
    }
}

TEST(RectTransformLayout, ScaleOfAParentCarriesToItsChildren)
{
    Fixture f;
    f.panel->SetScale({0.5f, 0.5f}); // about its upper-left pivot
    Node& child = f.panel->CreateChild("child");
    child.SetAnchors({1, 0}, {1, 0});
    child.EditTransform().pivot = {1, 0};
    child.SetSize({40, 20});
    f.canvas.Layout();
    // The half-size panel covers 200 x 150 on screen from (100, 50), so its lower-right corner is
    // at (300, 200). The child shrinks to 20 x 10 and ends at that corner, starting at (280, 190).
    ExpectRect(child.ScreenRect(), {100 + 200 - 20, 50 + 150 - 10, 20, 10}, "lower-right child of a half-size panel");
}

TEST(CanvasScaling, KeepsTheReferenceAspectAndAnchorsToTheEdges)
{
    struct Case
    {
        Vec2 screen;
        float scale;
        Vec2 logical;
    };
    // The scale is the smaller of width / 1920 and height / 1080, and the logical size is the
    // screen divided by it. For 1024 x 768 the ratios are 0.533 and 0.711, so 0.533 wins and the
    // logical height grows to 768 / 0.533 = 1440, while the width stays 1920.
    const Case cases[] = {
        {{1920, 1080}, 1, {1920, 1080}},
        {{1280, 720}, 2.0f / 3.0f, {1920, 1080}},
        {{2340, 1080}, 1, {2340, 1080}}, // a 19.5:9 phone: wider, same height
        {{1024, 768}, 1024.0f / 1920.0f, {1920, 1440}},
    };
    for (const auto& c : cases) {
        Canvas canvas;
        canvas.SetScreenSize(c.screen);
        Node& corner = canvas.Root().CreateChild("upper-right button");
        corner.SetAnchors({1, 1}, {1, 1});
        corner.EditTransform().pivot = {1, 1};
        corner.SetSize({88, 88});
        canvas.Layout();
        EXPECT_NEAR(canvas.Scale(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.LogicalSize().x, c.logical.x, 0.5f);
        EXPECT_NEAR(canvas.LogicalSize().y, c.logical.y, 0.5f);
        const Rect r = corner.ScreenRect();
        // Screen rectangles are in real pixels, not logical units, so the right edge is compared
        // with the screen's own width.
        EXPECT_NEAR(r.Right(), c.screen.x, 0.01f) << "stays at the right edge";
        EXPECT_NEAR(r.y, 0, 0.01f);
        EXPECT_NEAR(r.w, 88 * c.scale, 0.01f);
    }
}

TEST(LayoutGroups, VerticalGroupStacksActiveChildrenAndFitsItsHeight)
{
    Fixture f;
    Node& list = f.panel->CreateChild("list");
    // Stretches the list across the panel's width and, with the pivot on its top edge, lets it
    // grow downwards when its height is fitted.
    list.SetAnchors({0, 1}, {1, 1});
    list.EditTransform().pivot = {0.5f, 1};
    // No height of its own, so the height checked at the end can come only from fitHeight.
    list.SetSize({0, 0});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    // The first two values inset the sides and the last two the top and bottom: rows start at 100
    // + 10 and are 400 - 20 = 380 wide.
    group.padding = {10, 10, 5, 5};
    group.spacing = 4;
    group.controlChildWidth = group.forceExpandWidth = true;
    group.controlChildHeight = true;
    group.fitHeight = true;
    std::vector<Node*> items;
    for (int i = 0; i < 4; ++i) {
        Node& item = list.CreateChild("item");
        // Preferred heights are 20, 30, 40 and 50; the 40 belongs to the item that is switched off
        // below.
        item.AddComponent<LayoutElement>().preferredHeight = 20.0f + static_cast<float>(i) * 10;
        items.push_back(&item);
    }
    items[2]->SetActive(false); // inactive children take no room
    f.canvas.Layout();

    ExpectRect(items[0]->ScreenRect(), {110, 55, 380, 20}, "first");
    ExpectRect(items[1]->ScreenRect(), {110, 55 + 20 + 4, 380, 30}, "second");
    ExpectRect(items[3]->ScreenRect(), {110, 55 + 20 + 4 + 30 + 4, 380, 50}, "fourth, after the hidden third");
    // Adds up to 118. The hidden item contributes neither its height nor a gap, so there are two
    // spacings for three visible rows.
    EXPECT_FLOAT_EQ(list.ScreenRect().h, 5 + 20 + 4 + 30 + 4 + 50 + 5);
}

TEST(LayoutGroups, HorizontalGroupSharesSpareRoomAndAlignsAcross)
{
    Fixture f;
    Node& row = f.panel->CreateChild("row");
    row.Stretch();
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    // Only the vertical part shows here, since the widened children fill the row. Heights are not
    // controlled, so a keeps 40 and is centred at (300 - 40) / 2 = 130 from the top.
    group.childAlignment = Alignment::MiddleCenter;
    // Both flags together let the group widen the children: each gets 125 of the 250 spare on top
    // of its own width, giving 50 + 125 = 175 and 90 + 125 = 215.
    group.controlChildWidth = group.forceExpandWidth = true;
    Node& a = row.CreateChild("a");
    a.SetSize({50, 40});
    Node& b = row.CreateChild("b");
    b.SetSize({90, 60});
    f.canvas.Layout();
    // 400 wide: 50 + 90 + 10 used, 250 spare split evenly.
    ExpectRect(a.ScreenRect(), {100, 50 + 130, 175, 40}, "a");
    ExpectRect(b.ScreenRect(), {100 + 175 + 10, 50 + 120, 215, 60}, "b");
}

TEST(LayoutGroups, GridWithFixedColumnsFillsRowsAndCentresTheBlock)
{
    Fixture f;
    Node& grid = f.panel->CreateChild("grid");
    grid.Stretch();
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.columns = 3;
    g.cellSize = {100, 50};
    g.spacing = {10, 5};
    g.childAlignment = Alignment::UpperCenter;
    std::vector<Node*> cells;
    for (int i = 0; i < 7; ++i) {
        cells.push_back(&grid.CreateChild("cell"));
    }
    f.canvas.Layout();
    // Three cells and two gaps take 3 x 100 + 2 x 10 = 320 of the panel's 400, so the block starts
    // 40 inside it.
    const float left = 100 + (400 - 320) / 2.0f;
    ExpectRect(cells[0]->ScreenRect(), {left, 50, 100, 50}, "first cell");
    ExpectRect(cells[5]->ScreenRect(), {left + 220, 50 + 55, 100, 50}, "end of the second row");
    // The seventh cell is alone in its row but starts at the block's left edge: the block is
    // centred as a whole, not row by row.
    ExpectRect(cells[6]->ScreenRect(), {left, 50 + 110, 100, 50}, "third row");
    EXPECT_FLOAT_EQ(g.ContentSize().y, 3 * 50 + 2 * 5);
}

TEST(SceneTree, SiblingOrderParentChangesAndActiveFlags)
{
    Fixture f;
    Node& a = f.panel->CreateChild("a");
    Node& b = f.panel->CreateChild("b");
    Node& c = f.panel->CreateChild("c");
    // The order goes from a, b, c to c, a, b here, and to c, b, a once a is moved last, which
    // leaves b at index 1.
    c.SetAsFirstSibling();
    EXPECT_EQ(f.panel->Child(0), &c);
    a.SetAsLastSibling();
    EXPECT_EQ(f.panel->Child(2), &a);
    EXPECT_EQ(b.SiblingIndex(), 1);

    f.panel->SetActive(false);
    // Switching the parent off must not touch the child's own flag, so that switching it on again
    // restores the child without further calls.
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_FALSE(b.ActiveInHierarchy()) << "an inactive parent hides its children";
    f.panel->SetActive(true);
    EXPECT_TRUE(b.ActiveInHierarchy());

    // Accepting this would make a loop, with the panel both above and below b.
    EXPECT_THROW(f.panel->SetParent(b, false), std::invalid_argument) << "a node cannot go below its own child";
}

TEST(SceneTree, ReparentingWithWorldPositionStaysKeepsTheScreenRectangle)
{
    Fixture f;
    Node& other = f.canvas.Root().CreateChild("other");
    other.SetAnchors({0, 0}, {0, 0});
    other.EditTransform().pivot = {0, 0};
    other.SetAnchoredPosition({700, 100});
    other.SetSize({300, 300});
    // The doubled scale makes the move demanding: the item's local values must make up for it as
    // well as for the new origin.
    other.SetScale({2, 2});
    Node& item = f.panel->CreateChild("item");
    item.SetSize({40, 30});
    item.SetAnchoredPosition({12, -7});
    // The screen rectangle has to be computed before the move, as it is the place the item must
    // keep.
    f.canvas.Layout();
    const Rect before = item.ScreenRect();

    item.SetParent(other, true);
    f.canvas.Layout();
    ExpectRect(item.ScreenRect(), before, "same place on screen");

    // With false the local values are carried over as they are. They were fitted to the doubled
    // parent, so under the unscaled panel they give another rectangle.
    item.SetParent(*f.panel, false);
    f.canvas.Layout();
    EXPECT_NE(item.ScreenRect(), before) << "local values kept: the doubled scale and new offsets now show";
}

TEST(SceneTree, DestroyedObjectsEmptyTheirReferences)
{
    Fixture f;
    Node& item = f.panel->CreateChild("item");
    NodeRef ref = item.Ref();
    EXPECT_EQ(ref.Get(), &item);
    item.Destroy();
    // The reference empties and the child count drops as soon as Destroy returns; no layout is
    // needed in between.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(f.panel->ChildCount(), 0u);
}

TEST(Templates, CopiesAreIndependentAndReferToTheirOwnParts)
{
    TemplateRegistry templates;
    int built = 0;
    // The builder counts its runs and links the toggle to its own check node. Each copy must have
    // that link pointed at the copy's own check, or switching one toggle would show the mark of
    // another.
    templates.Register("ui/toggle", [&] {
        ++built;
        auto root = std::make_unique<Node>("toggle");
        Node& check = root->CreateChild("check");
        auto& toggle = root->AddComponent<Toggle>();
        toggle.graphic = check.Ref();
        return root;
    });
    Fixture f;
    Node& first = templates.Instantiate("ui/toggle", *f.panel);
    Node& second = templates.Instantiate("ui/toggle", *f.panel);
    EXPECT_EQ(built, 1) << "the template is built once";
    ASSERT_NE(&first, &second);

    auto* t1 = first.GetComponent<Toggle>();
    auto* t2 = second.GetComponent<Toggle>();
    EXPECT_EQ(t1->graphic.Get(), first.Find("check")) << "the copy's reference points into the copy";
    EXPECT_EQ(t2->graphic.Get(), second.Find("check"));
    // Switching on shows the check mark through the graphic reference, so a reference shared
    // between copies would show up in the second one.
    t1->SetIsOn(true);
    EXPECT_TRUE(first.Find("check")->ActiveSelf());
    EXPECT_FALSE(second.Find("check")->ActiveSelf()) << "the other copy and the template are untouched";
    EXPECT_FALSE(templates.Prototype("ui/toggle").GetComponent<Toggle>()->IsOn());

    // An unknown name and a name registered twice are both errors that throw, so a second
    // registration cannot quietly replace a template.
    EXPECT_THROW(templates.Instantiate("ui/missing"), std::out_of_range);
    EXPECT_THROW(templates.Register("ui/toggle", [] { return std::make_unique<Node>(); }), std::logic_error);
}

} // namespace
} // namespace platform::ui

namespace platform::ui {
namespace {

// What a frame costs after one object changed: a second pass settles only where a layout may have read the old
// size, and a settling pass that moves nothing draws nothing.
TEST(FrameBookkeeping, AResizeSettlesOnlyUnderLayoutAndTheSettlingPassDrawsNothing)
{
    struct Case
    {
        const char* name;
        bool underGroup;
        bool moveOnly;
        // Counts the layout passes over the three Layout calls that follow the change: 1 if the
        // first was enough, 2 if a settling pass followed.
        std::uint64_t passesAfterTwoFrames;
    };
    const Case cases[] = {
        {"a picture resized under plain parents", false, false, 1},
        {"a row of a vertical group resized", true, false, 2},
        // A mark shaking in a row: the group reads the row's size, which stays.
        {"a picture moved in a row of a vertical group", true, true, 1},
    };
    for (const Case& c : cases) {
        Fixture f;
        Node* parent = f.panel;
        if (c.underGroup) {
            parent = &f.panel->CreateChild("list");
            parent->AddComponent<VerticalLayoutGroup>().fitHeight = true;
        }
        // Puts the picture one level below the group, inside a row of fixed size. Moving it then
        // leaves unchanged the size that the group reads.
        if (c.moveOnly) {
            parent = &parent->CreateChild("row");
            parent->SetSize({60, 40});
        }
        Node& leaf = parent->CreateChild("leaf");
        leaf.SetSize({40, 20});
        leaf.AddComponent<Image>(Color{1, 0, 0, 1});
        render::DrawList list;
        // Lets the passes caused by building the tree run out, so that the count taken next covers
        // only the change.
        for (int i = 0; i < 4; ++i) {
            f.canvas.Layout();
            f.canvas.Draw(list);
        }
        const std::uint64_t before = f.canvas.LayoutPasses();
        const Rect was = leaf.ScreenRect();

        if (c.moveOnly) {
            leaf.SetAnchoredPosition({5, 0});
        } else {
            leaf.SetSize({40, 30});
        }
        f.canvas.Layout();
        // The first layout after the change has moved or resized the picture, so there is
        // something to draw. Drawing it clears that state, and the next layout may settle but must
        // not ask for another draw.
        EXPECT_TRUE(f.canvas.NeedsDraw()) << c.name;
        f.canvas.Draw(list);
        f.canvas.Layout();
        EXPECT_FALSE(f.canvas.NeedsDraw()) << c.name;
        // A third call makes sure the tree has come to rest: if settling repeated itself, the
        // count would exceed the expected 1 or 2.
        f.canvas.Layout();
        EXPECT_EQ(f.canvas.LayoutPasses() - before, c.passesAfterTwoFrames) << c.name;
        EXPECT_FALSE(f.canvas.NeedsDraw()) << c.name;
        EXPECT_FLOAT_EQ(leaf.ScreenRect().h, c.moveOnly ? 20 : 30) << c.name;
        EXPECT_FLOAT_EQ(leaf.ScreenRect().x, c.moveOnly ? was.x + 5 : was.x) << c.name;
    }
}

} // namespace
} // namespace platform::ui

namespace platform::ui {
namespace {

// Counts the layouts of its object.
class LayoutProbe final : public Cloneable<LayoutProbe>
{
  public:
    // Runs on each layout visit to the object, so an unchanged count means that the canvas passed
    // it by.
    void OnLayout(LayoutContext& /*context*/) override { ++layouts; }
    // Lays out nothing that can change.
    bool TakeChange() override { return false; }
    int layouts = 0;
};

// A change of values lays out what changed and what it moves; the rest keeps its rectangles without a visit.
TEST(FrameBookkeeping, AChangeOfValuesLaysOutOnlyWhatItMoves)
{
    Fixture f;
    Node& list = f.panel->CreateChild("list");
    list.SetAnchors({0, 1}, {1, 1});
    list.EditTransform().pivot = {0.5f, 1};
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.controlChildHeight = true;
    std::vector<LayoutElement*> rows;
    for (int i = 0; i < 3; ++i) {
        Node& row = list.CreateChild("row");
        rows.push_back(&row.AddComponent<LayoutElement>());
        rows.back()->preferredHeight = 20;
    }
    // The last row's picture follows its row, though nothing of its own changes.
    Node& mark = list.Children()[2]->CreateChild("mark");
    // The mark sits in the third row and keeps its own values throughout, so it can move only
    // because a row above it grows.
    mark.SetSize({10, 10});
    mark.AddComponent<Image>(Color{0, 0, 1, 1});
    auto& follows = mark.AddComponent<LayoutProbe>();
    Node& aside = f.panel->CreateChild("aside");
    aside.AddComponent<Image>(Color{0, 1, 0, 1});
    // This probe is outside the list, beside it under the panel, so a change of row height has no
    // reason to reach it.
    auto& still = aside.AddComponent<LayoutProbe>();
    render::DrawList drawn;
    for (int i = 0; i < 4; ++i) {
        f.canvas.Layout();
        f.canvas.Draw(drawn);
    }
    const Rect markBefore = mark.ScreenRect();
    // Baselines taken after the tree has settled; later counts are compared with them because
    // building the tree already caused layouts.
    const int followsBefore = follows.layouts, stillBefore = still.layouts;

    rows[0]->preferredHeight = 50;
    f.canvas.Layout();
    // The first row grows from 20 to 50, which pushes the rows below it, and the mark with them,
    // down by 30.
    EXPECT_FLOAT_EQ(mark.ScreenRect().y, markBefore.y + 30);
    EXPECT_GT(follows.layouts, followsBefore);
    EXPECT_EQ(still.layouts, stillBefore);
    // The rows moved under their group, so the next frame settles the whole tree once, and then rests.
    for (int i = 0; i < 3; ++i) {
        f.canvas.Draw(drawn);
        f.canvas.Layout();
    }
    EXPECT_FLOAT_EQ(mark.ScreenRect().y, markBefore.y + 30);
    const int settled = still.layouts;
    f.canvas.Layout();
    // Once settled, a further layout with no change must not visit the probe again.
    EXPECT_EQ(still.layouts, settled);

    // A new object (a change of the tree's shape) lays out everything once.
    f.panel->CreateChild("new");
    f.canvas.Layout();
    EXPECT_GT(still.layouts, stillBefore);
}

} // namespace
} // namespace platform::ui

namespace platform::ui {
namespace {

// Counts how often the canvas asks it for changes; it either reports its own (and is asked only then) or is
// asked every frame.
template <bool Reports> class AskProbe final : public Cloneable<AskProbe<Reports>>
{
  public:
    // Tells the canvas which kind of component this is: with true it waits for ReportChange, with
    // false it asks through TakeChange every frame.
    static constexpr bool ReportsOwnChanges = Reports;
    // Adds no commands, so the command list in the test below comes from the picture alone.
    void Draw(DrawContext& /*context*/) const override {}
    bool TakeChange() override
    {
        ++asked;
        // Returns the flag and clears it in one step, so a change is handed over once and the tree
        // can rest afterwards.
        return std::exchange(changed, false);
    }
    void Change()
    {
        // Set before reporting, so that the flag is already there whenever the canvas comes to
        // ask.
        changed = true;
        // The base class depends on the template parameter, so its members are found only through
        // this->.
        this->ReportChange();
    }
    int asked = 0;
    bool changed = false;
};

// A still tree is asked only where something must be asked each frame; a reported change, a transform taken for
// writing, a new value of a picture and a subtree turned on or moved still reach layout and drawing.
TEST(FrameBookkeeping, AStillTreeIsAskedOnlyWhereSomethingReportedOrMustBeAsked)
{
    struct Tree
    {
        Fixture f;
        Node* aside = nullptr;
        Node* deep = nullptr;
        Image* picture = nullptr;
        AskProbe<true>* reporting = nullptr;
        AskProbe<false>* polled = nullptr;
        render::DrawList list;
        Tree()
        {
            aside = &f.panel->CreateChild("aside");
            // The polled probe is kept in a branch of its own, so that asking it every frame gives
            // no reason to walk the board's branch, where the reporting probe and the picture sit.
            polled = &aside->AddComponent<AskProbe<false>>();
            Node& board = f.panel->CreateChild("board");
            deep = &board.CreateChild("row").CreateChild("tile");
            deep->SetSize({20, 20});
            picture = &deep->AddComponent<Image>(Color{1, 0, 0, 1});
            reporting = &deep->AddComponent<AskProbe<true>>();
            // Every tree starts at rest, so the first frame a test measures shows only the change
            // made by that test.
            Settle();
        }
        void Settle()
        {
            for (int i = 0; i < 3; ++i) {
                f.canvas.Layout();
                f.canvas.Draw(list);
            }
        }
        // Whether the next frame lays out and draws.
        bool Frame()
        {
            const std::uint64_t before = f.canvas.LayoutPasses();
            f.canvas.Layout();
            // Read between layout and drawing: layout decides whether a draw is due, and Draw
            // would clear the answer.
            const bool drew = f.canvas.NeedsDraw();
            f.canvas.Draw(list);
            // True only when the frame did both, so a change that is laid out but not drawn fails
            // the check below.
            return f.canvas.LayoutPasses() > before && drew;
        }
    };

    {
        Tree t;
        // Both probes were already asked while the tree settled, so the test compares increases
        // and not totals.
        const int reportingAsked = t.reporting->asked, polledAsked = t.polled->asked;
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(t.Frame());
        }
        EXPECT_EQ(t.reporting->asked, reportingAsked) << "a still subtree is not walked";
        EXPECT_EQ(t.polled->asked, polledAsked + 5) << "a component that must be asked is asked every frame";
        // Reading a transform or writing a picture's value again changes nothing.
        EXPECT_FLOAT_EQ(t.deep->Transform().sizeDelta.x, 20);
        // The same colour as before: the setter must notice this and report nothing, or the frame
        // below would be drawn again.
        t.picture->SetColor(Color{1, 0, 0, 1});
        EXPECT_FALSE(t.Frame());
        EXPECT_EQ(t.reporting->asked, reportingAsked);
    }

    struct Case
    {
        const char* name;
        // Applied to a settled tree; it may run frames of its own, but its last step must be a
        // change that the next frame has to show.
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"a reported change", [](Tree& t) { t.reporting->Change(); }},
        {"a picture's new colour", [](Tree& t) { t.picture->SetAlpha(0.5f); }},
        {"a picture's new sprite", [](Tree& t) { t.picture->SetSprite(7); }},
        {"a transform written", [](Tree& t) { t.deep->EditTransform().anchoredPosition.x += 3; }},
        {"a change while the subtree was off, turned on again",
         [](Tree& t) {
             Node& row = *t.deep->Parent();
             row.SetActive(false);
             // Settles with the row off, so the new alpha is set while frames pass the subtree by.
             // Turning the row on must bring that change along.
             t.Settle();
             t.picture->SetAlpha(0.25f);
             row.SetActive(true);
         }},
        {"a change after the subtree was off and on again",
         [](Tree& t) {
             Node& row = *t.deep->Parent();
             row.SetActive(false);
             t.Settle();
             // Reported while the row is off. This must not leave a mark behind that hides the
             // later change of alpha, made after the row is on and settled again.
             t.reporting->Change();
             row.SetActive(true);
             t.Settle();
             t.picture->SetAlpha(0.25f);
         }},
        {"a change after the subtree moved under a still parent",
         [](Tree& t) {
             // Moves the row and its tile from the board to aside. A later change in the tile has
             // to reach the canvas through these new parents, not the old ones.
             t.deep->Parent()->SetParent(*t.aside, false);
             t.Settle();
             t.picture->SetAlpha(0.75f);
         }},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so that switched off or moved rows do not carry over.
        Tree t;
        c.change(t);
        EXPECT_TRUE(t.Frame()) << c.name;
        EXPECT_FALSE(t.Frame()) << c.name << ": then it rests";
        // What was drawn is the picture as it is now.
        bool found = false;
        for (const auto& command : t.list.Commands()) {
            // Colour and sprite must match in the same command, which shows that the list holds
            // the picture's present values and not those from before the change.
            found = found || (command.color == t.picture->GetColor() && command.sprite == t.picture->Sprite());
        }
        EXPECT_TRUE(found) << c.name;
    }
}

} // namespace
} // namespace platform::ui
