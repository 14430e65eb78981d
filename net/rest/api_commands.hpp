/*
 * Binds each back-end operation to a type of its own, so a caller picks an operation by picking a
 * class, and the request, reply and endpoint that belong together are fixed at compile time.
 * Nearly all classes come from a local macro and add only a name and the inherited constructors to
 * EndpointCommand. The one written by hand also overrides QueryText, because its request travels
 * in the query. A kind is spelled out only where an operation does not take the default of
 * EndpointCommand.
 */
#pragma once
// The back end's operations, one command class each: request record, reply record, endpoint and kind.
#include <string>
#include <vector>

#include "contract/rest/game_requests.hpp"
#include "contract/rest/player_requests.hpp"
#include "contract/rest/player_responses.hpp"
#include "contract/rest/response_wrapper.hpp"
#include "contract/rest/signin_requests.hpp"
#include "contract/rest/signin_responses.hpp"
#include "net/rest/login_request.hpp"
#include "net/rest/server_command.hpp"
#include "net/rest/url.hpp"

namespace net::rest {

// Defines one final class; the semicolon comes from the place of use. __VA_OPT__ adds the comma
// only when a kind follows: SaveMapCommand gets three template arguments, PingCommand gets
// CommandKind::Unlogged as a fourth. A Request of void means there is no request record. Since the
// preprocessor splits at commas, a record type with a comma between template arguments needs an
// alias before it can be passed here.
#define BH_REST_COMMAND(Name, Request, Result, Entry, ...)                                                             \
    class Name final : public EndpointCommand<Request, Result, Entry __VA_OPT__(, ) __VA_ARGS__>                       \
    {                                                                                                                  \
      public:                                                                                                          \
        using EndpointCommand::EndpointCommand;                                                                        \
    }

// Sign-in, e-mail confirmation, logout and refresh: their replies carry the session tokens.
BH_REST_COMMAND(GuestLoginCommand, LoginRequest, contract::BaseLoginResponse, Url::Authorization::GuestLogin,
                CommandKind::Authorizing);
// The guest, Facebook, Apple, Google and e-mail logins share one request and one reply record and
// differ only in endpoint, so a change to LoginRequest reaches all five.
BH_REST_COMMAND(LoginFacebookCommand, LoginRequest, contract::BaseLoginResponse, Url::Authorization::LoginWithFacebook,
                CommandKind::Authorizing);
BH_REST_COMMAND(LoginAppleCommand, LoginRequest, contract::BaseLoginResponse, Url::Authorization::LoginWithApple,
                CommandKind::Authorizing);
BH_REST_COMMAND(LoginGoogleCommand, LoginRequest, contract::BaseLoginResponse, Url::Authorization::LoginWithGoogle,
                CommandKind::Authorizing);
BH_REST_COMMAND(LoginEmailCommand, LoginRequest, contract::BaseLoginResponse, Url::Authorization::LoginWithEmail,
                CommandKind::Authorizing);
// Unlike the logins, it has a request and a reply record of its own, so code handling
// BaseLoginResponse does not cover it by type.
BH_REST_COMMAND(ConfirmEmailCommand, contract::ConfirmEmailRequest, contract::ConfirmEmailResponseWrapper,
                Url::Authorization::ConfirmEmail, CommandKind::Authorizing);
BH_REST_COMMAND(LogoutCommand, contract::LogoutRequest, contract::BaseResponse, Url::Authorization::Logout,
                CommandKind::Authorizing);
// Marked Authorizing like the logins, though it sends a refresh record and not a LoginRequest.
BH_REST_COMMAND(RefreshTokenCommand, contract::RefreshTokenRequest, contract::RefreshTokenResponse,
                Url::Authorization::RefreshToken, CommandKind::Authorizing);

// No kind is given from here on, except for the e-mail update and the ping, so EndpointCommand's
// default applies.
BH_REST_COMMAND(GetGameMetaConfigCommand, void, contract::GetGameConfigResponse, Url::Config::GetGameMetaConfig);

BH_REST_COMMAND(GetPresetMapsCommand, void, contract::GetPresetMapsResponse, Url::Game::GetPresetMaps);
BH_REST_COMMAND(GetPlayerGamesHistoryCommand, void, contract::GetPlayerGamesHistoryResponse,
                Url::Game::GetPlayerGamesHistory);
BH_REST_COMMAND(GetPlayerMapsCommand, void, contract::GetPlayerMapsResponse, Url::Game::GetPlayerMaps);
BH_REST_COMMAND(SaveMapCommand, contract::SaveMapRequest, contract::SaveMapResponse, Url::Game::SaveMap);
BH_REST_COMMAND(GetGameMapDetailsCommand, contract::GetGameMapDetailsRequest, contract::GetGameMapDetailsResponse,
                Url::Game::GetGameMapDetails);
// Takes its request through the macro like the others; only the history command below overrides
// QueryText.
BH_REST_COMMAND(GetAnotherPlayerMapsCommand, contract::GetAnotherPlayerMapsRequest,
                contract::GetAnotherPlayerMapsResponse, Url::Game::GetAnotherPlayerMaps);

// A GET: the other player's id travels as "?PlayerId={id}".
class GetAnotherPlayerGamesHistoryCommand final
    : public EndpointCommand<contract::GetAnotherPlayerGamesHistoryRequest,
                             contract::GetAnotherPlayerGamesHistoryResponse, Url::Game::GetAnotherPlayerGamesHistory>
{
  public:
    using EndpointCommand::EndpointCommand;

  protected:
    // Returns the query without the question mark: a PlayerId of 42 gives "PlayerId=42". The id is
    // a number, so it needs no escaping. Without a request record the text is empty, which keeps
    // the null model from being dereferenced.
    std::string QueryText() const override
    {
        return RequestModel() ? "PlayerId=" + std::to_string(RequestModel()->PlayerId) : std::string();
    }
};

// Same records and endpoint as SelectPlayerItemCommand, yet a distinct type: code that handles one
// by type does not see the other. The two commands for listing items are paired in the same way.
BH_REST_COMMAND(SelectGameItemCommand, contract::SelectPlayerItemRequest, contract::SelectPlayerItemResponse,
                Url::Player::SelectPlayerItem);
BH_REST_COMMAND(GetPlayerGameItemsCommand, contract::GetPlayerItemsRequest, contract::GetPlayerItemsResponse,
                Url::Player::GetPlayerItems);
BH_REST_COMMAND(SelectPlayerItemCommand, contract::SelectPlayerItemRequest, contract::SelectPlayerItemResponse,
                Url::Player::SelectPlayerItem);
BH_REST_COMMAND(GetPlayerItemsCommand, contract::GetPlayerItemsRequest, contract::GetPlayerItemsResponse,
                Url::Player::GetPlayerItems);

BH_REST_COMMAND(DeletePlayerCommand, void, contract::DeletePlayerResponse, Url::Player::DeletePlayer);
// Its reply carries nothing the caller reads.
BH_REST_COMMAND(CancelAccountDeletionCommand, void, contract::BaseResponse, Url::Player::CancelAccountDeletion);

// Name, city, colour, country and e-mail each have their own command and records, so one field can
// be changed without sending the others.
BH_REST_COMMAND(UpdatePlayerNameCommand, contract::UpdatePlayerNameRequest, contract::UpdatePlayerNameResponse,
                Url::Player::UpdatePlayerName);
BH_REST_COMMAND(UpdatePlayerCityCommand, contract::UpdatePlayerCityRequest, contract::UpdatePlayerCityResponse,
                Url::Player::UpdatePlayerCity);
BH_REST_COMMAND(UpdatePlayerColorCommand, contract::UpdatePlayerColorRequest, contract::UpdatePlayerColorResponse,
                Url::Player::UpdatePlayerColor);
BH_REST_COMMAND(UpdatePlayerCountryCommand, contract::UpdatePlayerCountryRequest, contract::UpdatePlayerCountryResponse,
                Url::Player::UpdatePlayerCountry);
// Carries a verification code.
BH_REST_COMMAND(UpdatePlayerEmailCommand, contract::UpdatePlayerEmailRequest, contract::UpdatePlayerEmailResponse,
                Url::Player::UpdatePlayerEmail, CommandKind::SecretRequest);
BH_REST_COMMAND(GetPlayerProfileCommand, void, contract::GetPlayerProfileResponse, Url::Player::GetPlayerProfile);
// Needs a request record to name the player, whereas GetPlayerProfileCommand sends none.
BH_REST_COMMAND(GetAnotherPlayerProfileCommand, contract::GetAnotherPlayerProfileRequest,
                contract::GetAnotherPlayerProfileResponse, Url::Player::GetAnotherPlayerProfile);

// The health ping: its reply is the bare text, and it is not logged.
BH_REST_COMMAND(PingCommand, void, std::string, Url::Server::Ping, CommandKind::Unlogged);

#undef BH_REST_COMMAND

// The listing request both item providers send.
inline contract::GetPlayerItemsRequest ItemsOfTypes(std::vector<contract::ItemType> itemTypes)
{
    // The list is taken by value and moved into the record, so a caller passing a temporary pays
    // for no copy. An empty list is passed on as it is.
    contract::GetPlayerItemsRequest request;
    request.ItemTypes = std::move(itemTypes);
    return request;
}

} // namespace net::rest
