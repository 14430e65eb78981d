/*
 * Carries game events and display requests as values, with players, hexes and cards named by Guid
 * for receivers to look up. Several constructors take two or three Guids in a row, where a wrong
 * order compiles without a warning, so check the parameter order at the call. Some events have a
 * display record with a similar name, and publishing one does not reach receivers of the other.
 * The display records are also defined in game_display_commands.hpp: a source file can include one
 * of the two headers, not both.
 */
#pragma once
// The game's bus records: what happened in the running game (published by the game controller and the hub front) and
// what drives the game's display. The records that carry rules-engine models are in
// session/game/game_model_commands.hpp (app cannot include the engine). Fields are set by the publisher when it creates
// the record; nobody changes a published record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bus/base_command.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/events/event_types.hpp"
#include "contract/events/lobby_events.hpp"
#include "contract/game/game_types.hpp"
#include "contract/game/player_records.hpp"
#include "contract/game/stats_records.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"

namespace app {

// ---- game events

struct AvailableRaidPlacesCmd : BaseCommand
{
    explicit AvailableRaidPlacesCmd(std::vector<contract::Guid> availableHexes)
        : AvailableHexes(std::move(availableHexes))
    {
    }

    // May be empty, in which case there is no hex to offer.
    std::vector<contract::Guid> AvailableHexes;
};

// Names no player; a receiver that needs one takes it from the game's state.
struct PrepareDiceThrowCmd : BaseCommand
{
};

// Has the same fields as PlayerMilitaryPowerChangedCmd but is a separate type; a component
// interested in both must receive both.
struct PlayerUpgradeMilitaryCmd : BaseCommand
{
    PlayerUpgradeMilitaryCmd(contract::Guid playerId, std::int32_t militaryPower)
        : PlayerId(playerId), MilitaryPower(militaryPower)
    {
    }

    contract::Guid PlayerId;
    std::int32_t MilitaryPower = 0;
};

struct PlayerVictoryPointsChangedCmd : BaseCommand
{
    PlayerVictoryPointsChangedCmd(contract::Guid playerId, std::int32_t victoryPoints)
        : PlayerId(playerId), VictoryPoints(victoryPoints)
    {
    }

    contract::Guid PlayerId;
    std::int32_t VictoryPoints = 0;
};

struct PortAuthorityChangedCmd : BaseCommand
{
    // Two pairs, the new holder first: (a, 7, b, 5) sets PlayerId a with 7 points and
    // PreviousPlayerId b with 5.
    PortAuthorityChangedCmd(contract::Guid playerId, std::int32_t victoryPoints, contract::Guid previousPlayerId,
                            std::int32_t previousVictoryPoints)
        : PlayerId(playerId), VictoryPoints(victoryPoints), PreviousPlayerId(previousPlayerId),
          PreviousVictoryPoints(previousVictoryPoints)
    {
    }

    contract::Guid PlayerId;
    std::int32_t VictoryPoints = 0;
    // A plain Guid, not an optional as in GameLongestRouteChangedCmd, so there is no empty state
    // to test for.
    contract::Guid PreviousPlayerId;
    std::int32_t PreviousVictoryPoints = 0;
};

struct PlayerDevCardRemovedCmd : BaseCommand
{
    // Player first, then card; DevCardUsedCmd keeps the same order.
    PlayerDevCardRemovedCmd(contract::Guid playerId, contract::Guid devCardId)
        : PlayerId(playerId), DevCardId(devCardId)
    {
    }

    contract::Guid PlayerId;
    contract::Guid DevCardId;
};

struct DevCardUsedCmd : BaseCommand
{
    DevCardUsedCmd(contract::Guid playerId, contract::Guid devCardId, std::string payload)
        : PlayerId(playerId), DevCardId(devCardId), Payload(std::move(payload))
    {
    }

    contract::Guid PlayerId;
    contract::Guid DevCardId;
    // Passed through as text; the record neither parses nor checks it.
    std::string Payload;
};

struct PlayerDiceSevenRollCmd : BaseCommand
{
    explicit PlayerDiceSevenRollCmd(contract::Guid playerId) : PlayerId(playerId) {}

    contract::Guid PlayerId;
};

struct PlayerSafeHandUpdatedCmd : BaseCommand
{
    PlayerSafeHandUpdatedCmd(contract::Guid playerId, std::int32_t count) : PlayerId(playerId), Count(count) {}

    contract::Guid PlayerId;
    // Lets a receiver use the number directly; PlayerSafeHandUpdateUICmd names just the player.
    std::int32_t Count = 0;
};

struct PlayerStateAfkCmd : BaseCommand
{
    PlayerStateAfkCmd(contract::Guid playerId, bool isAfk) : PlayerId(playerId), IsAfk(isAfk) {}

    contract::Guid PlayerId;
    // Reports both changes, true when the player goes away and false on return, so receivers must
    // handle false as well.
    bool IsAfk = false;
};

// Has no flag for the opposite change, unlike PlayerStateAfkCmd.
struct PlayerDisabledCmd : BaseCommand
{
    explicit PlayerDisabledCmd(contract::Guid playerId) : PlayerId(playerId) {}

    contract::Guid PlayerId;
};

struct BarbariansUpdateCmd : BaseCommand
{
    // Three integers in a row: (3, 5, 4) means step 3, barbarian strength 5 and realm strength 4.
    BarbariansUpdateCmd(std::int32_t barbariansStep, std::int32_t barbariansStrength, std::int32_t realmStrength)
        : BarbariansStep(barbariansStep), BarbariansStrength(barbariansStrength), RealmStrength(realmStrength)
    {
    }

    std::int32_t BarbariansStep = 0;
    std::int32_t BarbariansStrength = 0;
    // Given beside BarbariansStrength for comparison; the outcome itself arrives in
    // BarbariansWinCmd or BarbariansLoseCmd.
    std::int32_t RealmStrength = 0;
};

struct BarbariansWinCmd : BaseCommand
{
    explicit BarbariansWinCmd(contract::BarbariansWinDto data) : Data(std::move(data)) {}

    contract::BarbariansWinDto Data;
};

// Win and lose have different payload types, so a receiver handles them in two separate
// OnCommandReceived overloads.
struct BarbariansLoseCmd : BaseCommand
{
    explicit BarbariansLoseCmd(contract::BarbariansLoseDto data) : Data(std::move(data)) {}

    contract::BarbariansLoseDto Data;
};

struct PlayerRaidedPlacesCmd : BaseCommand
{
    explicit PlayerRaidedPlacesCmd(std::vector<contract::Guid> raidedHexes) : RaidedHexes(std::move(raidedHexes)) {}

    // Just the hexes; the record does not say which player raided them.
    std::vector<contract::Guid> RaidedHexes;
};

struct PlayerRemoveRaidManuallyCmd : BaseCommand
{
    // The order is hex, then the player who raids, then the player who removes the raid.
    PlayerRemoveRaidManuallyCmd(contract::Guid hexId, contract::Guid playerRaidId, contract::Guid playerUnraidId)
        : HexId(hexId), PlayerRaidId(playerRaidId), PlayerUnraidId(playerUnraidId)
    {
    }

    contract::Guid HexId;
    contract::Guid PlayerRaidId;
    contract::Guid PlayerUnraidId;
};

struct IslandExploredCmd : BaseCommand
{
    explicit IslandExploredCmd(contract::Guid playerId) : PlayerId(playerId) {}

    contract::Guid PlayerId;
};

// Concerns one player's own route, while GameLongestRouteChangedCmd reports a change of the holder
// in the whole game.
struct PlayerLongestRouteChangedCmd : BaseCommand
{
    explicit PlayerLongestRouteChangedCmd(contract::Guid playerId) : PlayerId(playerId) {}

    contract::Guid PlayerId;
};

struct GameLongestRouteChangedCmd : BaseCommand
{
    // A plain Guid converts to an optional at the call, and std::nullopt stands for no player. The
    // old holder comes first.
    GameLongestRouteChangedCmd(std::optional<contract::Guid> oldLongestRoutePlayerId,
                               std::optional<contract::Guid> newLongestRoutePlayerId)
        : OldLongestRoutePlayerId(oldLongestRoutePlayerId), NewLongestRoutePlayerId(newLongestRoutePlayerId)
    {
    }

    // Test for a value before reading either side: with nullopt here and a Guid in the new one,
    // the title was gained without being taken from anybody.
    std::optional<contract::Guid> OldLongestRoutePlayerId;
    std::optional<contract::Guid> NewLongestRoutePlayerId;
};

struct GameInitializeCmd : BaseCommand
{
};

struct GameStartedCmd : BaseCommand
{
};

// Uses the running statistics type; the final figures come in GameCompleteCmd with a different
// one, so the two payloads cannot be confused.
struct GameStatsCmd : BaseCommand
{
    explicit GameStatsCmd(contract::GameCurrentStatsDto stats) : Stats(std::move(stats)) {}

    contract::GameCurrentStatsDto Stats;
};

struct GameCompleteCmd : BaseCommand
{
    explicit GameCompleteCmd(contract::GameCompleteStatsDto stats) : Stats(std::move(stats)) {}

    contract::GameCompleteStatsDto Stats;
};

struct LogMessageCmd : BaseCommand
{
    LogMessageCmd(std::string message, contract::LogMessageType messageType)
        : Message(std::move(message)), MessageType(messageType)
    {
    }

    std::string Message;
    // Travels apart from the text, so a receiver can sort or style messages without parsing them.
    contract::LogMessageType MessageType{};
};

struct OperationResultCmd : BaseCommand
{
    explicit OperationResultCmd(contract::OperationResultEvent event) : Event(std::move(event)) {}

    // The whole event is wrapped, so a field added to it reaches receivers without a change here.
    contract::OperationResultEvent Event;
};

// ---- the game's display

struct PlayerRoundUICmd : BaseCommand
{
    PlayerRoundUICmd(contract::RoundType type, contract::Guid playerId, contract::DateTime endTurnTimeUtc)
        : Type(type), PlayerId(playerId), EndTurnTimeUtc(endTurnTimeUtc)
    {
    }

    contract::RoundType Type{};
    contract::Guid PlayerId;
    // A moment and not a duration: a receiver computes the time left as this value minus the
    // current UTC time, so a late delivery does not lengthen the turn.
    contract::DateTime EndTurnTimeUtc;
};

struct MyPlayerRoundCompleteUICmd : BaseCommand
{
};

// Without the count: receivers look up the player's current value.
struct PlayerSafeHandUpdateUICmd : BaseCommand
{
    explicit PlayerSafeHandUpdateUICmd(contract::Guid playerId) : PlayerId(playerId) {}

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

struct MyDevCardsUpdatedUICmd : BaseCommand
{
};

// Starts with RemovePreviewsNeeded set; some publishers clear it before publishing.
struct GameHudBlockedUICmd : BaseCommand
{
    // Since the struct has no constructor, a publisher can assign false after creating it; a
    // receiver must read the flag and not assume true.
    bool RemovePreviewsNeeded = true;
};

// Holds nothing that ties it to a particular GameHudBlockedUICmd, so receivers cannot match blocks
// and unblocks by content.
struct GameHudUnblockedUICmd : BaseCommand
{
};

struct UnavailableBuildingsCmd : BaseCommand
{
};

// Names the hex but not its number; receivers read the new number from the game's state.
struct HexDiceNumberUpdatedUICmd : BaseCommand
{
    explicit HexDiceNumberUpdatedUICmd(contract::Guid hexId) : HexId(hexId) {}

    contract::Guid HexId;
};

struct PlaceImmunityUICmd : BaseCommand
{
    // Hex first, then player, the reverse of the player-first order in most event records.
    PlaceImmunityUICmd(contract::Guid hexId, contract::Guid playerId) : HexId(hexId), PlayerId(playerId) {}

    contract::Guid HexId;
    contract::Guid PlayerId;
};

struct PlaceMerchantUICmd : BaseCommand
{
    explicit PlaceMerchantUICmd(contract::Guid hexId) : HexId(hexId) {}

    contract::Guid HexId;
};

// Same shape as PlaceMerchantUICmd; the type alone tells which piece is meant.
struct PlaceSiegeUICmd : BaseCommand
{
    explicit PlaceSiegeUICmd(contract::Guid hexId) : HexId(hexId) {}

    contract::Guid HexId;
};

struct DevCardCanceledUICmd : BaseCommand
{
    explicit DevCardCanceledUICmd(contract::DevCardActionType actionType) : ActionType(actionType) {}

    // Tells receivers which kind of card action was cancelled, so they can leave a different one
    // alone.
    contract::DevCardActionType ActionType{};
};

struct PlayerRaidSelectConfirmationCmd : BaseCommand
{
    // Hex, sender, receiver: three values of one type, so a swapped sender and receiver would show
    // up as a wrong confirmation and not as a compile error.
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
    explicit DisplayDicesCmd(bool display) : Display(display) {}

    // False is a request too: it hides the dice.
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
    explicit PlayerLeaveGameCmd(contract::PlayerGameDto player) : Player(std::move(player)) {}

    // A value held by the record, so a receiver can still show the player after the game's own
    // list has dropped the entry.
    contract::PlayerGameDto Player;
};

// Does not list what is missing; a receiver that wants to show it has to compute it.
struct NotEnoughResourcesToBuildCmd : BaseCommand
{
};

// No component publishes or receives this one yet.
// Derives from the game record: since the bus matches exact types, it reaches only its own receivers.
struct PlayerMilitaryPowerChangedUICmd : PlayerMilitaryPowerChangedCmd
{
    using PlayerMilitaryPowerChangedCmd::PlayerMilitaryPowerChangedCmd;
};

} // namespace app
