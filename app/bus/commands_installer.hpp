/*
 * Binds the command bus in the container as one ICommandsProvider, built by a factory lambda, so
 * publishers and receivers share the same registrations.
 */
#pragma once
#include "app/bus/commands_provider.hpp"
#include "platform/di/container.hpp"

namespace app {

// One bus for the application's lifetime.
class CommandsInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindSingle<ICommandsProvider>(
            [](platform::di::Container&) { return std::make_shared<CommandsProvider>(); });
    }
};

} // namespace app
