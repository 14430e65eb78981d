#pragma once
// A tab of the editor's options bar: selecting it opens its panel and shows its marker.
#include <functional>
#include <memory>

#include "platform/events/subscription.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/selectable.hpp"

namespace gui {

class MapBuilderOptionSelectedView final : public platform::ui::Cloneable<MapBuilderOptionSelectedView>
{
  public:
    platform::ui::NodeRef panel;  // the panel the tab opens
    platform::ui::NodeRef marker; // shown while selected
    platform::ui::NodeRef button; // an object with a Button

    MapBuilderOptionSelectedView() = default;
    // A copy starts without the template's callback.
    MapBuilderOptionSelectedView(const MapBuilderOptionSelectedView& other)
        : Cloneable(other), panel(other.panel), marker(other.marker), button(other.button)
    {
    }

    void Setup(std::function<void()> onClick);
    void Deselect() { ChangeSelection(false); }
    void ChangeSelection(bool selected);
    bool IsSelected() const { return marker.Get() != nullptr && marker.Get()->ActiveSelf(); }
    // The callback first, then the tab selects itself.
    void OnClick();

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::function<void()> onClick_;
    platform::events::Subscription click_;
};

} // namespace gui
