#pragma once
// Requests and replies of the back end's Game controller ("metagame/api/Game": game history, maps, saving a map)
// and Config controller ("metagame/api/Config": the game meta configuration).
#include <cstdint>
#include <optional>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/game/board_records.hpp"
#include "contract/history/history_records.hpp"
#include "contract/map/map_records.hpp"
#include "contract/meta/meta_config_records.hpp"
#include "contract/rest/response_wrapper.hpp"

namespace contract {

struct GetAnotherPlayerGamesHistoryRequest
{
    std::int64_t PlayerId = 0;
    BH_RECORD(GetAnotherPlayerGamesHistoryRequest, BH_F(PlayerId));
};

struct GetAnotherPlayerMapsRequest
{
    std::int64_t PlayerId = 0;
    BH_RECORD(GetAnotherPlayerMapsRequest, BH_F(PlayerId));
};

struct GetGameMapDetailsRequest
{
    std::int64_t MapId = 0;
    BH_RECORD(GetGameMapDetailsRequest, BH_F(MapId));
};

struct SaveMapRequest
{
    PlayerCreatedGameMapDto PlayerCreatedGameMap;
    BH_RECORD(SaveMapRequest, BH_F(PlayerCreatedGameMap));
};

struct GetPlayerGamesHistoryResponse : BaseResponse
{
    std::vector<PlayerGameHistoryDto> GamesHistory;
    BH_RECORD_DERIVED(GetPlayerGamesHistoryResponse, BaseResponse, BH_F(GamesHistory));
};

struct GetAnotherPlayerGamesHistoryResponse : BaseResponse
{
    std::vector<PlayerGameHistoryDto> GamesHistory;
    BH_RECORD_DERIVED(GetAnotherPlayerGamesHistoryResponse, BaseResponse, BH_F(GamesHistory));
};

struct GetPlayerMapsResponse : BaseResponse
{
    std::vector<GameMapListItemDto> Maps;
    BH_RECORD_DERIVED(GetPlayerMapsResponse, BaseResponse, BH_F(Maps));
};

struct GetPresetMapsResponse : BaseResponse
{
    std::vector<GameMapListItemDto> Maps;
    BH_RECORD_DERIVED(GetPresetMapsResponse, BaseResponse, BH_F(Maps));
};

struct GetAnotherPlayerMapsResponse : BaseResponse
{
    std::vector<GameMapListItemDto> Maps;
    BH_RECORD_DERIVED(GetAnotherPlayerMapsResponse, BaseResponse, BH_F(Maps));
};

// Absent when the reply carries no map.
struct GetGameMapDetailsResponse : BaseResponse
{
    std::optional<GameMapDetailsDto> GameMapDetails;
    BH_RECORD_DERIVED(GetGameMapDetailsResponse, BaseResponse, BH_F(GameMapDetails));
};

// The map as the back end stored it.
struct SaveMapResponse : BaseResponse
{
    std::optional<GameMapDetailsDto> GameMapDetails;
    BH_RECORD_DERIVED(SaveMapResponse, BaseResponse, BH_F(GameMapDetails));
};

// The player's games; no client action returns it.
struct GetMyGamesResponse : BaseResponse
{
    std::vector<MetaPlayerGameDto> PlayerGames;
    BH_RECORD_DERIVED(GetMyGamesResponse, BaseResponse, BH_F(PlayerGames));
};

// Absent when the reply carries no configuration; the stored one then stays as it was.
struct GetGameConfigResponse : BaseResponse
{
    std::optional<GameConfigMetaDataDto> GameConfigMetaData;
    BH_RECORD_DERIVED(GetGameConfigResponse, BaseResponse, BH_F(GameConfigMetaData));
};

// Value records of the back end without a client caller. All GetMapsRequest values are equal; GetMapsResponse
// compares its maps element by element (a C++ list has no identity to compare).
struct GetMapsRequest
{
    BH_RECORD(GetMapsRequest);
};

struct GetMapsResponse
{
    std::vector<MapDto> Maps;
    BH_RECORD(GetMapsResponse, BH_F(Maps));
};

} // namespace contract
