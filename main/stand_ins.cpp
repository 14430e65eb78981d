#include "main/stand_ins.hpp"

#include <algorithm>
#include <stdexcept>

#include "contract/codec/json.hpp"

namespace client {

using platform::di::Container;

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

void BindSceneStandIns(Container& container)
{
    container.BindSingleUnlessBound<app::audio::IAudioController>(
        [](Container&) { return std::make_shared<StandInAudioController>(); });
}

} // namespace client
