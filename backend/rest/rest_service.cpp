/*
 * Answers the REST requests: it finds the action for a path, checks the caller's token where one
 * is needed, runs the handler and turns exceptions into error replies. Handle has RouteOf yield
 * either a ready answer or a route with its caller. Light actions run on the calling thread, while
 * those that derive a code's key go to a bounded pool and reply later. Handlers share one
 * ServiceState with the database, tokens, catalogue and clock, which the constructor builds and
 * migrates before requests come in. Routing also starts the purge of accounts due for deletion.
 */
#include "backend/rest/rest_service.hpp"

#include <algorithm>
#include <array>
#include <random>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "backend/rest/service_state.hpp"
#include "backend/storage/migrations.hpp"
#include "contract/rest/error_description.hpp"
#include "contract/rest/rest_actions.hpp"
#include "platform/assets/text_asset_store.hpp"

namespace backend::rest {

namespace {

namespace C = contract;
using Handler = HttpReply (*)(ServiceState&, const Call&);

// Whether an action derives an e-mail code's key, and so runs on the derivation pool.
enum class Cost : bool { Light, Derives };

// SignedIn makes RouteOf demand a valid token before the handler runs. A null Run marks an action
// that is answered with 501.
struct Route
{
    C::RestAction Action;
    bool SignedIn;
    Handler Run;
    Cost Weight = Cost::Light;
};

const std::array<Route, 28>& Routes()
{
    // Built once, on first use, and kept for the life of the process, so Routed can hold a pointer
    // into it. An added row needs the count in the type raised as well.
    static const std::array<Route, 28> routes = {{
        {C::AuthActions::GuestLogin, false, GuestLogin},
        {C::AuthActions::LoginWithFirebase, false, LoginWithIdentityService},
        {C::AuthActions::LoginWithGoogle, false, LoginWithIdentityService},
        {C::AuthActions::LoginWithEmail, false, LoginWithEmail, Cost::Derives},
        {C::AuthActions::ConfirmEmail, false, ConfirmEmail, Cost::Derives},
        {C::AuthActions::RefreshToken, false, RefreshToken},
        {C::AuthActions::Logout, true, Logout},
        {C::PlayerActions::GetPlayerProfile, true, GetPlayerProfile},
        {C::PlayerActions::GetAnotherPlayerProfile, true, GetAnotherPlayerProfile},
        {C::PlayerActions::UpdatePlayerName, true, UpdatePlayerName},
        {C::PlayerActions::UpdatePlayerCity, true, UpdatePlayerCity},
        {C::PlayerActions::UpdatePlayerColor, true, UpdatePlayerColor},
        {C::PlayerActions::UpdatePlayerCountry, true, UpdatePlayerCountry},
        {C::PlayerActions::UpdatePlayerEmail, true, UpdatePlayerEmail, Cost::Derives},
        {C::PlayerActions::GetPlayerItems, true, GetPlayerItems},
        {C::PlayerActions::SelectPlayerItem, true, SelectPlayerItem},
        {C::PlayerActions::DeletePlayer, true, DeletePlayer},
        {C::PlayerActions::CancelAccountDeletion, true, CancelAccountDeletion},
        {C::GameActions::GetPlayerGamesHistory, true, GetPlayerGamesHistory},
        {C::GameActions::GetAnotherPlayerGamesHistory, true, GetAnotherPlayerGamesHistory},
        {C::GameActions::GetPlayerMaps, true, GetPlayerMaps},
        {C::GameActions::GetPresetMaps, true, GetPresetMaps},
        {C::GameActions::GetAnotherPlayerMaps, true, GetAnotherPlayerMaps},
        {C::GameActions::GetGameMapDetails, true, GetGameMapDetails},
        {C::GameActions::SaveMap, true, SaveMap},
        {C::ConfigActions::GetGameConfig, true, GetGameConfig},
        // Known to the contract, answered as not implemented by this back end.
        {C::AuthActions::ServiceLogin, false, nullptr},
        {C::RestAction{C::RestControllers::Auth, "Signup", C::HttpMethodType::POST}, false, nullptr},
    }};
    return routes;
}

// Used when an ApiError carries no status of its own. Types not listed are taken as the request's
// fault, so EmptyName gives 400, while EmailAlreadyInUse gives 409.
int StatusFor(C::MetaErrorsType type)
{
    using E = C::MetaErrorsType;
    switch (type) {
    case E::TokenNotValid:
    case E::TokenExpired:
    case E::PlayerSessionNotFound:
    case E::ValidateTokenError:
        return 401;
    case E::PlayerNotFound:
    case E::VerificationCodeNotFound:
    case E::CountryNotFound:
    case E::ColorNotFound:
    case E::ItemNotFound:
    case E::MapNotFound:
    case E::ConfigNotFound:
        return 404;
    case E::EmailAlreadyInUse:
        return 409;
    case E::OperationFailed:
        return 500;
    default:
        return 400;
    }
}

HttpReply ErrorReply(int status, C::MetaErrorsType type, std::string message)
{
    C::ErrorDescription error;
    error.MetaErrorType = type;
    error.ErrorMessage = std::move(message);
    HttpReply reply;
    reply.Status = status;
    reply.Body = C::write_json(error);
    return reply;
}

std::string_view BearerOf(std::string_view header)
{
    constexpr std::string_view prefix = "Bearer ";
    // The prefix has 7 characters and must match in case. A header of just those 7 gives an empty
    // view, as a wrong one does; "Bearer abc" gives "abc", still pointing into the caller's text.
    if (header.size() <= prefix.size() || header.substr(0, prefix.size()) != prefix) {
        return {};
    }
    return header.substr(prefix.size());
}

// Once routed, either Answer is set or Action has a handler to run, with Caller filled if it needs
// a sign-in. Action may be set beside an Answer, as for a wrong method, so look at Answer first.
struct Routed
{
    const Route* Action = nullptr;
    std::optional<auth::AccessClaims> Caller;
    std::optional<HttpReply> Answer; // set when the request is answered without running an action
};

// Runs the action; a refusal or failure becomes its error reply.
HttpReply Run(ServiceState& state, Handler action, const HttpRequest& request, std::optional<auth::AccessClaims> caller)
{
    std::string_view query;
    // The view points into request.Target, so the request must stay alive until the action
    // returns. Without a '?' it is empty.
    if (const auto at = request.Target.find('?'); at != std::string::npos) {
        query = std::string_view(request.Target).substr(at + 1);
    }
    Call call{request, std::move(caller), query};
    try {
        auto reply = action(state, call);
        // A handler may name the player itself, as one without a caller must; only a reply still
        // at 0 gets the caller's id.
        if (call.Caller && reply.PlayerId == 0) {
            reply.PlayerId = call.Caller->PlayerId;
        }
        return reply;
    } catch (const ApiError& error) {
        // A status set on the error wins; 0 means it has none, and the error's type decides.
        auto reply =
            ErrorReply(error.Status() != 0 ? error.Status() : StatusFor(error.Type()), error.Type(), error.what());
        reply.PlayerId = call.Caller ? call.Caller->PlayerId : 0;
        return reply;
    } catch (const std::exception&) {
        // The inner detail stays on this side.
        return ErrorReply(500, C::MetaErrorsType::OperationFailed, "The operation failed");
    }
}

void PurgeQuietly(ServiceState& state)
{
    // PurgeDueAccounts has already marked the current second when it fails. Setting the mark to
    // -1, which no present clock second equals, lets the next call try again.
    try {
        PurgeDueAccounts(state);
    } catch (const std::exception&) {
        // Tried again on a later request; this one is answered all the same.
        state.purgedAt = -1;
    }
}

// Linux applies a nice value to the one thread it names; the serving threads keep theirs.
void LowerThisThreadsPriority()
{
    // The thread's own id is needed: getpid would name the process's first thread and lower that
    // one instead.
    const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, thread, 10);
}

} // namespace

std::string NewGuidText()
{
    const auto bytes = crypto::RandomBytes(16);
    C::Guid::Bytes raw{};
    std::copy(bytes.begin(), bytes.end(), raw.begin());
    // Keeps the low four bits and sets the high four to 4: 0xAB becomes 0x4B.
    raw[6] = static_cast<std::uint8_t>((raw[6] & 0x0F) | 0x40); // version 4
    // The two top bits become 10, the variant of standard UUIDs: 0xFF becomes 0xBF.
    raw[8] = static_cast<std::uint8_t>((raw[8] & 0x3F) | 0x80);
    return C::Guid(raw).ToString();
}

// Without a data folder the token key is random, so tokens from one run do not verify in the next.
// The thread count is raised to at least 1 before the cast, since a negative number would turn
// into a huge one.
ServiceState::ServiceState(const BackendSettings& s)
    : settings(s), db(s.DataFolder.empty() ? std::filesystem::path() : s.DataFolder / "backend.sqlite3", true),
      tokens(s.DataFolder.empty() ? crypto::RandomBytes(32)
                                  : auth::TokenService::LoadOrCreateKey(s.DataFolder / "token.key")),
      codes(s.CodeHashIterations), catalogue(meta::MetaCatalogue::FromAssets(s.AssetsRoot)),
      rules(app::config::BuildRulesConfig(app::config::LoadMetaData(platform::assets::TextAssetStore(s.AssetsRoot)))),
      guestAccounts(s.GuestAccountBurst, s.GuestAccountsPerSecond),
      derivations(static_cast<std::size_t>(std::max(1, s.CodeHashThreads)), s.MaxQueuedCodeHashes,
                  LowerThisThreadsPriority)
{
    // NowSeconds calls the clock without a test, so it must be set by the end of construction. A
    // caller can pass its own to control time.
    if (!settings.Clock) {
        settings.Clock = [] { return std::chrono::system_clock::now(); };
    }
}

std::int64_t ServiceState::NowSeconds() const
{
    return std::chrono::duration_cast<std::chrono::seconds>(settings.Clock().time_since_epoch()).count();
}

RestService::RestService(const BackendSettings& settings)
{
    // The folder has to exist before ServiceState is built, which opens the database and loads or
    // creates the key in it.
    if (!settings.DataFolder.empty()) {
        std::filesystem::create_directories(settings.DataFolder);
    }
    state_ = std::make_unique<ServiceState>(settings);
    // The tables come first, as the steps below work on what is stored.
    storage::Migrate(state_->db);
    HashStoredDeviceIds(*state_);
    StorePresetMaps(*state_);
    SummariseStoredMaps(*state_);
    NoteDataFolderSize(*state_);
}

RestService::~RestService() = default;

std::variant<auth::AccessClaims, HttpReply> RestService::Authenticate(std::string_view authorization)
{
    // Purging first means that an account due by now has lost its sessions before SessionIsOpen
    // looks. When RouteOf has just purged in the same second, this call returns at once.
    PurgeQuietly(*state_);
    const auto token = BearerOf(authorization);
    if (token.empty()) {
        return ErrorReply(401, C::MetaErrorsType::TokenNotValid, "A bearer token is required");
    }
    auto verified = state_->tokens.Verify(token, state_->NowSeconds());
    if (const auto* refusal = std::get_if<auth::TokenRefusal>(&verified)) {
        return *refusal == auth::TokenRefusal::Expired
                   ? ErrorReply(401, C::MetaErrorsType::TokenExpired, "The access token has expired")
                   : ErrorReply(401, C::MetaErrorsType::TokenNotValid, "The access token is not valid");
    }
    auto claims = std::get<auth::AccessClaims>(verified);
    // A token can verify and still be refused: it stays well signed until it expires, even when
    // its session has been closed or deleted.
    if (!SessionIsOpen(*state_, claims)) {
        return ErrorReply(401, C::MetaErrorsType::TokenNotValid, "The sign-in session has ended");
    }
    return claims;
}

namespace {

// The action of the request with its caller, or the answer when there is none to run.
Routed RouteOf(RestService& service, ServiceState& state, const HttpRequest& request)
{
    PurgeQuietly(state);
    Routed routed;
    std::string_view path(request.Target);
    path = path.substr(0, path.find('?'));
    // Trailing slashes do not matter, but a lone "/" is kept: "/A/B//?x=1" is matched as "/A/B".
    while (path.size() > 1 && path.back() == '/') {
        path.remove_suffix(1);
    }
    // Answered ahead of the table and without a token, so a health probe needs no sign-in.
    if (path == "/" + std::string(C::kHealthPath)) {
        if (request.Method != C::HttpMethodText(C::kHealthMethod)) {
            routed.Answer = ErrorReply(405, C::MetaErrorsType::Undefined, "Method not allowed");
            return routed;
        }
        HttpReply reply;
        reply.ContentType = "text/plain; charset=utf-8";
        reply.Body = std::string(C::kHealthyReply);
        routed.Answer = std::move(reply);
        return routed;
    }
    for (const auto& candidate : Routes()) {
        const auto& action = candidate.Action;
        // The length is compared first, which keeps the indexes and substr calls after it in
        // range. A controller of 4 characters and a name of 6 need a path of 12, the two slashes
        // included.
        if (path.size() == 2 + action.Controller.size() + action.Name.size() && path[0] == '/' &&
            path.substr(1, action.Controller.size()) == action.Controller &&
            path[1 + action.Controller.size()] == '/' && path.substr(2 + action.Controller.size()) == action.Name) {
            routed.Action = &candidate;
            break;
        }
    }
    // The order sets which error wins: unknown path, no handler, wrong method, and only then the
    // token, so a wrong method gets 405 whatever the token.
    if (routed.Action == nullptr) {
        routed.Answer = ErrorReply(404, C::MetaErrorsType::Undefined, "Not found");
    } else if (routed.Action->Run == nullptr) {
        routed.Answer = ErrorReply(501, C::MetaErrorsType::Undefined, "Not implemented by the local back end");
    } else if (request.Method != C::HttpMethodText(routed.Action->Action.Method)) {
        routed.Answer = ErrorReply(405, C::MetaErrorsType::Undefined, "Method not allowed");
    } else if (routed.Action->SignedIn) {
        auto caller = service.Authenticate(request.Authorization);
        if (auto* refusal = std::get_if<HttpReply>(&caller)) {
            routed.Answer = std::move(*refusal);
        } else {
            routed.Caller = std::move(std::get<auth::AccessClaims>(caller));
        }
    }
    return routed;
}

} // namespace

void RestService::Handle(HttpRequest request, std::function<void(HttpReply)> done)
{
    Routed routed;
    try {
        routed = RouteOf(*this, *state_, request);
    } catch (const std::exception&) {
        routed.Answer = ErrorReply(500, C::MetaErrorsType::OperationFailed, "The operation failed");
    }
    if (routed.Answer) {
        done(std::move(*routed.Answer));
        return;
    }
    // The reply is handed over before Handle returns, on the caller's thread.
    if (routed.Action->Weight == Cost::Light) {
        done(Run(*state_, routed.Action->Run, request, std::move(routed.Caller)));
        return;
    }
    // `done` is called once, by the job or, when the queue refuses it, here.
    auto reply = std::make_shared<std::function<void(HttpReply)>>(std::move(done));
    // Handle returns while the job may still wait, so the job owns the request and caller. It
    // holds only a plain pointer to the state, which must outlive the pool's work. `reply` is
    // shared because the refusal below needs it too, when the request may already be moved from.
    const bool queued =
        state_->derivations.Submit([state = state_.get(), run = routed.Action->Run, reply, request = std::move(request),
                                    caller = std::move(routed.Caller)]() mutable {
            try {
                (*reply)(Run(*state, run, request, std::move(caller)));
            } catch (...) {
                // An answer that cannot be handed back must not end the server: the connection's time-out closes it.
            }
        });
    // Refusing at once when the queue is full keeps the number of waiting derivations bounded.
    if (!queued) {
        (*reply)(ErrorReply(503, C::MetaErrorsType::Undefined, "The server is busy checking codes; try again shortly"));
    }
}

void RestService::WaitForDeferredReplies()
{
    // Only pooled actions can still be unanswered here; light ones were answered inside Handle.
    state_->derivations.WaitUntilIdle();
}

} // namespace backend::rest
