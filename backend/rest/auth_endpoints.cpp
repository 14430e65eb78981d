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

// Checks the fields shared by the sign-in requests before any database work and throws on the
// first fault, so a request with several faults reports just one. Lengths are counted in bytes,
// and a value that is too long gets the same error type as an empty one, told apart only by its
// message.
void CheckLoginRequest(const C::BaseLoginRequest& request)
{
    if (request.DeviceId.empty()) {
        throw ApiError(E::EmptyDeviceId, "DeviceId is empty");
    }
    if (request.DeviceId.size() > InputBounds::DeviceId) {
        throw ApiError(E::EmptyDeviceId, "DeviceId is longer than 128 characters");
    }
    if (request.LanguageCode.empty()) {
        throw ApiError(E::EmptyLanguageCode, "LanguageCode is empty");
    }
    if (request.LanguageCode.size() > InputBounds::LanguageCode) {
        throw ApiError(E::EmptyLanguageCode, "LanguageCode is longer than 35 characters");
    }
    // Accepts exactly these two platforms; every other value, an unset one included, is refused.
    if (request.ClientPlatformType != C::ClientPlatformType::Android &&
        request.ClientPlatformType != C::ClientPlatformType::IOS) {
        throw ApiError(E::InvalidClientPlatformType, "ClientPlatformType is not a known platform");
    }
    if (request.ClientVersion.empty()) {
        throw ApiError(E::EmptyClientVersion, "ClientVersion is empty");
    }
    if (request.ClientVersion.size() > InputBounds::ClientVersion) {
        throw ApiError(E::EmptyClientVersion, "ClientVersion is longer than 64 characters");
    }
}

// Creates the player row and its starting items in one transaction and returns the new row id. The
// caller must hold dbMutex, since LastInsertId refers to the latest insert on the shared
// connection.
std::int64_t CreatePlayer(ServiceState& state, C::AccountType type, const std::string& email,
                          const std::string& language)
{
    storage::Transaction transaction(state.db);
    const auto& colors = state.catalogue.Config().GeneralConfig.ColorsConfig.Colors;
    // An empty email is stored as NULL, so a guest has no address for a lookup to match. The first
    // catalogue colour is the default, or an empty text if there are no colours.
    state.db.Execute("INSERT INTO players (global_id, name, email, account_type, language_code, color_id, created_at)"
                     " VALUES (?, '', ?, ?, ?, ?, ?)",
                     {NewGuidText(), email.empty() ? storage::SqlValue(nullptr) : storage::SqlValue(email),
                      static_cast<std::int64_t>(type), language,
                      colors.empty() ? std::string() : colors.front().Id.ToString(), state.NowSeconds()});
    const std::int64_t id = state.db.LastInsertId();
    // The default name contains the row id, which is known only after the insert, so the row
    // starts with an empty name. Player 42 becomes "Player 42".
    state.db.Execute("UPDATE players SET name = ? WHERE id = ?", {"Player " + std::to_string(id), id});
    std::vector<C::ItemType> selectedTypes;
    for (const auto& item : state.catalogue.StartingItems()) {
        // The first item of each type is selected and later ones of that type are only owned: with
        // avatars A and B, A is stored with selected 1 and B with 0.
        const bool first = std::find(selectedTypes.begin(), selectedTypes.end(), item.ItemType) == selectedTypes.end();
        if (first) {
            selectedTypes.push_back(item.ItemType);
            if (item.ItemType == C::ItemType::PlayerAvatar) {
                // The selected avatar is also kept on the player row, so the two places must
                // change together.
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

// `deviceKey` is the stored form of the device id: a token never carries the guest's credential itself.
IssuedTokens IssueTokens(ServiceState& state, std::int64_t sessionId, const PlayerRow& player,
                         const std::string& deviceKey)
{
    IssuedTokens out;
    // The plain refresh token exists only in this result; the table gets its hash, and a token
    // that comes back is hashed again to find its row.
    out.Refresh = auth::TokenService::NewRefreshToken();
    const auto now = state.NowSeconds();
    state.db.Execute("INSERT INTO refresh_tokens (token_hash, session_id, expires_at) VALUES (?, ?, ?)",
                     {auth::TokenService::HashRefreshToken(out.Refresh), sessionId,
                      now + state.settings.RefreshTokenLifetime.count()});
    // The claims are filled by position, so their order must follow the fields of the claims
    // struct. The expiry is an absolute time in seconds, and the session id lets SessionIsOpen
    // refuse the token once the session is revoked.
    out.Access = state.tokens.Issue(
        {player.Id, deviceKey, player.GlobalId, now + state.settings.AccessTokenLifetime.count(), sessionId});
    return out;
}

void AttachTokens(HttpReply& reply, const IssuedTokens& tokens)
{
    reply.Headers.emplace_back(std::string(C::Headers::AccessToken), tokens.Access);
    reply.Headers.emplace_back(std::string(C::Headers::RefreshToken), tokens.Refresh);
}

// Opens a new session for a known player and answers with its profile and first pair of tokens.
// Earlier sessions of the player are left open, so several devices can be signed in at once. The
// caller must hold dbMutex.
HttpReply SignIn(ServiceState& state, std::int64_t playerId, const std::string& deviceKey)
{
    const auto player = LoadPlayer(state, playerId);
    state.db.Execute("INSERT INTO sessions (player_id, device_id) VALUES (?, ?)", {playerId, deviceKey});
    // LastInsertId is read before IssueTokens runs its own insert, so it still names the session
    // row just made.
    const auto tokens = IssueTokens(state, state.db.LastInsertId(), player, deviceKey);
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

// Returns the address in the one form used for lookups, stored rows and throttle keys, or throws.
// Those compare text exactly, so an address that skipped this step could miss its own player.
std::string NormalisedEmail(const std::string& email)
{
    std::string out = email;
    // Taking each character as unsigned char keeps tolower defined for bytes above 127.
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

// Tells whether the session behind an access token is still valid. It takes dbMutex itself, so it
// must not be called with the lock held.
bool SessionIsOpen(ServiceState& state, const auth::AccessClaims& claims)
{
    std::lock_guard lock(state.dbMutex);
    bool open = false;
    // Session and player must match the same row, so a session id paired with another player's id
    // counts as closed.
    state.db.Query("SELECT 1 FROM sessions WHERE id = ? AND player_id = ? AND revoked = 0",
                   {claims.SessionId, claims.PlayerId}, [&](const Row&) { open = true; });
    return open;
}

namespace {

// One counter row in code_throttle: its key, and the number of wrong codes at which that key is
// locked.
struct Throttle
{
    std::string Key;
    int Limit = 0;
};

// The counters a wrong code of this client on this address adds to: the pair and the client, and the address only
// for a client that has not signed in to it before, so that strangers' guesses never shut its owner's devices out.
// The pair comes first.
std::vector<Throttle> ThrottlesOf(const ServiceState& state, const std::string& email, const std::string& client,
                                  bool signedInBefore)
{
    // The prefixes keep the three kinds of counter apart in one table. Spend relies on the pair
    // being first when it clears a counter.
    std::vector<Throttle> throttles = {{"ac:" + email + "|" + client, state.settings.MaxWrongCodeTries},
                                       {"c:" + client, state.settings.MaxWrongCodesPerClient}};
    if (!signedInBefore) {
        throttles.push_back({"a:" + email, state.settings.MaxWrongCodesPerAddress});
    }
    return throttles;
}

// A client is known for an address if it used the active code there, or if any session of the
// address's player was opened from it. Revoked sessions count too, so logging out does not make a
// device a stranger. The caller must hold dbMutex.
bool SignedInBefore(ServiceState& state, const std::string& email, const std::string& client)
{
    bool known = false;
    state.db.Query("SELECT 1 FROM email_codes WHERE email = ? AND active_device = ?", {email, client},
                   [&](const Row&) { known = true; });
    if (!known) {
        state.db.Query("SELECT 1 FROM sessions s JOIN players p ON p.id = s.player_id"
                       " WHERE p.email = ? AND s.device_id = ? LIMIT 1",
                       {email, client}, [&](const Row&) { known = true; });
    }
    return known;
}

// One locked counter is enough to refuse the client. A key without a row has had no wrong codes
// and never locks, and a lock ends in the very second locked_until names.
bool LockedOut(ServiceState& state, const std::vector<Throttle>& throttles, std::int64_t now)
{
    bool locked = false;
    for (const auto& throttle : throttles) {
        state.db.Query("SELECT locked_until FROM code_throttle WHERE key = ?", {throttle.Key},
                       [&](const Row& row) { locked = locked || now < row.Int(0); });
    }
    return locked;
}

// Adds one wrong try to each counter and locks those that reach their limit. The caller must hold
// dbMutex, because each row is read, changed in memory and written back, and a parallel try could
// otherwise be lost.
void CountWrongCode(ServiceState& state, const std::vector<Throttle>& throttles, std::int64_t now)
{
    const auto lockout = state.settings.CodeLockout.count();
    for (const auto& throttle : throttles) {
        // These defaults stand for a key without a row: no failures, and a window that starts now.
        std::int64_t failures = 0, since = now, lockedUntil = 0;
        state.db.Query("SELECT failures, since, locked_until FROM code_throttle WHERE key = ?", {throttle.Key},
                       [&](const Row& row) {
                           failures = row.Int(0);
                           since = row.Int(1);
                           lockedUntil = row.Int(2);
                       });
        // Wrong tries are forgotten a lock-out's length after the first of them.
        if (now >= since + lockout) {
            failures = 0;
            since = now;
        }
        // With a limit of 5, tries one to four are only counted, and the fifth sets the lock and
        // puts the counter back to 0. After the lock ends, the client therefore has a full set of
        // tries again.
        if (++failures >= throttle.Limit) {
            lockedUntil = now + lockout;
            failures = 0;
            since = now;
        }
        state.db.Execute("INSERT INTO code_throttle (key, failures, since, locked_until) VALUES (?, ?, ?, ?)"
                         " ON CONFLICT(key) DO UPDATE SET failures = excluded.failures, since = excluded.since,"
                         " locked_until = excluded.locked_until",
                         {throttle.Key, failures, since, lockedUntil});
    }
}

constexpr std::int64_t kHour = 3600;

// A live code as read from the database. The id is kept so that Spend can mark exactly this row as
// used.
struct PendingCode
{
    std::int64_t Id = 0;
    auth::HashedCode Code;
};

// The one of the pending codes that `code` is, if any. Codes that share a salt share one derivation.
const PendingCode* MatchPending(const auth::CodeHasher& codes, std::string_view code,
                                const std::vector<PendingCode>& pending)
{
    // Keeps one derived hash per distinct salt. ConfirmEmail reuses the salt of a live code, so
    // five pending codes of an address normally cost one derivation here, not five.
    std::vector<auth::HashedCode> derived;
    for (const auto& candidate : pending) {
        auto under = std::find_if(derived.begin(), derived.end(),
                                  [&](const auth::HashedCode& d) { return d.Salt == candidate.Code.Salt; });
        if (under == derived.end()) {
            derived.push_back(codes.Hash(code, candidate.Code.Salt));
            // The push may have moved the vector's storage, so the iterator is taken afresh.
            under = std::prev(derived.end());
        }
        // The comparison takes the same time wherever the hashes first differ, so the duration
        // tells nothing about how much of them agrees.
        if (crypto::ConstantTimeEquals(under->Hash, candidate.Code.Hash)) {
            return &candidate;
        }
    }
    return nullptr;
}

// Refuses a code past the hourly bound of the address (spent codes count too). Caller holds dbMutex.
void CheckCodeRate(ServiceState& state, const std::string& email, std::int64_t now)
{
    std::int64_t asked = 0;
    // A code asked for exactly 3600 seconds ago no longer counts. The clean-up in ConfirmEmail
    // deletes from that same second on, so it never removes a row this count needs.
    state.db.Query("SELECT count(*) FROM email_pending_codes WHERE email = ? AND requested_at > ?",
                   {email, now - kHour}, [&](const Row& row) { asked = row.Int(0); });
    // Runs before the new code is stored: with a bound of 5, the fifth request in an hour still
    // passes and the sixth is refused.
    if (asked >= state.settings.MaxCodesPerAddressPerHour) {
        throw ApiError(E::Undefined,
                       "At most " + std::to_string(state.settings.MaxCodesPerAddressPerHour) +
                           " codes are mailed to one address in an hour; use one already sent or try again later",
                       kTooManyRequests);
    }
}

} // namespace

// Checks a code without using it up, and throws unless it matches. It collects the candidates
// under dbMutex, releases the lock for the costly hashing, and takes it again only to count a
// wrong code. The caller must therefore not hold the lock here, and must take it before calling
// Spend.
EmailCodeCheck::EmailCodeCheck(ServiceState& state, std::string email, std::string client, const std::string& code)
    : state_(state), email_(std::move(email)), client_(std::move(client))
{
    if (code.empty()) {
        throw ApiError(E::EmptyVerificationCode, "VerificationCode is empty");
    }
    if (code.size() > InputBounds::VerificationCode) {
        throw ApiError(E::EmptyVerificationCode, "VerificationCode is longer than 16 characters");
    }
    std::vector<Throttle> throttles;
    auth::HashedCode active;
    std::vector<PendingCode> pending;
    bool expired = false;
    {
        std::lock_guard lock(state.dbMutex);
        const auto now = state.NowSeconds();
        throttles = ThrottlesOf(state, email_, client_, SignedInBefore(state, email_, client_));
        // Refused before the code is looked at, so even a correct code fails during a lock-out.
        // Such tries are not counted and don't prolong the lock.
        if (LockedOut(state, throttles, now)) {
            throw ApiError(E::VerificationCodeIsIncorrect, "Too many wrong codes; try again later");
        }
        state.db.Query("SELECT active_salt, active_hash, active_device FROM email_codes WHERE email = ?", {email_},
                       [&](const Row& row) {
                           // A code once used signs in again only on the device that used it.
                           if (!row.IsNull(2) && row.Text(2) == client_) {
                               active = {row.Bytes(0), row.Bytes(1)};
                           }
                       });
        // The newest few stay valid: the hourly bound keeps a stranger's requests from pushing a code out.
        state.db.Query("SELECT id, salt, hash, expires_at FROM email_pending_codes WHERE email = ? AND hash IS NOT NULL"
                       " ORDER BY id DESC LIMIT ?",
                       {email_, static_cast<std::int64_t>(state.settings.MaxCodesPerAddressPerHour)},
                       [&](const Row& row) {
                           // A code is valid up to, but not including, its expiry second. The
                           // expired flag only chooses the message when no usable code is left.
                           if (now < row.Int(3)) {
                               pending.push_back({row.Int(0), {row.Bytes(1), row.Bytes(2)}});
                           } else {
                               expired = true;
                           }
                       });
    }
    // The same answer whether or not the address has an account: only a code this client may use is looked at.
    if (pending.empty() && active.Hash.empty()) {
        // Neither of these refusals counts as a wrong code, since there was nothing to compare
        // with.
        if (expired) {
            throw ApiError(E::VerificationCodeIsIncorrect, "The code has expired; ask for a new code");
        }
        throw ApiError(E::VerificationCodeNotFound, "No code was sent to this address");
    }
    // The key derivation is the costly part; the database stays free for everyone else meanwhile.
    if (const auto* used = MatchPending(state.codes, code, pending)) {
        // The row id tells Spend that this code still has to be used up.
        pendingId_ = used->Id;
        matched_ = used->Code;
        return;
    }
    if (state.codes.Matches(code, active)) {
        // No pending id is set here, so Spend leaves the code usable and the same device can sign
        // in with it again.
        matched_ = active;
        return;
    }
    std::lock_guard lock(state.dbMutex);
    CountWrongCode(state, throttles, state.NowSeconds());
    throw ApiError(E::VerificationCodeIsIncorrect, "The code is not correct");
}

// Uses up the code the constructor matched. It must run under dbMutex and before anything that
// relies on the sign-in, because it throws if the code was taken in the meantime.
void EmailCodeCheck::Spend()
{
    if (pendingId_) {
        // Only one request may use a code.
        const int changed = state_.db.Execute(
            "UPDATE email_pending_codes SET hash = NULL WHERE id = ? AND hash IS NOT NULL", {*pendingId_});
        // The lock was free between the check and this call, so another request may have matched
        // the same code. The update changes the row only while its hash is still there, and zero
        // changed rows mean that the other request came first.
        if (changed == 0) {
            throw ApiError(E::VerificationCodeIsIncorrect, "The code has already been used");
        }
        // The address is proven: the other codes pending for it are spent with this one, which replaces the code
        // used before as this client's silent sign-in key.
        state_.db.Execute("UPDATE email_pending_codes SET hash = NULL WHERE email = ?", {email_});
        state_.db.Execute("INSERT INTO email_codes (email, active_salt, active_hash, active_device) VALUES (?, ?, ?, ?)"
                          " ON CONFLICT(email) DO UPDATE SET active_salt = excluded.active_salt,"
                          " active_hash = excluded.active_hash, active_device = excluded.active_device",
                          {email_, matched_.Salt, matched_.Hash, client_});
    }
    // Only the counter of this address and client is cleared. Those of the client alone and of the
    // address alone stay, so one good sign-in does not wipe out wrong tries made elsewhere.
    state_.db.Execute("DELETE FROM code_throttle WHERE key = ?",
                      {ThrottlesOf(state_, email_, client_, true).front().Key});
}

// Signs a device in as its guest player, creating the player on first contact. The lock is held
// from the lookup to the end, so two first requests from the same device can't create two players.
HttpReply GuestLogin(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::GuestLoginRequest>(call);
    CheckLoginRequest(request);
    const auto deviceKey = state.DeviceKey(request.DeviceId);
    std::lock_guard lock(state.dbMutex);
    std::optional<std::int64_t> playerId;
    state.db.Query("SELECT player_id FROM guest_devices WHERE device_id = ?", {deviceKey},
                   [&](const Row& row) { playerId = row.Int(0); });
    if (!playerId) {
        // Only a device without a player reaches the rate check, so returning guests are not held
        // back by it.
        CheckGuestRate(state);
        playerId = CreatePlayer(state, C::AccountType::Guest, "", request.LanguageCode);
        state.db.Execute("INSERT INTO guest_devices (device_id, player_id) VALUES (?, ?)", {deviceKey, *playerId});
    }
    return SignIn(state, *playerId, deviceKey);
}

// The code is checked without the lock, then used up under it, and only then is the player looked
// up or created. A refused code thus never leaves a new player behind, and two parallel first
// sign-ins to one address can't both create one.
HttpReply LoginWithEmail(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::LoginWithEmailRequest>(call);
    CheckLoginRequest(request);
    const auto email = NormalisedEmail(request.Email);
    const auto deviceKey = state.DeviceKey(request.DeviceId);
    EmailCodeCheck check(state, email, deviceKey, request.VerificationCode);
    std::lock_guard lock(state.dbMutex);
    check.Spend();
    std::optional<std::int64_t> playerId;
    state.db.Query("SELECT id FROM players WHERE email = ?", {email}, [&](const Row& row) { playerId = row.Int(0); });
    if (!playerId) {
        playerId = CreatePlayer(state, C::AccountType::Email, email, request.LanguageCode);
    }
    return SignIn(state, *playerId, deviceKey);
}

HttpReply LoginWithIdentityService(ServiceState&, const Call& call)
{
    // Read to answer malformed bodies as such; no identity-service token is checked by the local back end.
    (void)ReadBody<C::LoginWithFirebaseRequest>(call);
    throw ApiError(E::ValidateTokenError, "Identity-service sign-in is not available on the local back end");
}

// Makes a new code for an address, stores its hash and hands the plain code to the outbox. The
// hashing happens between two locked sections, so other requests can use the database meanwhile.
// Whether the address has an account is neither looked up nor told.
HttpReply ConfirmEmail(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::ConfirmEmailRequest>(call);
    const auto email = NormalisedEmail(request.Email);
    std::optional<crypto::Bytes> salt;
    {
        std::lock_guard lock(state.dbMutex);
        const auto now = state.NowSeconds();
        // Spent and expired codes are kept an hour, for the count of codes mailed.
        state.db.Execute(
            "DELETE FROM email_pending_codes WHERE requested_at <= ? AND (hash IS NULL OR expires_at <= ?)",
            {now - kHour, now});
        CheckCodeRate(state, email, now);
        // Takes the salt of the newest live code, if there is one, so that a later sign-in can
        // test all codes under that salt with a single derivation.
        state.db.Query("SELECT salt FROM email_pending_codes WHERE email = ? AND hash IS NOT NULL AND expires_at > ?"
                       " ORDER BY id DESC LIMIT 1",
                       {email, now}, [&](const Row& row) { salt = row.Bytes(0); });
    }
    const auto code = auth::CodeHasher::NewCode();
    const auto hashed = salt ? state.codes.Hash(code, std::move(*salt)) : state.codes.Hash(code);
    // The clock is read again after the hashing, so the code's lifetime starts when it is stored
    // and not when the request came in.
    const auto now = state.NowSeconds();
    const auto expires = now + state.settings.CodeLifetime.count();
    {
        std::lock_guard lock(state.dbMutex);
        // Again: requests side by side may all have passed the first look while their keys were derived.
        CheckCodeRate(state, email, now);
        // A new code leaves the pending ones valid, and the counts of wrong codes stay: it lifts no lock-out.
        state.db.Execute("INSERT INTO email_pending_codes (email, salt, hash, requested_at, expires_at)"
                         " VALUES (?, ?, ?, ?, ?)",
                         {email, hashed.Salt, hashed.Hash, now, expires});
    }
    C::ConfirmEmailResponseWrapper response;
    response.Response.Email = email;
    response.Response.Expires = *C::DateTime::FromUnix(expires);
    // The code is sent only after its row is stored and the lock released. Without an outbox the
    // reply is the same and the code is simply not sent.
    if (state.settings.Outbox != nullptr) {
        state.settings.Outbox->Send(email, code, response.Response.Expires.ToString());
    }
    return Reply(response);
}

// Trades a refresh token for a new pair within the same session. Each token works once. The order
// of the checks matters: unknown or revoked first, then already used, then expired.
HttpReply RefreshToken(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::RefreshTokenRequest>(call);
    if (request.RefreshToken.empty()) {
        throw ApiError(E::EmptyRefreshToken, "RefreshToken is empty");
    }
    if (request.RefreshToken.size() > InputBounds::RefreshToken) {
        throw ApiError(E::EmptyRefreshToken, "RefreshToken is longer than 256 characters");
    }
    // A unique_lock, because the branch for a used token has to let go of the mutex before it
    // calls out.
    std::unique_lock lock(state.dbMutex);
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
    // A revoked session stops here, so a used token that comes back again does not report the
    // session's end a second time.
    if (!found || revoked != 0) {
        throw ApiError(E::TokenNotValid, "The refresh token is not valid");
    }
    // Tested before the expiry, so a used token that has also expired still ends the session.
    if (used != 0) {
        // A used token coming back means it was copied: the whole session ends.
        state.db.Execute("UPDATE sessions SET revoked = 1 WHERE id = ?", {sessionId});
        lock.unlock();
        if (state.sessionEnded) {
            state.sessionEnded(sessionId);
        }
        throw ApiError(E::TokenNotValid, "The refresh token was already used");
    }
    if (state.NowSeconds() >= expires) {
        throw ApiError(E::TokenExpired, "The refresh token has expired");
    }
    // Marked as used under the same lock that read it: of two parallel requests with one token,
    // the second finds it used and ends the session.
    state.db.Execute("UPDATE refresh_tokens SET used = 1 WHERE token_hash = ?", {hash});
    // The new refresh token gets a full lifetime from now, so a session that is refreshed in time
    // goes on. The device id read from the session is already in its stored form and is not hashed
    // again.
    const auto tokens = IssueTokens(state, sessionId, LoadPlayer(state, playerId), deviceId);
    C::RefreshTokenResponse response;
    response.AccessToken = tokens.Access;
    response.RefreshToken = tokens.Refresh;
    auto reply = Reply(response);
    AttachTokens(reply, tokens);
    reply.PlayerId = playerId;
    return reply;
}

// Ends the caller's session. Caller is read without a check, so the request must have been
// authenticated before it gets here. Other sessions of the player stay open.
HttpReply Logout(ServiceState& state, const Call& call)
{
    {
        std::lock_guard lock(state.dbMutex);
        state.db.Execute("UPDATE sessions SET revoked = 1 WHERE id = ? AND player_id = ?",
                         {call.Caller->SessionId, call.Caller->PlayerId});
    }
    // Called after the lock is released, so a listener may use the database itself. The listener
    // is optional, hence the test.
    if (state.sessionEnded) {
        state.sessionEnded(call.Caller->SessionId);
    }
    return Reply(C::BaseResponse{});
}

// Brings stored device ids to their keyed form, so that lookups by DeviceKey find rows written
// with plain ids. It can be run again at will: converted ids carry the "k1:" prefix and are
// skipped.
void HashStoredDeviceIds(ServiceState& state)
{
    std::lock_guard lock(state.dbMutex);
    for (const auto* table : {"guest_devices", "sessions"}) {
        // The table names are the code's own; a plain id of an older database is replaced by its keyed hash.
        const std::string from(table);
        std::vector<std::string> plain;
        // The ids are collected first and changed afterwards, so the table is not modified while
        // it is being read. DISTINCT suffices because one update covers all rows that share an id.
        state.db.Query("SELECT DISTINCT device_id FROM " + from + " WHERE device_id NOT LIKE 'k1:%'", {},
                       [&](const Row& row) { plain.push_back(row.Text(0)); });
        if (plain.empty()) {
            continue;
        }
        // Each table has its own transaction, so a stop between the two leaves the first one done,
        // and the next run picks up the second.
        storage::Transaction transaction(state.db);
        for (const auto& id : plain) {
            state.db.Execute("UPDATE " + from + " SET device_id = ? WHERE device_id = ?", {state.DeviceKey(id), id});
        }
        transaction.Commit();
    }
}

} // namespace backend::rest
