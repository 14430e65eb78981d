/*
 * Builds small node trees on a canvas, draws them into a DrawList and compares the recorded
 * commands, vertices and rectangles with values worked out by hand. The drawing tests share one
 * path: Scene::Add places coloured images, Scene::Frame lays out and then draws, and the test
 * reads the list. Layout has to come before drawing, since the commands carry the rectangles it
 * computes. The remaining tests need no drawing and check an immediate layout rebuild, toggle
 * group membership and sprite address lookup directly.
 */
#include "platform/assets/sprite_catalog.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/toggle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform::ui {
namespace {

using render::DrawKind;

// Tints vertices from a bottom colour to a top colour, multiplying their own colour.
class TwoTone final : public Cloneable<TwoTone, MeshEffect>
{
  public:
    void ModifyMesh(std::span<render::Vertex> vertices, const Rect& rect) const override
    {
        // Positions here are in the graphic's own space with y pointing up, so a y above half the
        // height is the upper edge and turns red, while the lower edge turns blue.
        for (auto& v : vertices) {
            v.color = v.color * (v.position.y > rect.h * 0.5f ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
        }
    }
};

struct Scene
{
    Canvas canvas;
    render::DrawList list;
    // Takes a rectangle measured from the parent's upper-left corner with y down. Anchors and
    // pivot both sit at that corner, and y is negated because anchored positions point up: r.y =
    // 100 becomes -100, which is 100 below the top.
    Node& Add(Node& parent, Rect r, Color color)
    {
        Node& n = parent.CreateChild("n");
        n.SetAnchors({0, 1}, {0, 1});
        n.EditTransform().pivot = {0, 1};
        n.SetAnchoredPosition({r.x, -r.y});
        n.SetSize({r.w, r.h});
        n.AddComponent<Image>(color);
        return n;
    }
    void Frame()
    {
        canvas.Layout();
        canvas.Draw(list);
    }
};

TEST(Drawing, GroupsFadeTheirSubtreeAndMasksClipIt)
{
    Scene s;
    Node& panel = s.Add(s.canvas.Root(), {100, 100, 400, 400}, {1, 1, 1, 0.5f});
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    panel.AddComponent<Mask>();
    // It starts inside the panel but reaches 500, past its 400 edge. Being inactive, it must leave
    // no command at all, not even a clipped one.
    Node& child = s.Add(panel, {300, 300, 200, 200}, {1, 1, 1, 1});
    child.SetActive(false);
    s.Add(panel, {10, 10, 20, 20}, {1, 1, 1, 1});
    s.Frame();
    const auto& c = s.list.Commands();
    ASSERT_EQ(c.size(), 4u) << "clip, panel, visible child, end of clip; the inactive child draws nothing";
    EXPECT_EQ(c[0].kind, DrawKind::PushClip);
    EXPECT_EQ(c[0].rect, (Rect{100, 100, 400, 400}));
    // The panel's image has alpha 0.5 and its group 0.5, giving 0.25. The opaque child on the next
    // line gets 1 x 0.5 = 0.5, so the group's alpha is inherited but the panel image's own alpha
    // is not.
    EXPECT_FLOAT_EQ(c[1].color.a, 0.25f) << "the image's own alpha times the group's";
    EXPECT_FLOAT_EQ(c[2].color.a, 0.5f);
    EXPECT_EQ(c[3].kind, DrawKind::PopClip);
}

TEST(Drawing, MeshEffectsRewriteVertexColoursInTheGraphicsOwnSpace)
{
    Scene s;
    Node& bar = s.Add(s.canvas.Root(), {0, 0, 100, 40}, {0.5f, 0.5f, 0.5f, 1});
    s.Frame();
    ASSERT_EQ(s.list.Commands().at(0).kind, DrawKind::Fill) << "a plain image is a fill";
    // Added between two frames, so the second frame must notice the new effect and switch the same
    // image from a fill to vertices.
    bar.AddComponent<TwoTone>();
    s.Frame();
    const auto& cmd = s.list.Commands().at(0);
    ASSERT_EQ(cmd.kind, DrawKind::Geometry);
    ASSERT_EQ(cmd.vertexCount, 6u);
    for (std::uint32_t i = 0; i < cmd.vertexCount; ++i) {
        // All geometry shares one vertex array, so a command's vertices start at firstVertex. They
        // are in screen space with y down, the reverse of what the effect saw: the red upper edge
        // arrives at y 0 and the blue lower edge at y 40.
        const auto& v = s.list.Vertices()[cmd.firstVertex + i];
        if (v.position.y == 0) {
            EXPECT_EQ(v.color, (Color{0.5f, 0, 0, 1})) << "top of the screen is the top of the graphic";
        } else {
            EXPECT_EQ(v.position.y, 40);
            EXPECT_EQ(v.color, (Color{0, 0, 0.5f, 1}));
        }
    }
}

TEST(Drawing, AnIdleFrameRepeatsTheSameList)
{
    Scene s;
    for (int i = 0; i < 20; ++i) {
        s.Add(s.canvas.Root(), {static_cast<float>(i) * 10, 0, 8, 8}, {1, 1, 1, 1});
    }
    s.Frame();
    const auto first = s.list.Commands().size();
    // Kept only to compare addresses after the next frame; it is not read through.
    const auto* data = s.list.Commands().data();
    s.Frame();
    EXPECT_EQ(s.list.Commands().size(), first);
    EXPECT_EQ(s.list.Commands().data(), data) << "the list reuses its storage";
}

// The draw walk goes only to active children: which those are follows every child turned on or off, added, moved
// or taken away, and the order stays the tree's.
TEST(Drawing, TheWalkFollowsChildrenTurnedOnOffAddedMovedOrRemoved)
{
    Scene s;
    Node& root = s.canvas.Root();
    std::vector<Node*> kids;
    for (int k = 0; k < 5; ++k) {
        kids.push_back(&s.Add(root, {0, 0, 10, 10}, {0.1f * static_cast<float>(k + 1), 0, 0, 1}));
    }
    // Each child's red says which it is.
    const auto drawn = [&] {
        s.Frame();
        std::vector<int> order;
        for (const auto& c : s.list.Commands()) {
            // Undoes the colour coding: child 2 has red 0.3, which times 10 rounds to 3, less 1
            // gives 2. Rounding is needed because 0.1f multiples are inexact.
            order.push_back(static_cast<int>(std::lround(c.color.r * 10)) - 1);
        }
        return order;
    };
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1, 2, 3, 4}));
    kids[1]->SetActive(false);
    kids[3]->SetActive(false);
    EXPECT_EQ(drawn(), (std::vector<int>{0, 2, 4}));
    // Moves child 4 ahead of the inactive ones too, so the tree is now 4, 0, 1, 2, 3 and the later
    // steps build on that order.
    kids[4]->SetAsFirstSibling();
    EXPECT_EQ(drawn(), (std::vector<int>{4, 0, 2}));
    kids[3]->SetActive(true);
    EXPECT_EQ(drawn(), (std::vector<int>{4, 0, 2, 3}));
    kids[0]->Destroy();
    // The detached child is held here so that it can be handed back to the root below. The tree is
    // left with 4, 1, 3 until the new child 5 is appended.
    auto away = kids[2]->Detach();
    s.Add(root, {0, 0, 10, 10}, {0.6f, 0, 0, 1});
    EXPECT_EQ(drawn(), (std::vector<int>{4, 3, 5}));
    kids[1]->SetActive(true);
    root.AddChild(std::move(away));
    EXPECT_EQ(drawn(), (std::vector<int>{4, 1, 3, 5, 2}));
}

TEST(Layout, ASubtreeCanBeRebuiltAtOnce)
{
    Scene s;
    Node& list = s.Add(s.canvas.Root(), {100, 100, 300, 500}, {1, 1, 1, 1});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    s.Frame();
    Node& a = s.Add(list, {0, 0, 300, 50}, {1, 1, 1, 1});
    Node& b = s.Add(list, {0, 0, 300, 50}, {1, 1, 1, 1});
    // Places the new rows without a full frame: a at the list's top, 100, and b at 100 + 50 + 10
    // spacing = 160.
    s.canvas.RebuildLayout(list);
    EXPECT_FLOAT_EQ(a.ScreenRect().y, 100);
    EXPECT_FLOAT_EQ(b.ScreenRect().y, 160);
}

TEST(Toggles, ADestroyedToggleLeavesItsGroup)
{
    Node root;
    Node& groupNode = root.CreateChild("group");
    auto& group = groupNode.AddComponent<ToggleGroup>();
    auto make = [&] {
        Node& n = root.CreateChild("toggle");
        auto& t = n.AddComponent<Toggle>();
        t.group = groupNode.Ref();
        group.Register(t);
        return &t;
    };
    Toggle* a = make();
    Toggle* b = make();
    a->SetIsOn(true);
    // From here a points to a destroyed toggle and must not be used; only b may remain in the
    // group.
    a->Owner().Destroy();
    b->SetIsOn(true); // would reach the destroyed toggle if the group kept it
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{b}));
}

TEST(SpriteAddresses, StayBelowTheAssetsFolder)
{
    const std::filesystem::path root = "/game/assets";
    EXPECT_EQ(assets::ResolveAddress(root, "ui/check.svg"), root / "ui/check.svg");
    // The last entry climbs twice after entering one folder, so it ends above the root even though
    // it begins with an ordinary folder name.
    for (const char* bad : {"", "/etc/passwd", "../secret.png", "ui/../../x.png"}) {
        EXPECT_FALSE(assets::ResolveAddress(root, bad)) << bad;
    }
    assets::SpriteCatalog catalog(root);
    const SpriteId id = catalog.Register("ui/check.svg");
    EXPECT_EQ(catalog.Register("ui/check.svg"), id) << "one id per address";
    EXPECT_NE(catalog.Register("ui/arrow.svg"), id);
    EXPECT_THROW(catalog.Register("../x.png"), std::invalid_argument);
    EXPECT_THROW(catalog.Info(99), std::out_of_range);
}

} // namespace
} // namespace platform::ui
