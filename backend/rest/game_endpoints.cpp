// The Game and Config controllers: game history, preset and player maps, saving a map, the meta configuration.
#include <charconv>

#include "backend/rest/player_rows.hpp"
#include "contract/rest/game_requests.hpp"
#include "engine/core/board/board_errors.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"

namespace backend::rest {

namespace {

namespace C = contract;
using E = C::MetaErrorsType;
using storage::Row;

constexpr std::int32_t kMaxMapSide = 64;

C::GameMapListItemDto ListItemOf(const C::GameMapDetailsDto& map)
{
    C::GameMapListItemDto item;
    item.MapId = map.MapId;
    item.MapGuidId = map.MapGuidId;
    item.Name = map.Name;
    item.AvatarUrl = map.AvatarUrl;
    item.CreatedAt = map.CreatedAt;
    item.GamesCount = map.GamesCount;
    item.MaxPlayers = map.MaxPlayers;
    item.SizeX = map.SizeX;
    item.SizeY = map.SizeY;
    return item;
}

C::GameMapDetailsDto StoredMap(const Row& row)
{
    auto map = C::read_json<C::GameMapDetailsDto>(row.Text(1));
    map.MapId = row.Int(0);
    return map;
}

std::vector<C::GameMapListItemDto> MapsOf(ServiceState& state, std::optional<std::int64_t> playerId)
{
    std::vector<C::GameMapListItemDto> maps;
    const auto add = [&](const Row& row) { maps.push_back(ListItemOf(StoredMap(row))); };
    if (playerId) {
        state.db.Query("SELECT id, details FROM maps WHERE player_id = ? ORDER BY id", {*playerId}, add);
    } else {
        state.db.Query("SELECT id, details FROM maps WHERE player_id IS NULL ORDER BY id", {}, add);
    }
    return maps;
}

std::vector<C::PlayerGameHistoryDto> HistoryOf(ServiceState& state, std::int64_t playerId)
{
    std::vector<C::PlayerGameHistoryDto> games;
    state.db.Query("SELECT record FROM game_history WHERE player_id = ? ORDER BY id DESC", {playerId},
                   [&](const Row& row) { games.push_back(C::read_json<C::PlayerGameHistoryDto>(row.Text(0))); });
    return games;
}

std::int64_t PlayerIdFromQuery(std::string_view query)
{
    constexpr std::string_view key = "PlayerId=";
    std::size_t at = 0;
    while (at <= query.size()) {
        const auto end = std::min(query.find('&', at), query.size());
        const auto pair = query.substr(at, end - at);
        if (pair.size() > key.size() && pair.substr(0, key.size()) == key) {
            const auto digits = pair.substr(key.size());
            std::int64_t id = 0;
            const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
            if (error == std::errc() && rest == digits.data() + digits.size()) {
                return id;
            }
            break;
        }
        at = end + 1;
    }
    throw ApiError(E::EmptyAccountId, "The query needs PlayerId={number}");
}

} // namespace

void StorePresetMaps(ServiceState& state)
{
    std::lock_guard lock(state.dbMutex);
    for (const auto& map : state.catalogue.PresetMaps()) {
        state.db.Execute("INSERT INTO maps (guid, player_id, details) VALUES (?, NULL, ?)"
                         " ON CONFLICT(guid) DO UPDATE SET details = excluded.details",
                         {map.MapGuidId.ToString(), C::write_json(map)});
    }
}

HttpReply GetGameConfig(ServiceState& state, const Call&)
{
    C::GetGameConfigResponse response;
    response.GameConfigMetaData = state.catalogue.Config();
    return Reply(response);
}

HttpReply GetPlayerGamesHistory(ServiceState& state, const Call& call)
{
    return ReplyLocked(state, &C::GetPlayerGamesHistoryResponse::GamesHistory,
                       [&] { return HistoryOf(state, call.Caller->PlayerId); });
}

HttpReply GetAnotherPlayerGamesHistory(ServiceState& state, const Call& call)
{
    const auto playerId = PlayerIdFromQuery(call.Query);
    return ReplyLocked(state, &C::GetAnotherPlayerGamesHistoryResponse::GamesHistory, [&] {
        RequirePlayer(state, playerId);
        return HistoryOf(state, playerId);
    });
}

HttpReply GetPlayerMaps(ServiceState& state, const Call& call)
{
    return ReplyLocked(state, &C::GetPlayerMapsResponse::Maps, [&] { return MapsOf(state, call.Caller->PlayerId); });
}

HttpReply GetPresetMaps(ServiceState& state, const Call&)
{
    return ReplyLocked(state, &C::GetPresetMapsResponse::Maps, [&] { return MapsOf(state, std::nullopt); });
}

HttpReply GetAnotherPlayerMaps(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::GetAnotherPlayerMapsRequest>(call);
    return ReplyLocked(state, &C::GetAnotherPlayerMapsResponse::Maps, [&] {
        RequirePlayer(state, request.PlayerId);
        return MapsOf(state, request.PlayerId);
    });
}

HttpReply GetGameMapDetails(ServiceState& state, const Call& call)
{
    const auto request = ReadBody<C::GetGameMapDetailsRequest>(call);
    std::lock_guard lock(state.dbMutex);
    C::GetGameMapDetailsResponse response;
    state.db.Query("SELECT id, details FROM maps WHERE id = ?", {request.MapId},
                   [&](const Row& row) { response.GameMapDetails = StoredMap(row); });
    if (!response.GameMapDetails) {
        throw ApiError(E::MapNotFound, "No such map");
    }
    return Reply(response);
}

HttpReply SaveMap(ServiceState& state, const Call& call)
{
    const auto created = ReadBody<C::SaveMapRequest>(call).PlayerCreatedGameMap;
    if (created.Name.find_first_not_of(" \t\r\n") == std::string::npos) {
        throw ApiError(E::EmptyName, "Name is empty");
    }
    if (created.VictoryPoints < 3 || created.VictoryPoints > 30) {
        throw ApiError(E::VictoryPointsNotValid, "VictoryPoints must lie in 3..30");
    }
    // The editor offers 2 to 9 players.
    if (created.MaxPlayers < 2 || created.MaxPlayers > 9) {
        throw ApiError(E::MaxPlayersNotValid, "MaxPlayers must lie in 2..9");
    }
    if (created.SizeX < 1 || created.SizeX > kMaxMapSide) {
        throw ApiError(E::SizeXNotValid, "SizeX must lie in 1..64");
    }
    if (created.SizeY < 1 || created.SizeY > kMaxMapSide) {
        throw ApiError(E::SizeYNotValid, "SizeY must lie in 1..64");
    }
    if (created.Hexes.empty()) {
        throw ApiError(E::HexesNotValid, "The map has no tiles");
    }
    C::GameMapDetailsDto map;
    map.MapGuidId = C::Guid::Parse(NewGuidText());
    map.Name = created.Name;
    map.MapType = C::MapType::Custom;
    map.VictoryPoints = created.VictoryPoints;
    map.Description = created.Description.value_or("");
    map.MaxPlayers = created.MaxPlayers;
    map.AvatarUrl = created.AvatarUrl.value_or("");
    map.Hexes = created.Hexes;
    map.CreatedAt = C::DateTime::FromTimePoint(state.settings.Clock());
    map.SizeX = created.SizeX;
    map.SizeY = created.SizeY;
    map.PlayerId = call.Caller->PlayerId;
    try {
        (void)BrimholtGameplay::Mapping::Map<BrimholtGameplay::Models::Map::MapModel>(map);
    } catch (const std::exception& error) {
        throw ApiError(E::HexesNotValid, error.what());
    }
    std::lock_guard lock(state.dbMutex);
    state.db.Execute("INSERT INTO maps (guid, player_id, details) VALUES (?, ?, ?)",
                     {map.MapGuidId.ToString(), call.Caller->PlayerId, C::write_json(map)});
    map.MapId = state.db.LastInsertId();
    C::SaveMapResponse response;
    response.GameMapDetails = map;
    return Reply(response);
}

void RequirePlayer(ServiceState& state, std::int64_t playerId)
{
    (void)LoadPlayer(state, playerId);
}

} // namespace backend::rest
