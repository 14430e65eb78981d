#pragma once
// The rules page: the project's rules text in a scroll view below the title, read by dragging or the wheel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

enum class RulesPopupWidget : std::uint8_t { Backdrop, Panel, Title, Close, Scroll, Page };

class IUIRulesPopupView : public virtual IUIFullScreenPopupView
{
  public:
    // The sections, in reading order; the page starts at the top again.
    virtual void SetSections(const std::vector<std::string>& sections) = 0;
};

class UIRulesPopupView final : public UIFullScreenPopupView, public virtual IUIRulesPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIRulesPopupView(const UIRulesPopupView& other) : UIFullScreenPopupView(other) {}

    void Initialize() override;
    void SetSections(const std::vector<std::string>& sections) override;
    const WidgetIds<RulesPopupWidget>& Parts() const { return *Owner().GetComponent<WidgetIds<RulesPopupWidget>>(); }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIRulesPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::SubscriptionList clicks_;
};

// Gives its object the height its text needs at its width, so a scroll view knows how far the page reaches.
class TextHeightFitter final : public platform::ui::Cloneable<TextHeightFitter>
{
  public:
    void PreLayout(platform::ui::LayoutContext& context) override;
};

} // namespace gui
