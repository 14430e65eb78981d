#pragma once
// A card picture: its face, an optional overlay, and a disabled look for cards that cannot be chosen.
#include <memory>

#include "platform/draw/material.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"

namespace gui {

class UICardView : public platform::ui::Cloneable<UICardView>
{
  public:
    platform::ui::NodeRef icon;  // an object with an Image: the face
    platform::ui::NodeRef cover; // an object with an Image: the overlay (optional)
    std::shared_ptr<platform::graphics::Material> disabledMaterial;

    platform::ui::Vec2 Size() const { return Owner().LocalSize(); }
    // An empty sprite hides the element; any other shows it with the sprite.
    void SetSprite(platform::ui::SpriteId iconSprite) { ShowIn(icon, iconSprite); }
    void SetCover(platform::ui::SpriteId coverSprite) { ShowIn(cover, coverSprite); }
    // The normal look when active, the disabled material when not, on the face and the overlay alike.
    void SetActive(bool isActive);
    void Show() { Owner().SetActive(true); }
    virtual void Hide() { Owner().SetActive(false); }

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    static void ShowIn(const platform::ui::NodeRef& element, platform::ui::SpriteId sprite);
};

} // namespace gui
