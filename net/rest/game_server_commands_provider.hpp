/*
 * Forwards each call to the base's Execute with the command type that fits it, and adds no checks,
 * caching or state. The command type fixes the request and result types, so a callback of the
 * wrong result type does not compile. Calls with a request use the Execute overload that takes
 * one, and the others use the overload that builds the command from the services alone.
 */
#pragma once
// Game history and maps of the back end's Game controller.
#include "net/rest/api_commands.hpp"
#include "net/rest/base_server_commands_provider.hpp"

namespace net::rest {

// The inherited constructor takes the command factory, which is kept by reference and must outlive
// the provider. The methods are virtual, so a derived class can replace single calls.
class GameServerCommandsProvider : public BaseServerCommandsProvider
{
  public:
    using BaseServerCommandsProvider::BaseServerCommandsProvider;

    virtual void
    GetAnotherPlayerGamesHistory(contract::GetAnotherPlayerGamesHistoryRequest request,
                                 OnServiceResponse<contract::GetAnotherPlayerGamesHistoryResponse> onResponse,
                                 OnServiceError onError)
    {
        Execute<GetAnotherPlayerGamesHistoryCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
    // No request parameter here: the command type alone determines what is asked for.
    virtual void GetPresetMaps(OnServiceResponse<contract::GetPresetMapsResponse> onResponse, OnServiceError onError)
    {
        Execute<GetPresetMapsCommand>(std::move(onResponse), std::move(onError));
    }
    virtual void GetPlayerGamesHistory(OnServiceResponse<contract::GetPlayerGamesHistoryResponse> onResponse,
                                       OnServiceError onError)
    {
        Execute<GetPlayerGamesHistoryCommand>(std::move(onResponse), std::move(onError));
    }
    virtual void GetPlayerMaps(OnServiceResponse<contract::GetPlayerMapsResponse> onResponse, OnServiceError onError)
    {
        Execute<GetPlayerMapsCommand>(std::move(onResponse), std::move(onError));
    }
    virtual void SaveMap(contract::SaveMapRequest request, OnServiceResponse<contract::SaveMapResponse> onResponse,
                         OnServiceError onError)
    {
        // The base keeps the request by value in the function that makes the command, so a resend
        // after a token renewal carries the same map, whatever the caller has done with its own
        // copy since.
        Execute<SaveMapCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
    virtual void GetGameMapDetails(contract::GetGameMapDetailsRequest request,
                                   OnServiceResponse<contract::GetGameMapDetailsResponse> onResponse,
                                   OnServiceError onError)
    {
        Execute<GetGameMapDetailsCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
    virtual void GetAnotherPlayerMaps(contract::GetAnotherPlayerMapsRequest request,
                                      OnServiceResponse<contract::GetAnotherPlayerMapsResponse> onResponse,
                                      OnServiceError onError)
    {
        Execute<GetAnotherPlayerMapsCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
};

} // namespace net::rest
