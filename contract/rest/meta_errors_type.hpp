/*
 * Pairs each REST error number with a name: the enum fixes the numbers and the macro list after it
 * supplies the names. ErrorDescription stores only the number and derives the name through
 * enum_name, so both lists have to change together.
 */
#pragma once
// The back end's numbering of REST errors. The names are what it sends as "MetaErrorName" and the keys of the
// client's errors string table, so they are spelt exactly as the back end spells them.
#include <cstdint>

#include "contract/codec/record.hpp"

namespace contract {

// The values are written out because they travel on the wire: inserting or reordering a line then
// cannot shift the others. The fixed 32-bit type can also hold a number without an enumerator,
// such as 45.
enum class MetaErrorsType : std::int32_t {
    // A new ErrorDescription starts with this value, before anything is read into it.
    Undefined = 0,
    TokenGenerationError = 1,
    EmptyEmail = 2,
    EmptyAccountId = 3,
    InvalidEmail = 4,
    EmptyLanguageCode = 5,
    InvalidClientPlatformType = 6,
    EmptyDeviceId = 7,
    PlayerNotFound = 8,
    AccountIdAndEmailMismatch = 9,
    EmptyRefreshToken = 10,
    PlayerSessionNotFound = 11,
    TokenNotValid = 12,
    ValidateTokenError = 13,
    OperationFailed = 14,
    EmptyVerificationCode = 15,
    VerificationCodeNotFound = 16,
    VerificationCodeIsIncorrect = 17,
    EmptyName = 18,
    CountryNotFound = 19,
    EmptyCity = 20,
    ColorNotFound = 21,
    InvalidItemType = 22,
    ItemNotFound = 23,
    ItemIsNotAvailableToPlayer = 24,
    EmailAlreadyInUse = 25,
    MapNotFound = 26,
    ConfigNotFound = 27,
    EmptyAccountToken = 28,
    EmptyDeviceToken = 29,
    RewardNotFound = 30,
    SeasonNotValid = 31,
    RankingAlreadyExists = 32,
    SeasonNotFound = 33,
    RankingNotFound = 34,
    VictoryPointsNotValid = 35,
    MaxPlayersNotValid = 36,
    SizeXNotValid = 37,
    SizeYNotValid = 38,
    HexesNotValid = 39,
    TokenExpired = 40,
    EmptyClientVersion = 41,
    ClientVersionNotSupported = 42,
    ServerInMaintenanceMode = 43,
    EmailNotVerified = 44,
};
// Repeats the enumerators in number order, 0 to 44. The preprocessor cannot read them from the
// enum, so a new one is added in both places.
BH_ENUM_NAMES(MetaErrorsType, Undefined, TokenGenerationError, EmptyEmail, EmptyAccountId, InvalidEmail,
              EmptyLanguageCode, InvalidClientPlatformType, EmptyDeviceId, PlayerNotFound, AccountIdAndEmailMismatch,
              EmptyRefreshToken, PlayerSessionNotFound, TokenNotValid, ValidateTokenError, OperationFailed,
              EmptyVerificationCode, VerificationCodeNotFound, VerificationCodeIsIncorrect, EmptyName, CountryNotFound,
              EmptyCity, ColorNotFound, InvalidItemType, ItemNotFound, ItemIsNotAvailableToPlayer, EmailAlreadyInUse,
              MapNotFound, ConfigNotFound, EmptyAccountToken, EmptyDeviceToken, RewardNotFound, SeasonNotValid,
              RankingAlreadyExists, SeasonNotFound, RankingNotFound, VictoryPointsNotValid, MaxPlayersNotValid,
              SizeXNotValid, SizeYNotValid, HexesNotValid, TokenExpired, EmptyClientVersion, ClientVersionNotSupported,
              ServerInMaintenanceMode, EmailNotVerified)

} // namespace contract
