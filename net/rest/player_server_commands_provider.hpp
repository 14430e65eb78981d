/*
 * Each method starts one command through the inherited Execute, with no request record, and moves
 * the caller's two callbacks into it.
 */
#pragma once
// Account deletion and its cancellation through the back end's Player controller.
#include "net/rest/api_commands.hpp"
#include "net/rest/base_server_commands_provider.hpp"

namespace net::rest {

// Not final, and both calls are virtual, so a subclass can replace either one.
class PlayerServerCommandsProvider : public BaseServerCommandsProvider
{
  public:
    using BaseServerCommandsProvider::BaseServerCommandsProvider;

    virtual void DeletePlayer(OnServiceResponse<contract::DeletePlayerResponse> onResponse, OnServiceError onError)
    {
        Execute<DeletePlayerCommand>(std::move(onResponse), std::move(onError));
    }
    virtual void CancelAccountDeletion(OnServiceResponse<contract::BaseResponse> onResponse, OnServiceError onError)
    {
        Execute<CancelAccountDeletionCommand>(std::move(onResponse), std::move(onError));
    }
};

} // namespace net::rest
