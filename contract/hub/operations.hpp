#pragma once
// The client-to-hub operation records: each is the one argument of one hub method (hub_contracts.hpp), sent as a
// JSON object with camel-cased member names (write_json(op, JsonStyle::CamelCase)). Records without members travel
// as an empty object. Card and cheat payloads are JSON text carried inside a JSON string.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/game/board_records.hpp"
#include "contract/game/player_records.hpp"
#include "contract/hub/hub_types.hpp"
#include "contract/value/guid.hpp"

namespace contract {

// ---- lobby --------------------------------------------------------------------------------------------------------

// Join a lobby by id, or by game type with an optional invite code.
struct LobbyJoinOperation
{
    std::optional<Guid> LobbyId;
    std::optional<std::string> InviteCode;
    std::optional<contract::GameType> GameType;

    BH_RECORD(LobbyJoinOperation, BH_F(LobbyId), BH_F(InviteCode), BH_F(GameType));
};

struct LobbyCreateOperation
{
    GameOptionsDto Options;

    BH_RECORD(LobbyCreateOperation, BH_F(Options));
};

struct LobbyKickPlayerOperation
{
    Guid PlayerId;

    BH_RECORD(LobbyKickPlayerOperation, BH_F(PlayerId));
};

// The options of GameOptionsDto without its mode and numeric map id.
struct LobbyUpdateOptionsOperation
{
    Guid MapId;
    std::uint32_t MaximumPlayers = 0;
    GameVisibility Visibility{};
    contract::TimePerTurn TimePerTurn{};
    std::uint32_t VictoryPoints = 0;
    bool EnableMapHints = false;
    bool EnableCharitySevenRolls = false;
    bool EnableStartingResources = false;
    bool EnableRaids = false;
    bool EnableCulture = false;
    bool EnableLuckySevenRaid = false;
    ImmunityType Immunity{};
    std::uint32_t BarbariansDelay = 0;

    static LobbyUpdateOptionsOperation From(const GameOptionsDto& options);

    BH_RECORD(LobbyUpdateOptionsOperation, BH_F(MapId), BH_F(MaximumPlayers), BH_F(Visibility), BH_F(TimePerTurn),
              BH_F(VictoryPoints), BH_F(EnableMapHints), BH_F(EnableCharitySevenRolls), BH_F(EnableStartingResources),
              BH_F(EnableRaids), BH_F(EnableCulture), BH_F(EnableLuckySevenRaid), BH_F(Immunity),
              BH_F(BarbariansDelay));
};

struct LobbyLeaveOperation
{
    BH_RECORD(LobbyLeaveOperation);
};

struct LobbyUpdateReadyStateOperation
{
    bool IsReady = false;

    BH_RECORD(LobbyUpdateReadyStateOperation, BH_F(IsReady));
};

struct LobbyAddBotOperation
{
    BotDifficulty Difficulty{};

    BH_RECORD(LobbyAddBotOperation, BH_F(Difficulty));
};

struct LobbyStartGameOperation
{
    BH_RECORD(LobbyStartGameOperation);
};

// The client leaves LastTimestamp absent.
struct LobbyGetListOperation
{
    std::optional<contract::GameType> GameType;
    std::optional<std::int64_t> LastTimestamp;
    std::int32_t Limit = 10;

    BH_RECORD(LobbyGetListOperation, BH_F(GameType), BH_F(LastTimestamp), BH_F(Limit));
};

struct LobbySendChatMessageOperation
{
    std::string Text;

    BH_RECORD(LobbySendChatMessageOperation, BH_F(Text));
};

struct LobbyCancelStartGameOperation
{
    BH_RECORD(LobbyCancelStartGameOperation);
};

// ---- game ---------------------------------------------------------------------------------------------------------

struct GameConnectOperation
{
    Guid GameId;

    BH_RECORD(GameConnectOperation, BH_F(GameId));
};

// Never sent by the client.
struct GameDisconnectOperation
{
    Guid GameId;

    BH_RECORD(GameDisconnectOperation, BH_F(GameId));
};

struct LeaveGameOperation
{
    BH_RECORD(LeaveGameOperation);
};

struct PlaceBuildingOperation
{
    Guid BuildingConfigId;
    NodeCoordinateDto Coordinate;

    BH_RECORD(PlaceBuildingOperation, BH_F(BuildingConfigId), BH_F(Coordinate));
};

struct PlaceRoadOperation
{
    RoadCoordinateDto Coordinate;

    BH_RECORD(PlaceRoadOperation, BH_F(Coordinate));
};

struct PlaceBridgeOperation
{
    RoadCoordinateDto Coordinate;

    BH_RECORD(PlaceBridgeOperation, BH_F(Coordinate));
};

struct ResourceTradeOperation
{
    ResourceTradingDto Trading;

    BH_RECORD(ResourceTradeOperation, BH_F(Trading));
};

struct ResourceMultiTradeOperation
{
    ResourceMultiTradingDto Trading;

    BH_RECORD(ResourceMultiTradeOperation, BH_F(Trading));
};

struct ThrowDiceOperation
{
    BH_RECORD(ThrowDiceOperation);
};

struct UpgradeMilitaryOperation
{
    BH_RECORD(UpgradeMilitaryOperation);
};

struct UpgradeCultureOperation
{
    BrimholtCultureType CultureType{};

    BH_RECORD(UpgradeCultureOperation, BH_F(CultureType));
};

struct PlayerRoundCompleteOperation
{
    BH_RECORD(PlayerRoundCompleteOperation);
};

struct SendGameChatMessageOperation
{
    std::string Text;

    BH_RECORD(SendGameChatMessageOperation, BH_F(Text));
};

struct PlaceRaidOperation
{
    RaidDto Raid;

    BH_RECORD(PlaceRaidOperation, BH_F(Raid));
};

struct GetAvailableBuildingPlacesOperation
{
    Guid BuildingConfigId;

    BH_RECORD(GetAvailableBuildingPlacesOperation, BH_F(BuildingConfigId));
};

struct GetAvailableRaidPlacesOperation
{
    BH_RECORD(GetAvailableRaidPlacesOperation);
};

// The resources discarded after a seven.
struct ResourceDiscardOperation
{
    std::vector<ResourceWithAmountConfigDto> Resources;

    BH_RECORD(ResourceDiscardOperation, BH_F(Resources));
};

struct GetPlayerRaidedPlacesOperation
{
    BH_RECORD(GetPlayerRaidedPlacesOperation);
};

struct RemoveRaidManuallyOperation
{
    Guid HexId;

    BH_RECORD(RemoveRaidManuallyOperation, BH_F(HexId));
};

// A testers' cheat: its kind and its parameters as JSON text.
struct PublishCheatOperation
{
    CheatType Type{};
    std::string Payload;

    BH_RECORD(PublishCheatOperation, BH_F(Type), BH_F(Payload));
};

struct GetAutoTradeDataOperation
{
    std::vector<ResourceWithAmountConfigDto> RequiredResources;

    BH_RECORD(GetAutoTradeDataOperation, BH_F(RequiredResources));
};

// A development card with the player's choices as JSON text.
struct UseDevCardOperation
{
    Guid DevCardId;
    std::string PayloadJson;

    BH_RECORD(UseDevCardOperation, BH_F(DevCardId), BH_F(PayloadJson));
};

struct GetGameStatsDataOperation
{
    BH_RECORD(GetGameStatsDataOperation);
};

} // namespace contract
