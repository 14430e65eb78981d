/*
 * Holds the client's picture of the current lobby and passes the player's actions on to the tasks
 * provider. Actions go out through LobbyTasksProvider, and the hub's notifications, subscribed in
 * Initialize, bring the resulting state back. Each notification updates the fields first and
 * publishes its command afterwards, so listeners can read the new state. gameOptions_ also lives
 * without a lobby, as the draft that CreateNewLobby sends.
 */
#include "domain/lobby/lobby_repository.hpp"

#include <algorithm>
#include <utility>

#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"

namespace domain {

namespace C = contract;

LobbyRepository::LobbyRepository(std::shared_ptr<app::multiplayer::IMultiplayerHubController> hub,
                                 std::shared_ptr<app::ICommandsProvider> commands,
                                 std::shared_ptr<LobbyTasksProvider> tasks,
                                 std::shared_ptr<app::ILocalStorageController> storage)
    : hub_(std::move(hub)), commands_(std::move(commands)), tasks_(std::move(tasks)), storage_(std::move(storage))
{
}

// Initialize and ResetLobby both start from these values, so a change here alters what
// CreateNewLobby sends when the player has chosen nothing.
C::GameOptionsDto LobbyRepository::GameOptionsDefault()
{
    C::GameOptionsDto options;
    options.MapId = C::Guid{};
    options.MaximumPlayers = 4;
    options.Visibility = C::GameVisibility::Private;
    options.Mode = C::GameMode::Normal;
    options.TimePerTurn = C::TimePerTurn::OneMinute;
    options.VictoryPoints = 21;
    options.EnableMapHints = true;
    options.EnableCharitySevenRolls = false;
    options.EnableStartingResources = true;
    options.EnableRaids = false;
    options.EnableCulture = true;
    options.EnableLuckySevenRaid = false;
    options.Immunity = C::ImmunityType::Off;
    options.BarbariansDelay = 0;
    options.MapLongId = 0;
    return options;
}

void LobbyRepository::AddBot()
{
    // Without a loaded lobby there is no seat to fill, and the call does nothing.
    if (lobby_) {
        tasks_->AddBot(C::BotDifficulty::Easy);
    }
}

void LobbyRepository::CreateNewLobby()
{
    tasks_->CreateNewLobby(gameOptions_);
}

void LobbyRepository::StartGame()
{
    tasks_->StartGame();
}

void LobbyRepository::CancelStartGame()
{
    tasks_->CancelStartGame();
}

void LobbyRepository::ReadyGame()
{
    tasks_->ChangeReadyState(true);
}

void LobbyRepository::JoinToLobby(const C::Guid& lobbyId)
{
    // Drops the previous lobby's players and options before the request; the new ones arrive with
    // OnLobbyLoaded.
    ResetLobby();
    tasks_->JoinToLobby(lobbyId);
}

void LobbyRepository::JoinToLobbyWithType(C::GameType gameType, const std::optional<std::string>& inviteCode)
{
    tasks_->JoinToLobbyWithType(gameType, inviteCode);
}

// Puts a map into the options and, inside a lobby, makes the players fit its seats. Choosing the
// map already set changes nothing and sends nothing.
void LobbyRepository::SetMap(const BrimholtGameplay::Models::MapModel& mapModel)
{
    if (mapModel.MapGuidId == gameOptions_.MapId) {
        return;
    }
    mapModel_ = mapModel;
    gameOptions_.MapId = mapModel.MapGuidId;
    // The clamp comes before the cast: a MaxPlayers of -1 would otherwise turn into 4294967295
    // seats.
    gameOptions_.MaximumPlayers = static_cast<std::uint32_t>(std::max(mapModel.MaxPlayers, 0));
    gameOptions_.MapLongId = mapModel.MapId;
    // Outside a lobby the choice just waits in gameOptions_ for CreateNewLobby.
    if (!lobby_) {
        return;
    }
    // The surplus seats are the highest that are not the owner's. Tasks invoked in one update start last first, so
    // the hub receives the kicks, the highest seat first, and then the options.
    std::vector<const C::LobbyPlayerInfoDto*> seats;
    for (const auto& player : players_) {
        if (!lobby_->OwnerId || player.Id != *lobby_->OwnerId) {
            seats.push_back(&player);
        }
    }
    // Ascending by slot, so the surplus seats are the tail of the list.
    std::sort(seats.begin(), seats.end(), [](const auto* a, const auto* b) { return a->SlotIndex < b->SlotIndex; });
    const std::size_t maximum = gameOptions_.MaximumPlayers;
    // With six players, one of them the owner, and a map for four, seats holds five and surplus is
    // 2, so the loop takes indexes 3 and 4. The outer min keeps the subtraction below from
    // wrapping: with a maximum of 0, three players and two seats, surplus is 2, not 3.
    const std::size_t surplus = std::min(players_.size() > maximum ? players_.size() - maximum : 0, seats.size());
    // Copies the ids because seats points into players_, which a lobby notification may replace.
    std::vector<C::Guid> kicks;
    for (std::size_t i = seats.size() - surplus; i < seats.size(); ++i) {
        kicks.push_back(seats[i]->Id);
    }
    tasks_->UpdateLobbyOptions(gameOptions_);
    for (const auto& id : kicks) {
        tasks_->KickPlayer(id);
    }
}

// Clears the local state at once, without waiting for the hub's answer. The request is made first,
// while the lobby is still held.
void LobbyRepository::LeaveLobby()
{
    if (!lobby_) {
        return;
    }
    tasks_->LeaveLobby();
    ResetLobby();
}

// Returns to the state of having no lobby. Joining by id, leaving, a forced exit, the session
// cleanup and the screens' reset all come through here, so a new field tied to one lobby should be
// cleared here too.
void LobbyRepository::ResetLobby()
{
    gameOptions_ = GameOptionsDefault();
    isLobbyCustom_ = false;
    lobby_.reset();
    mapModel_.reset();
    isGameStarted_ = false;
    players_.clear();
}

void LobbyRepository::GetLobbies(C::GameType gameType)
{
    tasks_->GetLobbies(gameType);
}

void LobbyRepository::KickPlayer(const C::Guid& playerId)
{
    tasks_->KickPlayer(playerId);
}

void LobbyRepository::UpdateLobbyOptions(const C::GameOptionsDto& options)
{
    // Stored even without a lobby, so the options a player sets beforehand are the ones the new
    // lobby is created with.
    gameOptions_ = options;
    if (lobby_) {
        tasks_->UpdateLobbyOptions(options);
    }
}

void LobbyRepository::Initialize()
{
    // Guards against double subscriptions, which would publish every command twice.
    if (initialized_) {
        return;
    }
    auto& n = hub_->Notifications();
    subscriptions_.Add(n.OnLobbyListUpdated.Subscribe(
        [this](const std::vector<C::LobbyDto>& lobbies) { Publish(app::LobbyListUpdatedCmd(lobbies)); }));
    subscriptions_.Add(n.OnLobbyLoaded.Subscribe([this](const C::LobbyStateDto& state) {
        // lobby_ keeps the state as loaded, while gameOptions_ and players_ are the copies that
        // later notifications change. Read those two for current values.
        lobby_ = state;
        gameOptions_ = state.Options;
        players_ = state.Players;
        Publish(app::LobbyLoadedCmd{});
    }));
    subscriptions_.Add(n.OnLobbyPlayerJoined.Subscribe([this](const C::LobbyPlayerInfoDto& p) { PlayerJoined(p); }));
    subscriptions_.Add(n.OnLobbyPlayerLeft.Subscribe([this](const C::Guid& id) { PlayerLeft(id); }));
    subscriptions_.Add(n.OnLobbyForceExitEvent.Subscribe([this](C::ForceExitReason) {
        ResetLobby();
        Publish(app::LobbyLeftCmd{});
    }));
    subscriptions_.Add(n.OnLobbyPlayerReadyStateUpdated.Subscribe([this](const C::Guid& id, bool isReady) {
        // An unknown id changes no entry, yet the list is still published.
        const auto it = std::find_if(players_.begin(), players_.end(), [&](const auto& p) { return p.Id == id; });
        if (it != players_.end()) {
            it->IsReady = isReady;
        }
        Publish(app::LobbyPlayersUpdatedCmd(players_));
    }));
    subscriptions_.Add(n.OnLobbyAcceptReadyTimerStarted.Subscribe([this](std::int32_t seconds) {
        lobbyAcceptReadyTimer_ = seconds;
        // The flag goes up with the countdown, not with OnGameStarted, and comes down if the
        // countdown is aborted or a player leaves.
        isGameStarted_ = true;
        Publish(app::LobbyTimerStartedCmd(seconds));
    }));
    subscriptions_.Add(n.OnLobbyAcceptReadyTimerAborted.Subscribe([this] {
        isGameStarted_ = false;
        Publish(app::LobbyTimerAbortedCmd{});
    }));
    subscriptions_.Add(n.OnLobbyOptionsUpdated.Subscribe(
        [this](const C::GameOptionsDto& options, const std::vector<C::LobbyPlayerInfoDto>& players) {
            // Options and players are replaced together, so listeners do not see new options
            // beside the old seats.
            gameOptions_ = options;
            players_ = players;
            Publish(app::LobbyOptionsUpdatedCmd{});
        }));
    subscriptions_.Add(n.OnGameInitializing.Subscribe([this] { Publish(app::GameInitializeCmd{}); }));
    subscriptions_.Add(n.OnGameStarted.Subscribe([this] { Publish(app::GameStartedCmd{}); }));
    if (storage_) {
        // The store may outlive this repository.
        storage_->AddSessionCleanup([this, alive = std::weak_ptr<int>(alive_)] {
            // The weak_ptr has expired once the repository is destroyed, and the captured this is
            // then left alone.
            if (!alive.expired()) {
                ResetLobby();
            }
        });
    }
    gameOptions_ = GameOptionsDefault();
    initialized_ = true;
}

void LobbyRepository::PlayerJoined(const C::LobbyPlayerInfoDto& player)
{
    // A repeated id takes the place of its entry: one seat per player.
    const auto it = std::find_if(players_.begin(), players_.end(), [&](const auto& p) { return p.Id == player.Id; });
    // If a player with a known id joins again, his entry is overwritten where it stands, and the
    // count and order of the list stay the same.
    if (it != players_.end()) {
        *it = player;
    } else {
        players_.push_back(player);
    }
    Publish(app::LobbyPlayersUpdatedCmd(players_));
}

// A departure cancels the start: the flag falls and every remaining player has to report ready
// again. An id not in the list removes nobody but has the same effect.
void LobbyRepository::PlayerLeft(const C::Guid& playerId)
{
    std::erase_if(players_, [&](const auto& p) { return p.Id == playerId; });
    isGameStarted_ = false;
    for (auto& player : players_) {
        player.IsReady = false;
    }
    Publish(app::LobbyPlayerLeftCmd{});
    Publish(app::LobbyPlayersUpdatedCmd(players_));
}

} // namespace domain
