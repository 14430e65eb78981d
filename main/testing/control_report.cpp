#include "main/testing/control_report.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "gui/board/base_building_view.hpp"
#include "gui/board/game_screen/heatmap_view.hpp"
#include "gui/board/node_view.hpp"
#include "gui/board/ui_place_view.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/selectable.hpp"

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
    // A corner spot stays in the tree under a building, inactive for taps.
    if (const auto* corner = node.GetComponent<gui::board::NodeView>()) {
        return corner->IsActive();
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
        const auto rect = node.ScreenRect();
        if (rect.w >= 1 && rect.h >= 1) {
            const auto tap = TapPoint(canvas, node, rect);
            out.push_back({path, &node, rect, tap.has_value(), tap.value_or(rect.Center())});
        }
    }
    for (const auto& child : node.Children()) {
        Collect(canvas, *child, path + '/' + child->Name(), out);
    }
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
    const auto number = [](float value) { return std::to_string(std::lround(value)); };
    for (const auto& control : ListControls(canvas)) {
        out += control.path + ' ' + number(control.rect.x) + ' ' + number(control.rect.y) + ' ' +
               number(control.rect.w) + ' ' + number(control.rect.h) + (control.onTop ? " top " : " covered ") +
               number(control.tap.x) + ' ' + number(control.tap.y) + '\n';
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
    auto text = DescribeControls(canvas);
    if (hasWritten_ && text == written_) {
        return;
    }
    auto partial = file_;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            throw std::runtime_error("Cannot write the control report " + partial.string());
        }
    }
    std::filesystem::rename(partial, file_);
    written_ = std::move(text);
    hasWritten_ = true;
}

} // namespace client
