#pragma once
// The lobby the player is in, as the lobby screens reach it: the lobby record, its seats, the game options, the
// chosen map and the countdown, and the requests that change them. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/repositories/lobby_repository_interface.hpp"
#include "contract/hub/hub_types.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "engine/core/models/models.hpp"

namespace domain {

class ILobbyRepository : public app::repositories::ILobbyRepository
{
  public:
    virtual bool IsLobbyCustom() const = 0;
    virtual void SetIsLobbyCustom(bool isLobbyCustom) = 0;
    // A countdown runs.
    virtual bool IsGameStarted() const = 0;
    virtual const std::optional<BrimholtGameplay::Models::MapModel>& MapModel() const = 0;
    // The live list: later changes show through.
    virtual const std::vector<contract::LobbyPlayerInfoDto>& Players() const = 0;
    virtual const std::optional<contract::LobbyStateDto>& Lobby() const = 0;
    // The seconds the back end last announced for the countdown.
    virtual std::int32_t LobbyAcceptReadyTimer() const = 0;

    virtual void AddBot() = 0;
    virtual void CreateNewLobby() = 0;
    virtual void StartGame() = 0;
    virtual void CancelStartGame() = 0;
    virtual void ReadyGame() = 0;
    virtual void JoinToLobby(const contract::Guid& lobbyId) = 0;
    // No code (nothing, or an empty text) asks the back end for an open lobby of the type.
    virtual void JoinToLobbyWithType(contract::GameType gameType, const std::optional<std::string>& inviteCode) = 0;
    virtual void SetMap(const BrimholtGameplay::Models::MapModel& mapModel) = 0;
    // Nothing when no lobby is held.
    virtual void LeaveLobby() = 0;
    virtual void GetLobbies(contract::GameType gameType) = 0;
    virtual void KickPlayer(const contract::Guid& playerId) = 0;
    // Stores the options and, in a lobby, sends them.
    virtual void UpdateLobbyOptions(const contract::GameOptionsDto& options) = 0;
};

} // namespace domain
