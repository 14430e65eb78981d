#pragma once
// What the screens need of the lobby's repository: forgetting the lobby once its game has ended. The domain's lobby
// repository implements it.
namespace app::views {

class ILobbyReset
{
  public:
    virtual ~ILobbyReset() = default;
    virtual void ResetLobby() = 0;
};

} // namespace app::views
