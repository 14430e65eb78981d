/*
 * Declares the guest popup's contract and the view that fulfils it on top of the shared profile
 * view. Button clicks leave as events, and data comes back in through Setup, SetIcon and
 * UpdateAccountDeletionOptions, so the view itself never changes an account.
 */
#pragma once
// The guest-profile popup, the General tab of a guest: the avatar picture and the name, and the ways to make an
// account, to delete the guest account or to cancel its deletion.
#include <memory>

#include "app/storage/user_models.hpp"
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/ui_avatar_model.hpp"
#include "gui/meta/guest_player_profile_popup/guest_player_profile_popup_types.hpp"
#include "gui/meta/profile/ui_player_profile_popup_view.hpp"

namespace gui {

class IUIGuestPlayerProfilePopupView : public virtual IUIPlayerProfilePopupView
{
  public:
    virtual platform::events::Event<>& CreateAccount() = 0;
    virtual platform::events::Event<>& DeleteAccount() = 0;
    virtual platform::events::Event<>& CancelDeleteAccount() = 0;
    // Fills the name and the deletion state but not the picture, which needs its own call to
    // SetIcon.
    virtual void Setup(std::shared_ptr<const UIPlayerAvatarModel> model, const app::UserProfileModel& userProfile) = 0;
    // Can be called alone while the popup is open, when only the deletion state has changed.
    virtual void UpdateAccountDeletionOptions(bool isAccountDeletionScheduled) = 0;
    // None shows the default picture.
    virtual void SetIcon(platform::ui::SpriteId avatarSprite) = 0;
};

class UIGuestPlayerProfilePopupView final : public UIPlayerProfilePopupView,
                                            public virtual IUIGuestPlayerProfilePopupView
{
  public:
    using UIPlayerProfilePopupView::UIPlayerProfilePopupView;
    // Carries the default picture over, because BuildTemplate sets it on the template only and a
    // clone would otherwise lose its fallback. The three events are left out, so each copy starts
    // without the other's subscribers.
    UIGuestPlayerProfilePopupView(const UIGuestPlayerProfilePopupView& other)
        : UIPlayerProfilePopupView(other), defaultIconSprite(other.defaultIconSprite)
    {
    }

    platform::ui::SpriteId defaultIconSprite = platform::ui::NoSprite;

    platform::events::Event<>& CreateAccount() override { return createAccount_; }
    platform::events::Event<>& DeleteAccount() override { return deleteAccount_; }
    platform::events::Event<>& CancelDeleteAccount() override { return cancelDelete_; }
    void Setup(std::shared_ptr<const UIPlayerAvatarModel> model, const app::UserProfileModel& userProfile) override;
    void UpdateAccountDeletionOptions(bool isAccountDeletionScheduled) override;
    void SetIcon(platform::ui::SpriteId avatarSprite) override;

    void Initialize() override;
    const WidgetIds<GuestPlayerProfileWidget>& Parts() const
    {
        // The node must hold the widget ids before this is called, since the pointer is not
        // checked.
        return *Owner().GetComponent<WidgetIds<GuestPlayerProfileWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        // Goes through the copy constructor above, so a new field reaches the clones only when it
        // is added there.
        return std::make_unique<UIGuestPlayerProfilePopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             const PictureSource& pictureOf);

  private:
    platform::events::Event<> createAccount_, deleteAccount_, cancelDelete_;
};

} // namespace gui
