#pragma once
// What a test driving the window from outside needs to know: the controls a player can press right now and where
// they are on the screen, one line each, "path x y width height top|covered tapX tapY" (the path of names from the
// root, pixels). A control is on top where a press reaches it rather than something drawn over it; the tap point is
// such a point inside the window, or the centre of a covered control.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.hpp"

namespace client {

struct ReportedControl
{
    std::string path;
    const platform::ui::Node* node = nullptr;
    platform::ui::Rect rect;
    bool onTop = false;
    platform::ui::Vec2 tap;
};

// Active, interactable controls and the board's tappable spots, heat-map points, pieces and the editor's tiles with
// a visible area, each with its hit area, in drawing order (the top-most last).
std::vector<ReportedControl> ListControls(const platform::ui::Canvas& canvas);
std::string DescribeControls(const platform::ui::Canvas& canvas);

// Where to tap the top-most uncovered control of that name, if one is up.
std::optional<platform::ui::Vec2> FindControl(const platform::ui::Canvas& canvas, std::string_view name);

// Whether a press at that screen point lands on the control: inside the screen and not covered by anything drawn
// above it.
bool ReachesControl(const platform::ui::Canvas& canvas, const platform::ui::Node& control, platform::ui::Vec2 point);

// A text a player can see right now: what it says, where its rectangle is, and what is wrong with it. A text is
// untranslated when it shows a key the string tables lack ("#table.key#"), and clipped when its laid-out extent is
// wider or taller than its rectangle or a mask above it cuts it (a scrolling list's viewport aside, which cuts rows
// by design as they scroll).
struct ReportedText
{
    std::string path;
    const platform::ui::Node* node = nullptr;
    platform::ui::Rect rect;
    std::string text;
    bool untranslated = false;
    bool clipped = false;
};

std::vector<ReportedText> ListTexts(const platform::ui::Canvas& canvas);
// Whether the text holds a key the string tables lack, in the form the localisation shows it.
bool ShowsMissingKey(std::string_view text);
// One line a text: "text x y width height ok|key|clipped|key,clipped path<TAB>text", the text's line breaks,
// tabs and backslashes escaped.
std::string DescribeTexts(const platform::ui::Canvas& canvas);

// Writes the description of the controls, then of the texts, to a file whenever it changed, by a rename so that a
// reader never sees half of it. Its first line, "frame N", counts the frames the client has laid out; it is written
// again every few frames even when nothing changed, so that a reader can tell a screen at rest for some frames from
// a client too busy to draw its next one.
class ControlReportFile
{
  public:
    // How many frames may pass before an unchanged report is written again for its frame count.
    static constexpr std::uint64_t HeartbeatFrames = 6;

    explicit ControlReportFile(std::filesystem::path file) : file_(std::move(file)) {}
    // Once a frame, after the layout and before the drawing: a canvas with nothing new to draw is not described
    // again.
    void Update(const platform::ui::Canvas& canvas);

  private:
    std::filesystem::path file_;
    std::string written_;
    bool hasWritten_ = false;
    std::uint64_t frames_ = 0;
    std::uint64_t writtenFrame_ = 0;
};

} // namespace client
