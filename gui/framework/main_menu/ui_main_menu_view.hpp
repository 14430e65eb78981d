#pragma once
// The main menu's view: the player's chip, the buttons with their badges, the locked map editor for guests, and
// the banner counting down to a scheduled deletion of the account.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/commands/ui_commands.hpp"
#include "app/storage/user_models.hpp"
#include "contract/value/date_time.hpp"
#include "gui/framework/main_menu/main_menu_widget.hpp"
#include "gui/framework/main_menu/ui_main_menu_avatar_view.hpp"
#include "gui/framework/ui_view.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_timer_reverse.hpp"
#include "platform/events/subscription.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

// The buttons of the menu, in the order of their events.
enum class MainMenuButton : std::uint8_t {
    TakeTurn,
    NewGame,
    Campaign,
    Tournament,
    Chat,
    Maps,
    MyGames,
    Tutorial,
    Settings,
};
inline constexpr int MainMenuButtonCount = 9;

class IUIMainMenuView : public virtual IUIView
{
  public:
    virtual platform::events::Event<>& Pressed(MainMenuButton button) = 0;
    virtual IUIMainMenuAvatarView& AvatarView() = 0;
    virtual void Setup(std::shared_ptr<const UIPlayerAvatarModel> myPlayer, const app::UserProfileModel& profile) = 0;
    // Only the four single badges; anything else throws std::out_of_range naming "type".
    virtual void SetupInfoCounter(app::InfoCounterType type, int counter) = 0;
    virtual void UpdateAccountDeletionBanner(std::optional<contract::DateTime> willBeDeletedAt) = 0;
    virtual void SetAvailableMaps(app::AccountType loginType) = 0;
    // The disabled look of a button that leads nowhere yet; a press still reaches its handler.
    virtual void SetButtonLook(MainMenuButton button, bool enabled) = 0;
    // Raised once when the scheduled deletion moment passes while the menu is shown.
    virtual platform::events::Event<>& DeletionCountdownEnded() = 0;
    // Runs the action on the next frame of the view.
    virtual void RunNextFrame(std::function<void()> action) = 0;
};

class UIMainMenuView final : public UIScreenView, public virtual IUIMainMenuView
{
  public:
    explicit UIMainMenuView(UIAnimationProvider& animations, UtcClock clock = &app::DateTimeUtility::UtcNow)
        : UIScreenView(animations), clock_(std::move(clock))
    {
    }
    UIMainMenuView(const UIMainMenuView& other) : UIScreenView(other), clock_(other.clock_) {}

    platform::events::Event<>& Pressed(MainMenuButton button) override { return pressed_[static_cast<int>(button)]; }
    void Press(MainMenuButton button) { pressed_[static_cast<int>(button)].Raise(); }
    IUIMainMenuAvatarView& AvatarView() override;
    void Setup(std::shared_ptr<const UIPlayerAvatarModel> myPlayer, const app::UserProfileModel& profile) override;
    void SetupInfoCounter(app::InfoCounterType type, int counter) override;
    void UpdateAccountDeletionBanner(std::optional<contract::DateTime> willBeDeletedAt) override;
    void SetAvailableMaps(app::AccountType loginType) override;
    void SetButtonLook(MainMenuButton button, bool enabled) override;
    platform::events::Event<>& DeletionCountdownEnded() override { return deletionEnded_; }
    void RunNextFrame(std::function<void()> action) override { nextFrame_.push_back(std::move(action)); }
    void Update(double deltaSeconds) override;

    void Initialize() override;
    const WidgetIds<MainMenuWidget>& Parts() const { return *Owner().GetComponent<WidgetIds<MainMenuWidget>>(); }
    static MainMenuWidget WidgetOf(MainMenuButton button);

    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<UIMainMenuView>(*this); }
    // With a picture source, the buttons show their glyphs and the chip its default icon and frame.
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations, UtcClock clock,
                                                             const PictureSource& pictureOf = {});

  protected:
    void OnShowStarted() override;

  private:
    UtcClock clock_;
    platform::events::Event<> pressed_[MainMenuButtonCount];
    platform::events::Event<> deletionEnded_;
    platform::events::Subscription timerEnd_;
    platform::events::SubscriptionList clicks_;
    std::vector<std::function<void()>> nextFrame_;
};

} // namespace gui
