#pragma once
// Enumerations of sign-in: the account (login) type, the result of a sign-up and the back end's sign-up codes.
#include <cstdint>

#include "contract/codec/record.hpp"

namespace contract {

// Also the login type the client keeps for its signed-in user.
enum class AccountType : std::int32_t {
    Undefined = 0,
    Guest = 1,
    Facebook = 2,
    AppleId = 3,
    GoogleId = 4,
    Email = 5,
    Firebase = 6,
};
BH_ENUM_NAMES(AccountType, Undefined, Guest, Facebook, AppleId, GoogleId, Email, Firebase)

enum class LoginResultType : std::int32_t {
    Undefined = 0,
    PlayerRegistered = 1,
    AccountBinding = 2,
    AccountSynced = 3,
    PlayerAuthorized = 4,
};
BH_ENUM_NAMES(LoginResultType, Undefined, PlayerRegistered, AccountBinding, AccountSynced, PlayerAuthorized)

// The back end's codes for a rejected SignupRequest; no client code reads them.
enum class SignupRequestValidationErrorCodes : std::int32_t {
    EmptyId = 0,
    EmptyName = 1,
    EmptyEmail = 2,
    EmptyClientDeviceId = 3,
    EmptyLocaleCode = 4,
    EmptyLanguageCode = 5,
    EmptyPayload = 6,
    EmptyPayloadId = 7,
    EmptyPayloadName = 8,
    EmptyPayloadEmail = 9,
    InvalidLanguageCode = 10,
    InvalidLoginProvider = 11,
    InvalidPayloadEmail = 12,
    InvalidPayload = 13,
};
BH_ENUM_NAMES(SignupRequestValidationErrorCodes, EmptyId, EmptyName, EmptyEmail, EmptyClientDeviceId, EmptyLocaleCode,
              EmptyLanguageCode, EmptyPayload, EmptyPayloadId, EmptyPayloadName, EmptyPayloadEmail, InvalidLanguageCode,
              InvalidLoginProvider, InvalidPayloadEmail, InvalidPayload)

} // namespace contract
