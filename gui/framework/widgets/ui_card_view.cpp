/*
 * Drives the face and the overlay: the sprite decides whether an element's object is on, while the
 * disabled look swaps only the image's material.
 */
#include "gui/framework/widgets/ui_card_view.hpp"

#include "platform/ui/image.hpp"

namespace gui {

void UICardView::ShowIn(const platform::ui::NodeRef& element, platform::ui::SpriteId sprite)
{
    platform::ui::Node* node = element.Get();
    if (node == nullptr) {
        return;
    }
    // Without a sprite the image keeps its previous picture, hidden, until the next one arrives.
    node->SetActive(sprite != platform::ui::NoSprite);
    if (auto* image = node->GetComponent<platform::ui::Image>(); image && sprite != platform::ui::NoSprite) {
        image->SetSprite(sprite);
    }
}

void UICardView::SetActive(bool isActive)
{
    for (const auto* element : {&icon, &cover}) {
        if (platform::ui::Node* node = element->Get()) {
            if (auto* image = node->GetComponent<platform::ui::Image>()) {
                // With no disabledMaterial set, both looks are the same.
                image->material = isActive ? nullptr : disabledMaterial;
            }
        }
    }
}

void UICardView::RemapReferences(const platform::ui::CloneMap& map)
{
    icon = Remap(icon, map);
    cover = Remap(cover, map);
}

} // namespace gui
