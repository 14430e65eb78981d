// The Player controller: profiles, profile edits, items and the deletion of an account.
#include <algorithm>
#include <chrono>

#include "backend/rest/player_rows.hpp"
#include "contract/rest/player_requests.hpp"
#include "contract/rest/player_responses.hpp"

namespace backend::rest {

namespace {

namespace C = contract;
using E = C::MetaErrorsType;
using storage::Row;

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

std::string CountryCodeOf(ServiceState& state, const std::string& countryId)
{
    const auto* country = state.catalogue.FindCountry(GuidOf(countryId));
    return country != nullptr ? country->Code : std::string();
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void Update(ServiceState& state, std::string_view column, const storage::SqlValue& value, std::int64_t playerId)
{
    // The column names are the code's own constants; only the values come from outside, bound.
    state.db.Execute("UPDATE players SET " + std::string(column) + " = ? WHERE id = ?", {value, playerId});
}

storage::SqlValue Stored(const std::string& text)
{
    return text;
}

storage::SqlValue Stored(const C::Guid& id)
{
    return id.ToString();
}

// A check of an edited value: the value to store, or an ApiError.
auto NonBlank(E error, const char* message)
{
    return [error, message](const std::string& text) {
        auto value = Trimmed(text);
        if (value.empty()) {
            throw ApiError(error, message);
        }
        return value;
    };
}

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
    out.IsOnline = true;
    out.WillBeDeletedAt = TimeOf(player.WillBeDeletedAt);
    return out;
}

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
    const auto request = ReadBody<C::GetAnotherPlayerProfileRequest>(call);
    return ReplyLocked(state, &C::GetAnotherPlayerProfileResponse::AnotherPlayerProfile,
                       [&] { return AnotherProfileOf(state, LoadPlayer(state, request.PlayerId)); });
}

HttpReply UpdatePlayerName(ServiceState& state, const Call& call)
{
    return UpdateOwnField(state, call, &C::UpdatePlayerNameRequest::Name, &C::UpdatePlayerNameResponse::Name, "name",
                          NonBlank(E::EmptyName, "Name is empty"));
}

HttpReply UpdatePlayerCity(ServiceState& state, const Call& call)
{
    return UpdateOwnField(state, call, &C::UpdatePlayerCityRequest::City, &C::UpdatePlayerCityResponse::City, "city",
                          NonBlank(E::EmptyCity, "City is empty"));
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
    return UpdateOwnField(state, call, &C::UpdatePlayerCountryRequest::CountryCodeConfigId,
                          &C::UpdatePlayerCountryResponse::CountryCodeConfigId, "country_id",
                          Known([&](const C::Guid& id) { return state.catalogue.FindCountry(id) != nullptr; },
                                E::CountryNotFound, "No such country"));
}

HttpReply UpdatePlayerEmail(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::UpdatePlayerEmailRequest>(call);
    const auto email = NormalisedEmail(request.Email);
    std::lock_guard lock(state.dbMutex);
    std::optional<std::int64_t> owner;
    state.db.Query("SELECT id FROM players WHERE email = ?", {email}, [&](const Row& row) { owner = row.Int(0); });
    if (owner && *owner != call.Caller->PlayerId) {
        throw ApiError(E::EmailAlreadyInUse, "The address belongs to another player");
    }
    CheckEmailCode(state, email, request.VerificationCode);
    storage::Transaction transaction(state.db);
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
                       if (types.empty() || std::find(types.begin(), types.end(), item.ItemType) != types.end()) {
                           response.PlayerItems.push_back(item);
                       }
                   });
    return Reply(response);
}

HttpReply SelectPlayerItem(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::SelectPlayerItemRequest>(call);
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
    state.db.Execute("UPDATE player_items SET selected = (item_id = ?) WHERE player_id = ? AND item_type = ?",
                     {id, call.Caller->PlayerId, static_cast<std::int64_t>(config->ItemType)});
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
    if (!player.WillBeDeletedAt) {
        const auto minutes = state.catalogue.Config().GeneralConfig.ProfileConfig.WillBeDeletedInMin;
        player.WillBeDeletedAt = state.NowSeconds() + std::int64_t{minutes} * 60;
        Update(state, "will_be_deleted_at", *player.WillBeDeletedAt, player.Id);
    }
    C::DeletePlayerResponse response;
    response.WillBeDeletedAt = *TimeOf(player.WillBeDeletedAt);
    return Reply(response);
}

HttpReply CancelAccountDeletion(ServiceState& state, const Call& call)
{
    std::lock_guard lock(state.dbMutex);
    Update(state, "will_be_deleted_at", nullptr, call.Caller->PlayerId);
    return Reply(C::BaseResponse{});
}

} // namespace backend::rest
