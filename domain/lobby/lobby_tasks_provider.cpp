/*
 * Wraps each lobby request in a closure over its arguments and runs it as a task against the hub
 * front. The public methods choose the hub call and its arguments; Run passes the closure to a
 * LobbyCallTask, whose Call applies it to the hub it is handed. Nothing goes back to the caller
 * from here.
 */
#include "domain/lobby/lobby_tasks_provider.hpp"

#include <functional>
#include <memory>
#include <utility>

#include "domain/tasks/hub_task.hpp"

namespace domain {

namespace {

using Hub = app::multiplayer::IMultiplayerHubController;
using platform::di::Container;

// One call of the hub front, bound to its inputs when the task is set up.
class LobbyCallTask final : public HubTask
{
  public:
    using Request = std::function<Hub::Task(Hub&)>;

    explicit LobbyCallTask(Container& c)
        : HubTask(c.Resolve<app::BuildEnvironment>(), c.Resolve<app::ITaskService>(),
                  c.Resolve<app::ICommandsProvider>(), c.Resolve<Hub>(), c.Resolve<app::IRoutineManager>())
    {
    }

    // Must come before Invoke, since calling an empty std::function throws std::bad_function_call.
    // shared_from_this also needs a shared_ptr to own the task already, so a task on the stack
    // cannot be set up.
    std::shared_ptr<LobbyCallTask> Setup(Request request)
    {
        request_ = std::move(request);
        return std::static_pointer_cast<LobbyCallTask>(shared_from_this());
    }

  protected:
    Hub::Task Call(Hub& hub) override { return request_(hub); }

  private:
    Request request_;
};

} // namespace

void LobbyTasksProvider::Run(Call call)
{
    Create<LobbyCallTask>()->Setup(std::move(call))->Invoke(0.0f);
}

void LobbyTasksProvider::CreateNewLobby(const contract::GameOptionsDto& options)
{
    // The capture copies the options although the parameter is a reference, so the task may run
    // after the caller's object is gone. No closure in these methods touches the provider itself
    // either.
    Run([=](Hub& hub) { return hub.CreateLobbyAsync(options); });
}

void LobbyTasksProvider::UpdateLobbyOptions(const contract::GameOptionsDto& options)
{
    Run([=](Hub& hub) { return hub.UpdateLobbyOptionsAsync(options); });
}

void LobbyTasksProvider::ChangeReadyState(bool isReady)
{
    Run([=](Hub& hub) { return hub.UpdateReadyStateAsync(isReady); });
}

void LobbyTasksProvider::StartGame()
{
    Run([=](Hub& hub) { return hub.LobbyStartGameAsync(); });
}

void LobbyTasksProvider::CancelStartGame()
{
    Run([=](Hub& hub) { return hub.LobbyCancelGameAsync(); });
}

void LobbyTasksProvider::KickPlayer(const contract::Guid& playerId)
{
    Run([=](Hub& hub) { return hub.KickPlayerAsync(playerId); });
}

void LobbyTasksProvider::JoinToLobby(const contract::Guid& lobbyId)
{
    Run([=](Hub& hub) { return hub.JoinLobbyAsync(lobbyId, std::nullopt, std::nullopt); });
}

void LobbyTasksProvider::JoinToLobbyWithType(contract::GameType gameType, const std::optional<std::string>& inviteCode)
{
    // An empty text is no code: the member stays off the wire rather than naming a lobby whose code is "".
    const auto code = inviteCode && !inviteCode->empty() ? inviteCode : std::nullopt;
    // A code such as "AB12" goes out with the type, while "" sends the type alone. The lobby id
    // stays empty, the reverse of JoinToLobby, which sends just an id.
    Run([=](Hub& hub) { return hub.JoinLobbyAsync(std::nullopt, code, gameType); });
}

void LobbyTasksProvider::AddBot(contract::BotDifficulty botDifficulty)
{
    Run([=](Hub& hub) { return hub.AddBotAsync(botDifficulty); });
}

void LobbyTasksProvider::LeaveLobby()
{
    Run([=](Hub& hub) { return hub.LeaveLobbyAsync(); });
}

void LobbyTasksProvider::GetLobbies(contract::GameType gameType)
{
    Run([=](Hub& hub) { return hub.GetLobbiesAsync(gameType); });
}

} // namespace domain
