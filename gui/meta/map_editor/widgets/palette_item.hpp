#pragma once
// What a palette entry of the map editor shares: the value it stands for, its picture and title, the marker shown
// while it is chosen, and its button, which reports the value to the callback given at setup.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/subscription.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

template <class Derived, class Value> class PaletteItem : public platform::ui::Cloneable<Derived>
{
  public:
    using Click = std::function<void(const Value&)>;

    platform::ui::NodeRef image;  // an object with an Image; none for entries without a picture
    platform::ui::NodeRef title;  // an object with a Text
    platform::ui::NodeRef marker; // shown while the entry is chosen
    platform::ui::NodeRef button; // an object with a Button

    PaletteItem() = default;
    // A copy starts without the template's callback and value.
    PaletteItem(const PaletteItem& other)
        : platform::ui::Cloneable<Derived>(other), image(other.image), title(other.title), marker(other.marker),
          button(other.button)
    {
    }

    const std::optional<Value>& StoredValue() const { return value_; }
    void SetSelected(bool selected)
    {
        if (auto* node = marker.Get()) {
            node->SetActive(selected);
        }
    }
    bool IsSelected() const { return marker.Get() != nullptr && marker.Get()->ActiveSelf(); }
    // Calls the callback with the value when one is set.
    void OnClick()
    {
        if (onClick_ && value_) {
            onClick_(*value_);
        }
    }
    void RemapReferences(const platform::ui::CloneMap& map) override
    {
        image = platform::ui::Component::Remap(image, map);
        title = platform::ui::Component::Remap(title, map);
        marker = platform::ui::Component::Remap(marker, map);
        button = platform::ui::Component::Remap(button, map);
    }

  protected:
    void SetupItem(const Value& value, const std::string& text, Click onClick)
    {
        value_ = value;
        onClick_ = std::move(onClick);
        if (auto* node = title.Get(); node && node->GetComponent<platform::ui::Text>()) {
            node->GetComponent<platform::ui::Text>()->SetText(text);
        }
        if (auto* node = button.Get(); node && node->GetComponent<platform::ui::Button>()) {
            click_ = node->GetComponent<platform::ui::Button>()->OnClick().Subscribe([this] { OnClick(); });
        }
    }
    void ShowImage(platform::ui::SpriteId sprite)
    {
        if (auto* node = image.Get(); node && node->GetComponent<platform::ui::Image>()) {
            node->GetComponent<platform::ui::Image>()->SetSprite(sprite);
        }
    }

  private:
    std::optional<Value> value_;
    Click onClick_;
    platform::events::Subscription click_;
};

} // namespace gui
