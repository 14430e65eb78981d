/*
 * Splits the popup into an interface, through which a result is handed over as a ready model, and
 * the view that draws it. The view is added to a node tree by BuildTemplate and copied with Clone;
 * each copy needs its own Initialize before a setup call, because the chip pool and the click
 * subscriptions are not copied.
 */
#pragma once
// The result of a barbarian attack: the header and body of the outcome, the realm's and the barbarians' strengths,
// the marker of what happened to the players concerned and their chips.
#include <memory>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_view_pool.hpp"
#include "gui/game/barbarians_raid_popup/barbarians_raid_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

// The base is inherited virtually so that a class which also reaches it by another path holds it
// only once.
class IUIBarbariansRaidPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual void SetupBarbariansLose(const UIBarbariansLoseModel& model) = 0;
    virtual void SetupBarbariansWin(const UIBarbariansWinModel& model) = 0;
};

class UIBarbariansRaidPopupView final : public UIFullScreenPopupView, public virtual IUIBarbariansRaidPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Written by hand because the chip template is a unique_ptr, which rules out an implicit copy.
    // Only the base and the picture source are carried over; the pool, the chip list and the
    // subscriptions start empty, so a copy never points at the chips of its source.
    UIBarbariansRaidPopupView(const UIBarbariansRaidPopupView& other)
        : UIFullScreenPopupView(other), pictureOf_(other.pictureOf_)
    {
    }

    void Initialize() override;
    void SetupBarbariansLose(const UIBarbariansLoseModel& model) override;
    void SetupBarbariansWin(const UIBarbariansWinModel& model) override;

    // The chips shown, in order.
    const std::vector<UIAvatarView*>& Players() const { return players_; }
    // Dereferences the id table without a check, so the view must sit on the root that Build
    // filled, as BuildTemplate arranges.
    const WidgetIds<BarbariansRaidPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<BarbariansRaidPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIBarbariansRaidPopupView>(*this);
    }
    // Without pictureOf the popup still works, but the ship stays hidden.
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             PictureSource pictureOf = {});

  protected:
    void OnHideCompleted() override;

  private:
    void SetStrengths(std::int32_t realm, std::int32_t barbarians);
    void SetOutcome(bool barbariansWin);
    void CreatePlayer(const std::shared_ptr<UIGamePlayerAvatarModel>& model);
    void ReleasePlayers();

    PictureSource pictureOf_;
    // Declared before playersPool_, so it is destroyed after the pool that was set up with it.
    std::unique_ptr<platform::ui::Node> chipTemplate_;
    // Borrowed pointers to chips taken from the pool; valid until ReleasePlayers.
    std::vector<UIAvatarView*> players_;
    widgets::UIViewPool<UIAvatarView> playersPool_;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
