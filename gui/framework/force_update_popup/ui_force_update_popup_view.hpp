#pragma once
// The force-update popup's view: a page asking the player to install the new version; only its close button and
// the back key act.
#include <cstdint>
#include <memory>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

enum class ForceUpdatePopupWidget : std::uint8_t { Backdrop, Panel, Title, Close, Message };

class IUIForceUpdatePopupView : public virtual IUIFullScreenPopupView
{
};

class UIForceUpdatePopupView final : public UIFullScreenPopupView, public virtual IUIForceUpdatePopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIForceUpdatePopupView(const UIForceUpdatePopupView& other) : UIFullScreenPopupView(other) {}

    void Initialize() override;
    const WidgetIds<ForceUpdatePopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<ForceUpdatePopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIForceUpdatePopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
