/*
 * Shows one resource and its amount, remembering both so that they can be read back. Node
 * references are looked up on each call, and an absent one is skipped.
 */
#include "gui/framework/widgets/ui_game_hud_resource_view.hpp"

#include "gui/framework/widgets/info_counter_view.hpp"
#include "platform/ui/image.hpp"

namespace gui {

void UIGameHudResourceView::Setup(const UIGameHudResourceModel& model)
{
    model_ = model;
    if (platform::ui::Node* node = icon.Get()) {
        if (auto* image = node->GetComponent<platform::ui::Image>()) {
            image->SetSprite(model.Sprite);
        }
    }
    // The count restarts at zero, so a caller must set the real amount after Setup, not before.
    UpdateAmount(0);
}

void UIGameHudResourceView::UpdateAmount(std::int32_t amount)
{
    // Stored first, so Amount() is right even without a counter object.
    amount_ = amount;
    if (platform::ui::Node* node = counter.Get()) {
        if (auto* view = node->GetComponent<InfoCounterView>()) {
            view->SetCounter(amount);
        }
    }
}

void UIGameHudResourceView::Shake()
{
    // Without an animationRoot the whole slot shakes.
    animations_->Shake(animationRoot.Get() != nullptr ? animationRoot.Get() : &Owner());
}

void UIGameHudResourceView::RemapReferences(const platform::ui::CloneMap& map)
{
    icon = Remap(icon, map);
    counter = Remap(counter, map);
    animationRoot = Remap(animationRoot, map);
}

} // namespace gui
