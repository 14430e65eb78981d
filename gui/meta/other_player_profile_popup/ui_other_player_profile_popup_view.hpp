/*
 * Declares the popup's part ids, the interface its mediator talks to and the component that
 * implements it. The component sits on the root node beside the part table, and reaches its labels
 * and chip through that table instead of keeping pointers to them.
 */
#pragma once
// The other-player popup: another player's avatar chip, name and city.
#include <memory>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_avatar_model.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

// The first four ids go to the popup frame, the others to the parts that BuildTemplate lists
// itself.
enum class OtherPlayerProfileWidget : std::uint8_t { Backdrop, Panel, Title, Close, Avatar, Name, City };

class IUIOtherPlayerProfilePopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual void Setup(std::shared_ptr<const UIPlayerAvatarModel> model) = 0;
};

class UIOtherPlayerProfilePopupView final : public UIFullScreenPopupView, public virtual IUIOtherPlayerProfilePopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Leaves handlers_ empty in the copy, which is what lets the clone's Initialize subscribe to
    // its own close button.
    UIOtherPlayerProfilePopupView(const UIOtherPlayerProfilePopupView& other) : UIFullScreenPopupView(other) {}

    void Setup(std::shared_ptr<const UIPlayerAvatarModel> model) override;

    void Initialize() override;
    // Dereferences the lookup unchecked, so the owner must carry the part table that Build gives
    // the root.
    const WidgetIds<OtherPlayerProfileWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<OtherPlayerProfileWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIOtherPlayerProfilePopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             const PictureSource& pictureOf);

  private:
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
