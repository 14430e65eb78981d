/*
 * Declares the popup's widget ids, the interface through which a player's model arrives, and the
 * view that implements it. The static BuildTemplate makes the node tree with the view on its root;
 * the view then reaches its widgets through the id table stored on the same node.
 */
#pragma once
// The island-explorer popup's view: the explorer's chip beside the new island, under the news.
#include <cstdint>
#include <memory>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

// BuildTemplate tags each of these widgets once, and Parts() finds them again by the same id.
enum class IslandExplorerPopupWidget : std::uint8_t { Backdrop, Panel, Title, Close, Hint, Island, Avatar, Continue };

class IUIIslandExplorerPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual void DisplayInformation(std::shared_ptr<const UIGamePlayerAvatarModel> model) = 0;
};

class UIIslandExplorerPopupView final : public UIFullScreenPopupView, public virtual IUIIslandExplorerPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Only the base is copied: clicks_ starts empty, because its handlers capture the source view.
    // Initialize subscribes the copy's own buttons.
    UIIslandExplorerPopupView(const UIIslandExplorerPopupView& other) : UIFullScreenPopupView(other) {}

    void Initialize() override;
    void DisplayInformation(std::shared_ptr<const UIGamePlayerAvatarModel> model) override;

    UIAvatarView& AvatarView() const { return Parts().Get<UIAvatarView>(IslandExplorerPopupWidget::Avatar); }
    const WidgetIds<IslandExplorerPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<IslandExplorerPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIIslandExplorerPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             PictureSource pictureOf = {});

  private:
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
