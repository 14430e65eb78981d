#include "gui/framework/widgets/ui_building_button.hpp"

#include "platform/ui/image.hpp"

namespace gui {

void UIBuildingButton::SetupIcon(platform::ui::SpriteId sprite)
{
    for (const auto& icon : stateIcons) {
        if (platform::ui::Node* node = icon.Get()) {
            if (auto* image = node->GetComponent<platform::ui::Image>()) {
                image->SetSprite(sprite);
            }
        }
    }
}

std::unique_ptr<platform::ui::Component> UIBuildingButton::Clone() const
{
    // The trade action and the click listeners belong to the original's owner, as with every trading button.
    auto copy = std::make_unique<UIBuildingButton>(*this);
    copy->OnClick().Clear();
    copy->SetTrade(nullptr, {});
    return copy;
}

} // namespace gui
