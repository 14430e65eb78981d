/*
 * Turns plain arguments into the request records of two item commands and passes them to the
 * base's Execute, so callers need not build those records themselves.
 */
#pragma once
// Item selection and listing through the back end's Player controller.
#include <vector>

#include "net/rest/api_commands.hpp"
#include "net/rest/base_server_commands_provider.hpp"

namespace net::rest {

class ItemServerCommandsProvider final : public BaseServerCommandsProvider
{
  public:
    using BaseServerCommandsProvider::BaseServerCommandsProvider;

    void SelectGameItem(contract::Guid itemConfigId, OnServiceResponse<contract::SelectPlayerItemResponse> onResponse,
                        OnServiceError onError)
    {
        // Only ItemConfigId is set; other members, if the record has them, keep their defaults.
        contract::SelectPlayerItemRequest request;
        request.ItemConfigId = itemConfigId;
        Execute<SelectGameItemCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
    void GetPlayerItems(std::vector<contract::ItemType> itemTypes,
                        OnServiceResponse<contract::GetPlayerItemsResponse> onResponse, OnServiceError onError)
    {
        // ItemsOfTypes wraps the list into the command's request; an empty list is passed on like
        // any other.
        Execute<GetPlayerGameItemsCommand>(ItemsOfTypes(std::move(itemTypes)), std::move(onResponse),
                                           std::move(onError));
    }
};

} // namespace net::rest
