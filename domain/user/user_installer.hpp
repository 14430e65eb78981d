#pragma once
// The player record: the user repository, also as the application's and the game session's view of the player.
// Needs the local storage and the bus.
#include "platform/di/container.hpp"

namespace domain {

class UserInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace domain
