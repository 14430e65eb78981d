#pragma once
// The command providers, each one instance for the application's lifetime. Needs ServerInstaller's bindings.
#include "net/rest/authorization_server_commands_provider.hpp"
#include "net/rest/game_meta_config_server_commands_provider.hpp"
#include "net/rest/game_server_commands_provider.hpp"
#include "net/rest/item_server_commands_provider.hpp"
#include "net/rest/player_server_commands_provider.hpp"
#include "net/rest/profile_server_commands_provider.hpp"
#include "platform/di/container.hpp"

namespace net::rest {

class ApiCommandsInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace net::rest
