/*
 * Entering with a payload registers for the bus commands and starts the set-up as a routine. A
 * local game needs a map, valid rules, a connection, two players and a start, in that order; other
 * connection types only connect. Errors thrown along the way meet in SetUp and end in a popup
 * leading back to the main menu. The active flag ties this together: it answers the bus and
 * decides whether a late failure still matters.
 */
#include "main/states/game_state.hpp"

#include <exception>
#include <random>
#include <stdexcept>

#include "app/config/rules_config_builder.hpp"
#include "app/localization/localization_keys.hpp"
#include "app/localization/localization_provider.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/views/ui_game_screen_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_popup_mediator.hpp"

namespace client {

namespace {

constexpr const char* ComputerPlayerNameKey = "computer_player_name";

contract::Guid NewComputerPlayerId()
{
    // Seeded on the first call and kept, so later ids continue one random sequence instead of
    // reseeding.
    static std::mt19937 generator{std::random_device{}()};
    return contract::Guid::Random(generator);
}

void LogError(const std::string& message)
{
    app::LogUtility::LogError(message, app::ToString(app::LogGroupType::StateMachine));
}

} // namespace

GameState::GameState(platform::di::Container& container)
    : commands_(container.Resolve<app::ICommandsProvider>()),
      gameController_(container.Resolve<session::IGameController>()),
      stateMachine_(container.Resolve<app::states::IAppStateMachine>().get()),
      viewService_(container.Resolve<app::views::IViewService>()),
      userRepository_(container.Resolve<app::repositories::IUserRepository>()),
      lobbyRepository_(container.Resolve<app::repositories::ILobbyRepository>()),
      mapsRepository_(container.Resolve<domain::IMapsRepository>()),
      config_(container.Resolve<BrimholtGameplay::Core::IBrimholtConfigService>()),
      mapper_(container.Resolve<app::IMapper>()), scheduler_(container.Resolve<platform::async::Scheduler>().get()),
      clock_(container.Resolve<UtcClock>())
{
}

void GameState::OnEnter(std::shared_ptr<const app::states::IPayload> payload)
{
    // The cast gives null for a missing payload as well as for one of another type. Either way the
    // state stays inactive, with no receiver and no set-up started.
    const auto* game = dynamic_cast<const session::GameStatePayload*>(payload.get());
    if (game == nullptr) {
        LogError("GameStatePayload == null");
        return;
    }
    receiving_ = commands_->AddReceiver(*this);
    isActive_ = true;
    // The type and the map go in by value, since the routine may still be waiting after the
    // payload has been released.
    scheduler_->Start(SetUp(game->GameConnectionType, game->Map));
}

platform::async::Routine GameState::SetUp(session::GameConnectionType connectionType,
                                          std::optional<contract::GameMapDetailsDto> map)
{
    // The routine uses members after its waits, so it owns the state until it ends; being replaced
    // in the machine cannot destroy the state under it.
    const auto keepAlive = shared_from_this();
    std::string failure;
    try {
        if (connectionType == session::GameConnectionType::Local) {
            co_await SetUpLocalGame(std::move(map));
        } else {
            // Only the lobby's options are carried over here; the id and the map stay
            // default-made.
            const session::InitializedGame game{contract::Guid{}, {}, lobbyRepository_->GameOptions()};
            co_await gameController_->SetConnection(connectionType, game);
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // A set-up that ended after the state was left concerns nobody.
    if (!failure.empty() && isActive_) {
        Fail(failure);
    }
}

platform::async::Routine GameState::SetUpLocalGame(std::optional<contract::GameMapDetailsDto> chosen)
{
    // A map from the payload skips the lookup. An empty list, or a listed name that yields no map,
    // throws and so reaches the player through Fail.
    if (!chosen) {
        const auto maps = mapsRepository_->GetMaps();
        if (maps.empty()) {
            throw std::runtime_error("No built-in map to play a local game on");
        }
        const auto model = mapsRepository_->GetMapByName(maps.front());
        if (!model) {
            throw std::runtime_error("No built-in map named " + maps.front());
        }
        chosen = mapper_->Map<contract::GameMapDetailsDto>(*model);
    }
    auto map = std::move(*chosen);
    // The rules must be able to play on the configuration before an engine is made for it.
    app::config::ValidateRulesConfig(config_->GetConfig());
    const session::InitializedGame game{contract::Guid{}, std::move(map), lobbyRepository_->GameOptions()};
    // The awaits run strictly one after another: the connection is set before anybody joins, and
    // both players have joined before the game starts.
    co_await gameController_->SetConnection(session::GameConnectionType::Local, game);
    // A local game does not need an earlier sign-in: without a user a default one is created,
    // stamped with the clock's current time.
    if (!userRepository_->HasUser()) {
        userRepository_->CreateDefaultUser(clock_->Now());
    }
    const auto user = userRepository_->GetUser();
    // The player joins under this id, so a profile without one stops the set-up.
    if (!user || !user->GlobalUserId) {
        throw std::runtime_error("The signed-in player has no GlobalUserId");
    }
    // The players row and the bubbles name each player: the profile's own name, and the computer's in the player's
    // language.
    co_await gameController_->JoinPlayerAsync(*user->GlobalUserId, false, user->Name);
    co_await gameController_->JoinPlayerAsync(NewComputerPlayerId(), true,
                                              app::LocalizationProvider::GetGameString(ComputerPlayerNameKey));
    co_await gameController_->StartGame();
}

void GameState::Fail(const std::string& error)
{
    LogError("The game could not be set up: " + error);
    // Cut off before the popup opens, so a late command cannot show the game screen or enter the
    // main menu behind it. The popup's handler captures the machine and not this state, so it does
    // not depend on the state's lifetime.
    receiving_ = {};
    isActive_ = false;
    app::views::UIPopupModel model;
    model.Message = app::LocalizationProvider::GetErrorsString(app::LocalizationKeys::UnknownError);
    model.Title = app::LocalizationProvider::GetErrorsString(app::LocalizationKeys::ErrorTitle);
    model.CancelButtonLabel = app::LocalizationProvider::GetErrorsString(app::LocalizationKeys::Ok);
    model.CompletionType = app::views::UIPopupCompletionType::Close | app::views::UIPopupCompletionType::Cancel;
    // The main menu closes every popup as it opens, so it is entered once the player has read this one.
    model.ResultHandler = [machine = stateMachine_](bool) { machine->Enter<app::states::IMainMenuState>(); };
    viewService_->HideView<app::views::IUILoadingOverlayMediator>({}, true);
    viewService_->ShowView<app::views::IUIPopupMediator>({}, std::move(model));
}

void GameState::OnExit()
{
    // Lowered before the controller is disposed, so a waiting set-up that fails because of the
    // disposal finds the state inactive and raises no popup.
    isActive_ = false;
    receiving_ = {};
    gameController_->DisposeAsync();
}

void GameState::OnCommandReceived(const app::ExitGameCmd&)
{
    gameController_->LeavePlayerAsync();
    lobbyRepository_->ResetLobby();
    // Entering the menu runs OnExit on this state, which ends receiving and disposes the
    // controller; leaving the game and resetting the lobby therefore come first.
    stateMachine_->Enter<app::states::IMainMenuState>();
}

void GameState::OnCommandReceived(const app::GameStartedCmd&)
{
    // The overlay is hidden from the game screen's callback, so it covers the screen until that is
    // shown.
    viewService_->ShowView<app::views::IUIGameScreenMediator>(
        [views = viewService_.get()] { views->HideView<app::views::IUILoadingOverlayMediator>({}, false); });
}

void GameState::OnCommandReceived(const app::ConnectionClosedCmd&)
{
    // Unlike a wanted exit there is no leave call, the connection being closed already.
    lobbyRepository_->ResetLobby();
    stateMachine_->Enter<app::states::IMainMenuState>();
}

} // namespace client
