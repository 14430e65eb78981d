/*
 * Fills the main menu from the stored user, answers its presses and applies the commands that
 * concern it. RegisterMainMenu puts the menu in the view table with one factory for the view
 * template and one for the mediator. Setup loads the player into the view, OnActivationCompleted
 * subscribes to the view's events and OnDeactivationStarted drops those subscriptions. Presses go
 * through OnButton to Open, which shows a screen only when the view table has it. The avatar
 * picture has its own path through ShowAvatar, used by Setup and by the avatar command, with
 * avatarRequest_ deciding whether a late download still counts.
 */
#include "gui/framework/main_menu/ui_main_menu_mediator.hpp"

#include <stdexcept>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "gui/keys/guest_player_profile_popup_key.hpp"
#include "gui/keys/how_to_play_popup_key.hpp"
#include "gui/keys/main_settings_popup_key.hpp"
#include "gui/keys/map_editor_key.hpp"
#include "gui/keys/my_games_popup_key.hpp"
#include "gui/keys/my_player_profile_popup_key.hpp"
#include "gui/keys/new_game_popup_key.hpp"
#include "platform/frame/frame_loop.hpp"

namespace gui {

// An empty isRegistered makes every screen unavailable. It is tested first because calling an
// empty std::function throws std::bad_function_call.
template <class Key> bool UIMainMenuMediator::Available() const
{
    return services_.isRegistered && services_.isRegistered(typeid(Key));
}

template <class Key> void UIMainMenuMediator::Open()
{
    if (!Available<Key>()) {
        Log(std::string("The screen is not available yet: ") + typeid(Key).name());
        return;
    }
    Context().viewManager->ShowView<Key>();
}

void UIMainMenuMediator::Setup(const Payload& /*payload*/)
{
    const std::shared_ptr<app::UserProfileModel> user = services_.userRepository->GetUser();
    // Everything below reads the user, so without one the method stops here and leaves the view's
    // contents untouched.
    if (user == nullptr) {
        app::LogUtility::LogError("UIMainMenuMediator, the main menu is shown without a signed-in player",
                                  app::ToString(app::LogGroupType::Mediator));
        return;
    }
    IUIMainMenuView& view = *View();
    view.SetAvailableMaps(user->LoginType);
    // The model's colour is looked up from its colour id before the model is handed to the view
    // manager, so whoever takes MyPlayer from there finds it filled in.
    auto myPlayer = std::make_shared<UIPlayerAvatarModel>(user);
    myPlayer->Color = services_.gameMetaData->GetPlayerColorById(myPlayer->ColorId());
    Context().viewManager->SetMyPlayer(myPlayer);
    view.Setup(Context().viewManager->MyPlayer(), *user);
    ShowAvatar(user->AvatarId);

    // OnButton only logs a press on these four, so they get the disabled look without asking the
    // view table.
    for (MainMenuButton idle :
         {MainMenuButton::TakeTurn, MainMenuButton::Campaign, MainMenuButton::Tournament, MainMenuButton::Chat}) {
        view.SetButtonLook(idle, false);
    }
    view.SetButtonLook(MainMenuButton::NewGame, Available<IUINewGamePopupMediator>());
    view.SetButtonLook(MainMenuButton::MyGames, Available<IUIMyGamesPopupMediator>());
    view.SetButtonLook(MainMenuButton::Maps, Available<IUIMapEditorMediator>());
    view.SetButtonLook(MainMenuButton::Tutorial, Available<IUIHowToPlayPopupMediator>());
    view.SetButtonLook(MainMenuButton::Settings, Available<IUIMainSettingsPopupMediator>());
}

// Finds the avatar by id in the game meta data and shows it either at once through pictureOf or
// after a download. An id that is not in the list changes no icon, but still cancels a download
// under way.
void UIMainMenuMediator::ShowAvatar(const contract::Guid& avatarId)
{
    // Dropped before anything else, so that a download started for the previous avatar can no
    // longer replace what is chosen here, even when the new picture needs no download.
    avatarRequest_.reset();
    for (const auto& avatar : services_.gameMetaData->Avatars()) {
        if (avatar.Id != avatarId) {
            continue;
        }
        if (!app::assets::IsWebAddress(avatar.Image)) {
            if (services_.pictureOf) {
                // The icon changes before the old downloaded sprite is let go, since holding that
                // sprite keeps its pixels available. Without pictureOf both stay as they are.
                View()->AvatarView().SetIcon(services_.pictureOf(avatar.Image));
                avatarSprite_.reset();
            }
            return;
        }
        // The default picture while the download runs and after it fails, never the avatar chosen before.
        View()->AvatarView().SetIcon(platform::ui::NoSprite);
        avatarSprite_.reset();
        if (services_.assets) {
            // The string serves as a token: each request gets its own object, and the callback
            // compares pointers, not text. Asking twice for the same address therefore still makes
            // the first answer stale. It is stored before the load starts, so an answer given
            // during the call is accepted too.
            auto request = std::make_shared<const std::string>(avatar.Image);
            avatarRequest_ = request;
            services_.assets->LoadSpriteFromUrl(
                avatar.Image,
                [this, asked = std::weak_ptr<const std::string>(request)](app::assets::SpritePtr sprite) {
                    // The callback holds the token weakly and avatarRequest_ is its lasting owner,
                    // so the lock fails once the request is replaced or the mediator is destroyed.
                    // That test must stay first, because the later ones read members through this.
                    const auto current = asked.lock();
                    if (!current || current != avatarRequest_ || !sprite || View() == nullptr) {
                        return;
                    }
                    avatarSprite_ = sprite;
                    View()->AvatarView().SetIcon(sprite->Id);
                },
                true);
        }
        return;
    }
}

void UIMainMenuMediator::OnActivationCompleted()
{
    UIScreenMediator::OnActivationCompleted();
    Context().commands->PublishCommand(app::InfoCounterRequiredMsg(app::InfoCounterType::MainMenu));
    IUIMainMenuView& view = *View();
    // Cleared first, so that another activation without a deactivation between does not make one
    // press act twice.
    handlers_.Clear();
    handlers_.Add(view.AvatarView().EditPressed().Subscribe([this] { OnEditPressed(); }));
    for (int i = 0; i < MainMenuButtonCount; ++i) {
        const auto button = static_cast<MainMenuButton>(i);
        handlers_.Add(view.Pressed(button).Subscribe([this, button] { OnButton(button); }));
    }
    // The deletion moment has passed while the menu is shown: the account is gone, so the application closes
    // without asking (going on would only meet refusals).
    handlers_.Add(view.DeletionCountdownEnded().Subscribe([this] {
        if (services_.quitApplication) {
            services_.quitApplication();
        }
    }));
    Context().audio->PlayMusic("music_main_theme", false);
}

void UIMainMenuMediator::OnDeactivationStarted()
{
    // The subscriptions go before the base class starts its own work, so a press during the
    // deactivation opens nothing.
    handlers_.Clear();
    UIScreenMediator::OnDeactivationStarted();
}

void UIMainMenuMediator::OnEditPressed()
{
    PlayConfirmSound();
    const auto user = services_.userRepository->GetUser();
    // Only a known guest gets the guest popup; a missing user falls through to the ordinary
    // profile popup.
    if (user != nullptr && user->LoginType == app::AccountType::Guest) {
        Open<IUIGuestPlayerProfilePopupMediator>();
    } else {
        Open<IUIMyPlayerProfilePopupMediator>();
    }
}

void UIMainMenuMediator::OnButton(MainMenuButton button)
{
    PlayConfirmSound();
    switch (button) {
    case MainMenuButton::NewGame:
        Open<IUINewGamePopupMediator>();
        break;
    case MainMenuButton::MyGames:
        Open<IUIMyGamesPopupMediator>();
        break;
    case MainMenuButton::Maps:
        OnMapsPressed();
        break;
    case MainMenuButton::Tutorial:
        Open<IUIHowToPlayPopupMediator>();
        break;
    case MainMenuButton::Settings:
        Open<IUIMainSettingsPopupMediator>();
        break;
    case MainMenuButton::TakeTurn:
        Log("OnTakeTurnPressed");
        break;
    case MainMenuButton::Campaign:
        Log("OnCampaignPressed");
        break;
    case MainMenuButton::Tournament:
        Log("OnTournamentPressed");
        break;
    case MainMenuButton::Chat:
        Log("OnChatPressed");
        break;
    }
}

void UIMainMenuMediator::OnMapsPressed()
{
    if (!Available<IUIMapEditorMediator>()) {
        Log("The screen is not available yet: map editor");
        return;
    }
    // The map editor opens behind the loading overlay in a chain of callbacks: show the overlay,
    // wait for the menu's next Update, hide the menu, show the editor, then hide the overlay. The
    // lambdas capture the view manager and the view but not this, so the steps after the menu is
    // hidden do not depend on the mediator.
    auto viewManager = Context().viewManager;
    IUIMainMenuView* view = View();
    viewManager->ShowView<app::views::IUILoadingOverlayMediator>([viewManager, view] {
        view->RunNextFrame([viewManager] {
            viewManager->HideView<app::views::IUIMainMenuMediator>({}, true);
            viewManager->ShowView<IUIMapEditorMediator>(
                [viewManager] { viewManager->HideView<app::views::IUILoadingOverlayMediator>({}, false); });
        });
    });
}

void UIMainMenuMediator::Back()
{
    services_.appStateMachine->Quit();
}

void UIMainMenuMediator::OnCommandReceived(const app::InfoCounterMsg& command)
{
    // SetupInfoCounter throws for a type that has no badge here. Catching it keeps one unsuitable
    // message from disturbing the sender; the badges stay as they were.
    try {
        View()->SetupInfoCounter(command.Type, command.Counter);
    } catch (const std::out_of_range& error) {
        app::LogUtility::LogError(std::string("UIMainMenuMediator, InfoCounterMsg refused: ") + error.what(),
                                  app::ToString(app::LogGroupType::Mediator));
    }
}

void UIMainMenuMediator::OnCommandReceived(const app::PlayerSessionCmd& /*command*/)
{
    const bool hasGame = services_.hubController->HasGameId();
    Log(std::string("OnCommandReceived: PlayerSessionCmd Has game Id: ") + (hasGame ? "True" : "False"));
    if (hasGame) {
        services_.hubController->ShowGameReconnect();
    }
}

void UIMainMenuMediator::OnCommandReceived(const app::DeletePlayerScheduledCmd& command)
{
    View()->UpdateAccountDeletionBanner(command.DeletionScheduledAt);
}

void UIMainMenuMediator::OnCommandReceived(const app::CancelAccountDeletionCmd& /*command*/)
{
    // An empty moment hides the banner and stops its countdown.
    View()->UpdateAccountDeletionBanner(std::nullopt);
}

void UIMainMenuMediator::OnCommandReceived(const app::PlayerAvatarChangedMsg& command)
{
    // The same path as in Setup, so a newer choice also overrides a download that Setup began.
    ShowAvatar(command.AvatarId);
}

void UIMainMenuMediator::OnCommandReceived(const app::UserNameChangedMsg& command)
{
    View()->AvatarView().SetName(command.Name);
}

void RegisterMainMenu(ViewRegistry& registry, UIAnimationProvider& animations,
                      std::function<platform::ui::SpriteId(const std::string&)> pictureOf, UtcClock clock)
{
    // The factories run later than this call and hold animations and registry by reference, so
    // both must outlive the table's use of them. The registry is asked at each check, so screens
    // registered after the main menu count as well.
    registry.Register<app::views::IUIMainMenuMediator, IUIMainMenuView, UIMainMenuMediator>(
        [&animations, clock, pictureOf] { return UIMainMenuView::BuildTemplate(animations, clock, pictureOf); },
        [&registry, pictureOf](platform::di::Container& c) {
            // Filled by position, so the order must follow the fields of MainMenuServices. The
            // last two start empty and are set below only when the container has a binding for
            // them.
            MainMenuServices services{c.Resolve<app::states::IAppStateMachine>(),
                                      c.Resolve<app::repositories::IUserRepository>(),
                                      c.Resolve<session::IGameMetaDataService>(),
                                      c.Resolve<app::multiplayer::IMultiplayerHubController>(),
                                      [&registry](std::type_index key) { return registry.Has(key); },
                                      pictureOf,
                                      {},
                                      {}};
            if (c.HasBinding<app::assets::IAssetService>()) {
                services.assets = c.Resolve<app::assets::IAssetService>();
            }
            if (c.HasBinding<platform::frame::FrameLoop>()) {
                services.quitApplication = [loop = c.Resolve<platform::frame::FrameLoop>()] { loop->Quit(); };
            }
            return std::make_shared<UIMainMenuMediator>(MediatorContext::From(c), std::move(services));
        });
}

} // namespace gui
