#include "tests/gui/support/screenshot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "platform/render/sdl/frame_presenter.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace bh_test {

using platform::ui::Node;

std::string SizeName(platform::ui::Vec2 size)
{
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

namespace {

std::string PathOf(const Node& node)
{
    std::string path = node.Name();
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        path = n->Name() + "/" + path;
    }
    return path;
}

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
    if (!node.ActiveSelf()) {
        return;
    }
    constexpr float Slack = 1.0f;
    const platform::ui::Rect full = node.ScreenRect();
    // What a scroll view's mask hides is not on screen: only the visible part must lie inside the canvas.
    platform::ui::Rect r = full;
    bool hidden = false;
    for (const Node* n = node.Parent(); n != nullptr; n = n->Parent()) {
        if (n->GetComponent<platform::ui::Mask>() != nullptr) {
            r = r.Intersect(n->ScreenRect());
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
        if ((size.x > box.x + Slack && !clipped) || size.y > box.y + Slack) {
            problems.push_back(PathOf(node) + " clips its text \"" + text->GetText() + "\"");
        }
        static const std::regex missingKey(R"(#\w+\.[^#\s]+#)");
        if (std::regex_search(text->GetText(), missingKey)) {
            problems.push_back(PathOf(node) + " shows a missing string key: " + text->GetText());
        }
    }
    if (const auto* control = node.GetComponent<platform::ui::Selectable>(); control && control->IsInteractable()) {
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
    if (const auto* text = node.GetComponent<platform::ui::Text>(); text && node.Name() == "Name" &&
                                                                    !text->GetText().empty()) {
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
    EXPECT_FALSE(names.empty()) << "no names under " << PathOf(root);
    for (const auto* name : names) {
        EXPECT_EQ(name->LineCount(), 1u) << PathOf(name->Owner()) << ": " << name->GetText();
        EXPECT_FLOAT_EQ(name->ShownSize(), names.front()->ShownSize())
            << PathOf(name->Owner()) << ": " << name->GetText() << " against " << names.front()->GetText();
    }
}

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

CanvasCamera::CanvasCamera(platform::ui::Vec2 screen)
    : target_(static_cast<int>(screen.x), static_cast<int>(screen.y)),
      fonts_(platform::render::DefaultFontPath(false), platform::render::DefaultFontPath(true)),
      sprites_(std::filesystem::path(BH_SOURCE_DIR) / "assets"), textures_(target_.Renderer(), sprites_),
      renderer_(target_.Renderer(), fonts_, &textures_)
{
}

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
    return platform::render::DrawChangedFrame(canvas, list_, presented_, renderer_, SeaColor());
}

std::filesystem::path CanvasCamera::Save(const std::string& suffix)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string suite = info ? info->test_suite_name() : "unknown";
    std::string test = info ? info->name() : "unknown";
    std::replace(suite.begin(), suite.end(), '/', '_');
    std::replace(test.begin(), test.end(), '/', '_');
    const auto dir = std::filesystem::path(BH_BINARY_DIR) / "screenshots" / suite;
    std::filesystem::create_directories(dir);
    const auto path = dir / (test + suffix + ".png");
    target_.SavePng(path);
    return path;
}

platform::ui::Color CanvasCamera::AtScreen(platform::ui::Vec2 pixel) const
{
    return target_.PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

ScreenshotHarness::ScreenshotHarness(platform::ui::Vec2 screen) : GuiHarness(screen), camera_(screen)
{
    camera_.Attach(canvas);
    LoadStringTables();
}

std::filesystem::path ScreenshotHarness::ShootAndCheckLayout(const platform::ui::Node& root)
{
    Frame();
    Draw();
    auto path = Save();
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    for (const auto& problem : LayoutProblems(canvas, root)) {
        ADD_FAILURE() << problem;
    }
    return path;
}

platform::ui::Color ScreenshotHarness::AtLogical(platform::ui::Vec2 logical) const
{
    return AtScreen(logical * canvas.Scale());
}

} // namespace bh_test
