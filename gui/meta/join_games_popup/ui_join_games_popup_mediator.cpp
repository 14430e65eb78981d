/*
 * Turns lobby lists into entries with map names and player pictures, and keeps the list renewed. A
 * request from the view or the timer goes through OnGameListRequired, which asks the repository
 * and arms the next wait. The answer arrives later as a command, fills the view and arms the wait
 * anew. All waits share one cancellation source, so arming a new one ends the old.
 */
#include "gui/meta/join_games_popup/ui_join_games_popup_mediator.hpp"

#include "app/localization/localization_provider.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/keys/game_lobby_players_popup_key.hpp"

namespace gui {

namespace M = BrimholtGameplay::Models;

std::vector<M::GameInfoModel> UIJoinGamesPopupMediator::GameInfos(const std::vector<contract::LobbyDto>& lobbies)
{
    std::vector<M::GameInfoModel> games;
    games.reserve(lobbies.size());
    for (const auto& lobby : lobbies) {
        M::GameInfoModel game;
        game.GameId = lobby.LobbyId;
        game.IsRanked = lobby.Options.Mode == contract::GameMode::Ranked;
        game.MapId = lobby.Options.MapId;
        game.MapName = MapName(lobby.Options.MapId);
        game.VictoryPoints = static_cast<std::int32_t>(lobby.Options.VictoryPoints);
        // A cast by number: the two enums must keep equal values for equal times.
        game.TimePerTurn = static_cast<BrimholtGameplay::TimePerTurn>(lobby.Options.TimePerTurn);
        games.push_back(std::move(game));
    }
    return games;
}

std::string UIJoinGamesPopupMediator::MapName(const contract::Guid& mapId)
{
    if (!mapNames_) {
        // Created before the maps are read, so a failed listing leaves an empty table and is not
        // tried again at every lobby.
        mapNames_.emplace();
        std::vector<std::string> names;
        try {
            // Without a repository the list is empty, so the loop below never reaches the null
            // pointer.
            names = maps_ ? maps_->GetMaps() : std::vector<std::string>{};
        } catch (const std::exception& error) {
            app::LogUtility::LogError(std::string("The bundled maps cannot be listed: ") + error.what(),
                                      app::ToString(app::LogGroupType::Mediator));
        }
        for (const auto& file : names) {
            // Each map has its own try, so one unreadable map costs only its own name. If two maps
            // share an id, emplace keeps the first name.
            try {
                if (const auto map = maps_->GetMapByName(file)) {
                    mapNames_->emplace(map->MapGuidId, map->Name);
                }
            } catch (const std::exception& error) {
                app::LogUtility::LogError("The bundled map " + file + " gives no name: " + error.what(),
                                          app::ToString(app::LogGroupType::Mediator));
            }
        }
    }
    const auto it = mapNames_->find(mapId);
    // An unknown id and a known map with an empty name both end in the custom-map label.
    return it != mapNames_->end() && !it->second.empty()
               ? it->second
               : app::LocalizationProvider::GetMainMenuString("game_list_custom_map");
}

void UIJoinGamesPopupMediator::Setup(const Payload& data)
{
    View()->Setup(data.GameType ? *data.GameType : contract::GameType::Live);
}

void UIJoinGamesPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIJoinGamesPopupView& view = *View();
    handlers_.Add(view.GameListRequired().Subscribe([this](contract::GameType type) { OnGameListRequired(type); }));
    handlers_.Add(view.GameSelected().Subscribe([this](const contract::Guid& id) { lobby_->JoinToLobby(id); }));
    // A typed code is always joined as a Live lobby, whichever kind the list is showing.
    handlers_.Add(view.JoinWithCode().Subscribe(
        [this](const std::string& code) { lobby_->JoinToLobbyWithType(contract::GameType::Live, code); }));
}

void UIJoinGamesPopupMediator::OnDeactivationStarted()
{
    // The wait goes first, so that no renewal starts for a hidden popup.
    CancelRefresh();
    handlers_.Clear();
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIJoinGamesPopupMediator::OnGameListRequired(contract::GameType gameType)
{
    // Remembered for the timer, which repeats the request for the kind asked for last.
    gameType_ = gameType;
    lobby_->GetLobbies(gameType);
    ArmRefresh();
}

void UIJoinGamesPopupMediator::OnCommandReceived(const app::LobbyListUpdatedCmd& command)
{
    IUIJoinGamesPopupView& view = *View();
    // The entries come before the players, because AddPlayer finds its entry by lobby id.
    view.SetLobbies(GameInfos(command.Lobbies));
    auto& avatars = Context().viewManager->Avatars();
    for (const auto& lobby : command.Lobbies) {
        for (const auto& player : lobby.Players) {
            auto model = std::make_shared<M::GamePlayerModel>();
            model->PlayerId = player.Id;
            model->PlayerName = player.Name;
            auto chip = std::make_shared<UIGamePlayerAvatarModel>(model);
            chip->AvatarIcon = avatars.PlayerAvatar(player.AvatarConfigId, player.IsBot);
            view.AddPlayer(lobby.LobbyId, *chip);
        }
    }
    // Counts the wait from the answer: for a request at 0 s answered at 1 s, the next one goes out
    // at 11 s, and without an answer at 10 s.
    ArmRefresh();
}

void UIJoinGamesPopupMediator::OnCommandReceived(const app::LobbyLoadedCmd& /*command*/)
{
    auto views = Context().viewManager;
    views->ShowView<IUIGameLobbyPlayersPopupMediator>(
        [views] { views->HideView<IUIJoinGamesPopupMediator>({}, false); }, {});
}

void UIJoinGamesPopupMediator::ArmRefresh()
{
    CancelRefresh();
    refresh_.emplace();
    // The routine gets a token of the new source, so a later cancel ends exactly this wait.
    scheduler_->Start(RenewLobbiesAsync(refresh_->Token()));
}

void UIJoinGamesPopupMediator::CancelRefresh()
{
    if (refresh_) {
        refresh_->Cancel();
        refresh_.reset();
    }
}

// The token is taken by value and lives in the coroutine's own frame, so it stays usable after
// refresh_ is reset.
platform::async::Routine UIJoinGamesPopupMediator::RenewLobbiesAsync(platform::async::CancellationToken token)
{
    try {
        // The float divisor gives 10000 / 1000.0f = 10 seconds and would keep fractions if the
        // constant changed.
        co_await scheduler_->Delay(LobbiesRenewTimeInMilliseconds / 1000.0f, platform::async::TimeKind::Scaled, token);
    } catch (...) {
        // A cancelled or failed wait ends the refresh.
        co_return;
    }
    // The wait may finish just as it is cancelled, so the token is checked again before anything
    // is requested.
    if (!token.IsCancellationRequested()) {
        // This wait is over, so its source is dropped before the request arms a new one. Each
        // routine makes one request and ends; the chain goes on through ArmRefresh.
        refresh_.reset();
        OnGameListRequired(gameType_);
    }
}

} // namespace gui
