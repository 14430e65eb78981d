#pragma once
// The values of the two production dice for the coming throw: one row of six faces per die, one face on in each.
// Confirm wakes once both dice have a value and raises DicesSelected with the two values (1 to 6).
#include <array>
#include <memory>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/game/alchemist_popup/alchemist_popup_types.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/toggle.hpp"

namespace gui {

class IUIDevCardAlchemistPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<std::int32_t, std::int32_t>& DicesSelected() = 0;
    virtual void Setup() = 0;
};

class UIDevCardAlchemistPopupView final : public UIFullScreenPopupView, public virtual IUIDevCardAlchemistPopupView
{
  public:
    static constexpr int Faces = 6;
    using Row = std::array<platform::ui::Toggle*, Faces>;

    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIDevCardAlchemistPopupView(const UIDevCardAlchemistPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<std::int32_t, std::int32_t>& DicesSelected() override { return selected_; }
    void Initialize() override;
    void Setup() override;

    void OnValueChanged();
    void OnConfirmed();

    std::int32_t Value1() const { return value1_; }
    std::int32_t Value2() const { return value2_; }
    const Row& FirstDiceToggles() const { return first_; }
    const Row& SecondDiceToggles() const { return second_; }
    const WidgetIds<AlchemistPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<AlchemistPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIDevCardAlchemistPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::Event<std::int32_t, std::int32_t> selected_;
    Row first_{}, second_{};
    std::int32_t value1_ = 0, value2_ = 0;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
