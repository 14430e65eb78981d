#pragma once
// The Inventor's panel at the right edge, beside the board: two slots for the tiles whose numbers change places
// and the confirm button. Only the panel takes pointer rays, so the board's tiles stay tappable. A tile fills the
// first empty slot; confirm wakes while both slots hold a tile and raises Confirm with the two tile ids.
#include <array>
#include <memory>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/game/inventor_popup/inventor_popup_types.hpp"
#include "gui/game/inventor_popup/ui_dev_card_inventor_hex_view.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIDevCardInventorPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<const contract::Guid&, const contract::Guid&>& Confirm() = 0;
    virtual void Setup() = 0;
    virtual void HexSelected(const BrimholtGameplay::Models::HexModel& hex, platform::ui::SpriteId picture) = 0;
};

class UIDevCardInventorPopupView final : public UIFullScreenPopupView, public virtual IUIDevCardInventorPopupView
{
  public:
    static constexpr float PanelWidth = 520;

    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIDevCardInventorPopupView(const UIDevCardInventorPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<const contract::Guid&, const contract::Guid&>& Confirm() override { return confirm_; }
    void Initialize() override;
    void Setup() override;
    void HexSelected(const BrimholtGameplay::Models::HexModel& hex, platform::ui::SpriteId picture) override;

    void OnConfirm();

    const std::array<UIDevCardInventorHexView*, 2>& HexViews() const { return slots_; }
    const WidgetIds<InventorPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<InventorPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIDevCardInventorPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    void Refresh();

    platform::events::Event<const contract::Guid&, const contract::Guid&> confirm_;
    std::array<UIDevCardInventorHexView*, 2> slots_{};
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
