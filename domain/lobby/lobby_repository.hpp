#pragma once
// The client's view of the lobby the player is in: the lobby record, its seats, the game options, the chosen map and
// whether the countdown runs. The screens call it and react to the bus commands it publishes from the hub's lobby
// events; the commands carry no copies, receivers read the repository. The options of a local game come from here
// too. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/multiplayer/multiplayer_hub_controller_interface.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "contract/hub/hub_types.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "domain/lobby/lobby_repository_contract.hpp"
#include "domain/lobby/lobby_tasks_provider.hpp"
#include "engine/core/models/models.hpp"
#include "platform/events/subscription_list.hpp"

namespace domain {

class LobbyRepository final : public ILobbyRepository
{
  public:
    LobbyRepository(std::shared_ptr<app::multiplayer::IMultiplayerHubController> hub,
                    std::shared_ptr<app::ICommandsProvider> commands, std::shared_ptr<LobbyTasksProvider> tasks,
                    std::shared_ptr<app::ILocalStorageController> storage);

    // The options a new lobby or a local game is made with.
    static contract::GameOptionsDto GameOptionsDefault();

    bool IsLobbyCustom() const override { return isLobbyCustom_; }
    void SetIsLobbyCustom(bool isLobbyCustom) override { isLobbyCustom_ = isLobbyCustom; }
    bool IsGameStarted() const override { return isGameStarted_; }
    contract::GameOptionsDto GameOptions() const override { return gameOptions_; }
    const std::optional<BrimholtGameplay::Models::MapModel>& MapModel() const override { return mapModel_; }
    // The list itself; the commands hand it on, so a receiver sees later changes.
    const std::vector<contract::LobbyPlayerInfoDto>& Players() const override { return players_; }
    const std::optional<contract::LobbyStateDto>& Lobby() const override { return lobby_; }
    std::int32_t LobbyAcceptReadyTimer() const override { return lobbyAcceptReadyTimer_; }

    void AddBot() override;
    void CreateNewLobby() override;
    void StartGame() override;
    void CancelStartGame() override;
    void ReadyGame() override;
    void JoinToLobby(const contract::Guid& lobbyId) override;
    void JoinToLobbyWithType(contract::GameType gameType, const std::optional<std::string>& inviteCode) override;
    void SetMap(const BrimholtGameplay::Models::MapModel& mapModel) override;
    void LeaveLobby() override;
    void ResetLobby() override;
    void GetLobbies(contract::GameType gameType) override;
    void KickPlayer(const contract::Guid& playerId) override;
    static contract::GameOptionsDto CreateGameOptionsCopy(const contract::GameOptionsDto& pattern) { return pattern; }
    void UpdateLobbyOptions(const contract::GameOptionsDto& options) override;

    bool IsInitialized() const override { return initialized_; }
    void Initialize() override;

  private:
    void PlayerJoined(const contract::LobbyPlayerInfoDto& player);
    void PlayerLeft(const contract::Guid& playerId);
    void Publish(const auto& command) { commands_->PublishCommand(command); }

    std::shared_ptr<app::multiplayer::IMultiplayerHubController> hub_;
    std::shared_ptr<app::ICommandsProvider> commands_;
    std::shared_ptr<LobbyTasksProvider> tasks_;
    std::shared_ptr<app::ILocalStorageController> storage_;
    bool isLobbyCustom_ = false;
    bool isGameStarted_ = false;
    std::optional<contract::LobbyStateDto> lobby_;
    std::optional<BrimholtGameplay::Models::MapModel> mapModel_;
    std::vector<contract::LobbyPlayerInfoDto> players_;
    bool initialized_ = false;
    contract::GameOptionsDto gameOptions_;
    std::int32_t lobbyAcceptReadyTimer_ = 0;
    platform::events::SubscriptionList subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace domain
