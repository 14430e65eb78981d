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

namespace {

template <typename Interface, typename Make> void BindUnlessBound(Container& container, Make make)
{
    if (!container.HasBinding<Interface>()) {
        container.BindSingle<Interface>(std::move(make));
    }
}

} // namespace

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

void StandInViewService::HideAllStackedViews(app::views::ViewCallback onComplete)
{
    if (!initialized_) {
        return;
    }
    shown_.clear();
    if (onComplete) {
        onComplete();
    }
}

std::shared_ptr<void> StandInViewService::GetViewByKey(std::type_index)
{
    throw std::out_of_range("No screens are built into this client yet");
}

void StandInViewService::ShowViewByKey(std::type_index view, app::views::ViewCallback onShowComplete, std::any, bool)
{
    shown_.insert(view);
    if (onShown_) {
        onShown_(view);
    }
    if (onShowComplete) {
        onShowComplete();
    }
}

void StandInViewService::HideViewByKey(std::type_index view, app::views::ViewCallback onHideComplete, bool)
{
    if (!initialized_) {
        return;
    }
    shown_.erase(view);
    if (onHideComplete) {
        onHideComplete();
    }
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
    BindUnlessBound<app::repositories::IMapsRepository>(
        container, [assets](Container&) { return std::make_shared<StandInMapsRepository>(assets); });
}

void BindTweakStandIns(Container& container)
{
    BindUnlessBound<testers::ITweakController>(container,
                                               [](Container&) { return std::make_shared<StandInTweakController>(); });
}

void BindSceneStandIns(Container& container)
{
    BindUnlessBound<app::audio::IAudioController>(
        container, [](Container&) { return std::make_shared<StandInAudioController>(); });
    BindUnlessBound<app::views::IViewService>(container,
                                              [](Container&) { return std::make_shared<StandInViewService>(); });
}

} // namespace client
