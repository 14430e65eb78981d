#pragma once
// The home screen of the signed-in player. Each showing rebuilds the chip from the stored user, plays the main
// theme and asks for the badge counts; the buttons open their screens, and a button whose screen is not in the
// view table yet shows the disabled look and only logs. Back asks whether to leave the application.
#include <functional>
#include <memory>
#include <typeindex>

#include "app/assets/asset_service_interface.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/multiplayer/multiplayer_hub_controller_interface.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "gui/framework/main_menu/ui_main_menu_view.hpp"
#include "gui/framework/ui_mediator.hpp"
#include "gui/framework/view_registry.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

struct MainMenuServices
{
    std::shared_ptr<app::states::IAppStateMachine> appStateMachine;
    std::shared_ptr<app::repositories::IUserRepository> userRepository;
    std::shared_ptr<session::IGameMetaDataService> gameMetaData;
    std::shared_ptr<app::multiplayer::IMultiplayerHubController> hubController;
    // Whether a screen's row is in the view table.
    std::function<bool(std::type_index)> isRegistered;
    // The picture of an avatar address; none keeps the chip's default icon.
    std::function<platform::ui::SpriteId(const std::string&)> pictureOf;
    // Leaves the application at once, without asking; empty where the root has no frame loop.
    std::function<void()> quitApplication;
    // Fetches the pictures named by web address; none leaves such an avatar at the default icon.
    std::shared_ptr<app::assets::IAssetService> assets;
};

class UIMainMenuMediator final : public UIScreenMediator<IUIMainMenuView, app::views::IUIMainMenuMediator>,
                                 public UICommandReceiver<app::InfoCounterMsg>,
                                 public UICommandReceiver<app::PlayerSessionCmd>,
                                 public UICommandReceiver<app::DeletePlayerScheduledCmd>,
                                 public UICommandReceiver<app::CancelAccountDeletionCmd>,
                                 public UICommandReceiver<app::PlayerAvatarChangedMsg>,
                                 public UICommandReceiver<app::UserNameChangedMsg>
{
  public:
    UIMainMenuMediator(MediatorContext context, MainMenuServices services)
        : UIScreenMediator(std::move(context)), services_(std::move(services))
    {
    }

    bool IsStacked() const override { return false; }
    void Back() override;

    void OnCommandReceived(const app::InfoCounterMsg& command) override;
    void OnCommandReceived(const app::PlayerSessionCmd& command) override;
    void OnCommandReceived(const app::DeletePlayerScheduledCmd& command) override;
    void OnCommandReceived(const app::CancelAccountDeletionCmd& command) override;
    void OnCommandReceived(const app::PlayerAvatarChangedMsg& command) override;
    void OnCommandReceived(const app::UserNameChangedMsg& command) override;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void OnButton(MainMenuButton button);
    void OnEditPressed();
    void OnMapsPressed();
    template <class Key> void Open();
    template <class Key> bool Available() const;
    void ShowAvatar(const contract::Guid& avatarId);

    MainMenuServices services_;
    platform::events::SubscriptionList handlers_;
    // The avatar asked for last; an answer for an earlier one, or one after the menu went, is dropped.
    std::shared_ptr<const std::string> avatarRequest_;
    // Held while shown, so that its pixels stay in the catalogue.
    app::assets::SpritePtr avatarSprite_;
};

// The main menu's row of the view table. The container must bind the state machine, the user repository, the game
// meta data and the hub controller; pictureOf may be empty. The frame loop, when bound, is what the end of the
// deletion countdown quits; the picture download service, when bound, fetches avatars named by web address.
void RegisterMainMenu(ViewRegistry& registry, UIAnimationProvider& animations,
                      std::function<platform::ui::SpriteId(const std::string&)> pictureOf = {},
                      UtcClock clock = &app::DateTimeUtility::UtcNow);

} // namespace gui
