#pragma once
// What the hub reads and writes of the back end's storage: the players who connect, the maps a lobby may choose,
// the rules every game is played by, and the finished games. Thread-safe: the database is shared with the REST
// service under its lock.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/config/brimholt_config_types.hpp"
#include "contract/history/history_records.hpp"
#include "contract/map/map_records.hpp"
#include "contract/value/guid.hpp"

namespace backend::rest {
struct ServiceState;
}

namespace backend::hub {

// A signed-in player as lobbies and games show them.
struct PlayerCard
{
    std::int64_t AccountId = 0; // 0 for a computer player
    contract::Guid GlobalId;
    std::string Name;
    contract::Guid AvatarId;
    contract::Guid AvatarFrameId;
    // The sign-in session of a connection's player (0 on the cards lobbies and games show); its end closes the
    // connection.
    std::int64_t SessionId = 0;
};

class HubStore
{
  public:
    explicit HubStore(rest::ServiceState& state);

    std::optional<PlayerCard> LoadPlayer(std::int64_t accountId) const;
    // A preset map or one a player saved; nullopt for an unknown id.
    std::optional<contract::GameMapDetailsDto> FindMap(const contract::Guid& mapId) const;
    // The first preset map, as stored.
    contract::GameMapDetailsDto DefaultMap() const;
    const contract::BrimholtConfigDto& RulesConfig() const { return rules_; }
    // One history entry for each listed account that still exists, all in one transaction.
    void WriteHistory(const contract::PlayerGameHistoryDto& game, const std::vector<std::int64_t>& accounts);

  private:
    rest::ServiceState& state_;
    contract::BrimholtConfigDto rules_;
};

} // namespace backend::hub
