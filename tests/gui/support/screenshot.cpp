/*
 * Draws a canvas into a target in memory, saves the picture under the running test's name and
 * checks what it shows. LayoutProblems walks the node tree and reads geometry, while
 * MeasureContrasts needs pixels: it renders the frame without its texts and compares text colours
 * with the ground found there. The camera's drawing methods share list_, target_ and presented_,
 * so rendering that bypasses Present() must invalidate presented_. LayoutProblems does not lay the
 * canvas out itself; ShootAndCheckLayout runs Frame() and Draw() before it for that reason.
 */
#include "tests/gui/support/screenshot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <unordered_map>

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"

#include "platform/render/sdl/frame_presenter.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace bh_test {

using platform::ui::Node;

// Fractions are cut off, not rounded: {1920, 1080} gives "1920x1080", and 1079.9 would give 1079.
std::string SizeName(platform::ui::Vec2 size)
{
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

namespace {

// Walks up from the node and puts each parent's name in front, so the path starts at the top of
// the tree, even above the root a check was given, as in "Root/GUI/Name".
std::string PathOf(const Node& node)
{
    std::string path = node.Name();
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        path = n->Name() + "/" + path;
    }
    return path;
}

// Plain containers return false, so a layout node that merely groups others may reach past the
// canvas without being reported.
bool Draws(const Node& node)
{
    for (const auto& c : node.Components()) {
        if (c->IsRaycastTarget() || dynamic_cast<const platform::ui::Text*>(c.get()) ||
            dynamic_cast<const platform::ui::Selectable*>(c.get())) {
            return true;
        }
    }
    return false;
}

void Check(const platform::ui::Canvas& canvas, const Node& node, std::vector<std::string>& problems)
{
    // Returning here skips the children too, so nothing below an inactive node is checked.
    if (!node.ActiveSelf()) {
        return;
    }
    // One unit of tolerance for rounding: an edge at -0.8 passes, one at -1.5 is reported.
    constexpr float Slack = 1.0f;
    const platform::ui::Rect full = node.ScreenRect();
    // What a scroll view's mask hides is not on screen: only the visible part must lie inside the canvas.
    platform::ui::Rect r = full;
    bool hidden = false;
    for (const Node* n = node.Parent(); n != nullptr; n = n->Parent()) {
        if (n->GetComponent<platform::ui::Mask>() != nullptr) {
            r = r.Intersect(n->ScreenRect());
            // Once a mask leaves nothing of the node, hidden stays true for the outer masks as
            // well. It excuses the node from the canvas check alone; its text and touch size are
            // still checked below.
            hidden = hidden || r.w <= 0 || r.h <= 0;
        }
    }
    const platform::ui::Vec2 screen = canvas.ScreenSize();
    if (Draws(node) && !hidden &&
        (r.x < -Slack || r.y < -Slack || r.Right() > screen.x + Slack || r.Bottom() > screen.y + Slack)) {
        problems.push_back(PathOf(node) + " lies outside the canvas");
    }
    if (const auto* text = node.GetComponent<platform::ui::Text>(); text && !text->GetText().empty()) {
        const platform::ui::Vec2 box = node.LocalSize();
        const platform::ui::Vec2 size = text->TextSize();
        // A field's value longer than its box scrolls inside it, clipped there.
        const bool clipped = node.GetComponent<platform::ui::Mask>() != nullptr;
        // A mask on the text's own node excuses extra width but not extra height. In a box 100
        // wide, text of 100.8 passes, and text of 101.5 is reported unless the node has a mask.
        if ((size.x > box.x + Slack && !clipped) || size.y > box.y + Slack) {
            problems.push_back(PathOf(node) + " clips its text \"" + text->GetText() + "\"");
        }
        // Matches a word, a dot and a key between two hash signs, such as "#Game.Title#"; a text
        // like "#1 of 4" does not match. Static, so the pattern is compiled once and not for each
        // node.
        static const std::regex missingKey(R"(#\w+\.[^#\s]+#)");
        if (std::regex_search(text->GetText(), missingKey)) {
            problems.push_back(PathOf(node) + " shows a missing string key: " + text->GetText());
        }
    }
    if (const auto* control = node.GetComponent<platform::ui::Selectable>(); control && control->IsInteractable()) {
        // Dividing by the scale turns screen pixels into the canvas's logical units, so the limit
        // of 88 holds at every screen size: at a scale of 0.5, a button 44 pixels wide measures
        // 88. The unmasked rectangle is used, so a button half scrolled out of view is not
        // reported as small.
        const float w = full.w / canvas.Scale();
        const float h = full.h / canvas.Scale();
        if (w < 88 - 0.01f || h < 88 - 0.01f) {
            problems.push_back(PathOf(node) + " is a " + std::to_string(static_cast<int>(w)) + " x " +
                               std::to_string(static_cast<int>(h)) + " touch target");
        }
    }
    for (const auto& child : node.Children()) {
        Check(canvas, *child, problems);
    }
}

} // namespace

std::vector<std::string> LayoutProblems(const platform::ui::Canvas& canvas, const Node& root)
{
    std::vector<std::string> problems;
    Check(canvas, root, problems);
    return problems;
}

namespace {

void CollectNames(const Node& node, std::vector<const platform::ui::Text*>& names)
{
    if (!node.ActiveSelf()) {
        return;
    }
    // Picks texts by the node name "Name"; renaming such a node in a layout takes it out of this
    // check.
    if (const auto* text = node.GetComponent<platform::ui::Text>();
        text && node.Name() == "Name" && !text->GetText().empty()) {
        names.push_back(text);
    }
    for (const auto& child : node.Children()) {
        CollectNames(*child, names);
    }
}

} // namespace

void ExpectNamesOnOneLineAtOneSize(const Node& root)
{
    std::vector<const platform::ui::Text*> names;
    CollectNames(root, names);
    // Fails when no name was found, since the loop below would otherwise pass without having
    // compared anything. The expectation is not fatal, and names.front() is read only inside the
    // loop, where the list has an entry.
    EXPECT_FALSE(names.empty()) << "no names under " << PathOf(root);
    for (const auto* name : names) {
        EXPECT_EQ(name->LineCount(), 1u) << PathOf(name->Owner()) << ": " << name->GetText();
        EXPECT_FLOAT_EQ(name->ShownSize(), names.front()->ShownSize())
            << PathOf(name->Owner()) << ": " << name->GetText() << " against " << names.front()->GetText();
    }
}

// Each of the three channels may differ by up to the tolerance, the limit included; alpha is not
// compared. With 0.1, a red of 0.50 is near 0.58 but not near 0.65.
bool Near(platform::ui::Color a, platform::ui::Color b, float tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

namespace {

// The sea behind every screen.
platform::ui::Color SeaColor()
{
    return platform::ui::Color::FromRgb(0x1f4e79);
}

} // namespace

// The textures are built from target_ and sprites_, and the renderer from target_, fonts_ and
// textures_. C++ initialises members in the order the class declares them, so the declarations
// must keep the providers ahead of their users.
CanvasCamera::CanvasCamera(platform::ui::Vec2 screen)
    : target_(static_cast<int>(screen.x), static_cast<int>(screen.y)),
      fonts_(platform::render::DefaultFontPath(false), platform::render::DefaultFontPath(true)),
      sprites_(std::filesystem::path(BH_SOURCE_DIR) / "assets"), textures_(target_.Renderer(), sprites_),
      renderer_(target_.Renderer(), fonts_, &textures_)
{
}

// Has to come before the layout whose text sizes matter; ScreenshotHarness calls it in its
// constructor, ahead of its first Frame().
void CanvasCamera::Attach(platform::ui::Canvas& canvas)
{
    canvas.SetMeasurer(&measurer_);
}

void CanvasCamera::Draw(platform::ui::Canvas& canvas)
{
    canvas.Layout();
    canvas.Draw(list_);
    renderer_.Clear(SeaColor());
    renderer_.Render(list_);
    // The target no longer holds the presented picture.
    presented_.Invalidate();
}

bool CanvasCamera::Present(platform::ui::Canvas& canvas)
{
    canvas.Layout();
    // presented_ carries over from one call to the next, which is why Draw() and
    // MeasureContrasts() invalidate it after rendering to the same target.
    return platform::render::DrawChangedFrame(canvas, list_, presented_, renderer_, SeaColor());
}

// Writes what the target holds now, so draw first. Outside a running test the names fall back to
// "unknown". A second save in the same test needs another suffix, or it gets the same path.
std::filesystem::path CanvasCamera::Save(const std::string& suffix)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string suite = info ? info->test_suite_name() : "unknown";
    std::string test = info ? info->name() : "unknown";
    // Parameterised tests have slashes in their names, which would otherwise become folders: suite
    // "Sizes/Menu" with test "Fits/0" is saved as Sizes_Menu/Fits_0.png.
    std::replace(suite.begin(), suite.end(), '/', '_');
    std::replace(test.begin(), test.end(), '/', '_');
    const auto dir = std::filesystem::path(BH_BINARY_DIR) / "screenshots" / suite;
    std::filesystem::create_directories(dir);
    const auto path = dir / (test + suffix + ".png");
    target_.SavePng(path);
    return path;
}

namespace {

using platform::render::DrawCommand;
using platform::render::DrawKind;
using platform::ui::Rect;

// The drawn runs of the texts under root, by the address of their characters: a text command points into its run.
void CollectRuns(const Node& node, std::unordered_map<const char*, const Node*>& runs)
{
    if (!node.ActiveSelf()) {
        return;
    }
    if (const auto* text = node.GetComponent<platform::ui::Text>()) {
        for (const auto& run : text->Runs()) {
            runs[run.text.data()] = &node;
        }
    }
    for (const auto& child : node.Children()) {
        CollectRuns(*child, runs);
    }
}

// A label of a control that is off, or shows its disabled look, need only be legible.
bool InDisabledControl(const Node& node)
{
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        // The nearest control at or above the node decides, and the walk ends there; a disabled
        // control further out has no say.
        if (const auto* control = n->GetComponent<platform::ui::Selectable>()) {
            if (!control->IsInteractable()) {
                return true;
            }
            const auto* states = dynamic_cast<const gui::UIButtonWithStates*>(control);
            // The null check keeps a button without a current state object from matching an unset
            // disabledState.
            return states != nullptr && states->CurrentStateObject() != nullptr &&
                   states->CurrentStateObject() == states->statesBlock.disabledState.Get();
        }
    }
    return false;
}

// Blank runs have no glyphs to read, so their contrast is not measured. Space, tab and newline
// count as blank; an empty run does too.
bool HasInk(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\t' && c != '\n'; });
}

// Where a command paints at most: its rectangle, or the box round a mesh's vertices.
Rect Extent(const platform::render::DrawList& list, const DrawCommand& c)
{
    if (c.kind != DrawKind::Geometry) {
        return c.rect;
    }
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (std::uint32_t i = 0; i < c.vertexCount; ++i) {
        const auto p = list.Vertices()[c.firstVertex + i].position;
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    // With no vertices the bounds keep their starting values, right stays below left, and the
    // result is an empty rectangle.
    return right < left ? Rect{} : Rect{left, top, right - left, bottom - top};
}

// Tells which later commands can cover or dim a text. Texts and clip commands do not count, nor
// does paint with an alpha of 0.02 or less.
bool Paints(const DrawCommand& c)
{
    return (c.kind == DrawKind::Fill || c.kind == DrawKind::Sprite || c.kind == DrawKind::Geometry) &&
           c.color.a > 0.02f;
}

} // namespace

// Returns one entry for each text node measured, passing ones included, with the run of lowest
// contrast. Runs are located in canvas screen coordinates but their ground is read from target_,
// so camera and canvas must have the same size. The entries come out in the order of node
// addresses, which may change between runs.
std::vector<TextContrast> CanvasCamera::MeasureContrasts(platform::ui::Canvas& canvas, const Node& root)
{
    canvas.Layout();
    canvas.Draw(list_);
    std::unordered_map<const char*, const Node*> runs;
    // Must follow Layout() and Draw(): the keys are character addresses, matched below against
    // those in list_. Laying out again before the loop ends could leave both pointing at old runs.
    CollectRuns(root, runs);
    // The ground of every text: the frame drawn again without its texts.
    platform::render::DrawList ground;
    for (const auto& c : list_.Commands()) {
        switch (c.kind) {
        case DrawKind::Fill:
            ground.Fill(c.rect, c.color, c.radius);
            break;
        case DrawKind::Sprite:
            ground.Sprite(c.rect, c.sprite, c.color, c.borders, c.borderScale);
            break;
        case DrawKind::Geometry:
            ground.Geometry(list_.Vertices().data() + c.firstVertex, c.vertexCount, c.sprite);
            break;
        case DrawKind::PushClip:
            ground.PushClip(c.rect);
            break;
        case DrawKind::PopClip:
            ground.PopClip();
            break;
        // Texts are left out so that their own pixels do not count as ground. Clips are copied in
        // their place among the pictures, so the ground is cut as the frame was. A new kind of
        // painting command needs a case here, or it will be absent from the ground.
        case DrawKind::Text:
        case DrawKind::CacheBelow:
            break;
        }
    }
    renderer_.Clear(SeaColor());
    // Leaves the textless frame in target_, where PixelAt() reads it below; nothing else may be
    // rendered before the loop is done.
    renderer_.Render(ground);

    const auto& commands = list_.Commands();
    const Rect screen{0, 0, canvas.ScreenSize().x, canvas.ScreenSize().y};
    std::vector<Rect> clips;
    std::map<const Node*, TextContrast> faintest;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawKind::PushClip) {
            clips.push_back(c.rect);
            continue;
        }
        if (c.kind == DrawKind::PopClip) {
            if (!clips.empty()) {
                clips.pop_back();
            }
            continue;
        }
        // A text command whose characters belong to no run under root, such as one of another
        // view, finds no owner and is skipped.
        const auto owner = c.kind == DrawKind::Text ? runs.find(c.text.data()) : runs.end();
        if (owner == runs.end() || !HasInk(c.text)) {
            continue;
        }
        Rect shown = c.rect.Intersect(screen);
        if (!clips.empty()) {
            shown = shown.Intersect(clips.back());
        }
        // A run clipped to less than two pixels either way, or scrolled out of sight, is not
        // judged.
        if (shown.w < 2 || shown.h < 2) {
            continue;
        }
        // Covered by a picture or a solid fill drawn over its middle later: not what a player reads. A veil (a fill
        // that lets through what lies under it) dims the text and its ground alike, and is reckoned in.
        const platform::ui::Vec2 middle = shown.Center();
        bool covered = false;
        std::vector<platform::ui::Color> veils;
        // A copy, because the clips open at the text go on into the later commands, while the
        // outer loop still needs its own stack unchanged.
        std::vector<Rect> laterClips = clips;
        for (std::size_t j = i + 1; j < commands.size() && !covered; ++j) {
            const DrawCommand& d = commands[j];
            if (d.kind == DrawKind::PushClip) {
                laterClips.push_back(d.rect);
            } else if (d.kind == DrawKind::PopClip) {
                if (!laterClips.empty()) {
                    laterClips.pop_back();
                }
            } else if (Paints(d)) {
                Rect area = Extent(list_, d);
                if (!laterClips.empty()) {
                    area = area.Intersect(laterClips.back());
                }
                if (area.Contains(middle)) {
                    // Only a fill can be a veil: one with alpha 0.5 is collected, one with 0.98 or
                    // more covers. A sprite or mesh over the middle counts as a cover whatever its
                    // alpha above 0.02. Veils are stored in drawing order, which the two loops
                    // below depend on.
                    const bool veil = d.kind == DrawKind::Fill && d.color.a < 0.98f;
                    covered = !veil;
                    if (veil) {
                        veils.push_back(d.color);
                    }
                }
            }
        }
        if (covered) {
            continue;
        }
        // The ground is the colour most of the run's box shows without the text.
        std::map<std::uint32_t, std::pair<int, platform::ui::Color>> shades;
        // Samples every second pixel in both directions, starting half a pixel in: a box of 20 by
        // 10 gives 10 columns and 5 rows, 50 samples.
        for (float y = shown.y + 0.5f; y < shown.Bottom(); y += 2) {
            for (float x = shown.x + 0.5f; x < shown.Right(); x += 2) {
                const auto pixel = target_.PixelAt(static_cast<int>(x), static_cast<int>(y));
                // Packs each channel into five bits, so nearly equal colours share a bucket: 0.5
                // becomes 15 and 1.0 becomes 31. The buckets only group the samples; the colour
                // used later is the average of the unrounded ones.
                const auto key = (static_cast<std::uint32_t>(pixel.r * 31) << 10) |
                                 (static_cast<std::uint32_t>(pixel.g * 31) << 5) |
                                 static_cast<std::uint32_t>(pixel.b * 31);
                auto& [count, sum] = shades[key];
                ++count;
                sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b, 1};
            }
        }
        if (shades.empty()) {
            continue;
        }
        const auto most = std::max_element(
            shades.begin(), shades.end(), [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
        const float n = static_cast<float>(most->second.first);
        const platform::ui::Color under{most->second.second.r / n, most->second.second.g / n, most->second.second.b / n,
                                        1};
        // The ground under the veils, the text on it, then the veils over both.
        platform::ui::Color bare = under;
        // The sampled ground already has the veils on it, so they are taken off from the last
        // drawn to the first. Each step solves seen = veil * a + below * (1 - a) for below: a
        // channel of 0.3 under a black veil of alpha 0.5 was 0.6 before it. The division is sound
        // because a veil's alpha is under 0.98, which keeps the divisor above 0.02.
        for (auto veil = veils.rbegin(); veil != veils.rend(); ++veil) {
            const float keep = 1 - veil->a;
            const auto peel = [&](float through, float top) {
                return std::clamp((through - top * veil->a) / keep, 0.0f, 1.0f);
            };
            bare = {peel(bare.r, veil->r), peel(bare.g, veil->g), peel(bare.b, veil->b), 1};
        }
        platform::ui::Color seen = gui::look::Over(c.color, bare);
        for (const auto& veil : veils) {
            seen = gui::look::Over(veil, seen);
        }
        // Both colours are as the player sees them, with the veils on, so a dimmed screen is
        // judged by its dimmed contrast.
        const float contrast = gui::look::Contrast(seen, under);
        const float needed =
            InDisabledControl(*owner->second) ? gui::look::DisabledContrast : gui::look::ReadableContrast;
        auto& measured = faintest[owner->second];
        // A new map entry has no node yet and takes the first measure; after that a lower contrast
        // replaces it. The text is copied into a string, so the result does not depend on the
        // runs.
        if (measured.node == nullptr || contrast < measured.contrast) {
            measured = {owner->second, PathOf(*owner->second), std::string(c.text), contrast, needed};
        }
    }
    // The frame shown again, for pictures taken after.
    renderer_.Clear(SeaColor());
    renderer_.Render(list_);
    presented_.Invalidate();
    std::vector<TextContrast> measures;
    for (auto& [node, measured] : faintest) {
        measures.push_back(std::move(measured));
    }
    return measures;
}

void ExpectReadableTexts(CanvasCamera& camera, platform::ui::Canvas& canvas, const Node& root)
{
    for (const auto& problem : camera.MeasureContrasts(canvas, root)) {
        // The small allowance absorbs rounding: with 4.5 needed, 4.496 passes and 4.49 fails.
        if (problem.contrast >= problem.needed - 0.005f) {
            continue;
        }
        ADD_FAILURE() << problem.path << " shows \"" << problem.text << "\" at a contrast of " << problem.contrast
                      << ":1 against its ground, under " << problem.needed << ":1";
    }
}

void ExpectReadableLayout(CanvasCamera& camera, platform::ui::Canvas& canvas, const Node& root)
{
    // Reads the layout as it stands, before the contrast check lays the canvas out again. Failures
    // are added without stopping, so one run reports layout and contrast problems together.
    for (const auto& problem : LayoutProblems(canvas, root)) {
        ADD_FAILURE() << problem;
    }
    ExpectReadableTexts(camera, canvas, root);
}

// Reads the last picture rendered to the target, so draw or present first. Fractions are cut off:
// 10.9 reads pixel 10.
platform::ui::Color CanvasCamera::AtScreen(platform::ui::Vec2 pixel) const
{
    return target_.PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

// The base class is built first, so canvas exists when the camera attaches to it. Both get the
// same screen size, as the contrast measuring needs.
ScreenshotHarness::ScreenshotHarness(platform::ui::Vec2 screen) : GuiHarness(screen), camera_(screen)
{
    camera_.Attach(canvas);
    LoadStringTables();
}

// Advances one frame, so a longer transition is shot midway unless the test lets it end first. The
// picture is saved before the checks, which leaves it on disk to look at when they fail.
std::filesystem::path ScreenshotHarness::ShootAndCheckLayout(const platform::ui::Node& root)
{
    Frame();
    Draw();
    auto path = Save();
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    ExpectReadableLayout(camera_, canvas, root);
    return path;
}

platform::ui::Color ScreenshotHarness::AtLogical(platform::ui::Vec2 logical) const
{
    // Logical units times the scale give pixels: at a scale of 0.5, the point (200, 100) is read
    // at pixel (100, 50).
    return AtScreen(logical * canvas.Scale());
}

} // namespace bh_test
