/*
 * Shows or hides its own node and reads or sets the interactable state of the button that a
 * reference names; an unset reference reads as not interactable and ignores writes.
 */
#pragma once
// The HUD's dice button.
#include "platform/ui/component.hpp"
#include "platform/ui/selectable.hpp"

namespace gui::hud {

class UIDiceView final : public platform::ui::Cloneable<UIDiceView>
{
  public:
    platform::ui::NodeRef button; // an object with a Button

    void SetActive(bool isActive) { Owner().SetActive(isActive); }
    bool Interactable() const
    {
        const platform::ui::Button* b = Button();
        return b != nullptr && b->InteractableSelf();
    }
    void SetInteractable(bool value)
    {
        if (platform::ui::Button* b = Button()) {
            b->SetInteractable(value);
        }
    }
    // Without this a cloned view would go on driving the template's button.
    void RemapReferences(const platform::ui::CloneMap& map) override { button = Remap(button, map); }

  private:
    platform::ui::Button* Button() const
    {
        platform::ui::Node* node = button.Get();
        return node != nullptr ? node->GetComponent<platform::ui::Button>() : nullptr;
    }
};

} // namespace gui::hud
