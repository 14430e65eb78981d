#pragma once
// The own-profile popup, the General tab of a player with an account: the avatar with its edit button, the name,
// e-mail and city fields, the preferred colour, sign-out and the deletion button or its cancellation.
#include <memory>
#include <string>
#include <vector>

#include "app/storage/user_models.hpp"
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/ui_avatar_model.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/meta/my_player_profile_popup/my_player_profile_popup_types.hpp"
#include "gui/meta/profile/ui_color_selection_input.hpp"
#include "gui/meta/profile/ui_player_profile_popup_view.hpp"

namespace gui {

class IUIMyPlayerProfilePopupView : public virtual IUIPlayerProfilePopupView
{
  public:
    virtual platform::events::Event<>& EditProfile() = 0;
    virtual platform::events::Event<>& LogOut() = 0;
    virtual platform::events::Event<>& DeleteAccount() = 0;
    virtual platform::events::Event<>& CancelDeleteAccount() = 0;
    virtual platform::events::Event<>& SettingsPressed() = 0;
    virtual std::string PlayerName() const = 0;
    virtual std::string Email() const = 0;
    virtual std::string City() const = 0;
    virtual contract::Guid ColorId() const = 0;
    virtual IUIAvatarView& AvatarView() = 0;
    // Once: the colour list.
    virtual void InitializeColors(const std::vector<UIColorModel>& colors) = 0;
    // The fields from the chip model and the stored player; the e-mail is read-only for an e-mail account, whose
    // sign-in address it is.
    virtual void Setup(std::shared_ptr<const UIPlayerAvatarModel> model, const app::UserProfileModel& player) = 0;
    // Show or hide the colour field (and close its list).
    virtual void Focused() = 0;
    virtual void UnFocused() = 0;
    virtual void UpdateAccountDeletionOptions(bool isAccountDeletionScheduled) = 0;
    // The sign-out button once pressed: it says so and takes no second press until the popup is shown again.
    virtual void ShowSigningOut(bool signingOut) = 0;
};

class UIMyPlayerProfilePopupView final : public UIPlayerProfilePopupView, public virtual IUIMyPlayerProfilePopupView
{
  public:
    using UIPlayerProfilePopupView::UIPlayerProfilePopupView;
    UIMyPlayerProfilePopupView(const UIMyPlayerProfilePopupView& other) : UIPlayerProfilePopupView(other) {}

    platform::events::Event<>& EditProfile() override { return editProfile_; }
    platform::events::Event<>& LogOut() override { return logOut_; }
    platform::events::Event<>& DeleteAccount() override { return deleteAccount_; }
    platform::events::Event<>& CancelDeleteAccount() override { return cancelDelete_; }
    platform::events::Event<>& SettingsPressed() override { return settings_; }
    std::string PlayerName() const override;
    std::string Email() const override;
    std::string City() const override;
    contract::Guid ColorId() const override { return ColorInput().SelectedColor(); }
    IUIAvatarView& AvatarView() override;
    void InitializeColors(const std::vector<UIColorModel>& colors) override;
    void Setup(std::shared_ptr<const UIPlayerAvatarModel> model, const app::UserProfileModel& player) override;
    void Focused() override;
    void UnFocused() override;
    void UpdateAccountDeletionOptions(bool isAccountDeletionScheduled) override;
    void ShowSigningOut(bool signingOut) override;
    UIColorSelectionInput& ColorInput() const;
    const std::vector<UIColorModel>& Colors() const { return colors_; }

    void Initialize() override;
    const WidgetIds<MyPlayerProfileWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<MyPlayerProfileWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIMyPlayerProfilePopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             const PictureSource& pictureOf);

  private:
    platform::events::Event<> editProfile_, logOut_, deleteAccount_, cancelDelete_, settings_;
    std::vector<UIColorModel> colors_;
};

} // namespace gui
