#include "main/stand_ins.hpp"

#include <stdexcept>

#include "app/commands/ui_commands.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "contract/codec/json.hpp"
#include "platform/localization/string_database.hpp"

namespace client {

using platform::di::Container;

PlayerLoginAttemptTask::PlayerLoginAttemptTask(Container& container)
    : BaseApplicationTask(container.Resolve<app::BuildEnvironment>(), container.Resolve<app::ITaskService>(),
                          container.Resolve<app::ICommandsProvider>()),
      users_(container.Resolve<app::repositories::IUserRepository>()),
      storage_(container.Resolve<app::ILocalStorageController>())
{
}

void PlayerLoginAttemptTask::Execute()
{
    BaseApplicationTask::Execute();
    auto user = users_->GetUser();
    if (!user) {
        user = users_->CreateDefaultUser(contract::DateTime::FromTimePoint(std::chrono::system_clock::now()));
    }
    if (!user->GlobalUserId) {
        static std::mt19937 generator{std::random_device{}()};
        user->GlobalUserId = contract::Guid::Random(generator);
    }
    user->IsLoggedIn = true;
    storage_->SavePlayer(user, true);
    PublishCommand(app::StartLoadApplicationCmd{});
    MarkAsComplete();
}

contract::GameOptionsDto StandInLobbyRepository::GameOptions() const
{
    contract::GameOptionsDto options;
    options.MaximumPlayers = 2;
    options.VictoryPoints = 10;
    options.EnableRaids = true;
    options.EnableCulture = true;
    return options;
}

contract::GameMapDetailsDto StandInMapsRepository::GetMapByName(const std::string& name)
{
    const auto names = GetMaps();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        throw std::out_of_range("No built-in map named \"" + name + "\"");
    }
    return contract::read_json<contract::GameMapDetailsDto>(store_.Read("maps/" + name + ".json"));
}

void BindDomainStandIns(Container& container, const std::filesystem::path& assets)
{
    container.BindSingle<StandInLobbyRepository>([](Container&) { return std::make_shared<StandInLobbyRepository>(); });
    if (!container.HasBinding<app::repositories::ILobbyRepository>()) {
        container.BindAlias<app::repositories::ILobbyRepository, StandInLobbyRepository>();
    }
    if (!container.HasBinding<app::views::ILobbyReset>()) {
        container.BindAlias<app::views::ILobbyReset, StandInLobbyRepository>();
    }
    container.BindSingleUnlessBound<app::repositories::IMapsRepository>(
        [assets](Container&) { return std::make_shared<StandInMapsRepository>(assets); });
}

void BindTweakStandIns(Container& container)
{
    container.BindSingleUnlessBound<testers::ITweakController>(
        [](Container&) { return std::make_shared<StandInTweakController>(); });
}

void BindSceneStandIns(Container& container)
{
    container.BindSingleUnlessBound<app::audio::IAudioController>(
        [](Container&) { return std::make_shared<StandInAudioController>(); });
}

} // namespace client
