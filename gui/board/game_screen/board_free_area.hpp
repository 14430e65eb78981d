#pragma once
// The part of the screen the board has to itself: the screen less the panels shown over it (the HUD's bars, the
// set-up's hint and legend, a card's banner, the cancel of a tile choice), as they are laid out. The camera treats it
// as its viewport, so that it frames the island and each offer where no panel hides them.
#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"

#include <functional>
#include <span>
#include <vector>

namespace gui::board {

// Marks a panel that stands over the board: while it is shown, the board's free area keeps out of it.
class BoardCover final : public platform::ui::Cloneable<BoardCover>
{
  public:
    static constexpr bool ReportsOwnChanges = true; // nothing of it is drawn or laid out
    bool TakeChange() override { return false; }
};

// A widget setup: the panel stands over the board.
inline void CoversBoard(platform::ui::Node& node)
{
    node.AddComponent<BoardCover>();
}

// The screen rectangles of the covers shown below the root, as last laid out.
std::vector<platform::ui::Rect> CoverRects(const platform::ui::Node& root);

// The rectangle inside the area that overlaps none of the covers and in which a thing of the aspect (its width over
// its height) is drawn largest, of those, the one of most area; one over the area's middle is taken instead unless
// the thing is drawn a third larger elsewhere. The area itself when the covers leave nothing free.
platform::ui::Rect LargestFreeRect(platform::ui::Rect area, std::span<const platform::ui::Rect> covers, float aspect);

// On the board's parent, the camera's viewport, inside an object stretched over the screen: Measure fits the viewport
// to the free area once what shows now has been laid out, keeping the board where it stands on the screen while the
// viewport changes under it; then, in the same layout, it runs what was asked to follow, so that the camera reads the
// new viewport. Measures asked before that come together.
class BoardFreeArea final : public platform::ui::Cloneable<BoardFreeArea>
{
  public:
    // Kept clear between the free area and the covers, in the object's units.
    float gap = 8;
    // Run, the area measured again, whenever the screen changes size after a measure.
    std::function<void()> refit;

    // aspect: of what is to be framed (its width over its height), asked once it is laid out; then: run once the area
    // is measured, or dropped when the object goes first.
    void Measure(std::function<float()> aspect, std::function<void()> then);
    bool Measuring() const { return pending_ != Pending::None; }
    // The free area on the screen, as last measured; the whole object before the first measure.
    platform::ui::Rect FreeRect() const { return Owner().ScreenRect(); }

    void PreLayout(platform::ui::LayoutContext& context) override;
    void OnLayout(platform::ui::LayoutContext& context) override;
    static constexpr bool ReportsOwnChanges = true;
    bool TakeChange() override { return pending_ != Pending::None; }

  private:
    // Asked: the covers shown now have not been laid out yet; Armed: one pass has laid them out; Measured: this
    // pass gave the object its new rectangle.
    enum class Pending { None, Asked, Armed, Measured };
    void Fit();

    Pending pending_ = Pending::None;
    std::function<float()> aspect_;
    // The parent's size at the last fit; none before it.
    platform::ui::Vec2 fittedFor_{};
    std::vector<std::function<void()>> then_;
};

} // namespace gui::board
