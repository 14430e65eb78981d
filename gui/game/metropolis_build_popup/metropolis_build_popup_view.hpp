#pragma once
// The metropolis banner: a band at the top edge with the hint. Only the band takes pointer rays, so the offered
// cities on the board below stay tappable.
#include <memory>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"

namespace gui {

enum class MetropolisBuildPopupWidget : std::uint8_t { Root, Banner, Glyph, Hint };

class IUIMetropolisBuildPopupView : public virtual IUIFullScreenPopupView
{
};

class UIMetropolisBuildPopupView final : public UIFullScreenPopupView, public virtual IUIMetropolisBuildPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIMetropolisBuildPopupView(const UIMetropolisBuildPopupView& other) : UIFullScreenPopupView(other) {}

    void Initialize() override;
    const WidgetIds<MetropolisBuildPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<MetropolisBuildPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIMetropolisBuildPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             platform::ui::SpriteId glyph = 0);
};

} // namespace gui
