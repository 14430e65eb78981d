#pragma once
// Events of the game's life, the turn, the dice and each player.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/events/event_types.hpp"
#include "contract/game/player_records.hpp"
#include "contract/game/stats_records.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/nullable.hpp"

namespace contract {

struct DiceThrowEvent
{
    Nullable<DiceThrowDto> Data;

    BH_RECORD(DiceThrowEvent, BH_F(Data));
};

// A throw has begun: sent before any effect of the throw and before its DiceThrowEvent.
struct PrepareDiceThrowEvent
{
    BH_RECORD(PrepareDiceThrowEvent);
};

struct GameCompleteEvent
{
    Nullable<GameCompleteStatsDto> Stats;

    BH_RECORD(GameCompleteEvent, BH_F(Stats));
};

// Never sent here; a union member so that it can be read.
struct GameConfigEvent
{
    Nullable<BrimholtConfigDto> Config;

    BH_RECORD(GameConfigEvent, BH_F(Config));
};

struct GameInitializeEvent
{
    BH_RECORD(GameInitializeEvent);
};

struct GameStartedEvent
{
    BH_RECORD(GameStartedEvent);
};

// The current statistics, to the player who asked.
struct GameStatsEvent
{
    Nullable<GameCurrentStatsDto> Stats;

    BH_RECORD(GameStatsEvent, BH_F(Stats));
};

struct LogMessageEvent
{
    Nullable<std::string> Message;
    LogMessageType MessageType{};

    BH_RECORD(LogMessageEvent, BH_F(Message), BH_F(MessageType));
};

struct PlayerJoinedEvent
{
    Nullable<contract::PlayerGameDto> PlayerGameDto;

    static PlayerJoinedEvent Create(contract::PlayerGameDto player) { return PlayerJoinedEvent{std::move(player)}; }

    BH_RECORD(PlayerJoinedEvent, BH_F(PlayerGameDto));
};

struct PlayerRoundEvent
{
    Nullable<PlayerGameDto> Player; // whose turn begins
    DateTime EndTurnTimeUtc;        // when that turn ends
    contract::RoundType RoundType{};

    BH_RECORD(PlayerRoundEvent, BH_F(Player), BH_F(EndTurnTimeUtc), BH_F(RoundType));
};

// The game the signed-in player still plays in, if any (back end only).
struct PlayerSessionInfoEvent
{
    std::optional<Guid> LiveGameId;

    BH_RECORD(PlayerSessionInfoEvent, BH_F(LiveGameId));
};

// The player's whole hand after the change, not the difference.
struct PlayerResourcesUpdateEvent
{
    Guid PlayerId;
    Nullable<std::vector<ResourceWithAmountConfigDto>> Resources;

    BH_RECORD(PlayerResourcesUpdateEvent, BH_F(PlayerId), BH_F(Resources));
};

// Never sent and never read here.
struct ResourcesUpdatedEvent
{
    Nullable<std::vector<ResourceWithAmountConfigDto>> Resources;

    BH_RECORD(ResourcesUpdatedEvent, BH_F(Resources));
};

// The trader's whole hand after a bank trade.
struct PlayerTradeEvent
{
    Guid PlayerId;
    Nullable<std::vector<ResourceWithAmountConfigDto>> Resources;

    BH_RECORD(PlayerTradeEvent, BH_F(PlayerId), BH_F(Resources));
};

struct AutoTradeDataEvent
{
    Nullable<std::vector<ResourceWithAmountConfigDto>> MissingResources;
    Nullable<std::vector<AutoTradeOptionDto>> TradeOptions;

    BH_RECORD(AutoTradeDataEvent, BH_F(MissingResources), BH_F(TradeOptions));
};

// After a seven: one player who must discard.
struct PlayerDiceSevenRollEvent
{
    Guid PlayerId;

    BH_RECORD(PlayerDiceSevenRollEvent, BH_F(PlayerId));
};

// Count before player, unlike every other event with a player id.
struct PlayerSafeHandUpdatedEvent
{
    std::int32_t Count = 0;
    Guid PlayerId;

    BH_RECORD(PlayerSafeHandUpdatedEvent, BH_F(Count), BH_F(PlayerId));
};

struct PlayerVictoryPointsChangedEvent
{
    Guid PlayerId;
    std::int32_t VictoryPoints = 0;

    BH_RECORD(PlayerVictoryPointsChangedEvent, BH_F(PlayerId), BH_F(VictoryPoints));
};

struct UpgradeMilitaryEvent
{
    Guid PlayerId;
    std::int32_t MilitaryPower = 0; // after the change, raised or lowered

    BH_RECORD(UpgradeMilitaryEvent, BH_F(PlayerId), BH_F(MilitaryPower));
};

struct PlayerDisabledEvent
{
    Guid PlayerId;

    BH_RECORD(PlayerDisabledEvent, BH_F(PlayerId));
};

struct PlayerOnlineEvent
{
    Guid PlayerId;
    bool Online = false;

    BH_RECORD(PlayerOnlineEvent, BH_F(PlayerId), BH_F(Online));
};

// Sent only on a change of the mark.
struct PlayerStateAfkEvent
{
    Guid PlayerId;
    bool IsAfk = false;

    BH_RECORD(PlayerStateAfkEvent, BH_F(PlayerId), BH_F(IsAfk));
};

} // namespace contract
