#pragma once
// Requests of the back end's Auth controller ("metagame/api/Auth"). Tokens and verification codes are secrets:
// they are marked so, and no text form or log line shows them.
#include <string>

#include "contract/codec/record.hpp"
#include "contract/profile/profile_types.hpp"

namespace contract {

// The part every login request shares. The client fills ClientPlatformType with Android and ClientVersion with
// the application's version.
struct BaseLoginRequest
{
    std::string DeviceId;
    std::string LanguageCode; // ISO 639-1, two letters
    contract::ClientPlatformType ClientPlatformType = contract::ClientPlatformType::Undefined;
    std::string ClientVersion = "0.0.0-0";
    BH_RECORD(BaseLoginRequest, BH_F(DeviceId), BH_F(LanguageCode), BH_F(ClientPlatformType), BH_F(ClientVersion));
};

struct GuestLoginRequest : BaseLoginRequest
{
    BH_RECORD_DERIVED(GuestLoginRequest, BaseLoginRequest);
};

struct LoginWithFirebaseRequest : BaseLoginRequest
{
    std::string FirebaseToken;
    BH_RECORD_DERIVED(LoginWithFirebaseRequest, BaseLoginRequest, BH_F(FirebaseToken).secret());
};

struct LoginWithGoogleRequest : BaseLoginRequest
{
    std::string GoogleToken;
    BH_RECORD_DERIVED(LoginWithGoogleRequest, BaseLoginRequest, BH_F(GoogleToken).secret());
};

// Built only when the client holds a verification code.
struct LoginWithEmailRequest : BaseLoginRequest
{
    std::string Email;
    std::string VerificationCode;
    BH_RECORD_DERIVED(LoginWithEmailRequest, BaseLoginRequest, BH_F(Email), BH_F(VerificationCode).secret());
};

struct LoginWithAppleRequest : BaseLoginRequest
{
    std::string AppleId;
    std::string AppleEmail;
    std::string AppleToken;
    BH_RECORD_DERIVED(LoginWithAppleRequest, BaseLoginRequest, BH_F(AppleId), BH_F(AppleEmail),
                      BH_F(AppleToken).secret());
};

struct LoginWithFacebookRequest : BaseLoginRequest
{
    std::string FacebookId;
    std::string FacebookEmail;
    std::string FacebookToken;
    BH_RECORD_DERIVED(LoginWithFacebookRequest, BaseLoginRequest, BH_F(FacebookId), BH_F(FacebookEmail),
                      BH_F(FacebookToken).secret());
};

// Asks the back end to send a verification code to this address.
struct ConfirmEmailRequest
{
    std::string Email;
    BH_RECORD(ConfirmEmailRequest, BH_F(Email));
};

struct RefreshTokenRequest
{
    std::string RefreshToken;
    BH_RECORD(RefreshTokenRequest, BH_F(RefreshToken).secret());
};

struct LogoutRequest
{
    BH_RECORD(LogoutRequest);
};

} // namespace contract
