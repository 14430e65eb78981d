#pragma once
// Shared by the endpoint sources of the REST service; not part of the library's interface.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "backend/auth/code_hasher.hpp"
#include "backend/auth/token_service.hpp"
#include "backend/backend_settings.hpp"
#include "backend/meta/meta_catalogue.hpp"
#include "backend/rest/guest_rate.hpp"
#include "backend/rest/http_message.hpp"
#include "backend/storage/database.hpp"
#include "contract/codec/bounded_json.hpp"
#include "contract/codec/decode_error.hpp"
#include "contract/codec/json.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/rest/meta_errors_type.hpp"
#include "contract/rest/response_wrapper.hpp"
#include "platform/async/worker_pool.hpp"

namespace backend::rest {

// A refusal with its error number; the router turns it into the status and ErrorDescription body. The status
// follows from the number unless one is given.
class ApiError : public std::runtime_error
{
  public:
    ApiError(contract::MetaErrorsType type, const std::string& message, int status = 0)
        : std::runtime_error(message), type_(type), status_(status)
    {
    }
    contract::MetaErrorsType Type() const { return type_; }
    int Status() const { return status_; }

  private:
    contract::MetaErrorsType type_;
    int status_;
};

inline constexpr int kTooManyRequests = 429;

// Bounds of the texts a client sends. Sign-in strings are a client's own identifiers: a UUID device id, a version
// like "1.2.3-45", a language tag; the bounds leave room for any honest client and keep tokens and headers small.
// Names and cities follow the profile popup's fields; map texts leave room for a sentence or an address.
struct InputBounds
{
    static constexpr std::size_t DeviceId = 128;
    static constexpr std::size_t ClientVersion = 64;
    static constexpr std::size_t LanguageCode = 35;
    static constexpr std::size_t VerificationCode = 16;
    static constexpr std::size_t RefreshToken = 256;
    static constexpr std::size_t PlayerName = 32;
    static constexpr std::size_t City = 64;
    static constexpr std::size_t MapName = 100;
    static constexpr std::size_t MapDescription = 500;
    static constexpr std::size_t MapPictureAddress = 500;
};

struct ServiceState
{
    explicit ServiceState(const BackendSettings& s);

    BackendSettings settings;
    storage::Database db;
    auth::TokenService tokens;
    auth::CodeHasher codes;
    meta::MetaCatalogue catalogue;
    contract::BrimholtConfigDto rules; // the rules every hosted game is played by
    std::mutex dbMutex;                // one SQLite connection, one user at a time
    // Set by the hub before serving: a sign-in session has ended, an account is gone; its connections close.
    // Called without the database lock.
    std::function<void(std::int64_t sessionId)> sessionEnded;
    std::function<void(const std::string& globalId)> playerRemoved;
    std::atomic<std::int64_t> purgedAt{-1};        // the clock second of the last look for due account deletions
    std::atomic<std::uintmax_t> folderNoticeAt{0}; // the data folder size of the next warning; 0 until first looked
    GuestRate guestAccounts;                       // new guest accounts
    // The threads that derive e-mail codes' keys, apart from the server's: a derivation takes tens of milliseconds
    // of a core, and on the server's threads it would hold up every answer behind it. They run at a lower priority,
    // and the queue is bounded, so that a flood of derivations is refused. Last, so that its threads end before the
    // state their jobs use.
    platform::async::WorkerPool derivations;

    std::int64_t NowSeconds() const;
    // The stored form of a guest's device id.
    std::string DeviceKey(std::string_view deviceId) const { return "k1:" + tokens.KeyedHash(deviceId); }
};

// The request as an endpoint sees it: the parsed body and, for signed-in actions, the caller.
struct Call
{
    const HttpRequest& Request;
    std::optional<auth::AccessClaims> Caller;
    std::string_view Query;
};

inline constexpr std::size_t kMaxBodyDepth = 16;

template <class T> T ReadBody(const Call& call)
{
    if (call.Request.Body.empty()) {
        throw ApiError(contract::MetaErrorsType::Undefined, "The request has no body");
    }
    try {
        // No request of the contract nests deeper than a few levels; the bound keeps a crafted body from
        // building a deep tree before it is refused.
        const auto json = contract::ParseBoundedJson(call.Request.Body, {call.Request.Body.size(), kMaxBodyDepth});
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
// Gives every stored map of an older database its list summary; run once at start.
void SummariseStoredMaps(ServiceState& state);

// Account helpers shared by sign-in and profile actions (callers hold dbMutex unless said otherwise).
void RequirePlayer(ServiceState& state, std::int64_t playerId);

// An e-mail code checked for `client` (the device that sends it): one of the address's pending codes, or the one
// this client used before. Takes the database lock itself and derives the code's key outside it. Any refusal throws
// ApiError, and a wrong code counts against the client, the pair and, for a client new to the address, the address.
class EmailCodeCheck
{
  public:
    EmailCodeCheck(ServiceState& state, std::string email, std::string client, const std::string& code);
    // Called with dbMutex held, after the caller's own checks passed: the code is spent for every other client
    // and, for this one, stays its silent sign-in key.
    void Spend();

  private:
    ServiceState& state_;
    std::string email_;
    std::string client_;
    std::optional<std::int64_t> pendingId_; // the pending code that matched, if it was not the standing one
    auth::HashedCode matched_;
};

// Warns in the log when the data folder has passed the size worth noticing (once per doubling); a memory
// database has no folder. Call without the database lock.
void NoteDataFolderSize(ServiceState& state);

// Removes the accounts whose deletion time has passed: their sign-ins, maps, items, codes and profile. The
// history rows of the other players keep the game. Takes the database lock itself.
void PurgeDueAccounts(ServiceState& state);
// Replaces the plain device ids an older database holds by their keyed hash; run once at start.
void HashStoredDeviceIds(ServiceState& state);

} // namespace backend::rest
