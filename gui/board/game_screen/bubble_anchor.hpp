#pragma once
// Keeps a bubble on its place of the board while the board moves under it: at every layout the bubble's root is put
// next to the screen point of its targets (one board object, or the midpoint of two), above it where it covers
// neither its own piece nor what it is told to avoid (the places still offered; for a tile, the numbers around it),
// else below, right or left of it, whichever covers least, and on that side while the board moves; always whole
// inside its room (the board's free area where the bubble fits there, else its parent, the canvas layer it is drawn
// on, less the bands kept along its top and bottom).
#include "platform/events/subscription_list.hpp"
#include "platform/ui/component.hpp"

#include <functional>

#include <vector>

namespace gui::board {

class BubbleAnchor final : public platform::ui::Cloneable<BubbleAnchor>
{
  public:
    float gap = 56; // between the point and the bubble's nearer edge
    bool keepInside = true;
    // A band along the parent's top kept clear (the HUD's players row), in the parent's units: a bubble that would
    // reach into it goes below its point.
    float clearTop = 0;
    // The same along the bottom (the HUD's resource bar): a bubble is never pushed into it.
    float clearBottom = 0;
    // Kept between the bubble and its own piece, in the parent's units.
    float clearance = 12;
    // The piece's size when none of the targets is shown: what a finger covers round the point.
    float pieceSize = 88;
    // Where the bubble stands when it fits there (the board's free area); none: the parent less its bands.
    platform::ui::NodeRef room;

    // The bubble follows the middle of the targets' screen rectangles, of those shown when any is; none: it stays
    // where it is.
    void Follow(std::vector<platform::ui::NodeRef> targets)
    {
        targets_ = std::move(targets);
        chosen_ = -1;
    }
    // What the bubble keeps clear of besides its targets, of those shown at each layout.
    void Avoid(std::vector<platform::ui::NodeRef> others)
    {
        avoid_ = std::move(others);
        chosen_ = -1;
    }
    void Clear()
    {
        targets_.clear();
        avoid_.clear();
        chosen_ = -1;
    }
    // The screen point followed, when the targets are there.
    bool Point(platform::ui::Vec2& screen) const;

    void PreLayout(platform::ui::LayoutContext& context) override;
    bool TakeChange() override { return true; }
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::vector<platform::ui::NodeRef> targets_;
    std::vector<platform::ui::NodeRef> avoid_;
    // The place beside the piece chosen at the first layout after Follow or Avoid; -1: none yet.
    int chosen_ = -1;
};

// Where the middle of an object stands on the screen, hidden or not: a hidden one where the layout would put it.
platform::ui::Vec2 ScreenCentreOf(const platform::ui::Node& node);

// Calls onClick on every click of the button of that object (nothing when it has none), for as long as the list
// keeps the subscription.
void SubscribeClick(platform::events::SubscriptionList& list, const platform::ui::NodeRef& button,
                    std::function<void()> onClick);

} // namespace gui::board
