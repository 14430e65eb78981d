/*
 * Finds a player by scanning Players in order; the mutable overload reuses the const search.
 */
#include "engine/core/models/brimholt_state_model.hpp"

#include "engine/core/models/model_errors.hpp"

namespace BrimholtGameplay::Models {

GamePlayerModel& BrimholtStateModel::GetPlayerById(const Guid& playerId)
{
    // The cast is sound because this overload is only called on a non-const record, whose players
    // are not const either.
    return const_cast<GamePlayerModel&>(static_cast<const BrimholtStateModel&>(*this).GetPlayerById(playerId));
}

const GamePlayerModel& BrimholtStateModel::GetPlayerById(const Guid& playerId) const
{
    for (const auto& player : Players) {
        if (player.PlayerId == playerId) {
            return player;
        }
    }
    throw DataError("Player with id: " + ToString(playerId) + " not found!");
}

} // namespace BrimholtGameplay::Models
