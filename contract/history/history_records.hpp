/*
 * Plain data records that hold default values until filled, with BH_RECORD listing the fields of
 * each for the codec. The two game records each nest a vector of per-player profiles, while the
 * inbox message stands alone. The finished game is keyed by a Guid, whereas the other game record
 * carries both a number and a Guid.
 */
#pragma once
// Games outside the board: a player's finished games, the games a player takes part in, and an inbox message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/history/history_types.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"

namespace contract {

struct PlayerGameHistoryProfileDto
{
    std::int64_t PlayerId = 0;
    Guid PlayerAvatarConfigId;
    Guid PlayerAvatarFrameConfigId;
    // Empty means that no place is given, which differs from a place of 0.
    std::optional<std::int32_t> PlayerPlacement; // the final place in the game
    bool IsOnline = false;
    // The field list is written by hand, so a field added to the struct has to be added here as
    // well.
    BH_RECORD(PlayerGameHistoryProfileDto, BH_F(PlayerId), BH_F(PlayerAvatarConfigId), BH_F(PlayerAvatarFrameConfigId),
              BH_F(PlayerPlacement), BH_F(IsOnline));
};

struct PlayerGameHistoryDto
{
    Guid GameId;
    std::string GameName;
    std::int32_t Turns = 0;
    DateTime FinishedAt;
    std::vector<PlayerGameHistoryProfileDto> Players;
    BH_RECORD(PlayerGameHistoryDto, BH_F(GameId), BH_F(GameName), BH_F(Turns), BH_F(FinishedAt), BH_F(Players));
};

struct MetaPlayerGameProfileDto
{
    std::int64_t PlayerId = 0;
    Guid GlobalPlayerId;
    Guid PlayerAvatarConfigId;
    Guid PlayerAvatarFrameConfigId;
    // This player's own points; the enclosing game record has separate totals.
    std::int32_t VictoryPoints = 0;
    bool IsOnline = false;
    BH_RECORD(MetaPlayerGameProfileDto, BH_F(PlayerId), BH_F(GlobalPlayerId), BH_F(PlayerAvatarConfigId),
              BH_F(PlayerAvatarFrameConfigId), BH_F(VictoryPoints), BH_F(IsOnline));
};

struct MetaPlayerGameDto
{
    std::int64_t GameId = 0;
    // The same type as GameId in PlayerGameHistoryDto; the GameId above is a number and can't be
    // compared with it.
    Guid GameGuidId;
    std::string GameName;
    std::int32_t TotalVictoryPoints = 0;   // the game's target
    std::int32_t CurrentVictoryPoints = 0; // the player's points so far
    std::string AvatarUrl;
    bool IsRanked = false;
    // Both turn times are optional and independent of each other, so test each one before reading
    // it.
    std::optional<DateTime> TurnExpirationTime;
    std::optional<DateTime> NextTurnStartTime;
    std::vector<MetaPlayerGameProfileDto> Players;
    BH_RECORD(MetaPlayerGameDto, BH_F(GameId), BH_F(GameGuidId), BH_F(GameName), BH_F(TotalVictoryPoints),
              BH_F(CurrentVictoryPoints), BH_F(AvatarUrl), BH_F(IsRanked), BH_F(TurnExpirationTime),
              BH_F(NextTurnStartTime), BH_F(Players));
};

struct PlayerInboxMessageDto
{
    std::int64_t PlayerInboxMessageId = 0;
    bool IsRead = false;
    std::string Title;
    std::string Body;
    std::string Payload; // data attached to the message, as text
    DateTime SentAt;
    // The field has the same name as its type and hides it inside the struct, so the type has to
    // be written with its namespace. Undefined is the value until one is set.
    contract::InboxMessageType InboxMessageType = contract::InboxMessageType::Undefined;
    BH_RECORD(PlayerInboxMessageDto, BH_F(PlayerInboxMessageId), BH_F(IsRead), BH_F(Title), BH_F(Body), BH_F(Payload),
              BH_F(SentAt), BH_F(InboxMessageType));
};

} // namespace contract
