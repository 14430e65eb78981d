#pragma once
// The game layer's bindings: each interface to one object, made by the container on first use and kept for the
// application's lifetime. The bus, the main-thread scheduler, the engine console, the view service and the signed-in
// user's source must be bound by the other installers; the realtime hub is used when one is bound (without it an
// online game cannot start). The development-card service is bound with the screens it drives.
#include <memory>
#include <utility>

#include "platform/di/container.hpp"
#include "session/game/game_controller.hpp"

namespace session {

// The game controller as the installer makes it, from the container's bus, rules, mapper, console, scheduler and hub
// (when bound), with the given way to make a local game.
std::shared_ptr<GameController> MakeGameController(platform::di::Container& container, LocalGameSetup localSetup);

class GameInstaller final : public platform::di::IInstaller
{
  public:
    // How a local game is made; the composition root knows the engine and where the signed-in player comes from.
    explicit GameInstaller(LocalGameSetup localSetup) : localSetup_(std::move(localSetup)) {}

    void InstallBindings(platform::di::Container& container) override;

  private:
    LocalGameSetup localSetup_;
};

} // namespace session
