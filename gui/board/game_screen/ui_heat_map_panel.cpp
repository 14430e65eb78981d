/*
 * Builds a colour scale out of child nodes and switches the panel on and off together with its
 * warning animation. Initialize may run again for another scale, as it clears the old children
 * first. The animation is skipped when the provider is absent or not initialized.
 */
#include "gui/board/game_screen/ui_heat_map_panel.hpp"

#include "gui/framework/widgets/ui_gradient.hpp"
#include "platform/ui/image.hpp"

namespace gui::board {

void UIHeatMapPanel::Initialize(const std::vector<platform::ui::Color>& colors)
{
    auto& root = Owner();
    while (root.ChildCount() > 0) {
        root.Child(root.ChildCount() - 1)->Destroy();
    }
    const std::size_t n = colors.size();
    if (n == 0) {
        return;
    }
    // Leaves 32 units at each end. A panel 464 wide with five colours gets a step of 100, points
    // from -200 to 200 and the first line centred at -150.
    const float width = root.Transform().sizeDelta.x - 64;
    const float step = n > 1 ? width / static_cast<float>(n - 1) : 0;
    const float left = -width * 0.5f;
    // Lines are created before the points, so the points are drawn over the line ends.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        auto& line = root.CreateChild("Line");
        line.SetSize({step, 12});
        line.SetAnchoredPosition({left + step * (static_cast<float>(i) + 0.5f), 0});
        line.AddComponent<platform::ui::Image>(platform::ui::Color{1, 1, 1, 1}).raycastTarget = false;
        auto& gradient = line.AddComponent<UIGradient>();
        gradient.angle = 90; // left to right: from colour i to colour i + 1
        gradient.SetColors(colors[i + 1], colors[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        auto& point = root.CreateChild("Point");
        point.SetSize({32, 32});
        point.SetAnchoredPosition({left + step * static_cast<float>(i), 0});
        point.AddComponent<platform::ui::Image>(colors[i], 16).raycastTarget = false;
    }
}

void UIHeatMapPanel::Show()
{
    Owner().SetActive(true);
    if (animations_ && animations_->IsInitialized()) {
        animations_->PlayWarning(Owner());
    }
}

void UIHeatMapPanel::Hide()
{
    if (animations_ && animations_->IsInitialized()) {
        animations_->StopPlayWarning(Owner());
    }
    Owner().SetActive(false);
}

} // namespace gui::board
