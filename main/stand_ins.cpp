#include "main/stand_ins.hpp"

#include <algorithm>
#include <stdexcept>

#include "contract/codec/json.hpp"

namespace client {

using platform::di::Container;

contract::GameOptionsDto StandInLobbyRepository::GameOptions() const
{
    // Fields not set here keep the defaults of the DTO.
    contract::GameOptionsDto options;
    options.MaximumPlayers = 2;
    options.VictoryPoints = 10;
    options.EnableRaids = true;
    options.EnableCulture = true;
    return options;
}

void BindDomainStandIns(Container& container)
{
    container.BindSingle<StandInLobbyRepository>([](Container&) { return std::make_shared<StandInLobbyRepository>(); });
    if (!container.HasBinding<app::repositories::ILobbyRepository>()) {
        container.BindAlias<app::repositories::ILobbyRepository, StandInLobbyRepository>();
    }
    if (!container.HasBinding<app::views::ILobbyReset>()) {
        container.BindAlias<app::views::ILobbyReset, StandInLobbyRepository>();
    }
}

void BindSceneStandIns(Container& container)
{
    container.BindSingleUnlessBound<app::audio::IAudioController>(
        [](Container&) { return std::make_shared<StandInAudioController>(); });
}

} // namespace client
