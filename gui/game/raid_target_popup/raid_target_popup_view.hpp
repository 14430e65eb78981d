#pragma once
// The raid-target popup's view: the opponents next to the tile as chips with their hands, and the raid button,
// which stays disabled until a chip is tapped.
#include <memory>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_view_pool.hpp"
#include "gui/game/raid_target_popup/player_raid_selection_avatar.hpp"
#include "gui/game/raid_target_popup/raid_target_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIPlayerRaidSelectionView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<>& SelectPlayer() = 0;
    virtual platform::events::Event<contract::Guid>& ChangePlayer() = 0;
    virtual void DisplayPlayers(const std::vector<PlayerRaidSelectionModel>& models) = 0;
    virtual void UpdateSelectButton(bool isActive) = 0;
};

class UIPlayerRaidSelectionView final : public UIFullScreenPopupView, public virtual IUIPlayerRaidSelectionView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIPlayerRaidSelectionView(const UIPlayerRaidSelectionView& other)
        : UIFullScreenPopupView(other), pictureOf_(other.pictureOf_)
    {
    }

    platform::events::Event<>& SelectPlayer() override { return selectPlayer_; }
    platform::events::Event<contract::Guid>& ChangePlayer() override { return changePlayer_; }
    void Initialize() override;
    // Earlier chips go back to the pool; reused ones start without the highlight.
    void DisplayPlayers(const std::vector<PlayerRaidSelectionModel>& models) override;
    void UpdateSelectButton(bool isActive) override;
    // The select button's action.
    void OnSelectPlayer() { selectPlayer_.Raise(); }

    // The chips shown, in order.
    const std::vector<PlayerRaidSelectionAvatar*>& Avatars() const { return createdAvatars_; }
    const WidgetIds<RaidTargetPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<RaidTargetPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIPlayerRaidSelectionView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             PictureSource pictureOf = {});

  private:
    void OnChangePlayer(const contract::Guid& playerId);

    PictureSource pictureOf_;
    platform::events::Event<> selectPlayer_;
    platform::events::Event<contract::Guid> changePlayer_;
    std::unique_ptr<platform::ui::Node> chipTemplate_;
    std::vector<PlayerRaidSelectionAvatar*> createdAvatars_;
    widgets::UIViewPool<PlayerRaidSelectionAvatar> playerAvatarsPool_;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
