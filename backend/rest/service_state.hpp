#pragma once
// Shared by the endpoint sources of the REST service; not part of the library's interface.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "backend/auth/code_hasher.hpp"
#include "backend/auth/token_service.hpp"
#include "backend/backend_settings.hpp"
#include "backend/meta/meta_catalogue.hpp"
#include "backend/rest/http_message.hpp"
#include "backend/storage/database.hpp"
#include "contract/codec/decode_error.hpp"
#include "contract/codec/json.hpp"
#include "contract/rest/meta_errors_type.hpp"
#include "contract/rest/response_wrapper.hpp"

namespace backend::rest {

// A refusal with its error number; the router turns it into the status and ErrorDescription body.
class ApiError : public std::runtime_error
{
  public:
    ApiError(contract::MetaErrorsType type, const std::string& message) : std::runtime_error(message), type_(type) {}
    contract::MetaErrorsType Type() const { return type_; }

  private:
    contract::MetaErrorsType type_;
};

struct ServiceState
{
    explicit ServiceState(const BackendSettings& s);

    BackendSettings settings;
    storage::Database db;
    auth::TokenService tokens;
    auth::CodeHasher codes;
    meta::MetaCatalogue catalogue;
    std::mutex dbMutex; // one SQLite connection, one user at a time

    std::int64_t NowSeconds() const;
};

// The request as an endpoint sees it: the parsed body and, for signed-in actions, the caller.
struct Call
{
    const HttpRequest& Request;
    std::optional<auth::AccessClaims> Caller;
    std::string_view Query;
};

template <class T> T ReadBody(const Call& call)
{
    if (call.Request.Body.empty()) {
        throw ApiError(contract::MetaErrorsType::Undefined, "The request has no body");
    }
    try {
        const auto json = contract::detail::ParseJson(call.Request.Body);
        if (!json.is_object()) {
            throw ApiError(contract::MetaErrorsType::Undefined, "The request body is not a JSON object");
        }
        return contract::read_json_value<T>(json);
    } catch (const contract::DecodeError& error) {
        throw ApiError(contract::MetaErrorsType::Undefined,
                       std::string("The request body cannot be read: ") + error.what());
    }
}

template <class T> HttpReply Reply(const T& payload)
{
    contract::ResponseWrapper<T> envelope;
    envelope.Response = payload;
    HttpReply reply;
    reply.Body = contract::write_json(envelope);
    return reply;
}

// The reply whose one member is read under the database lock: a profile, a history, a list of maps.
template <class TResponse, class TMember, class Read>
HttpReply ReplyLocked(ServiceState& state, TMember TResponse::*member, Read read)
{
    std::lock_guard lock(state.dbMutex);
    TResponse response;
    response.*member = read();
    return Reply(response);
}

std::string NewGuidText();

// Endpoint groups; each answers the actions of one area and throws ApiError for a refusal.
HttpReply GuestLogin(ServiceState& state, const Call& call);
HttpReply LoginWithEmail(ServiceState& state, const Call& call);
HttpReply LoginWithIdentityService(ServiceState& state, const Call& call);
HttpReply ConfirmEmail(ServiceState& state, const Call& call);
HttpReply RefreshToken(ServiceState& state, const Call& call);
HttpReply Logout(ServiceState& state, const Call& call);
// True when the caller's sign-in session is still open.
bool SessionIsOpen(ServiceState& state, const auth::AccessClaims& claims);

HttpReply GetPlayerProfile(ServiceState& state, const Call& call);
HttpReply GetAnotherPlayerProfile(ServiceState& state, const Call& call);
HttpReply UpdatePlayerName(ServiceState& state, const Call& call);
HttpReply UpdatePlayerCity(ServiceState& state, const Call& call);
HttpReply UpdatePlayerColor(ServiceState& state, const Call& call);
HttpReply UpdatePlayerCountry(ServiceState& state, const Call& call);
HttpReply UpdatePlayerEmail(ServiceState& state, const Call& call);
HttpReply GetPlayerItems(ServiceState& state, const Call& call);
HttpReply SelectPlayerItem(ServiceState& state, const Call& call);
HttpReply DeletePlayer(ServiceState& state, const Call& call);
HttpReply CancelAccountDeletion(ServiceState& state, const Call& call);

HttpReply GetGameConfig(ServiceState& state, const Call& call);
HttpReply GetPlayerGamesHistory(ServiceState& state, const Call& call);
HttpReply GetAnotherPlayerGamesHistory(ServiceState& state, const Call& call);
HttpReply GetPlayerMaps(ServiceState& state, const Call& call);
HttpReply GetPresetMaps(ServiceState& state, const Call& call);
HttpReply GetAnotherPlayerMaps(ServiceState& state, const Call& call);
HttpReply GetGameMapDetails(ServiceState& state, const Call& call);
HttpReply SaveMap(ServiceState& state, const Call& call);
// Stores the preset maps under stable ids; run once at start.
void StorePresetMaps(ServiceState& state);

// Account helpers shared by sign-in and profile actions (callers hold dbMutex).
void RequirePlayer(ServiceState& state, std::int64_t playerId);
bool CheckEmailCode(ServiceState& state, const std::string& email, const std::string& code);

} // namespace backend::rest
