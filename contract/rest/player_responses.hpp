/*
 * Each reply derives from BaseResponse and adds one or two fields of its own, registered by the
 * record macro under their wire names. The update replies carry the changed value under the same
 * member name as the matching request.
 */
#pragma once
// Replies of the back end's Player controller, each the payload of a ResponseWrapper.
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/profile/profile_records.hpp"
#include "contract/rest/response_wrapper.hpp"
#include "contract/rest/signin_types.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"

namespace contract {

struct GetPlayerProfileResponse : BaseResponse
{
    PlayerProfileDto PlayerProfile;
    BH_RECORD_DERIVED(GetPlayerProfileResponse, BaseResponse, BH_F(PlayerProfile));
};

struct GetAnotherPlayerProfileResponse : BaseResponse
{
    AnotherPlayerProfileDto AnotherPlayerProfile;
    BH_RECORD_DERIVED(GetAnotherPlayerProfileResponse, BaseResponse, BH_F(AnotherPlayerProfile));
};

struct UpdatePlayerNameResponse : BaseResponse
{
    std::string Name;
    BH_RECORD_DERIVED(UpdatePlayerNameResponse, BaseResponse, BH_F(Name));
};

struct UpdatePlayerCityResponse : BaseResponse
{
    std::string City;
    BH_RECORD_DERIVED(UpdatePlayerCityResponse, BaseResponse, BH_F(City));
};

struct UpdatePlayerColorResponse : BaseResponse
{
    Guid ColorCodeConfigId;
    // The wire name begins with the Cyrillic letter, as in UpdatePlayerColorRequest. It looks like
    // a Latin C but is a different key, so retyping it would break the match with the back end.
    BH_RECORD_DERIVED(UpdatePlayerColorResponse, BaseResponse, BH_F(ColorCodeConfigId).named("СolorCodeConfigId"));
};

struct UpdatePlayerCountryResponse : BaseResponse
{
    Guid CountryCodeConfigId;
    BH_RECORD_DERIVED(UpdatePlayerCountryResponse, BaseResponse, BH_F(CountryCodeConfigId));
};

struct UpdatePlayerEmailResponse : BaseResponse
{
    std::string Email;
    // The type is qualified because the member takes the same name, which inside the struct then
    // means the member.
    contract::AccountType AccountType = contract::AccountType::Undefined;
    BH_RECORD_DERIVED(UpdatePlayerEmailResponse, BaseResponse, BH_F(Email), BH_F(AccountType));
};

struct GetPlayerItemsResponse : BaseResponse
{
    std::vector<PlayerItemDto> PlayerItems;
    BH_RECORD_DERIVED(GetPlayerItemsResponse, BaseResponse, BH_F(PlayerItems));
};

struct SelectPlayerItemResponse : BaseResponse
{
    // One item, where GetPlayerItemsResponse holds a list of the same record.
    PlayerItemDto PlayerItem;
    BH_RECORD_DERIVED(SelectPlayerItemResponse, BaseResponse, BH_F(PlayerItem));
};

// When the back end will delete the account.
struct DeletePlayerResponse : BaseResponse
{
    DateTime WillBeDeletedAt;
    BH_RECORD_DERIVED(DeletePlayerResponse, BaseResponse, BH_F(WillBeDeletedAt));
};

} // namespace contract
