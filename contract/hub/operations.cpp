/*
 * Builds the lobby's update record from a full set of game options by copying field by field, with
 * no range checks or conversions of its own.
 */
#include "contract/hub/operations.hpp"

namespace contract {

LobbyUpdateOptionsOperation LobbyUpdateOptionsOperation::From(const GameOptionsDto& options)
{
    // Starts from the defaults, so an option without a line below would compile and still go out
    // as 0 or false. A new option needs its field, its BH_F entry and a copy here.
    LobbyUpdateOptionsOperation op;
    op.MapId = options.MapId;
    op.MaximumPlayers = options.MaximumPlayers;
    op.Visibility = options.Visibility;
    op.TimePerTurn = options.TimePerTurn;
    op.VictoryPoints = options.VictoryPoints;
    op.EnableMapHints = options.EnableMapHints;
    op.EnableCharitySevenRolls = options.EnableCharitySevenRolls;
    op.EnableStartingResources = options.EnableStartingResources;
    op.EnableRaids = options.EnableRaids;
    op.EnableCulture = options.EnableCulture;
    op.EnableLuckySevenRaid = options.EnableLuckySevenRaid;
    op.Immunity = options.Immunity;
    op.BarbariansDelay = options.BarbariansDelay;
    return op;
}

} // namespace contract
