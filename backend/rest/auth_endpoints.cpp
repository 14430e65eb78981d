// The Auth controller: implicit sign-up, sign-in, e-mail codes, token refresh and logout.
#include <algorithm>
#include <cctype>

#include "backend/rest/player_rows.hpp"
#include "backend/rest/service_state.hpp"
#include "contract/rest/auth_constants.hpp"
#include "contract/rest/signin_requests.hpp"
#include "contract/rest/signin_responses.hpp"

namespace backend::rest {

namespace {

namespace C = contract;
using E = C::MetaErrorsType;
using storage::Row;

void CheckLoginRequest(const C::BaseLoginRequest& request)
{
    if (request.DeviceId.empty()) {
        throw ApiError(E::EmptyDeviceId, "DeviceId is empty");
    }
    if (request.LanguageCode.empty()) {
        throw ApiError(E::EmptyLanguageCode, "LanguageCode is empty");
    }
    if (request.ClientPlatformType != C::ClientPlatformType::Android &&
        request.ClientPlatformType != C::ClientPlatformType::IOS) {
        throw ApiError(E::InvalidClientPlatformType, "ClientPlatformType is not a known platform");
    }
    if (request.ClientVersion.empty()) {
        throw ApiError(E::EmptyClientVersion, "ClientVersion is empty");
    }
}

std::int64_t CreatePlayer(ServiceState& state, C::AccountType type, const std::string& email,
                          const std::string& language)
{
    storage::Transaction transaction(state.db);
    const auto& colors = state.catalogue.Config().GeneralConfig.ColorsConfig.Colors;
    state.db.Execute("INSERT INTO players (global_id, name, email, account_type, language_code, color_id, created_at)"
                     " VALUES (?, '', ?, ?, ?, ?, ?)",
                     {NewGuidText(), email.empty() ? storage::SqlValue(nullptr) : storage::SqlValue(email),
                      static_cast<std::int64_t>(type), language,
                      colors.empty() ? std::string() : colors.front().Id.ToString(), state.NowSeconds()});
    const std::int64_t id = state.db.LastInsertId();
    state.db.Execute("UPDATE players SET name = ? WHERE id = ?", {"Player " + std::to_string(id), id});
    std::vector<C::ItemType> selectedTypes;
    for (const auto& item : state.catalogue.StartingItems()) {
        const bool first = std::find(selectedTypes.begin(), selectedTypes.end(), item.ItemType) == selectedTypes.end();
        if (first) {
            selectedTypes.push_back(item.ItemType);
            if (item.ItemType == C::ItemType::PlayerAvatar) {
                state.db.Execute("UPDATE players SET avatar_id = ? WHERE id = ?", {item.Id.ToString(), id});
            }
        }
        state.db.Execute(
            "INSERT INTO player_items (player_id, item_id, item_type, selected) VALUES (?, ?, ?, ?)",
            {id, item.Id.ToString(), static_cast<std::int64_t>(item.ItemType), std::int64_t{first ? 1 : 0}});
    }
    transaction.Commit();
    return id;
}

struct IssuedTokens
{
    std::string Access;
    std::string Refresh;
};

IssuedTokens IssueTokens(ServiceState& state, std::int64_t sessionId, const PlayerRow& player,
                         const std::string& deviceId)
{
    IssuedTokens out;
    out.Refresh = auth::TokenService::NewRefreshToken();
    const auto now = state.NowSeconds();
    state.db.Execute("INSERT INTO refresh_tokens (token_hash, session_id, expires_at) VALUES (?, ?, ?)",
                     {auth::TokenService::HashRefreshToken(out.Refresh), sessionId,
                      now + state.settings.RefreshTokenLifetime.count()});
    out.Access =
        state.tokens.Issue({player.Id, deviceId, player.GlobalId, now + state.settings.AccessTokenLifetime.count()});
    return out;
}

void AttachTokens(HttpReply& reply, const IssuedTokens& tokens)
{
    reply.Headers.emplace_back(std::string(C::Headers::AccessToken), tokens.Access);
    reply.Headers.emplace_back(std::string(C::Headers::RefreshToken), tokens.Refresh);
}

HttpReply SignIn(ServiceState& state, std::int64_t playerId, const std::string& deviceId)
{
    const auto player = LoadPlayer(state, playerId);
    state.db.Execute("INSERT INTO sessions (player_id, device_id) VALUES (?, ?)", {playerId, deviceId});
    const auto tokens = IssueTokens(state, state.db.LastInsertId(), player, deviceId);
    C::BaseLoginResponse response;
    response.PlayerLoginProfile = LoginProfileOf(player);
    response.PlayerMainScreenOverview.IsOnline = true;
    response.AccountType = player.AccountType;
    auto reply = Reply(response);
    AttachTokens(reply, tokens);
    reply.PlayerId = playerId;
    return reply;
}

} // namespace

std::string NormalisedEmail(const std::string& email)
{
    std::string out = email;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    if (out.empty()) {
        throw ApiError(E::EmptyEmail, "Email is empty");
    }
    const auto at = out.find('@');
    const bool shaped = out.size() <= 254 && at != std::string::npos && at > 0 &&
                        out.find('@', at + 1) == std::string::npos && out.find('.', at) != std::string::npos &&
                        out.back() != '.' &&
                        std::none_of(out.begin(), out.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    if (!shaped) {
        throw ApiError(E::InvalidEmail, "Email is not an e-mail address");
    }
    return out;
}

bool SessionIsOpen(ServiceState& state, const auth::AccessClaims& claims)
{
    std::lock_guard lock(state.dbMutex);
    bool open = false;
    state.db.Query("SELECT 1 FROM sessions WHERE player_id = ? AND device_id = ? AND revoked = 0 LIMIT 1",
                   {claims.PlayerId, claims.DeviceId}, [&](const Row&) { open = true; });
    return open;
}

bool CheckEmailCode(ServiceState& state, const std::string& email, const std::string& code)
{
    if (code.empty()) {
        throw ApiError(E::EmptyVerificationCode, "VerificationCode is empty");
    }
    bool found = false;
    auth::HashedCode active;
    auth::HashedCode pending;
    std::optional<std::int64_t> pendingExpires;
    std::int64_t tries = 0;
    state.db.Query("SELECT active_salt, active_hash, pending_salt, pending_hash, pending_expires_at, failed_tries"
                   " FROM email_codes WHERE email = ?",
                   {email}, [&](const Row& row) {
                       found = true;
                       active = {row.Bytes(0), row.Bytes(1)};
                       pending = {row.Bytes(2), row.Bytes(3)};
                       pendingExpires = row.OptionalInt(4);
                       tries = row.Int(5);
                   });
    if (!found) {
        throw ApiError(E::VerificationCodeNotFound, "No code was sent to this address");
    }
    if (tries >= state.settings.MaxWrongCodeTries) {
        throw ApiError(E::VerificationCodeIsIncorrect, "Too many wrong codes; ask for a new code");
    }
    const bool pendingLive = pendingExpires && state.NowSeconds() < *pendingExpires;
    if (pendingLive && state.codes.Matches(code, pending)) {
        // A newly confirmed code replaces the one used before.
        state.db.Execute("UPDATE email_codes SET active_salt = pending_salt, active_hash = pending_hash,"
                         " pending_salt = NULL, pending_hash = NULL, pending_expires_at = NULL, failed_tries = 0"
                         " WHERE email = ?",
                         {email});
        return true;
    }
    if (state.codes.Matches(code, active)) {
        state.db.Execute("UPDATE email_codes SET failed_tries = 0 WHERE email = ?", {email});
        return true;
    }
    if (tries + 1 >= state.settings.MaxWrongCodeTries) {
        state.db.Execute("UPDATE email_codes SET failed_tries = ?, active_salt = NULL, active_hash = NULL,"
                         " pending_salt = NULL, pending_hash = NULL, pending_expires_at = NULL WHERE email = ?",
                         {tries + 1, email});
    } else {
        state.db.Execute("UPDATE email_codes SET failed_tries = ? WHERE email = ?", {tries + 1, email});
    }
    throw ApiError(E::VerificationCodeIsIncorrect, "The code is not correct");
}

HttpReply GuestLogin(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::GuestLoginRequest>(call);
    CheckLoginRequest(request);
    std::lock_guard lock(state.dbMutex);
    std::optional<std::int64_t> playerId;
    state.db.Query("SELECT player_id FROM guest_devices WHERE device_id = ?", {request.DeviceId},
                   [&](const Row& row) { playerId = row.Int(0); });
    if (!playerId) {
        playerId = CreatePlayer(state, C::AccountType::Guest, "", request.LanguageCode);
        state.db.Execute("INSERT INTO guest_devices (device_id, player_id) VALUES (?, ?)",
                         {request.DeviceId, *playerId});
    }
    return SignIn(state, *playerId, request.DeviceId);
}

HttpReply LoginWithEmail(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::LoginWithEmailRequest>(call);
    CheckLoginRequest(request);
    const auto email = NormalisedEmail(request.Email);
    std::lock_guard lock(state.dbMutex);
    CheckEmailCode(state, email, request.VerificationCode);
    std::optional<std::int64_t> playerId;
    state.db.Query("SELECT id FROM players WHERE email = ?", {email}, [&](const Row& row) { playerId = row.Int(0); });
    if (!playerId) {
        playerId = CreatePlayer(state, C::AccountType::Email, email, request.LanguageCode);
    }
    return SignIn(state, *playerId, request.DeviceId);
}

HttpReply LoginWithIdentityService(ServiceState&, const Call& call)
{
    // Read to answer malformed bodies as such; no identity-service token is checked by the local back end.
    (void)ReadBody<C::LoginWithFirebaseRequest>(call);
    throw ApiError(E::ValidateTokenError, "Identity-service sign-in is not available on the local back end");
}

HttpReply ConfirmEmail(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::ConfirmEmailRequest>(call);
    const auto email = NormalisedEmail(request.Email);
    const auto code = auth::CodeHasher::NewCode();
    const auto hashed = state.codes.Hash(code);
    const auto expires = state.NowSeconds() + state.settings.CodeLifetime.count();
    {
        std::lock_guard lock(state.dbMutex);
        // A new code lifts a lock; otherwise the count of wrong tries stays.
        state.db.Execute(
            "INSERT INTO email_codes (email, pending_salt, pending_hash, pending_expires_at) VALUES (?, ?, ?, ?)"
            " ON CONFLICT(email) DO UPDATE SET pending_salt = excluded.pending_salt,"
            " pending_hash = excluded.pending_hash, pending_expires_at = excluded.pending_expires_at,"
            " failed_tries = CASE WHEN failed_tries >= ? THEN 0 ELSE failed_tries END",
            {email, hashed.Salt, hashed.Hash, expires, std::int64_t{state.settings.MaxWrongCodeTries}});
    }
    C::ConfirmEmailResponseWrapper response;
    response.Response.Email = email;
    response.Response.Expires = *C::DateTime::FromUnix(expires);
    if (state.settings.Outbox != nullptr) {
        state.settings.Outbox->Send(email, code, response.Response.Expires.ToString());
    }
    return Reply(response);
}

HttpReply RefreshToken(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::RefreshTokenRequest>(call);
    if (request.RefreshToken.empty()) {
        throw ApiError(E::EmptyRefreshToken, "RefreshToken is empty");
    }
    std::lock_guard lock(state.dbMutex);
    const auto hash = auth::TokenService::HashRefreshToken(request.RefreshToken);
    bool found = false;
    std::int64_t sessionId = 0, expires = 0, used = 0, revoked = 0, playerId = 0;
    std::string deviceId;
    state.db.Query("SELECT t.session_id, t.expires_at, t.used, s.revoked, s.player_id, s.device_id"
                   " FROM refresh_tokens t JOIN sessions s ON s.id = t.session_id WHERE t.token_hash = ?",
                   {hash}, [&](const Row& row) {
                       found = true;
                       sessionId = row.Int(0);
                       expires = row.Int(1);
                       used = row.Int(2);
                       revoked = row.Int(3);
                       playerId = row.Int(4);
                       deviceId = row.Text(5);
                   });
    if (!found || revoked != 0) {
        throw ApiError(E::TokenNotValid, "The refresh token is not valid");
    }
    if (used != 0) {
        // A used token coming back means it was copied: the whole session ends.
        state.db.Execute("UPDATE sessions SET revoked = 1 WHERE id = ?", {sessionId});
        throw ApiError(E::TokenNotValid, "The refresh token was already used");
    }
    if (state.NowSeconds() >= expires) {
        throw ApiError(E::TokenExpired, "The refresh token has expired");
    }
    state.db.Execute("UPDATE refresh_tokens SET used = 1 WHERE token_hash = ?", {hash});
    const auto tokens = IssueTokens(state, sessionId, LoadPlayer(state, playerId), deviceId);
    C::RefreshTokenResponse response;
    response.AccessToken = tokens.Access;
    response.RefreshToken = tokens.Refresh;
    auto reply = Reply(response);
    AttachTokens(reply, tokens);
    reply.PlayerId = playerId;
    return reply;
}

HttpReply Logout(ServiceState& state, const Call& call)
{
    std::lock_guard lock(state.dbMutex);
    state.db.Execute("UPDATE sessions SET revoked = 1 WHERE player_id = ? AND device_id = ?",
                     {call.Caller->PlayerId, call.Caller->DeviceId});
    return Reply(C::BaseResponse{});
}

} // namespace backend::rest
