#pragma once
// What the profile screens work with: the stored player, the game meta data, the map tasks, the lobby and the state
// machine, and the profile, account, history and avatar requests of the domain's task providers. Each request runs
// as a task that reports through the repositories and the bus; none answers here.
#include <functional>
#include <memory>
#include <string>

#include "app/repositories/user_repository_interface.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "contract/value/guid.hpp"
#include "domain/game/game_tasks_provider_interface.hpp"
#include "domain/lobby/lobby_repository_contract.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

struct ProfileServices
{
    std::shared_ptr<app::repositories::IUserRepository> users;
    std::shared_ptr<session::IGameMetaDataService> metaData;
    std::shared_ptr<domain::IGameMapTasks> mapTasks;
    std::shared_ptr<domain::ILobbyRepository> lobby;
    std::shared_ptr<app::states::IAppStateMachine> stateMachine;
    std::function<void(const std::string&)> changeUsername;
    std::function<void(const std::string&)> updateCity;
    std::function<void(const contract::Guid&)> updateColor;
    std::function<void()> logout;
    std::function<void()> deletePlayer;
    std::function<void()> cancelAccountDeletion;
    std::function<void()> getGamesHistory;
    std::function<void(const contract::Guid&)> selectAvatar;
};

} // namespace gui
