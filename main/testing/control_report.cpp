#include "main/testing/control_report.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "gui/board/base_building_view.hpp"
#include "gui/board/game_screen/heatmap_view.hpp"
#include "gui/board/node_view.hpp"
#include "gui/board/touch_area.hpp"
#include "gui/board/ui_editor_hex_view.hpp"
#include "gui/board/ui_place_view.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace client {

namespace {

using platform::ui::Node;
using platform::ui::Rect;
using platform::ui::Vec2;

bool IsControl(const Node& node)
{
    if (const auto* control = node.GetComponent<platform::ui::Selectable>()) {
        return control->IsInteractable();
    }
    // A corner spot stays in the tree under a building, inactive for taps; a placed piece is closed for taps
    // while placing is.
    if (const auto* corner = node.GetComponent<gui::board::NodeView>()) {
        return corner->IsActive();
    }
    if (const auto* area = gui::board::TouchAreaOf(node); area != nullptr && !area->enabled) {
        return false;
    }
    // The editor's tiles and ports take taps across the whole tile, whatever they draw.
    if (node.GetComponent<gui::board::UIEditorHexView>() != nullptr) {
        return true;
    }
    // The set-up rounds offer their corners as points of the heat map; offered pieces stand as previews.
    return node.GetComponent<gui::board::UIPlaceView>() != nullptr ||
           node.GetComponent<gui::board::PointView>() != nullptr ||
           node.GetComponent<gui::board::BaseBuildingView>() != nullptr;
}

bool TakesPresses(const Node& node)
{
    for (const auto& component : node.Components()) {
        if (dynamic_cast<const platform::ui::IPointerDownHandler*>(component.get()) != nullptr ||
            dynamic_cast<const platform::ui::IPointerClickHandler*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

// Whether a press at the point goes to the node, as the pointer router sends it: to the nearest receiver at or
// above what the ray hits.
bool PressReaches(const platform::ui::Canvas& canvas, const Node& node, Vec2 point)
{
    for (const Node* n = canvas.Raycast(point); n != nullptr; n = n->Parent()) {
        if (TakesPresses(*n)) {
            return n == &node;
        }
    }
    return false;
}

// The centre when a press there reaches the node, otherwise the first such point of a grid over the part of the
// rectangle inside the window.
std::optional<Vec2> TapPoint(const platform::ui::Canvas& canvas, const Node& node, const Rect& rect)
{
    const Vec2 screen = canvas.ScreenSize();
    const float left = std::max(rect.x, 0.0f);
    const float top = std::max(rect.y, 0.0f);
    const float right = std::min(rect.Right(), screen.x);
    const float bottom = std::min(rect.Bottom(), screen.y);
    if (right - left < 1 || bottom - top < 1) {
        return std::nullopt;
    }
    const Vec2 centre{(left + right) / 2, (top + bottom) / 2};
    if (PressReaches(canvas, node, centre)) {
        return centre;
    }
    // A hit area of its own may stand apart from the control's rectangle (a turned road's tap square).
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf()) {
            const Vec2 middle = child->ScreenRect().Center();
            if (middle.x >= 0 && middle.y >= 0 && middle.x < screen.x && middle.y < screen.y &&
                PressReaches(canvas, node, middle)) {
                return middle;
            }
        }
    }
    constexpr int Steps = 6;
    for (int row = 1; row < Steps; ++row) {
        for (int column = 1; column < Steps; ++column) {
            const Vec2 point{left + (right - left) * static_cast<float>(column) / Steps,
                             top + (bottom - top) * static_cast<float>(row) / Steps};
            if (PressReaches(canvas, node, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

void Collect(const platform::ui::Canvas& canvas, const Node& node, const std::string& path,
             std::vector<ReportedControl>& out)
{
    if (!node.ActiveSelf()) {
        return;
    }
    if (IsControl(node)) {
        // A place of the board is hit within its touch area, which is larger than what it draws.
        const auto* area = gui::board::TouchAreaOf(node);
        const auto rect = area != nullptr ? area->HitRect() : node.ScreenRect();
        if (rect.w >= 1 && rect.h >= 1) {
            const auto tap = TapPoint(canvas, node, rect);
            out.push_back({path, &node, rect, tap.has_value(), tap.value_or(rect.Center())});
        }
    }
    for (const auto& child : node.Children()) {
        Collect(canvas, *child, path + '/' + child->Name(), out);
    }
}

// A list's viewport cuts the rows scrolled half out of it; that is scrolling, not a text too large for its place.
bool IsScrollViewport(const Node& node)
{
    const auto views = [&node](const Node& holder) {
        const auto* scroll = holder.GetComponent<platform::ui::ScrollRect>();
        return scroll != nullptr &&
               (scroll->viewport.Get() == &node || (scroll->viewport.Get() == nullptr && &holder == &node));
    };
    return views(node) || (node.Parent() != nullptr && views(*node.Parent()));
}

// Slack for rounding in the layout, in canvas units.
constexpr float Slack = 1;

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.Right() <= outer.Right() + Slack &&
           inner.Bottom() <= outer.Bottom() + Slack;
}

struct TextWalk
{
    const platform::ui::Canvas& canvas;
    std::vector<ReportedText>& out;
    std::vector<const Node*> masks; // the enabled masks above, nearest last

    // The names from the root, joined only for the nodes that hold a text: the walk runs every frame.
    std::vector<const Node*> chain;

    std::string Path() const
    {
        std::string path;
        for (const Node* n : chain) {
            if (!path.empty() || n != chain.front()) {
                path += '/';
            }
            path += n->Name();
        }
        return path;
    }

    void Visit(const Node& node, float alpha)
    {
        if (!node.ActiveSelf()) {
            return;
        }
        if (const auto* group = node.GetComponent<platform::ui::CanvasGroup>()) {
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        }
        if (alpha <= 0) {
            return;
        }
        chain.push_back(&node);
        if (const auto* text = node.GetComponent<platform::ui::Text>()) {
            Note(node, *text);
        }
        const auto* mask = node.GetComponent<platform::ui::Mask>();
        const bool masking = mask != nullptr && mask->enabled;
        if (masking) {
            masks.push_back(&node);
        }
        for (const auto& child : node.Children()) {
            Visit(*child, alpha);
        }
        if (masking) {
            masks.pop_back();
        }
        chain.pop_back();
    }

    void Note(const Node& node, const platform::ui::Text& text)
    {
        if (text.GetText().empty() || text.GetColor().a <= 0 || text.LineCount() == 0) {
            return;
        }
        const Rect rect = node.ScreenRect();
        const Rect ink = text.TextScreenRect();
        const Vec2 screen = canvas.ScreenSize();
        Rect shown = ink.Intersect({0, 0, screen.x, screen.y});
        bool cut = false;
        for (const Node* mask : masks) {
            const Rect area = mask->ScreenRect();
            shown = shown.Intersect(area);
            cut = cut || (!IsScrollViewport(*mask) && !Inside(ink, area));
        }
        // Nothing of it shows: scrolled away, or parked outside the window.
        if (shown.w < 1 || shown.h < 1) {
            return;
        }
        const Vec2 size = node.LocalSize();
        const Vec2 extent = text.TextSize();
        const bool overflows = extent.x > size.x + Slack || extent.y > size.y + Slack;
        out.push_back({Path(), &node, rect, text.GetText(), ShowsMissingKey(text.GetText()), overflows || cut});
    }
};

std::string Escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Number(float value)
{
    return std::to_string(std::lround(value));
}

} // namespace

std::vector<ReportedControl> ListControls(const platform::ui::Canvas& canvas)
{
    std::vector<ReportedControl> out;
    Collect(canvas, canvas.Root(), canvas.Root().Name(), out);
    return out;
}

std::string DescribeControls(const platform::ui::Canvas& canvas)
{
    std::string out;
    for (const auto& control : ListControls(canvas)) {
        out += control.path + ' ' + Number(control.rect.x) + ' ' + Number(control.rect.y) + ' ' +
               Number(control.rect.w) + ' ' + Number(control.rect.h) + (control.onTop ? " top " : " covered ") +
               Number(control.tap.x) + ' ' + Number(control.tap.y) + '\n';
    }
    return out;
}

std::vector<ReportedText> ListTexts(const platform::ui::Canvas& canvas)
{
    std::vector<ReportedText> out;
    TextWalk walk{canvas, out, {}, {}};
    walk.Visit(canvas.Root(), 1);
    return out;
}

bool ShowsMissingKey(std::string_view text)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
    for (std::size_t start = text.find('#'); start != std::string_view::npos; start = text.find('#', start + 1)) {
        std::size_t i = start + 1;
        while (i < text.size() && letter(text[i])) {
            ++i;
        }
        if (i == start + 1 || i >= text.size() || text[i] != '.') {
            continue;
        }
        const std::size_t keyStart = ++i;
        while (i < text.size() && text[i] != '#' && !blank(text[i])) {
            ++i;
        }
        if (i > keyStart && i < text.size() && text[i] == '#') {
            return true;
        }
    }
    return false;
}

std::string DescribeTexts(const platform::ui::Canvas& canvas)
{
    std::string out;
    for (const auto& text : ListTexts(canvas)) {
        const char* flags =
            text.untranslated ? (text.clipped ? "key,clipped" : "key") : (text.clipped ? "clipped" : "ok");
        out += "text " + Number(text.rect.x) + ' ' + Number(text.rect.y) + ' ' + Number(text.rect.w) + ' ' +
               Number(text.rect.h) + ' ' + flags + ' ' + Escaped(text.path) + '\t' + Escaped(text.text) + '\n';
    }
    return out;
}

std::optional<Vec2> FindControl(const platform::ui::Canvas& canvas, std::string_view name)
{
    std::optional<Vec2> found;
    for (const auto& control : ListControls(canvas)) {
        if (control.onTop && control.node->Name() == name) {
            found = control.tap;
        }
    }
    return found;
}

bool ReachesControl(const platform::ui::Canvas& canvas, const platform::ui::Node& control, platform::ui::Vec2 point)
{
    const auto screen = canvas.ScreenSize();
    if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) {
        return false;
    }
    const auto* hit = canvas.Raycast(point);
    return hit != nullptr && (hit == &control || hit->IsDescendantOf(control));
}

void ControlReportFile::Update(const platform::ui::Canvas& canvas)
{
    ++frames_;
    // A canvas that laid nothing out since its last drawing shows what the last description saw: only the frame
    // count moves on.
    const bool still = hasWritten_ && !canvas.NeedsDraw();
    if (still && frames_ - writtenFrame_ < HeartbeatFrames) {
        return;
    }
    auto text = still ? written_ : DescribeControls(canvas) + DescribeTexts(canvas);
    if (hasWritten_ && text == written_ && frames_ - writtenFrame_ < HeartbeatFrames) {
        return;
    }
    auto partial = file_;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << "frame " << frames_ << '\n' << text;
        if (!out) {
            throw std::runtime_error("Cannot write the control report " + partial.string());
        }
    }
    std::filesystem::rename(partial, file_);
    written_ = std::move(text);
    hasWritten_ = true;
    writtenFrame_ = frames_;
}

} // namespace client
