/*
 * Chooses the icon's sprite from two inputs, the stored on flag and the button's current state.
 * SetActive and Update both go through Apply, so the two inputs cannot overwrite each other's
 * look.
 */
#include "gui/framework/widgets/notification_button.hpp"

#include "platform/ui/image.hpp"

namespace gui {

void NotificationButton::SetActive(bool active)
{
    on_ = active;
    Apply();
}

void NotificationButton::Apply()
{
    platform::ui::Node* iconNode = icon.Get();
    auto* image = iconNode ? iconNode->GetComponent<platform::ui::Image>() : nullptr;
    if (image == nullptr) {
        return;
    }
    platform::ui::Node* buttonNode = button.Get();
    auto* control = buttonNode ? buttonNode->GetComponent<platform::ui::Button>() : nullptr;
    // Without a button the icon counts as not pressed and still follows the on flag.
    const bool pressed = control != nullptr && control->CurrentState() == platform::ui::SelectionState::Pressed;
    if (pressed) {
        image->SetSprite(on_ ? pressedActiveIcon : pressedInactiveIcon);
    } else {
        image->SetSprite(on_ ? activeIcon : inActiveIcon);
    }
}

void NotificationButton::Update(double)
{
    // The button's state is polled, so a press or release reaches the icon with the next update.
    Apply();
}

void NotificationButton::RemapReferences(const platform::ui::CloneMap& map)
{
    button = Remap(button, map);
    icon = Remap(icon, map);
}

} // namespace gui
