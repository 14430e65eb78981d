#pragma once
// The realtime hub's front as the states and screens reach it: its start and the offer to go back into an
// unfinished game.
namespace app::multiplayer {

class IMultiplayerHubController
{
  public:
    virtual ~IMultiplayerHubController() = default;

    // Starts the front and subscribes its handlers; returns at once.
    virtual void InitAsync() = 0;
    // A session notice of the back end named an unfinished game of the player.
    virtual bool HasGameId() const = 0;
    // Offers to reconnect to that game; accepting enters the game state online.
    virtual void ShowGameReconnect() = 0;
};

} // namespace app::multiplayer
