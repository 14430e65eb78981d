#pragma once
// Keeps a bubble on its place of the board while the board moves under it: at every layout the bubble's root is put
// just above the screen point of its targets (one board object, or the midpoint of two), below it where there is
// no room above (the parent's top band kept clear counts as no room), and always whole inside its parent (the canvas
// layer it is drawn on) and clear of the bands kept along its top and bottom.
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

    // The bubble follows the middle of the targets' screen rectangles, of those shown when any is; none: it stays
    // where it is.
    void Follow(std::vector<platform::ui::NodeRef> targets) { targets_ = std::move(targets); }
    void Clear() { targets_.clear(); }
    // The screen point followed, when the targets are there.
    bool Point(platform::ui::Vec2& screen) const;

    void PreLayout(platform::ui::LayoutContext& context) override;
    bool TakeChange() override { return true; }
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::vector<platform::ui::NodeRef> targets_;
};

// Where the middle of an object stands on the screen, hidden or not: a hidden one where the layout would put it.
platform::ui::Vec2 ScreenCentreOf(const platform::ui::Node& node);

// Calls onClick on every click of the button of that object (nothing when it has none), for as long as the list
// keeps the subscription.
void SubscribeClick(platform::events::SubscriptionList& list, const platform::ui::NodeRef& button,
                    std::function<void()> onClick);

} // namespace gui::board
