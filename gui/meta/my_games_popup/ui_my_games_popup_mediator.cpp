/*
 * Fills the my-games list with randomly drawn placeholder games and turns a selected entry into
 * the start of a local game. The view asks for its list through an event, and the handler draws
 * the games, hands over all entries and then adds the players' chips by game id. A selection opens
 * the loading overlay, whose callback starts a routine that clears the menu views, publishes
 * loading progress and enters the game state. View events are handled only between completed
 * activation and the start of deactivation, while the start routine hangs on a token that the
 * destructor cancels.
 */
#include "gui/meta/my_games_popup/ui_my_games_popup_mediator.hpp"

#include <fmt/format.h>

#include "app/commands/ui_commands.hpp"
#include "app/localization/localization_provider.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "gui/framework/pictures.hpp"
#include "session/game/game_state_payload.hpp"

namespace gui {

namespace M = BrimholtGameplay::Models;

UIMyGamesPopupMediator::UIMyGamesPopupMediator(MediatorContext context,
                                               std::shared_ptr<app::states::IAppStateMachine> states,
                                               std::shared_ptr<platform::async::Scheduler> scheduler,
                                               std::uint32_t seed)
    : UIFullScreenPopupMediator(std::move(context)), states_(std::move(states)), scheduler_(std::move(scheduler)),
      random_(seed)
{
}

int UIMyGamesPopupMediator::Next(int from, int to)
{
    // The distribution needs a lower bound no greater than its upper one, and an empty range would
    // break that. It happens in practice: a game whose CurrentMaxVictoryPoints is drawn as 0 asks
    // for Next(0, 0) for its players and gets 0.
    if (to <= from) {
        return from;
    }
    // The distribution includes both ends, hence the minus one: Next(2, 5) draws 2, 3 or 4.
    return std::uniform_int_distribution<int>(from, to - 1)(random_);
}

void UIMyGamesPopupMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    View()->SetupTimeLocalization(app::LocalizationProvider::GetGameString("day_postfix_short"),
                                  app::LocalizationProvider::GetGameString("hour_postfix_short"),
                                  app::LocalizationProvider::GetGameString("minute_postrfix_short"),
                                  app::LocalizationProvider::GetGameString("second_postfix_short"));
}

void UIMyGamesPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIMyGamesPopupView& view = *View();
    // These handlers capture this, so the subscriptions are kept in handlers_ and dropped when
    // deactivation starts; the next activation subscribes anew.
    handlers_.Add(view.GameListRequired().Subscribe([this] { OnGameListRequired(); }));
    handlers_.Add(view.GameSelected().Subscribe([this](const contract::Guid&) { OnGameSelected(); }));
    handlers_.Add(view.HistoryPressed().Subscribe([] {}));
}

void UIMyGamesPopupMediator::OnDeactivationStarted()
{
    // Handlers go before the base class begins its own deactivation, the reverse of the order used
    // on activation.
    handlers_.Clear();
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

std::vector<UIMyGamesPopupMediator::PlaceholderGame> UIMyGamesPopupMediator::MakePlaceholderGames()
{
    std::vector<PlaceholderGame> games;
    const int count = Next(1, 10);
    for (int i = 1; i <= count; ++i) {
        PlaceholderGame entry;
        auto& game = entry.game;
        game.GameId = contract::Guid::Random(random_);
        // Next(0, 2) gives 0 or 1, so the flag is set for about half of the games; IsActive below
        // is drawn the same way.
        game.IsRanked = Next(0, 2) > 0;
        game.MapId = contract::Guid::Random(random_);
        game.MapName = fmt::format("Map {0}", i);
        game.VictoryPoints = 21;
        game.TimePerTurn = BrimholtGameplay::TimePerTurn::OneAndHalfMinute;
        game.IsActive = Next(0, 2) > 0;
        // Draws 0 to 20, so the leading score stays below the 21 set as VictoryPoints above.
        game.CurrentMaxVictoryPoints = Next(0, 21);
        // At most 3659 seconds, which is 1 hour and 59 seconds, so hours, minutes and seconds can
        // all turn up in the countdown.
        game.CurrentTimeInSeconds = Next(0, 3660);
        games.push_back(std::move(entry));
    }
    auto& avatars = Context().viewManager->Avatars();
    for (auto& entry : games) {
        const int players = Next(2, 5);
        for (int j = 0; j < players; ++j) {
            auto model = std::make_shared<M::GamePlayerModel>();
            model->PlayerId = contract::Guid::Random(random_);
            model->PlayerName = fmt::format("Player {0}", j);
            model->VictoryPoints = Next(0, entry.game.CurrentMaxVictoryPoints);
            auto chip = std::make_shared<UIGamePlayerAvatarModel>(model);
            const auto picture = avatars.GetRandomAvatar();
            // The random pick can come back as NoSprite; the default icon then fills the chip.
            chip->AvatarIcon =
                picture != platform::ui::NoSprite ? picture : avatars.Picture(pictures::DefaultAvatarIcon);
            entry.players.push_back(std::move(chip));
        }
    }
    return games;
}

void UIMyGamesPopupMediator::OnGameListRequired()
{
    const auto games = MakePlaceholderGames();
    std::vector<M::GameInfoModel> infos;
    for (const auto& entry : games) {
        infos.push_back(entry.game);
    }
    IUIMyGamesPopupView& view = *View();
    // All entries are set before any player is added, because AddPlayer finds its entry by the
    // game's id.
    view.SetLobbies(infos);
    for (const auto& entry : games) {
        for (const auto& player : entry.players) {
            view.AddPlayer(entry.game.GameId, *player);
        }
    }
}

void UIMyGamesPopupMediator::OnGameSelected()
{
    auto scheduler = scheduler_;
    // The token is taken now and travels by value through the overlay's callback into the routine,
    // so it still reports the cancellation made by the destructor.
    auto token = leaving_.Token();
    Context().viewManager->ShowView<app::views::IUILoadingOverlayMediator>(
        [this, scheduler, token] { scheduler->Start(StartLocalGame(token)); });
}

platform::async::Routine UIMyGamesPopupMediator::StartLocalGame(platform::async::CancellationToken token)
{
    auto views = Context().viewManager;
    // One frame passes before the other views are hidden, and another before the first progress
    // command goes out.
    co_await scheduler_->NextFrame(token);
    views->HideAllStackedViews({});
    views->HideView<app::views::IUIMainMenuMediator>({}, true);
    co_await scheduler_->NextFrame(token);
    // The progress is a fixed sequence and measures no real work: five steps of half a second
    // each, about 2.5 seconds of scaled time in all.
    for (const float progress : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        Context().commands->PublishCommand(app::ApplicationLoadingUpdatedCmd(progress));
        co_await scheduler_->Delay(0.5f, platform::async::TimeKind::Scaled, token);
    }
    // Comes last, after the 1.0 step has had its half second on screen.
    states_->Enter<app::states::IGameState>(
        std::make_shared<session::GameStatePayload>(session::GameConnectionType::Local));
}

} // namespace gui
