#include "main/testing/control_report.hpp"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "platform/ui/selectable.hpp"

namespace client {

namespace {

// Visits the pressable controls below an active node in drawing order.
template <class Visit> void ForEachControl(const platform::ui::Node& node, const std::string& path, Visit& visit)
{
    if (!node.ActiveSelf()) {
        return;
    }
    if (const auto* control = node.GetComponent<platform::ui::Selectable>(); control && control->IsInteractable()) {
        const auto rect = node.ScreenRect();
        if (rect.w >= 1 && rect.h >= 1) {
            visit(node, path, rect);
        }
    }
    for (const auto& child : node.Children()) {
        ForEachControl(*child, path + '/' + child->Name(), visit);
    }
}

} // namespace

std::string DescribeControls(const platform::ui::Node& root)
{
    std::string out;
    auto line = [&out](const platform::ui::Node&, const std::string& path, const platform::ui::Rect& rect) {
        out += path + ' ' + std::to_string(std::lround(rect.x)) + ' ' + std::to_string(std::lround(rect.y)) + ' ' +
               std::to_string(std::lround(rect.w)) + ' ' + std::to_string(std::lround(rect.h)) + '\n';
    };
    ForEachControl(root, root.Name(), line);
    return out;
}

namespace {

const platform::ui::Node* FindControlNode(const platform::ui::Node& root, std::string_view name)
{
    const platform::ui::Node* found = nullptr;
    auto match = [&](const platform::ui::Node& node, const std::string&, const platform::ui::Rect&) {
        if (node.Name() == name) {
            found = &node;
        }
    };
    ForEachControl(root, root.Name(), match);
    return found;
}

} // namespace

std::optional<platform::ui::Rect> FindControl(const platform::ui::Node& root, std::string_view name)
{
    if (const auto* node = FindControlNode(root, name)) {
        return node->ScreenRect();
    }
    return std::nullopt;
}

bool Reaches(const platform::ui::Canvas& canvas, const platform::ui::Node& node, platform::ui::Vec2 point)
{
    const auto screen = canvas.ScreenSize();
    if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) {
        return false;
    }
    const platform::ui::Node* hit = canvas.Raycast(point);
    return hit != nullptr && (hit == &node || hit->IsDescendantOf(node));
}

std::optional<platform::ui::Vec2> TapPoint(const platform::ui::Canvas& canvas, std::string_view name)
{
    const auto* node = FindControlNode(canvas.Root(), name);
    if (node == nullptr) {
        return std::nullopt;
    }
    const auto centre = node->ScreenRect().Center();
    if (!Reaches(canvas, *node, centre)) {
        return std::nullopt;
    }
    return centre;
}

void ControlReportFile::Update(const platform::ui::Node& root)
{
    auto text = DescribeControls(root);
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
