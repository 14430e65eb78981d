#pragma once
// Requests of the back end's Player controller ("metagame/api/Player"), and the value records of player requests
// the back end defines but the client never sends.
//
// "СolorCodeConfigId" begins on the wire with a Cyrillic capital Es (U+0421); the C++ member keeps a Latin C.
#include <cstdint>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/game/game_types.hpp"
#include "contract/profile/profile_records.hpp"
#include "contract/profile/profile_types.hpp"
#include "contract/value/guid.hpp"

namespace contract {

struct GetAnotherPlayerProfileRequest
{
    std::int64_t PlayerId = 0; // the other player's numeric public id
    BH_RECORD(GetAnotherPlayerProfileRequest, BH_F(PlayerId));
};

struct UpdatePlayerNameRequest
{
    std::string Name;
    BH_RECORD(UpdatePlayerNameRequest, BH_F(Name));
};

struct UpdatePlayerCityRequest
{
    std::string City;
    BH_RECORD(UpdatePlayerCityRequest, BH_F(City));
};

struct UpdatePlayerColorRequest
{
    Guid ColorCodeConfigId;
    BH_RECORD(UpdatePlayerColorRequest, BH_F(ColorCodeConfigId).named("СolorCodeConfigId"));
};

struct UpdatePlayerCountryRequest
{
    Guid CountryCodeConfigId;
    BH_RECORD(UpdatePlayerCountryRequest, BH_F(CountryCodeConfigId));
};

struct UpdatePlayerEmailRequest
{
    std::string Email;
    std::string VerificationCode;
    BH_RECORD(UpdatePlayerEmailRequest, BH_F(Email), BH_F(VerificationCode).secret());
};

struct GetPlayerItemsRequest
{
    std::vector<ItemType> ItemTypes;
    BH_RECORD(GetPlayerItemsRequest, BH_F(ItemTypes));
};

struct SelectPlayerItemRequest
{
    Guid ItemConfigId;
    BH_RECORD(SelectPlayerItemRequest, BH_F(ItemConfigId));
};

// Value records without a client caller. GetAnotherPlayerRequest names a player by GUID, unlike
// GetAnotherPlayerProfileRequest's numeric id.
struct GetAnotherPlayerRequest
{
    Guid PlayerId;
    BH_RECORD(GetAnotherPlayerRequest, BH_F(PlayerId));
};

struct GetAnotherPlayerResponse
{
    AnotherPlayerInfoDTO Player;
    BH_RECORD(GetAnotherPlayerResponse, BH_F(Player));
};

struct UpdatePlayerBioRequest
{
    std::string Bio;
    BH_RECORD(UpdatePlayerBioRequest, BH_F(Bio));
};

struct UpdatePlayerGenderRequest
{
    GenderType Gender = GenderType::Undefined;
    BH_RECORD(UpdatePlayerGenderRequest, BH_F(Gender));
};

struct UpdatePlayerLocaleRequest
{
    std::string Locale;
    BH_RECORD(UpdatePlayerLocaleRequest, BH_F(Locale));
};

struct UpdatePlayerLanguageRequest
{
    std::string Language;
    BH_RECORD(UpdatePlayerLanguageRequest, BH_F(Language));
};

// The back end's validation codes; no client code reads them.
enum class GetAnotherPlayerRequestValidationErrorCodes : std::int32_t { EmptyUserId = 0 };
BH_ENUM_NAMES(GetAnotherPlayerRequestValidationErrorCodes, EmptyUserId)
enum class UpdatePlayerBioRequestValidationErrorCodes : std::int32_t { Empty = 0, InvalidNumberOfCharacters = 1 };
BH_ENUM_NAMES(UpdatePlayerBioRequestValidationErrorCodes, Empty, InvalidNumberOfCharacters)
enum class UpdatePlayerNameRequestValidationErrorCodes : std::int32_t { Empty = 0, InvalidNumberOfCharacters = 1 };
BH_ENUM_NAMES(UpdatePlayerNameRequestValidationErrorCodes, Empty, InvalidNumberOfCharacters)
enum class UpdatePlayerGenderRequestValidationErrorCodes : std::int32_t { InvalidGender = 0 };
BH_ENUM_NAMES(UpdatePlayerGenderRequestValidationErrorCodes, InvalidGender)
enum class UpdatePlayerLocaleRequestValidationErrorCodes : std::int32_t { Empty = 0 };
BH_ENUM_NAMES(UpdatePlayerLocaleRequestValidationErrorCodes, Empty)
enum class UpdatePlayerLanguageRequestValidationErrorCodes : std::int32_t { Empty = 0, InvalidLanguageCode = 1 };
BH_ENUM_NAMES(UpdatePlayerLanguageRequestValidationErrorCodes, Empty, InvalidLanguageCode)

} // namespace contract
