// The Player controller: profiles, profile edits, items and the deletion of an account.
#include <algorithm>
#include <chrono>

#include "backend/rest/bounded_text.hpp"
#include "backend/rest/player_rows.hpp"
#include "contract/rest/player_requests.hpp"
#include "contract/rest/player_responses.hpp"

namespace backend::rest {

namespace {

namespace C = contract;
using E = C::MetaErrorsType;
using storage::Row;

// Text that does not parse gives the default Guid, so one unreadable stored id does not make a
// whole profile fail.
C::Guid GuidOf(const std::string& text)
{
    return C::Guid::TryParse(text).value_or(C::Guid());
}

std::optional<C::DateTime> TimeOf(const std::optional<std::int64_t>& seconds)
{
    if (!seconds) {
        return std::nullopt;
    }
    return C::DateTime::FromUnix(*seconds);
}

// An id the catalogue does not know gives an empty code rather than an error, so the profile can
// still be shown.
std::string CountryCodeOf(ServiceState& state, const std::string& countryId)
{
    const auto* country = state.catalogue.FindCountry(GuidOf(countryId));
    return country != nullptr ? country->Code : std::string();
}

// Callers hold dbMutex. A call made while a Transaction is open on state.db takes part in it,
// which lets the e-mail and item edits change several things as one.
void Update(ServiceState& state, std::string_view column, const storage::SqlValue& value, std::int64_t playerId)
{
    // The column names are the code's own constants; only the values come from outside, bound.
    state.db.Execute("UPDATE players SET " + std::string(column) + " = ? WHERE id = ?", {value, playerId});
}

// This overload and the next let UpdateOwnField store texts and ids through one template; an id is
// kept as text, the form GuidOf reads back.
storage::SqlValue Stored(const std::string& text)
{
    return text;
}

storage::SqlValue Stored(const C::Guid& id)
{
    return id.ToString();
}

// A check of an edited text: trimmed, not blank, within its bound and free of control characters; the value to
// store, or an ApiError.
auto ShownText(E error, const char* field, std::size_t maxCharacters)
{
    // The captures are copies, so the check can outlive the call that made it. Both refusals carry
    // the same error type; only the message tells blank from too long.
    return [error, field, maxCharacters](const std::string& text) {
        if (text.find_first_not_of(" \t\r\n\f\v") == std::string::npos) {
            throw ApiError(error, std::string(field) + " is empty");
        }
        auto value = BoundedText(text, maxCharacters);
        if (!value) {
            throw ApiError(error, std::string(field) + " must hold at most " + std::to_string(maxCharacters) +
                                      " characters and no control characters");
        }
        return *value;
    };
}

// Makes a check for ids: one that `exists` rejects ends the request with the given error, another
// passes unchanged. The callers' lambdas hold references, so the check must run before the
// endpoint returns, as it does in UpdateOwnField.
template <class Exists> auto Known(Exists exists, E error, const char* message)
{
    return [exists, error, message](const C::Guid& id) {
        if (!exists(id)) {
            throw ApiError(error, message);
        }
        return id;
    };
}

// One profile edit of the caller: the request's value, checked, stored in its column and echoed in the reply.
template <class TRequest, class TResponse, class TValue, class Check>
HttpReply UpdateOwnField(ServiceState& state, const Call& call, TValue TRequest::*in, TValue TResponse::*out,
                         std::string_view column, Check check)
{
    // Read and checked before the lock is taken, so a refused value neither waits for the database
    // nor changes it. The reply echoes this checked value, so the client sees the trimmed text,
    // not what it sent.
    const TValue value = check(ReadBody<TRequest>(call).*in);
    std::lock_guard lock(state.dbMutex);
    Update(state, column, Stored(value), call.Caller->PlayerId);
    TResponse response;
    response.*out = value;
    return Reply(response);
}

} // namespace

PlayerRow LoadPlayer(ServiceState& state, std::int64_t id)
{
    std::optional<PlayerRow> player;
    state.db.Query(
        "SELECT id, global_id, name, coalesce(email, ''), account_type, language_code, country_id, city,"
        " color_id, avatar_id, avatar_frame_id, will_be_deleted_at FROM players WHERE id = ?",
        {id}, [&](const Row& row) {
            // Filled by position: the column numbers follow the SELECT list, the values follow the
            // order of PlayerRow's members. City, for one, is column 7 and the eighth member. Most
            // members are strings, so a swap of two would still compile; change all three lists
            // together.
            player = PlayerRow{
                row.Int(0),   row.Text(1),        row.Text(2), row.Text(3), static_cast<C::AccountType>(row.Int(4)),
                row.Text(5),  row.Text(6),        row.Text(7), row.Text(8), row.Text(9),
                row.Text(10), row.OptionalInt(11)};
        });
    if (!player) {
        throw ApiError(E::PlayerNotFound, "No such player");
    }
    return *player;
}

C::PlayerLoginProfileDto LoginProfileOf(const PlayerRow& player)
{
    C::PlayerLoginProfileDto out;
    out.PlayerId = player.Id;
    out.GlobalPlayerId = GuidOf(player.GlobalId);
    out.Name = player.Name;
    out.PreferredColorCodeConfigId = GuidOf(player.ColorId);
    out.LanguageCode = player.LanguageCode;
    out.PlayerAvatarConfigId = GuidOf(player.AvatarId);
    out.PlayerAvatarFrameConfigId = GuidOf(player.AvatarFrameId);
    out.WillBeDeletedAt = TimeOf(player.WillBeDeletedAt);
    return out;
}

C::PlayerProfileDto ProfileOf(ServiceState& state, const PlayerRow& player)
{
    C::PlayerProfileDto out;
    out.PlayerId = player.Id;
    out.PlayerGlobalId = GuidOf(player.GlobalId);
    out.Name = player.Name;
    out.Email = player.Email;
    out.CountryCode = CountryCodeOf(state, player.CountryId);
    out.LanguageCode = player.LanguageCode;
    out.City = player.City;
    out.PreferredColorCodeConfigId = GuidOf(player.ColorId);
    out.PlayerAvatarConfigId = GuidOf(player.AvatarId);
    out.PlayerAvatarFrameConfigId = GuidOf(player.AvatarFrameId);
    // GetPlayerProfile builds this for the caller, who is online by the very act of asking.
    out.IsOnline = true;
    out.WillBeDeletedAt = TimeOf(player.WillBeDeletedAt);
    return out;
}

// The view for other players: the e-mail, language, preferred colour and deletion time that
// ProfileOf gives are left out.
C::AnotherPlayerProfileDto AnotherProfileOf(ServiceState& state, const PlayerRow& player)
{
    C::AnotherPlayerProfileDto out;
    out.PlayerId = player.Id;
    out.PlayerGlobalId = GuidOf(player.GlobalId);
    out.Name = player.Name;
    out.CountryCode = CountryCodeOf(state, player.CountryId);
    out.City = player.City;
    out.PlayerAvatarConfigId = GuidOf(player.AvatarId);
    out.PlayerAvatarFrameConfigId = GuidOf(player.AvatarFrameId);
    return out;
}

HttpReply GetPlayerProfile(ServiceState& state, const Call& call)
{
    return ReplyLocked(state, &C::GetPlayerProfileResponse::PlayerProfile,
                       [&] { return ProfileOf(state, LoadPlayer(state, call.Caller->PlayerId)); });
}

HttpReply GetAnotherPlayerProfile(ServiceState& state, const Call& call)
{
    // The id comes from the body and may name nobody; LoadPlayer then throws PlayerNotFound, which
    // StatusFor maps to 404.
    const auto request = ReadBody<C::GetAnotherPlayerProfileRequest>(call);
    return ReplyLocked(state, &C::GetAnotherPlayerProfileResponse::AnotherPlayerProfile,
                       [&] { return AnotherProfileOf(state, LoadPlayer(state, request.PlayerId)); });
}

HttpReply UpdatePlayerName(ServiceState& state, const Call& call)
{
    return UpdateOwnField(state, call, &C::UpdatePlayerNameRequest::Name, &C::UpdatePlayerNameResponse::Name, "name",
                          ShownText(E::EmptyName, "Name", InputBounds::PlayerName));
}

HttpReply UpdatePlayerCity(ServiceState& state, const Call& call)
{
    return UpdateOwnField(state, call, &C::UpdatePlayerCityRequest::City, &C::UpdatePlayerCityResponse::City, "city",
                          ShownText(E::EmptyCity, "City", InputBounds::City));
}

HttpReply UpdatePlayerColor(ServiceState& state, const Call& call)
{
    return UpdateOwnField(
        state, call, &C::UpdatePlayerColorRequest::ColorCodeConfigId, &C::UpdatePlayerColorResponse::ColorCodeConfigId,
        "color_id",
        // The empty id is the random colour, drawn anew for each game.
        Known([&](const C::Guid& id) { return id.IsEmpty() || state.catalogue.FindColor(id) != nullptr; },
              E::ColorNotFound, "No such colour"));
}

HttpReply UpdatePlayerCountry(ServiceState& state, const Call& call)
{
    // Unlike the colour, the empty id gets no exception here: the catalogue has to know the
    // country.
    return UpdateOwnField(state, call, &C::UpdatePlayerCountryRequest::CountryCodeConfigId,
                          &C::UpdatePlayerCountryResponse::CountryCodeConfigId, "country_id",
                          Known([&](const C::Guid& id) { return state.catalogue.FindCountry(id) != nullptr; },
                                E::CountryNotFound, "No such country"));
}

HttpReply UpdatePlayerEmail(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::UpdatePlayerEmailRequest>(call);
    const auto email = NormalisedEmail(request.Email);
    // Whether the address is taken is told only to whoever holds its code.
    EmailCodeCheck check(state, email, call.Caller->DeviceId, request.VerificationCode);
    // The owner lookup and the writes share one hold of the lock, so no other request that takes
    // it can claim the address in between.
    std::lock_guard lock(state.dbMutex);
    std::optional<std::int64_t> owner;
    state.db.Query("SELECT id FROM players WHERE email = ?", {email}, [&](const Row& row) { owner = row.Int(0); });
    if (owner && *owner != call.Caller->PlayerId) {
        throw ApiError(E::EmailAlreadyInUse, "The address belongs to another player");
    }
    storage::Transaction transaction(state.db);
    // Spent only after the owner check, so a refusal because the address is taken does not use up
    // the code.
    check.Spend();
    Update(state, "email", email, call.Caller->PlayerId);
    Update(state, "account_type", static_cast<std::int64_t>(C::AccountType::Email), call.Caller->PlayerId);
    // The device no longer signs in as a guest of this account.
    state.db.Execute("DELETE FROM guest_devices WHERE player_id = ?", {call.Caller->PlayerId});
    transaction.Commit();
    C::UpdatePlayerEmailResponse response;
    response.Email = email;
    response.AccountType = C::AccountType::Email;
    return Reply(response);
}

HttpReply GetPlayerItems(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::GetPlayerItemsRequest>(call);
    for (const auto type : request.ItemTypes) {
        // enum_name is empty for a number without a named value. One such type refuses the whole
        // request, before the database is read.
        if (type == C::ItemType::Undefined || enum_name(type).empty()) {
            throw ApiError(E::InvalidItemType, "Unknown item type " + std::to_string(static_cast<int>(type)));
        }
    }
    std::lock_guard lock(state.dbMutex);
    C::GetPlayerItemsResponse response;
    state.db.Query("SELECT item_id, item_type, selected FROM player_items WHERE player_id = ? ORDER BY rowid",
                   {call.Caller->PlayerId}, [&](const Row& row) {
                       C::PlayerItemDto item;
                       item.ItemConfigId = GuidOf(row.Text(0));
                       item.ItemType = static_cast<C::ItemType>(row.Int(1));
                       item.IsSelected = row.Int(2) != 0;
                       const auto& types = request.ItemTypes;
                       // An empty filter lets every type through; otherwise rows of other types
                       // are read and dropped here.
                       if (types.empty() || std::find(types.begin(), types.end(), item.ItemType) != types.end()) {
                           response.PlayerItems.push_back(item);
                       }
                   });
    return Reply(response);
}

HttpReply SelectPlayerItem(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::SelectPlayerItemRequest>(call);
    // The catalogue entry is needed beyond this check: its ItemType decides which of the player's
    // items lose their selection and whether the profile changes.
    const auto* config = state.catalogue.FindItem(request.ItemConfigId);
    if (config == nullptr) {
        throw ApiError(E::ItemNotFound, "No such item");
    }
    std::lock_guard lock(state.dbMutex);
    const auto id = request.ItemConfigId.ToString();
    bool owned = false;
    state.db.Query("SELECT 1 FROM player_items WHERE player_id = ? AND item_id = ?", {call.Caller->PlayerId, id},
                   [&](const Row&) { owned = true; });
    if (!owned) {
        throw ApiError(E::ItemIsNotAvailableToPlayer, "The player does not own this item");
    }
    storage::Transaction transaction(state.db);
    // The comparison yields 1 or 0, so one statement selects the new item and clears the others of
    // its type. With avatar A selected and B chosen, A becomes 0 and B becomes 1, while the frames
    // keep their state.
    state.db.Execute("UPDATE player_items SET selected = (item_id = ?) WHERE player_id = ? AND item_type = ?",
                     {id, call.Caller->PlayerId, static_cast<std::int64_t>(config->ItemType)});
    // The profiles read the avatar and its frame from the players row, so these two types are
    // copied there in the same transaction. Other types are recorded in player_items alone.
    if (config->ItemType == C::ItemType::PlayerAvatar) {
        Update(state, "avatar_id", id, call.Caller->PlayerId);
    } else if (config->ItemType == C::ItemType::PlayerAvatarFrame) {
        Update(state, "avatar_frame_id", id, call.Caller->PlayerId);
    }
    transaction.Commit();
    C::SelectPlayerItemResponse response;
    response.PlayerItem.ItemConfigId = request.ItemConfigId;
    response.PlayerItem.ItemType = config->ItemType;
    response.PlayerItem.IsSelected = true;
    return Reply(response);
}

HttpReply DeletePlayer(ServiceState& state, const Call& call)
{
    std::lock_guard lock(state.dbMutex);
    auto player = LoadPlayer(state, call.Caller->PlayerId);
    // Nothing is deleted here; a time is set, and PurgeDueAccounts acts on it later. Asking again
    // keeps the first time, so a repeated request does not put the deletion off.
    if (!player.WillBeDeletedAt) {
        const auto minutes = state.catalogue.Config().GeneralConfig.ProfileConfig.WillBeDeletedInMin;
        const auto delay = state.settings.AccountDeletionDelay.count();
        // A positive delay in the settings wins and is added as seconds; otherwise the catalogue's
        // minutes count. With no delay set and 30 minutes, the time is now + 1800. The widening to
        // 64 bits comes before the multiplication, so the product cannot overflow an int.
        player.WillBeDeletedAt = state.NowSeconds() + (delay > 0 ? delay : std::int64_t{minutes} * 60);
        Update(state, "will_be_deleted_at", *player.WillBeDeletedAt, player.Id);
    }
    C::DeletePlayerResponse response;
    response.WillBeDeletedAt = *TimeOf(player.WillBeDeletedAt);
    return Reply(response);
}

HttpReply CancelAccountDeletion(ServiceState& state, const Call& call)
{
    std::lock_guard lock(state.dbMutex);
    // The null clears the column, which takes the account out of the purge's query. With no
    // deletion pending this changes nothing and still succeeds.
    Update(state, "will_be_deleted_at", nullptr, call.Caller->PlayerId);
    return Reply(C::BaseResponse{});
}

void PurgeDueAccounts(ServiceState& state)
{
    // One look per clock second is enough for a countdown of minutes.
    const auto now = state.NowSeconds();
    // The exchange marks this second as looked at before the work starts, so a second call within
    // it returns at once, even while the first is still busy. If the work then fails the mark
    // stays, and PurgeQuietly has to reset it.
    if (state.purgedAt.exchange(now) == now) {
        return;
    }
    struct Due
    {
        std::int64_t Id;
        std::string GlobalId;
        std::string Email;
    };
    // Declared outside the locked block because the list is needed again after the lock is
    // released.
    std::vector<Due> removed;
    {
        std::lock_guard lock(state.dbMutex);
        state.db.Query("SELECT id, global_id, coalesce(email, '') FROM players"
                       " WHERE will_be_deleted_at IS NOT NULL AND will_be_deleted_at <= ?",
                       {now}, [&](const Row& row) {
                           removed.push_back({row.Int(0), row.Text(1), row.Text(2)});
                       });
        if (removed.empty()) {
            return;
        }
        storage::Transaction transaction(state.db);
        for (const auto& due : removed) {
            // Codes are stored by address, not by player, which is why the query above fetches the
            // e-mail too.
            state.db.Execute("DELETE FROM email_codes WHERE email = ?", {due.Email});
            state.db.Execute("DELETE FROM email_pending_codes WHERE email = ?", {due.Email});
            // Tokens are found through their sessions, so they must go before the loop below
            // deletes the sessions.
            state.db.Execute("DELETE FROM refresh_tokens WHERE session_id IN"
                             " (SELECT id FROM sessions WHERE player_id = ?)",
                             {due.Id});
            // The table names are the code's own.
            for (const auto* table : {"sessions", "guest_devices", "maps", "player_items", "game_history"}) {
                state.db.Execute("DELETE FROM " + std::string(table) + " WHERE player_id = ?", {due.Id});
            }
            state.db.Execute("DELETE FROM players WHERE id = ?", {due.Id});
        }
        // One commit covers all the accounts that are due, so an error in any of them skips the
        // callbacks below for all.
        transaction.Commit();
    }
    // Runs after the commit and outside the lock: the callbacks hear only of finished deletions,
    // and a slow one does not hold up other users of the database.
    for (const auto& due : removed) {
        if (state.settings.Log) {
            state.settings.Log("account " + std::to_string(due.Id) + " deleted as asked");
        }
        if (state.playerRemoved) {
            state.playerRemoved(due.GlobalId);
        }
    }
}

} // namespace backend::rest
