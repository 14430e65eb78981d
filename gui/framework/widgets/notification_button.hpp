#pragma once
// A button with an on and an off look: its icon shows the active or inactive sprite, and while pressed the
// pressed sprite of that look.
#include "platform/ui/component.hpp"
#include "platform/ui/selectable.hpp"

namespace gui {

class NotificationButton final : public platform::ui::Cloneable<NotificationButton>
{
  public:
    platform::ui::NodeRef button; // an object with a Button
    platform::ui::NodeRef icon;   // an object with an Image
    platform::ui::SpriteId activeIcon = platform::ui::NoSprite;
    platform::ui::SpriteId pressedActiveIcon = platform::ui::NoSprite;
    platform::ui::SpriteId inActiveIcon = platform::ui::NoSprite;
    platform::ui::SpriteId pressedInactiveIcon = platform::ui::NoSprite;

    void SetActive(bool active);
    bool IsOn() const { return on_; }

    // The pressed look follows the button's state.
    void Update(double deltaSeconds) override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    void Apply();
    bool on_ = false;
};

} // namespace gui
