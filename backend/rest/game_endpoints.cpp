// The Game and Config controllers: game history, preset and player maps, saving a map, the meta configuration.
#include <charconv>
#include <filesystem>

#include <fmt/format.h>

#include "backend/rest/bounded_text.hpp"
#include "backend/rest/map_playability.hpp"
#include "backend/rest/player_rows.hpp"
#include "contract/rest/game_requests.hpp"
#include "engine/core/board/board_errors.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"

namespace backend::rest {

namespace {

namespace C = contract;
using E = C::MetaErrorsType;
using storage::Row;

// Bounds both sides of a saved map. SaveMap's messages spell out 64, so they must change with it.
constexpr std::int32_t kMaxMapSide = 64;

// Builds the summary for saved maps, presets and rows that have none yet, so a list looks the same
// whichever way an item came. A field added here does not reach player maps that already hold a
// summary: SummariseStoredMaps picks only rows where it is null.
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

// Expects the id in column 0 and the details JSON in column 1. The id comes from the row because
// the JSON is written before the database has assigned one.
C::GameMapDetailsDto StoredMap(const Row& row)
{
    auto map = C::read_json<C::GameMapDetailsDto>(row.Text(1));
    map.MapId = row.Int(0);
    return map;
}

// A list reads each map's small summary; the full map is read only where it has none yet.
std::vector<C::GameMapListItemDto> MapsOf(ServiceState& state, std::optional<std::int64_t> playerId)
{
    std::vector<C::GameMapListItemDto> maps;
    const auto add = [&](const Row& row) {
        if (row.IsNull(1)) {
            std::optional<C::GameMapDetailsDto> full;
            state.db.Query("SELECT id, details FROM maps WHERE id = ?", {row.Int(0)},
                           [&](const Row& whole) { full = StoredMap(whole); });
            if (full) {
                maps.push_back(ListItemOf(*full));
            }
            return;
        }
        auto item = C::read_json<C::GameMapListItemDto>(row.Text(1));
        item.MapId = row.Int(0);
        maps.push_back(std::move(item));
    };
    // Presets are the rows with no owner. They need their own IS NULL query, because in SQL a
    // comparison with NULL matches no row.
    if (playerId) {
        state.db.Query("SELECT id, summary FROM maps WHERE player_id = ? ORDER BY id", {*playerId}, add);
    } else {
        state.db.Query("SELECT id, summary FROM maps WHERE player_id IS NULL ORDER BY id", {}, add);
    }
    return maps;
}

// A map's optional text: absent and blank stay empty; any other is bounded like every shown text.
std::string OptionalMapText(const std::optional<std::string>& text, std::size_t maxCharacters, const char* field)
{
    // Tested before BoundedText, which gives nullopt for blank text as well and would turn an
    // omitted description into an error.
    if (!text || text->find_first_not_of(" \t\r\n\f\v") == std::string::npos) {
        return {};
    }
    auto bounded = BoundedText(*text, maxCharacters);
    if (!bounded) {
        throw ApiError(E::Undefined, std::string(field) + " must hold at most " + std::to_string(maxCharacters) +
                                         " characters and no control characters");
    }
    return *bounded;
}

// A name that is not blank is bounded like every shown text; a blank one is for the caller to handle.
void CheckMapName(const std::string& name)
{
    if (name.find_first_not_of(" \t\r\n\f\v") != std::string::npos && !BoundedText(name, InputBounds::MapName)) {
        throw ApiError(E::EmptyName, "Name must hold at most " + std::to_string(InputBounds::MapName) +
                                         " characters and no control characters");
    }
}

// Rounds down: 1,572,864 bytes reads as 1 MiB.
std::string MiB(std::size_t bytes)
{
    return std::to_string(bytes / (1024 * 1024)) + " MiB";
}

// Refuses a map of `bytes` past the account's saves of the last minute, or past what the account, or every account
// signed in on the caller's device, may keep. Caller holds dbMutex.
void CheckMapRoom(ServiceState& state, const auth::AccessClaims& caller, std::size_t bytes)
{
    const auto& settings = state.settings;
    std::int64_t count = 0, stored = 0, recent = 0;
    // One scan gives all three figures. The comparison yields 1 or 0 for each row, so its sum
    // counts recent saves: at second 1000 the cutoff is 940, and a map saved at 941 counts while
    // one saved at 940 does not. The coalesce calls turn the NULL that sum gives over no rows into
    // 0.
    state.db.Query("SELECT count(*), coalesce(sum(bytes), 0), coalesce(sum(saved_at > ?), 0) FROM maps"
                   " WHERE player_id = ?",
                   {state.NowSeconds() - 60, caller.PlayerId}, [&](const Row& row) {
                       count = row.Int(0);
                       stored = row.Int(1);
                       recent = row.Int(2);
                   });
    // Waiting clears this limit, unlike the ones below, so it alone carries kTooManyRequests.
    if (static_cast<std::size_t>(recent) >= settings.MaxMapsSavedPerMinute) {
        throw ApiError(E::Undefined,
                       "An account saves at most " + std::to_string(settings.MaxMapsSavedPerMinute) +
                           " maps a minute; try again shortly",
                       kTooManyRequests);
    }
    // The new map is not in the count yet, hence >=: with a limit of 20, an account holding 19 may
    // save one more and an account holding 20 may not.
    if (static_cast<std::size_t>(count) >= settings.MaxMapsPerAccount) {
        throw ApiError(E::Undefined,
                       "An account keeps at most " + std::to_string(settings.MaxMapsPerAccount) + " maps");
    }
    // Here the new map's size is added first, so a map that exactly fills the allowance passes:
    // with 900 of 1000 bytes used, 100 more fit and 101 do not.
    if (static_cast<std::size_t>(stored) + bytes > settings.MaxMapBytesPerAccount) {
        throw ApiError(E::Undefined,
                       "The account's maps would pass " + MiB(settings.MaxMapBytesPerAccount) + " in all");
    }
    // Reuses count and stored, so the account checks must come before this query. The IN subquery
    // counts a map once even if its owner has several sessions on the device; a join would count
    // it once per session.
    state.db.Query("SELECT count(*), coalesce(sum(bytes), 0) FROM maps"
                   " WHERE player_id IN (SELECT player_id FROM sessions WHERE device_id = ?)",
                   {caller.DeviceId}, [&](const Row& row) {
                       count = row.Int(0);
                       stored = row.Int(1);
                   });
    if (static_cast<std::size_t>(count) >= settings.MaxMapsPerDevice) {
        throw ApiError(E::Undefined, "The accounts of this device keep at most " +
                                         std::to_string(settings.MaxMapsPerDevice) + " maps together");
    }
    if (static_cast<std::size_t>(stored) + bytes > settings.MaxMapBytesPerDevice) {
        throw ApiError(E::Undefined, "The maps of this device's accounts would pass " +
                                         MiB(settings.MaxMapBytesPerDevice) + " in all");
    }
}

// Newest first, by descending id. Takes no lock itself; both endpoints call it from inside
// ReplyLocked.
std::vector<C::PlayerGameHistoryDto> HistoryOf(ServiceState& state, std::int64_t playerId)
{
    std::vector<C::PlayerGameHistoryDto> games;
    state.db.Query("SELECT record FROM game_history WHERE player_id = ? ORDER BY id DESC", {playerId},
                   [&](const Row& row) { games.push_back(C::read_json<C::PlayerGameHistoryDto>(row.Text(0))); });
    return games;
}

// Walks the query one pair at a time. For "a=1&PlayerId=7" the first pair ends at 3, the next
// starts at 4 and gives 7. An empty "PlayerId=" is passed over like any other key.
std::int64_t PlayerIdFromQuery(std::string_view query)
{
    constexpr std::string_view key = "PlayerId=";
    std::size_t at = 0;
    while (at <= query.size()) {
        // After the last pair, npos is cut to the query's size, so the next position is one past
        // it and the loop ends.
        const auto end = std::min(query.find('&', at), query.size());
        const auto pair = query.substr(at, end - at);
        if (pair.size() > key.size() && pair.substr(0, key.size()) == key) {
            const auto digits = pair.substr(key.size());
            std::int64_t id = 0;
            const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
            // The number must fill the whole value: "7x" leaves a rest, and a number too large for
            // 64 bits sets the error. Either one ends the search, so a later PlayerId is not
            // tried.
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

// Writes each catalogue map under its guid. A repeated run updates the existing row in place, so a
// preset keeps its id while its details, summary and size follow the catalogue.
void StorePresetMaps(ServiceState& state)
{
    std::lock_guard lock(state.dbMutex);
    for (const auto& map : state.catalogue.PresetMaps()) {
        const auto details = C::write_json(map);
        state.db.Execute("INSERT INTO maps (guid, player_id, details, summary, bytes) VALUES (?, NULL, ?, ?, ?)"
                         " ON CONFLICT(guid) DO UPDATE SET details = excluded.details, summary = excluded.summary,"
                         " bytes = excluded.bytes",
                         {map.MapGuidId.ToString(), details, C::write_json(ListItemOf(map)),
                          static_cast<std::int64_t>(details.size())});
    }
}

void SummariseStoredMaps(ServiceState& state)
{
    std::lock_guard lock(state.dbMutex);
    // The ids are gathered first so that the updates do not change the set of rows the select is
    // still stepping through. It also means the large details are read one map at a time.
    std::vector<std::int64_t> ids;
    state.db.Query("SELECT id FROM maps WHERE summary IS NULL", {}, [&](const Row& row) { ids.push_back(row.Int(0)); });
    for (const auto id : ids) {
        state.db.Query("SELECT id, details FROM maps WHERE id = ?", {id}, [&](const Row& row) {
            const auto details = row.Text(1);
            try {
                const auto summary = C::write_json(ListItemOf(StoredMap(row)));
                state.db.Execute("UPDATE maps SET summary = ?, bytes = ? WHERE id = ?",
                                 {summary, static_cast<std::int64_t>(details.size()), id});
            } catch (const C::DecodeError&) {
                // Left without a summary: the list reads it whole, as before.
            }
        });
    }
}

HttpReply GetGameConfig(ServiceState& state, const Call&)
{
    // Reads only the catalogue, not the database, so it takes no dbMutex.
    C::GetGameConfigResponse response;
    response.GameConfigMetaData = state.catalogue.Config();
    return Reply(response);
}

// Needs a call with Caller set. The member pointer tells ReplyLocked which response field the list
// belongs in.
HttpReply GetPlayerGamesHistory(ServiceState& state, const Call& call)
{
    return ReplyLocked(state, &C::GetPlayerGamesHistoryResponse::GamesHistory,
                       [&] { return HistoryOf(state, call.Caller->PlayerId); });
}

HttpReply GetAnotherPlayerGamesHistory(ServiceState& state, const Call& call)
{
    // Parsed before ReplyLocked, so a malformed query is refused without touching the database.
    const auto playerId = PlayerIdFromQuery(call.Query);
    return ReplyLocked(state, &C::GetAnotherPlayerGamesHistoryResponse::GamesHistory, [&] {
        // Comes before the list, because HistoryOf alone would answer an unknown player with an
        // empty history.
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
    // Passing nullopt selects the maps that have no owner.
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

// Looks the row up by id alone, so it serves presets and player maps alike. With no matching row
// the callback does not run, GameMapDetails stays empty, and the reply is MapNotFound.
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

// Checks the plain fields first, then builds the map, tests that it can be played and writes its
// JSON, all before taking dbMutex, so other requests do not wait on that work. When several fields
// are wrong, the first check that fails decides the error.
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
    CheckMapName(created.Name);
    C::GameMapDetailsDto map;
    // Each save gets a new guid, so it adds a row and does not replace an earlier map.
    map.MapGuidId = C::Guid::Parse(NewGuidText());
    map.Name = created.Name;
    map.MapType = C::MapType::Custom;
    map.VictoryPoints = created.VictoryPoints;
    map.Description = OptionalMapText(created.Description, InputBounds::MapDescription, "Description");
    map.MaxPlayers = created.MaxPlayers;
    map.AvatarUrl = OptionalMapText(created.AvatarUrl, InputBounds::MapPictureAddress, "AvatarUrl");
    map.Hexes = created.Hexes;
    map.CreatedAt = C::DateTime::FromTimePoint(state.settings.Clock());
    map.SizeX = created.SizeX;
    map.SizeY = created.SizeY;
    map.PlayerId = call.Caller->PlayerId;
    std::optional<std::string> unplayable;
    // Both the conversion to the engine's model and the playability test run on tiles the player
    // sent, so any standard exception from either is reported as HexesNotValid with its own text.
    // An empty result means the map can be played.
    try {
        const auto model = BrimholtGameplay::Mapping::Map<BrimholtGameplay::Models::Map::MapModel>(map);
        unplayable = UnplayableReason(model, state.rules, map.MaxPlayers);
    } catch (const std::exception& error) {
        throw ApiError(E::HexesNotValid, error.what());
    }
    if (unplayable) {
        throw ApiError(E::HexesNotValid, "The map cannot be played: " + *unplayable);
    }
    // MapId is not known yet, so the stored JSON lacks the real one and StoredMap fills it in on
    // reading. The length of this text is what the byte limits and the bytes column measure.
    const auto details = C::write_json(map);
    const auto summary = C::write_json(ListItemOf(map));
    {
        // The room check, the insert and LastInsertId share one lock. Otherwise two saves could
        // both see 19 of 20 maps and both be stored, or one could pick up the id of the other's
        // row.
        std::lock_guard lock(state.dbMutex);
        CheckMapRoom(state, *call.Caller, details.size());
        state.db.Execute(
            "INSERT INTO maps (guid, player_id, details, summary, bytes, saved_at) VALUES (?, ?, ?, ?, ?, ?)",
            {map.MapGuidId.ToString(), call.Caller->PlayerId, details, summary,
             static_cast<std::int64_t>(details.size()), state.NowSeconds()});
        map.MapId = state.db.LastInsertId();
    }
    // Runs after the lock is released, so walking the folder does not hold up the database.
    NoteDataFolderSize(state);
    C::SaveMapResponse response;
    response.GameMapDetails = map;
    return Reply(response);
}

// Adds up the regular files directly inside the data folder, without entering subfolders, and logs
// when the total reaches the current threshold.
void NoteDataFolderSize(ServiceState& state)
{
    const auto& folder = state.settings.DataFolder;
    if (folder.empty() || !state.settings.Log) {
        return;
    }
    // A look that fails counts what it saw: the map is stored whatever the look finds.
    std::uintmax_t size = 0;
    // The error_code overloads report failures without throwing, so a folder that cannot be read
    // does not fail a save that is already stored.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Kept apart from the walk's own error so that one unreadable file counts as 0 and the
        // walk goes on. The size must be dropped in that case, because file_size returns the
        // largest uintmax_t on failure.
        std::error_code unreadable;
        const auto bytes = entry->is_regular_file(unreadable) ? entry->file_size(unreadable) : 0;
        size += unreadable ? 0 : bytes;
    }
    // Zero means no warning has been given yet, so the configured threshold applies, raised to at
    // least 1. After that the stored value is the threshold: a folder found at 130 MiB past a
    // limit of 100 warns next at 260, twice the size seen. If two requests read the same value,
    // only one exchange succeeds and only that one logs.
    auto seen = state.folderNoticeAt.load();
    const auto noticeAt = seen != 0 ? seen : std::max<std::uintmax_t>(1, state.settings.DataFolderNoticeBytes);
    // One warning for each doubling, from whichever request finds it first.
    if (size >= noticeAt && state.folderNoticeAt.compare_exchange_strong(seen, size * 2)) {
        state.settings.Log(fmt::format("Warning: the data folder {} holds {} MiB, past the {} MiB worth noticing",
                                       folder.string(), size / (1024 * 1024), noticeAt / (1024 * 1024)));
    }
}

// The loaded player is dropped; the call matters only for the exception that stops the caller.
void RequirePlayer(ServiceState& state, std::int64_t playerId)
{
    (void)LoadPlayer(state, playerId);
}

} // namespace backend::rest
