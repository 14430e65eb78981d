/*
 * Asks the display to update rounds, cards, pieces, the map and the blocked state of the HUD.
 * Records hold identifiers or small values, and several hold nothing, leaving receivers to read
 * the current game state. The same names are defined in game_commands.hpp: a source file can
 * include one of the two headers, not both, and the definitions must be changed together.
 */
#pragma once
// Records that drive the game's display. Fields are set by the publisher when it creates the record; nobody changes a
// published record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bus/base_command.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/game/game_types.hpp"
#include "contract/game/player_records.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"

namespace app {

struct PlayerRoundUICmd : BaseCommand
{
    PlayerRoundUICmd(contract::RoundType type, contract::Guid playerId, contract::DateTime endTurnTimeUtc)
        : Type(type), PlayerId(playerId), EndTurnTimeUtc(endTurnTimeUtc)
    {
    }

    contract::RoundType Type{};
    contract::Guid PlayerId;
    // An absolute end time, so a countdown is recomputed from the UTC clock instead of being
    // counted down from the delivery.
    contract::DateTime EndTurnTimeUtc;
};

struct MyPlayerRoundCompleteUICmd : BaseCommand
{
};

struct PlayerSafeHandUpdateUICmd : BaseCommand
{
    explicit PlayerSafeHandUpdateUICmd(contract::Guid playerId) : PlayerId(playerId) {}

    // The only field: the size of the safe hand has to be read elsewhere.
    contract::Guid PlayerId;
};

struct PlayerMilitaryPowerChangedCmd : BaseCommand
{
    PlayerMilitaryPowerChangedCmd(contract::Guid playerId, std::int32_t militaryPower)
        : PlayerId(playerId), MilitaryPower(militaryPower)
    {
    }

    contract::Guid PlayerId;
    std::int32_t MilitaryPower = 0;
};

// Says that the cards changed, not which; receivers refresh the whole set.
struct MyDevCardsUpdatedUICmd : BaseCommand
{
};

// Starts with RemovePreviewsNeeded set; some publishers clear it before publishing.
struct GameHudBlockedUICmd : BaseCommand
{
    bool RemovePreviewsNeeded = true;
};

struct GameHudUnblockedUICmd : BaseCommand
{
};

struct UnavailableBuildingsCmd : BaseCommand
{
};

struct HexDiceNumberUpdatedUICmd : BaseCommand
{
    explicit HexDiceNumberUpdatedUICmd(contract::Guid hexId) : HexId(hexId) {}

    contract::Guid HexId;
};

struct PlaceImmunityUICmd : BaseCommand
{
    // Both arguments are Guids, so hex before player is a rule the compiler cannot enforce.
    PlaceImmunityUICmd(contract::Guid hexId, contract::Guid playerId) : HexId(hexId), PlayerId(playerId) {}

    contract::Guid HexId;
    contract::Guid PlayerId;
};

struct PlaceMerchantUICmd : BaseCommand
{
    explicit PlaceMerchantUICmd(contract::Guid hexId) : HexId(hexId) {}

    contract::Guid HexId;
};

struct PlaceSiegeUICmd : BaseCommand
{
    explicit PlaceSiegeUICmd(contract::Guid hexId) : HexId(hexId) {}

    contract::Guid HexId;
};

struct DevCardCanceledUICmd : BaseCommand
{
    explicit DevCardCanceledUICmd(contract::DevCardActionType actionType) : ActionType(actionType) {}

    contract::DevCardActionType ActionType{};
};

struct PlayerRaidSelectConfirmationCmd : BaseCommand
{
    // Sender and receiver are adjacent and of one type; keep their order at the call.
    PlayerRaidSelectConfirmationCmd(contract::Guid hexId, contract::Guid senderId, contract::Guid receiverId)
        : HexId(hexId), SenderId(senderId), ReceiverId(receiverId)
    {
    }

    contract::Guid HexId;
    contract::Guid SenderId;
    contract::Guid ReceiverId;
};

struct DisplayDicesCmd : BaseCommand
{
    // Explicit, so a bare bool does not silently become this record or ActivateMapCmd.
    explicit DisplayDicesCmd(bool display) : Display(display) {}

    bool Display = false;
};

struct ActivateMapCmd : BaseCommand
{
    explicit ActivateMapCmd(bool isActive) : IsActive(isActive) {}

    bool IsActive = false;
};

struct AutoTradeBackCmd : BaseCommand
{
};

struct MapInitedCmd : BaseCommand
{
};

struct PlayerLeaveGameCmd : BaseCommand
{
    // Taken by value and moved, so the record owns its player data independently of the game's
    // list.
    explicit PlayerLeaveGameCmd(contract::PlayerGameDto player) : Player(std::move(player)) {}

    contract::PlayerGameDto Player;
};

struct NotEnoughResourcesToBuildCmd : BaseCommand
{
};

} // namespace app
