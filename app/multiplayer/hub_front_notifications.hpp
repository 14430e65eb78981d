#pragma once
// The fourteen notices of the hub front, raised on the main thread inside the hub's hand-over of an event. A
// subscriber holds the Subscription that Subscribe returned; dropping it unsubscribes.
#include <cstdint>
#include <vector>

#include "contract/game/player_records.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "contract/value/guid.hpp"
#include "platform/events/event.hpp"

namespace app::multiplayer {

struct HubFrontNotifications
{
    platform::events::Event<> OnGameInitializing;
    platform::events::Event<> OnGameStarted;
    platform::events::Event<const contract::ChatMessageBaseDtoUnion&> OnChatMessageReceived;
    platform::events::Event<const contract::ChatMessageBaseDtoUnion&> OnLobbyChatMessageReceived;
    platform::events::Event<const contract::LobbyStateDto&> OnLobbyLoaded;
    platform::events::Event<const contract::GameOptionsDto&, const std::vector<contract::LobbyPlayerInfoDto>&>
        OnLobbyOptionsUpdated;
    platform::events::Event<const contract::Guid&, bool> OnLobbyPlayerReadyStateUpdated;
    platform::events::Event<const contract::LobbyPlayerInfoDto&> OnLobbyPlayerJoined;
    platform::events::Event<const contract::Guid&> OnLobbyPlayerLeft;
    platform::events::Event<std::int32_t> OnLobbyAcceptReadyTimerStarted;
    platform::events::Event<> OnLobbyAcceptReadyTimerAborted;
    platform::events::Event<const contract::Guid&> OnLobbyGameInitializing;
    platform::events::Event<const std::vector<contract::LobbyDto>&> OnLobbyListUpdated;
    platform::events::Event<contract::ForceExitReason> OnLobbyForceExitEvent;
};

} // namespace app::multiplayer
