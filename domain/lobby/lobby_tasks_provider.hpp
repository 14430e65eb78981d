#pragma once
// The lobby's requests to the hub: each operation runs one hub task that awaits the hub front's call and completes
// whatever its outcome; the hub's answers come back as lobby events.
#include <functional>
#include <optional>
#include <string>

#include "app/multiplayer/multiplayer_hub_controller_interface.hpp"
#include "contract/game/player_records.hpp"
#include "contract/hub/hub_types.hpp"
#include "domain/tasks/base_tasks_provider.hpp"

namespace domain {

class LobbyTasksProvider final : public BaseTasksProvider
{
  public:
    using BaseTasksProvider::BaseTasksProvider;

    void CreateNewLobby(const contract::GameOptionsDto& options);
    void UpdateLobbyOptions(const contract::GameOptionsDto& options);
    void ChangeReadyState(bool isReady);
    void StartGame();
    void CancelStartGame();
    void KickPlayer(const contract::Guid& playerId);
    void JoinToLobby(const contract::Guid& lobbyId);
    void JoinToLobbyWithType(contract::GameType gameType, const std::optional<std::string>& inviteCode);
    void AddBot(contract::BotDifficulty botDifficulty);
    void LeaveLobby();
    void GetLobbies(contract::GameType gameType);

  private:
    using Call =
        std::function<app::multiplayer::IMultiplayerHubController::Task(app::multiplayer::IMultiplayerHubController&)>;
    void Run(Call call);
};

} // namespace domain
