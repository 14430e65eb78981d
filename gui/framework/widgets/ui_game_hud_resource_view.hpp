#pragma once
// One slot of a resource bar: the resource's picture and the amount, shaken when it grows.
#include <cstdint>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/widgets/ui_game_hud_resource_model.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class UIGameHudResourceView final : public platform::ui::Cloneable<UIGameHudResourceView>
{
  public:
    explicit UIGameHudResourceView(UIAnimationProvider& animations) : animations_(&animations) {}

    platform::ui::NodeRef icon;          // an object with an Image
    platform::ui::NodeRef counter;       // an object with an InfoCounterView
    platform::ui::NodeRef animationRoot; // the part that shakes

    const UIGameHudResourceModel& Model() const { return model_; }
    std::int32_t Amount() const { return amount_; }

    void Setup(const UIGameHudResourceModel& model);
    void UpdateAmount(std::int32_t amount);
    void Shake();
    void ResetAmount() { UpdateAmount(0); }

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    UIAnimationProvider* animations_;
    UIGameHudResourceModel model_;
    std::int32_t amount_ = 0;
};

} // namespace gui
