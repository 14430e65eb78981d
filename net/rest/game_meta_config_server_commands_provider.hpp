#pragma once
// The game meta configuration of the back end's Config controller.
#include "net/rest/api_commands.hpp"
#include "net/rest/base_server_commands_provider.hpp"

namespace net::rest {

class GameMetaConfigServerCommandsProvider final : public BaseServerCommandsProvider
{
  public:
    using BaseServerCommandsProvider::BaseServerCommandsProvider;

    void GetGameMetaConfig(OnServiceResponse<contract::GetGameConfigResponse> onResponse, OnServiceError onError)
    {
        Execute<GetGameMetaConfigCommand>(std::move(onResponse), std::move(onError));
    }
};

} // namespace net::rest
