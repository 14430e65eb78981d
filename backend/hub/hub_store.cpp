/*
 * Reads players and maps from the database and writes finished games to it, with each method that
 * runs a query holding the shared database lock for its whole run. The rules are copied once at
 * construction, so reading them later needs no lock. An unknown player or map comes back as
 * nullopt.
 */
#include "backend/hub/hub_store.hpp"

#include <mutex>

#include "backend/rest/player_rows.hpp"
#include "backend/rest/service_state.hpp"
#include "contract/codec/json.hpp"

namespace backend::hub {

namespace C = contract;

namespace {

// Text that does not parse as a GUID becomes the empty GUID, so one odd column does not lose the
// whole card.
C::Guid GuidOrEmpty(const std::string& text)
{
    return C::Guid::TryParse(text).value_or(C::Guid{});
}

} // namespace

HubStore::HubStore(rest::ServiceState& state) : state_(state), rules_(state.rules) {}

std::optional<PlayerCard> HubStore::LoadPlayer(std::int64_t accountId) const
{
    std::lock_guard lock(state_.dbMutex);
    try {
        const auto row = rest::LoadPlayer(state_, accountId);
        return PlayerCard{row.Id, GuidOrEmpty(row.GlobalId), row.Name, GuidOrEmpty(row.AvatarId),
                          GuidOrEmpty(row.AvatarFrameId)};
    } catch (const rest::ApiError&) {
        return std::nullopt;
    }
}

std::optional<C::GameMapDetailsDto> HubStore::FindMap(const C::Guid& mapId) const
{
    std::lock_guard lock(state_.dbMutex);
    std::optional<C::GameMapDetailsDto> map;
    state_.db.Query("SELECT id, details FROM maps WHERE guid = ?", {mapId.ToString()}, [&](const storage::Row& row) {
        map = C::read_json<C::GameMapDetailsDto>(row.Text(1));
        // The row's id replaces whatever MapId the stored JSON carries.
        map->MapId = row.Int(0);
    });
    return map;
}

// Takes no lock itself, because FindMap does.
C::GameMapDetailsDto HubStore::DefaultMap() const
{
    const auto& presets = state_.catalogue.PresetMaps();
    auto map = presets.empty() ? std::nullopt : FindMap(presets.front().MapGuidId);
    if (!map) {
        throw std::runtime_error("The back end has no preset map");
    }
    return *map;
}

void HubStore::WriteHistory(const C::PlayerGameHistoryDto& game, const std::vector<std::int64_t>& accounts)
{
    // Serialised once and before the lock, since each account gets the same record.
    const auto record = C::write_json(game);
    std::lock_guard lock(state_.dbMutex);
    storage::Transaction transaction(state_.db);
    for (const auto account : accounts) {
        try {
            state_.db.Execute("INSERT INTO game_history (player_id, record) VALUES (?, ?)", {account, record});
        } catch (const storage::DatabaseError& error) {
            // The account was deleted while the game ran: the database refuses its row, the others are kept.
            if (!error.IsForeignKeyRefusal()) {
                throw;
            }
        }
    }
    transaction.Commit();
}

} // namespace backend::hub
