/*
 * Declares plain data records whose field lists tell the codecs what to carry. Replies build on
 * BaseResponse or, for paged lists, on PaginationResponse with the entry type as its argument;
 * paged requests build on PaginationRequest. The smaller records are the entries and payloads
 * nested in those replies. A member takes part in the wire form through its BH_F entry, so a new
 * one must be added in both places.
 */
#pragma once
// Records of back-end services the client does not call (maintenance, rewards, leaderboards, rankings, inbox, push
// registration, long polling), kept so that the contract is complete.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/history/history_records.hpp"
#include "contract/meta/meta_types.hpp"
#include "contract/profile/profile_records.hpp"
#include "contract/rest/byte_array.hpp"
#include "contract/rest/pagination.hpp"
#include "contract/rest/response_wrapper.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"

namespace contract {

enum class LeaderboardType : std::int32_t { Undefined = 0, Elo = 1 };
// Repeats the enumerators by name, so a new one has to be added here as well as in the enum.
BH_ENUM_NAMES(LeaderboardType, Undefined, Elo)

enum class PlayerRewardType : std::int32_t { Undefined = 0, Login = 1, Ranking = 2 };
BH_ENUM_NAMES(PlayerRewardType, Undefined, Login, Ranking)

struct ServerMaintenanceDto
{
    std::int64_t Id = 0;
    DateTime StartTime;
    // Optional, so a maintenance without a known end differs from one that ends at the default
    // date.
    std::optional<DateTime> EndTime;
    std::string Description;
    bool IsActive = false;
    BH_RECORD(ServerMaintenanceDto, BH_F(Id), BH_F(StartTime), BH_F(EndTime), BH_F(Description), BH_F(IsActive));
};

struct GetUpcomingServiceMaintenanceResponse : BaseResponse
{
    // Held by value: a default reply contains a record with Id 0 and IsActive false, not an absent
    // one.
    ServerMaintenanceDto ServerMaintenance;
    BH_RECORD_DERIVED(GetUpcomingServiceMaintenanceResponse, BaseResponse, BH_F(ServerMaintenance));
};

struct ClaimRewardRequest
{
    // Has the same name and type as the id in PlayerRewardDto, which GetAvailableRewardsResponse
    // lists.
    std::int64_t PlayerRewardId = 0;
    BH_RECORD(ClaimRewardRequest, BH_F(PlayerRewardId));
};

struct ChangeResourceAmountDto
{
    Guid ResourceConfigId;
    std::int64_t ResourceAmount = 0;
    MetaResourceType ResourceType = MetaResourceType::Undefined;
    std::int64_t FactDiffAmount = 0;
    std::int64_t DiffAmount = 0;
    BH_RECORD(ChangeResourceAmountDto, BH_F(ResourceConfigId), BH_F(ResourceAmount), BH_F(ResourceType),
              BH_F(FactDiffAmount), BH_F(DiffAmount));
};

struct ClaimRewardResponse : BaseResponse
{
    // A list, because one claim can change several resources; each entry names its own by id and
    // type.
    std::vector<ChangeResourceAmountDto> ChangeResources;
    BH_RECORD_DERIVED(ClaimRewardResponse, BaseResponse, BH_F(ChangeResources));
};

struct PlayerRewardDto
{
    std::int64_t PlayerId = 0;
    std::int64_t PlayerRewardId = 0;
    // The member has the name of its type, so the type must be qualified with contract::; the
    // plain name would mean the member inside this struct.
    contract::PlayerRewardType PlayerRewardType = contract::PlayerRewardType::Undefined;
    // Refers to the bundle by id, whereas a ranking division embeds its whole reward bundle.
    Guid ResourceBundleConfigId;
    std::optional<DateTime> CollectTime;
    BH_RECORD(PlayerRewardDto, BH_F(PlayerId), BH_F(PlayerRewardId), BH_F(PlayerRewardType),
              BH_F(ResourceBundleConfigId), BH_F(CollectTime));
};

struct GetAvailableRewardsResponse : BaseResponse
{
    std::vector<PlayerRewardDto> PlayerRewards;
    BH_RECORD_DERIVED(GetAvailableRewardsResponse, BaseResponse, BH_F(PlayerRewards));
};

struct LeaderboardPlayerProfileDto
{
    std::int64_t PlayerId = 0;
    std::string Name;
    std::int32_t GamesPlayed = 0;
    BH_RECORD(LeaderboardPlayerProfileDto, BH_F(PlayerId), BH_F(Name), BH_F(GamesPlayed));
};

template <class TObject> struct LeaderboardObjectPlaceDto
{
    std::int32_t PositionNumber = 0;
    std::int64_t TotalPointsScored = 0;
    // TObject must be constructible from empty braces and be a type the codecs can handle as a
    // field.
    TObject Object{};
    BH_RECORD(LeaderboardObjectPlaceDto, BH_F(PositionNumber), BH_F(TotalPointsScored), BH_F(Object));
};

// Gives the template instance a name of its own and adds no fields. The base can stand as one
// macro argument because it has no comma; a base with two template arguments would be split by the
// preprocessor.
struct LeaderboardPlayerPlaceDto : LeaderboardObjectPlaceDto<LeaderboardPlayerProfileDto>
{
    BH_RECORD_DERIVED(LeaderboardPlayerPlaceDto, LeaderboardObjectPlaceDto<LeaderboardPlayerProfileDto>);
};

struct GetLeaderboardRequest : PaginationRequest
{
    // Starts as Undefined, so the sender has to choose the board.
    contract::LeaderboardType LeaderboardType = contract::LeaderboardType::Undefined;
    BH_RECORD_DERIVED(GetLeaderboardRequest, PaginationRequest, BH_F(LeaderboardType));
};

struct GetLeaderboardResponse : PaginationResponse<LeaderboardPlayerPlaceDto>
{
    // A single place carried beside the page's entries, which come from the base and have the same
    // type.
    LeaderboardPlayerPlaceDto LeaderboardPlayerPlace;
    contract::LeaderboardType LeaderboardType = contract::LeaderboardType::Undefined;
    BH_RECORD_DERIVED(GetLeaderboardResponse, PaginationResponse<LeaderboardPlayerPlaceDto>,
                      BH_F(LeaderboardPlayerPlace), BH_F(LeaderboardType));
};

struct GetPlayerRankingResponse : BaseResponse
{
    // Brings the full RankingDto with it, so the season and the whole tier configuration travel in
    // this reply.
    PlayerRankingDto PlayerRanking;
    BH_RECORD_DERIVED(GetPlayerRankingResponse, BaseResponse, BH_F(PlayerRanking));
};

struct GetPlayerInboxMessagesRequest : PaginationRequest
{
    BH_RECORD_DERIVED(GetPlayerInboxMessagesRequest, PaginationRequest);
};

struct GetPlayerInboxMessagesResponse : PaginationResponse<PlayerInboxMessageDto>
{
    BH_RECORD_DERIVED(GetPlayerInboxMessagesResponse, PaginationResponse<PlayerInboxMessageDto>);
};

struct RegisterDeviceRequest
{
    std::string DeviceId;
    std::string DeviceToken; // the device's push token
    // Only the token is marked secret; the mark belongs to the field entry and must move with it
    // if the list is changed.
    BH_RECORD(RegisterDeviceRequest, BH_F(DeviceId), BH_F(DeviceToken).secret());
};

// One byte array per realtime event (base64 on JSON); what the bytes encode is the back end's.
struct LongPollingResponse : BaseResponse
{
    std::vector<ByteArray> RealtimeEvents;
    BH_RECORD_DERIVED(LongPollingResponse, BaseResponse, BH_F(RealtimeEvents));
};

} // namespace contract
