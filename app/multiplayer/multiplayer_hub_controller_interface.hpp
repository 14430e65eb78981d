#pragma once
// The hub front: the one way the lobby, chat, start-up and main-menu code reach the realtime hub. Each request
// sends one operation record through the hub and logs its success or failure (the lobby list and the two chat
// sends log nothing of their own); a request made while the hub is not connected fails with the hub's
// not-connected error after the hub's warning. Results and events become bus commands and notices once InitAsync
// has run; a session notice naming an unfinished game is kept for the reconnect offer. Main thread only.
#include <optional>
#include <string>
#include <variant>

#include "app/multiplayer/hub_front_notifications.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/enums/brimholt_culture_type.hpp"
#include "contract/game/board_records.hpp"
#include "contract/game/player_records.hpp"
#include "contract/hub/hub_types.hpp"
#include "platform/async/completion_source.hpp"

namespace app::multiplayer {

class IMultiplayerHubController
{
  public:
    // Completes once the hub has answered (the session's GameTask).
    using Task = platform::async::CompletionSource<std::monostate>;

    virtual ~IMultiplayerHubController() = default;

    // A session notice of the back end named an unfinished game of the player.
    virtual bool HasGameId() const = 0;
    // Starts the front and subscribes its handlers; returns at once.
    virtual void InitAsync() = 0;

    virtual Task GetLobbiesAsync(contract::GameType gameType) = 0;
    virtual Task SendChatMessageAsync(const std::string& text) = 0;
    // Fails at once when all three are absent; an empty invite code counts as given.
    virtual Task JoinLobbyAsync(std::optional<contract::Guid> lobbyId, std::optional<std::string> inviteCode,
                                std::optional<contract::GameType> gameType) = 0;
    virtual Task CreateLobbyAsync(const contract::GameOptionsDto& options) = 0;
    virtual Task KickPlayerAsync(const contract::Guid& playerId) = 0;
    virtual Task UpdateLobbyOptionsAsync(const contract::GameOptionsDto& options) = 0;
    virtual Task LeaveLobbyAsync() = 0;
    virtual Task UpdateReadyStateAsync(bool isReady) = 0;
    virtual Task AddBotAsync(contract::BotDifficulty difficulty) = 0;
    virtual Task LobbyStartGameAsync() = 0;
    virtual Task LobbyCancelGameAsync() = 0;
    virtual Task LeaveGameAsync() = 0;
    virtual Task PlaceBuildingAsync(const contract::Guid& buildingConfigId,
                                    const contract::NodeCoordinateDto& coordinate) = 0;
    virtual Task PlaceRoadAsync(const contract::RoadCoordinateDto& coordinate) = 0;
    virtual Task ResourceTradeAsync(const contract::ResourceTradingDto& trading) = 0;
    virtual Task ThrowDiceAsync() = 0;
    virtual Task UpgradeMilitaryAsync() = 0;
    virtual Task UpgradeCultureAsync(contract::BrimholtCultureType cultureType) = 0;
    virtual Task CompleteRoundAsync() = 0;
    virtual Task GetAvailableBuildingPlacesAsync(const contract::Guid& buildingConfigId) = 0;
    virtual Task GetAvailableRaidPlacesAsync() = 0;
    virtual Task ConnectToGameAsync(const contract::Guid& gameId) = 0;

    virtual HubFrontNotifications& Notifications() = 0;

    // Offers to reconnect to that game; accepting enters the game state online.
    virtual void ShowGameReconnect() = 0;
    virtual Task SendLobbyChatMessageAsync(const std::string& text) = 0;
};

} // namespace app::multiplayer
