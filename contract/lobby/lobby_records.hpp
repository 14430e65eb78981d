#pragma once
// Lobby and chat records, produced by the back end only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/game/player_records.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/nullable.hpp"

namespace contract {

enum class ForceExitReason : std::int32_t { Unknown = 0, Abandoned = 1, Kicked = 2 };
BH_ENUM_NAMES(ForceExitReason, Unknown, Abandoned, Kicked)

// Carried by no record of the contract.
enum class ConnectionStatus : std::int32_t { Unknown = -1, Connected = 0, Disconnected = 1 };
BH_ENUM_NAMES(ConnectionStatus, Unknown, Connected, Disconnected)

// One seat of a lobby.
struct LobbyPlayerInfoDto
{
    Guid Id;
    Nullable<std::string> Name;
    bool IsBot = false;
    bool IsReady = false;
    std::int32_t SlotIndex = 0;
    Guid AvatarConfigId;
    Guid AvatarFrameConfigId;

    // Whatever was received: a seat in a lobby is always online. Not part of any wire form.
    static constexpr bool IsOnline() { return true; }

    BH_RECORD(LobbyPlayerInfoDto, BH_F(Id), BH_F(Name), BH_F(IsBot), BH_F(IsReady), BH_F(SlotIndex),
              BH_F(AvatarConfigId), BH_F(AvatarFrameConfigId));
};

// One entry of the list of open lobbies: options before players, unlike LobbyStateDto.
struct LobbyDto
{
    Guid LobbyId;
    std::optional<Guid> OwnerId; // absent: the lobby has no owner
    Nullable<GameOptionsDto> Options;
    Nullable<std::vector<LobbyPlayerInfoDto>> Players;
    std::int64_t Timestamp = 0;

    BH_RECORD(LobbyDto, BH_F(LobbyId), BH_F(OwnerId), BH_F(Options), BH_F(Players), BH_F(Timestamp));
};

// The full state of the lobby the player is in: players before options, unlike LobbyDto.
struct LobbyStateDto
{
    Guid Id;
    std::optional<Guid> OwnerId;
    Nullable<std::vector<LobbyPlayerInfoDto>> Players;
    Nullable<GameOptionsDto> Options;
    Nullable<std::string> InviteCode;

    BH_RECORD(LobbyStateDto, BH_F(Id), BH_F(OwnerId), BH_F(Players), BH_F(Options), BH_F(InviteCode));
};

// The base of chat messages; a message travels as the union ChatMessageBaseDtoUnion.
struct ChatMessageBaseDto
{
    DateTimeOffset Timestamp; // when the message was posted

    BH_RECORD(ChatMessageBaseDto, BH_F(Timestamp));
};

struct ChatTextMessageDto : ChatMessageBaseDto
{
    Guid SenderId;
    Nullable<std::string> Text;

    BH_RECORD_DERIVED(ChatTextMessageDto, ChatMessageBaseDto, BH_F(SenderId), BH_F(Text));
};

// There is no case with tag 0.
using ChatMessageBaseDtoUnion = Union<"SharedModule.DTOs.Chat.ChatMessageBaseDto", UnionCase<1, ChatTextMessageDto>>;

} // namespace contract
