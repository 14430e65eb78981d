#pragma once
// The heat map's legend: a point per colour of the scale, a gradient line between neighbours, drawing attention
// to itself while shown.
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "platform/ui/component.hpp"

#include <vector>

namespace gui::board {

class UIHeatMapPanel final : public platform::ui::Cloneable<UIHeatMapPanel>
{
  public:
    explicit UIHeatMapPanel(UIAnimationProvider* animations = nullptr) : animations_(animations) {}

    // Lays out n points and n - 1 lines across the panel in the scale's colours.
    void Initialize(const std::vector<platform::ui::Color>& colors);
    void Show();
    void Hide();

  private:
    UIAnimationProvider* animations_;
};

} // namespace gui::board
