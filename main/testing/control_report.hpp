#pragma once
// What a test driving the window from outside needs to know: the controls a player can press right now and where
// they are on the screen, one line each ("path x y width height", the path of names from the root, pixels).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/canvas.hpp"
#include "platform/ui/node.hpp"

namespace client {

// Active, interactable controls with a visible area, in drawing order (the top-most last).
std::string DescribeControls(const platform::ui::Node& root);

// The screen rectangle of the top-most such control of that name, if one is up.
std::optional<platform::ui::Rect> FindControl(const platform::ui::Node& root, std::string_view name);

// Whether a press at the screen point reaches the node: the canvas's top-most ray target there is the node or lies
// inside it, so nothing drawn above covers it.
bool Reaches(const platform::ui::Canvas& canvas, const platform::ui::Node& node, platform::ui::Vec2 point);

// The centre of the named control (as FindControl finds it) when a press there reaches it; empty when it is not up,
// lies off the canvas or is covered.
std::optional<platform::ui::Vec2> TapPoint(const platform::ui::Canvas& canvas, std::string_view name);

// Writes the description to a file whenever it changed, by a rename so that a reader never sees half of it.
class ControlReportFile
{
  public:
    explicit ControlReportFile(std::filesystem::path file) : file_(std::move(file)) {}
    void Update(const platform::ui::Node& root);

  private:
    std::filesystem::path file_;
    std::string written_;
    bool hasWritten_ = false;
};

} // namespace client
