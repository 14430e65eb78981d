#pragma once
// Where a finger hits a place of the board: a disc of the touch size round the place's centre, whatever the
// camera's zoom, so that a corner spot or a road drawn a few pixels wide is hit as easily as a button. Where the
// discs of several places overlap, the place nearest the press takes it: the areas of one board meet in the
// `TouchAreaGroup` above them.
#include "platform/ui/component.hpp"

#include <cstdint>
#include <vector>

namespace gui::board {

class TouchArea final : public platform::ui::Cloneable<TouchArea>
{
  public:
    // Across, in the canvas's logical units: every tappable element is at least this large.
    static constexpr float TouchSize = 88;

    // Off while the place does not take taps (a placed piece while placing is closed).
    bool enabled = true;

    // The place's centre on the screen, after the last layout.
    platform::ui::Vec2 Centre() const;
    // The disc's radius in screen pixels: half the touch size, or half the place's own square when that is larger.
    float Radius() const;
    // The square round the disc, on the screen: what a finger can hit.
    platform::ui::Rect HitRect() const;
    // Whether the place takes taps now: shown, enabled and, for a corner spot, free.
    bool Live() const;
    // Whether a press at the screen point lies within the disc.
    bool Reaches(platform::ui::Vec2 screenPoint) const;

    std::optional<bool> RayHits(platform::ui::Vec2 screenPoint) const override;
    static constexpr bool ReportsOwnChanges = true; // nothing of it is drawn
    bool TakeChange() override { return false; }
};

// The places of one board whose discs compete: a press goes to the live area nearest to it.
class TouchAreaGroup final : public platform::ui::Cloneable<TouchAreaGroup>
{
  public:
    // The live area whose disc holds the point and whose centre is nearest to it; none when no disc holds it.
    const TouchArea* Nearest(platform::ui::Vec2 screenPoint) const;
    static constexpr bool ReportsOwnChanges = true;
    bool TakeChange() override { return false; }
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<TouchAreaGroup>(); }

  private:
    const std::vector<const TouchArea*>& Areas() const;

    // The areas under the group, gathered again whenever the shape of the tree changed.
    mutable std::vector<const TouchArea*> areas_;
    mutable std::uint64_t gathered_ = 0;
    mutable bool hasGathered_ = false;
};

// The touch area of a board view: on its object or on one of its children.
TouchArea* TouchAreaOf(const platform::ui::Node& node);

} // namespace gui::board
