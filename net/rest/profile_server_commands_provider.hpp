/*
 * Each method is one call: it gathers its arguments into the request record of one command type
 * and hands that, with the caller's two callbacks, to the inherited Execute. The class adds no
 * state of its own, so calls do not depend on each other or on any order. Records and callbacks
 * are moved along, and the outcome reaches the caller only through the callbacks.
 */
#pragma once
// The signed-in player's profile and items, and other players' profiles, through the back end's Player
// controller. The plain-value forms build the request record and pass it on unchecked.
#include <string>
#include <vector>

#include "net/rest/api_commands.hpp"
#include "net/rest/base_server_commands_provider.hpp"

namespace net::rest {

// The inherited constructors are the only way to build it, so what a provider needs is decided by
// the base class.
class ProfileServerCommandsProvider final : public BaseServerCommandsProvider
{
  public:
    using BaseServerCommandsProvider::BaseServerCommandsProvider;

    void UpdatePlayerName(std::string name, OnServiceResponse<contract::UpdatePlayerNameResponse> onResponse,
                          OnServiceError onError)
    {
        contract::UpdatePlayerNameRequest request;
        request.Name = std::move(name);
        Execute<UpdatePlayerNameCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
    void UpdatePlayerCity(std::string city, OnServiceResponse<contract::UpdatePlayerCityResponse> onResponse,
                          OnServiceError onError)
    {
        contract::UpdatePlayerCityRequest request;
        request.City = std::move(city);
        Execute<UpdatePlayerCityCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
    // The colour is named by the id of its config entry, not by a colour value; the country below
    // works the same way.
    void UpdatePlayerColor(contract::Guid colorCodeConfigId,
                           OnServiceResponse<contract::UpdatePlayerColorResponse> onResponse, OnServiceError onError)
    {
        contract::UpdatePlayerColorRequest request;
        request.ColorCodeConfigId = colorCodeConfigId;
        Execute<UpdatePlayerColorCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
    void UpdatePlayerCountry(contract::Guid countryCodeConfigId,
                             OnServiceResponse<contract::UpdatePlayerCountryResponse> onResponse,
                             OnServiceError onError)
    {
        contract::UpdatePlayerCountryRequest request;
        request.CountryCodeConfigId = countryCodeConfigId;
        Execute<UpdatePlayerCountryCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
    // The new address and its verification code travel in the same record, so there is no separate
    // confirming call here.
    void UpdatePlayerEmail(std::string email, std::string verificationCode,
                           OnServiceResponse<contract::UpdatePlayerEmailResponse> onResponse, OnServiceError onError)
    {
        contract::UpdatePlayerEmailRequest request;
        request.Email = std::move(email);
        request.VerificationCode = std::move(verificationCode);
        Execute<UpdatePlayerEmailCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
    // The caller fills in the whole record here, unlike the plain-value forms.
    void SelectPlayerItem(contract::SelectPlayerItemRequest request,
                          OnServiceResponse<contract::SelectPlayerItemResponse> onResponse, OnServiceError onError)
    {
        Execute<SelectPlayerItemCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
    void GetPlayerItems(std::vector<contract::ItemType> itemTypes,
                        OnServiceResponse<contract::GetPlayerItemsResponse> onResponse, OnServiceError onError)
    {
        // ItemsOfTypes makes the request from the list; an empty list is passed on like any other.
        Execute<GetPlayerItemsCommand>(ItemsOfTypes(std::move(itemTypes)), std::move(onResponse), std::move(onError));
    }
    // No record is sent, as the call takes no player id; another player's profile needs the method
    // below.
    void GetPlayerProfile(OnServiceResponse<contract::GetPlayerProfileResponse> onResponse, OnServiceError onError)
    {
        Execute<GetPlayerProfileCommand>(std::move(onResponse), std::move(onError));
    }
    void GetAnotherPlayerProfile(std::int64_t playerId,
                                 OnServiceResponse<contract::GetAnotherPlayerProfileResponse> onResponse,
                                 OnServiceError onError)
    {
        contract::GetAnotherPlayerProfileRequest request;
        request.PlayerId = playerId;
        Execute<GetAnotherPlayerProfileCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }
};

} // namespace net::rest
