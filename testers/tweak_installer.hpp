// The testers' bindings: in a build that allows cheats, the one TweakOptions (its entries on the debug console's
// options page) and ITweakController -> TweakController, single instances for the application's lifetime. Any
// other build, Production above all, gets a controller that does nothing and no options at all. The bus, the
// scheduler, the build environment, the debug console, the views, the REST server controller, the game controller,
// the client game service, the meta data and the state machine must be bound; the realtime hub is used when bound.
#pragma once

#include "platform/di/container.hpp"

namespace testers {

class TweakInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace testers
