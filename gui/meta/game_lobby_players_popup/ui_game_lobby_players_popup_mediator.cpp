/*
 * Carries the lobby's state from the repository to the page and the page's taps back to the
 * repository. FillPage writes the whole page at activation and on each lobby load; the command
 * receivers refresh single parts in between. Handlers for the view's events live from
 * OnActivationCompleted to OnDeactivationStarted. timerStarted_ follows the countdown commands and
 * tells CancelRunningStart whether moving to another page has a start to call off. A game
 * initialisation command ends the page's work through EnterOnlineGame.
 */
#include "gui/meta/game_lobby_players_popup/ui_game_lobby_players_popup_mediator.hpp"

#include "app/localization/localization_provider.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "gui/keys/chat_popup_key.hpp"
#include "gui/keys/game_lobby_select_map_popup_key.hpp"
#include "gui/keys/game_lobby_settings_popup_key.hpp"
#include "gui/meta/lobby/lobby_map.hpp"
#include "session/game/game_state_payload.hpp"

namespace gui {

namespace {

// token and step are taken by value, so they live in the coroutine until it ends; scheduler is a
// reference and must outlive the wait.
platform::async::Routine AfterOneFrame(platform::async::Scheduler& scheduler, platform::async::CancellationToken token,
                                       std::function<void()> step)
{
    co_await scheduler.NextFrame(token);
    // The token may be cancelled during the frame, so it is looked at again before step runs.
    if (!token.IsCancellationRequested()) {
        step();
    }
}

} // namespace

// The base is built before services_, so services.lobby is read before services is moved from.
UIGameLobbyPlayersPopupMediator::UIGameLobbyPlayersPopupMediator(MediatorContext context,
                                                                 GameLobbyPlayersServices services)
    : UILobbyPageMediator(std::move(context), services.lobby), services_(std::move(services))
{
}

UIGameLobbyPlayersPopupMediator::~UIGameLobbyPlayersPopupMediator()
{
    // Keeps a step that EnterOnlineGame left waiting for the next frame from running later.
    leaving_.Cancel();
}

void UIGameLobbyPlayersPopupMediator::Initialize()
{
    UILobbyPageMediator::Initialize();
    // The avatar source is set on the concrete view; the cast throws std::bad_cast if another
    // implementation of the interface is attached.
    auto& view = dynamic_cast<UIGameLobbyPlayersPopupView&>(*View());
    auto views = Context().viewManager;
    // A seat without an avatar of the configuration shows the computer's picture for a computer player, else the
    // default avatar picture.
    view.SetAvatarSource(
        [views](const contract::Guid& id, bool isBot) { return views->Avatars().PlayerAvatar(id, isBot); });
    View()->SetupTimeLocalization(app::LocalizationProvider::GetGameString("day_postfix_short"),
                                  app::LocalizationProvider::GetGameString("hour_postfix_short"),
                                  app::LocalizationProvider::GetGameString("minute_postrfix_short"),
                                  app::LocalizationProvider::GetGameString("second_postfix_short"));
}

void UIGameLobbyPlayersPopupMediator::Setup(const Payload& data)
{
    // A missing value counts as permission; only an explicit false locks the map.
    canChangeMap_ = !data.CanChangeMap || *data.CanChangeMap;
    // Without IsRanked the mode stays as it was.
    if (data.IsRanked) {
        gameMode_ = *data.IsRanked ? contract::GameMode::Ranked : contract::GameMode::Normal;
    }
}

bool UIGameLobbyPlayersPopupMediator::IsOwner() const
{
    const auto& lobby = Lobby().Lobby();
    const auto user = services_.users->GetUser();
    // Any missing piece gives false, so an unknown user never matches an unknown owner.
    return lobby && lobby->OwnerId && user && user->GlobalUserId && *lobby->OwnerId == *user->GlobalUserId;
}

void UIGameLobbyPlayersPopupMediator::CancelRunningStart()
{
    if (timerStarted_ && Lobby().Lobby() && IsOwner()) {
        Lobby().CancelStartGame();
    }
}

void UIGameLobbyPlayersPopupMediator::OnActivationCompleted()
{
    timerStarted_ = false;
    UILobbyPageMediator::OnActivationCompleted();
    IUIGameLobbyPlayersPopupView& view = *View();
    // The handlers capture this and are dropped in OnDeactivationStarted, so showing the page
    // again does not double them.
    handlers_.Add(view.GameReady().Subscribe([this] {
        PLayToggleSound();
        Lobby().ReadyGame();
    }));
    handlers_.Add(view.GameStart().Subscribe([this] {
        const auto& lobby = Lobby().Lobby();
        // A start needs a custom lobby without a running start; GameCancel below checks the
        // opposite. A player who is not the owner hears the sound, but sends nothing.
        if (lobby && Lobby().IsLobbyCustom() && !Lobby().IsGameStarted()) {
            PlayConfirmSound();
            if (IsOwner()) {
                Lobby().StartGame();
            }
        }
    }));
    handlers_.Add(view.GameCancel().Subscribe([this] {
        const auto& lobby = Lobby().Lobby();
        if (lobby && Lobby().IsLobbyCustom() && Lobby().IsGameStarted()) {
            PLayCancelSound();
            if (IsOwner()) {
                Lobby().CancelStartGame();
            }
        }
    }));
    handlers_.Add(view.ShareGameLink().Subscribe([this] {
        PLayToggleSound();
        Log("OnShareLink");
        const auto& lobby = Lobby().Lobby();
        if (services_.clipboard && lobby && !lobby->InviteCode.empty()) {
            services_.clipboard->SetText(lobby->InviteCode);
        }
    }));
    handlers_.Add(view.OpenChat().Subscribe([this] {
        PLayToggleSound();
        Log("OnOpenChat");
        Context().viewManager->ShowView<IUIChatPopupMediator>({}, UIChatPopupPayload{true});
    }));
    handlers_.Add(view.AddBotToGame().Subscribe([this] {
        PLayToggleSound();
        Lobby().AddBot();
    }));
    handlers_.Add(view.GoToGameSettingsPage().Subscribe([this] {
        PLayCancelSound();
        CancelRunningStart();
        MoveTo<IUIGameLobbySettingsPopupMediator>();
    }));
    handlers_.Add(view.GoToSelectMapPage().Subscribe([this] {
        // Checked before the sound and the cancel, so a fixed map leaves a running countdown
        // alone.
        if (!canChangeMap_) {
            return;
        }
        PLayCancelSound();
        CancelRunningStart();
        MoveTo<IUIGameLobbySelectMapPopupMediator>();
    }));
    handlers_.Add(view.KickPlayer().Subscribe([this](const contract::Guid& playerId) {
        if (myPlayerId_ == lobbyOwnerId_) {
            PLayToggleSound();
            Lobby().KickPlayer(playerId);
        }
    }));
    FillPage();
}

void UIGameLobbyPlayersPopupMediator::OnDeactivationStarted()
{
    handlers_.Clear();
    UILobbyPageMediator::OnDeactivationStarted();
}

void UIGameLobbyPlayersPopupMediator::FillPage()
{
    const auto& map = Lobby().MapModel();
    const auto options = Lobby().GameOptions();
    // The preview is asked for here and drawn when OnGetGameMapDetailsSuccessCmd arrives; until
    // then the page is set up without a map.
    if (!map) {
        services_.maps->GetGameMapDetails(options.MapLongId, contract::MapGettingType::Preview);
    }
    const auto user = services_.users->GetUser();
    myPlayerId_ = user && user->GlobalUserId ? *user->GlobalUserId : contract::Guid{};
    const auto& lobby = Lobby().Lobby();
    lobbyOwnerId_ = lobby && lobby->OwnerId ? *lobby->OwnerId : contract::Guid{};
    IUIGameLobbyPlayersPopupView& view = *View();
    // The order matters: SetupOptions stores the seat limit that UpdatePlayers works with, Setup
    // clears the view's countdown flag, and StartTimer comes after both, since Setup would undo
    // it.
    view.SetupOptions(options, gameMode_);
    view.Setup(lobbyOwnerId_, myPlayerId_, Lobby().IsLobbyCustom(), map ? &*map : nullptr);
    if (map) {
        view.UpdateMap(*map);
    }
    // An empty code makes the view hide the code and its share button.
    view.SetInviteCode(lobby ? static_cast<const std::string&>(lobby->InviteCode) : std::string{});
    view.UpdatePlayers(Lobby().Players());
    view.UpdateChatCounter(services_.chat->UnreadCount());
    if (Lobby().IsGameStarted()) {
        view.StartTimer(Lobby().LobbyAcceptReadyTimer());
    }
}

void UIGameLobbyPlayersPopupMediator::OnCommandReceived(const app::LobbyPlayersUpdatedCmd& /*command*/)
{
    View()->UpdatePlayers(Lobby().Players());
}

void UIGameLobbyPlayersPopupMediator::OnCommandReceived(const app::LobbyPlayerLeftCmd& /*command*/)
{
    // The back end aborts the countdown when a player leaves; the page forgets it at once.
    timerStarted_ = false;
    // The view chooses between Waiting and Start by the count of its last UpdatePlayers.
    View()->StopTimer();
}

void UIGameLobbyPlayersPopupMediator::OnCommandReceived(const app::LobbyLeftCmd& /*command*/)
{
    Lobby().ResetLobby();
    HideSelf();
}

void UIGameLobbyPlayersPopupMediator::OnCommandReceived(const app::LobbyLoadedCmd& /*command*/)
{
    FillPage();
}

void UIGameLobbyPlayersPopupMediator::OnCommandReceived(const app::LobbyTimerStartedCmd& command)
{
    timerStarted_ = true;
    View()->StartTimer(command.SecondsRemaining);
}

void UIGameLobbyPlayersPopupMediator::OnCommandReceived(const app::LobbyTimerAbortedCmd& /*command*/)
{
    timerStarted_ = false;
    View()->StopTimer();
}

void UIGameLobbyPlayersPopupMediator::OnCommandReceived(const app::GameInitializeCmd& /*command*/)
{
    EnterOnlineGame();
}

void UIGameLobbyPlayersPopupMediator::OnCommandReceived(const app::LobbyOptionsUpdatedCmd& /*command*/)
{
    const auto options = Lobby().GameOptions();
    services_.maps->GetGameMapDetails(options.MapLongId, contract::MapGettingType::Preview);
    View()->SetupOptions(options, gameMode_);
    // SetupOptions has emptied the seats and set the count to 0, so the players must be drawn
    // again.
    View()->UpdatePlayers(Lobby().Players());
}

void UIGameLobbyPlayersPopupMediator::OnCommandReceived(const app::ConnectionClosedCmd& /*command*/)
{
    Lobby().ResetLobby();
    HideSelf();
}

void UIGameLobbyPlayersPopupMediator::OnCommandReceived(const app::UnreadCountChangedCmd& /*command*/)
{
    View()->UpdateChatCounter(services_.chat->UnreadCount());
}

void UIGameLobbyPlayersPopupMediator::OnCommandReceived(const app::OnGetGameMapDetailsSuccessCmd& command)
{
    if (command.MapGettingType != contract::MapGettingType::Preview) {
        return;
    }
    // Details that yield no map leave the page as it is.
    if (const auto map = TryMapFromDetails(command.GameMapDetails)) {
        View()->UpdateMap(*map);
        View()->SetupMap(*map);
    }
}

void UIGameLobbyPlayersPopupMediator::EnterOnlineGame()
{
    services_.states->Enter<app::states::IGameState>(
        std::make_shared<session::GameStatePayload>(session::GameConnectionType::Server));
    Context().audio->PlayMusic("music_gameplay", true);
    auto views = Context().viewManager;
    auto scheduler = services_.scheduler;
    auto token = leaving_.Token();
    // The callbacks hold views, scheduler and token but not this, so they do not need the mediator
    // to be alive. The old views go one frame after the overlay's callback, and stay if leaving_
    // was cancelled by then.
    views->ShowView<app::views::IUILoadingOverlayMediator>([views, scheduler, token] {
        scheduler->Start(AfterOneFrame(*scheduler, token, [views] {
            views->HideAllStackedViews({});
            views->HideView<app::views::IUIMainMenuMediator>({}, true);
        }));
    });
}

} // namespace gui
