/*
 * Carries sign-up data in two steps: a request names a login provider and holds that provider's
 * payload as JSON text, and the reply brings back the user, the outcome and the tokens. Conversion
 * of a guest follows the same path with payloads of its own. Nothing here checks that the payload
 * fits the provider, so whoever fills a request keeps the two in step. A new member has to be
 * added to its struct and to the record macro's field list.
 */
#pragma once
// The back end's sign-up and guest-to-social conversion records with their provider payloads. The client never
// sends them. They are value records: equal only to the same exact type with equal members, and printed without
// their secrets (payload texts, tokens, codes).
#include <string>

#include "contract/codec/record.hpp"
#include "contract/profile/profile_records.hpp"
#include "contract/profile/profile_types.hpp"
#include "contract/rest/signin_types.hpp"
#include "contract/rest/token_dto.hpp"
#include "contract/rest/value_record.hpp"

namespace contract {

struct SignupRequest
{
    // A new request starts with "en" for both locale and language, while the other texts start
    // empty.
    std::string LocaleCode = "en";
    std::string ClientVersion;
    std::string LanguageCode = "en";
    std::string ClientDeviceId;
    std::string ClientOS;
    std::string ClientDeviceName;
    ClientPlatformType PlatformType = ClientPlatformType::Undefined;
    // The type is written with its namespace because the member of the same name hides it inside
    // the struct.
    contract::GenderType GenderType = contract::GenderType::Undefined;
    contract::PlayerType PlayerType = contract::PlayerType::Undefined;
    AccountType LoginProvider = AccountType::Undefined;
    // The provider payload matching LoginProvider, as JSON text (GooglePayload for GoogleId, and so on).
    std::string Payload;
    // The payload is one string here, so the secret marks inside ApplePayload or FacebookPayload
    // cannot cover it; the whole text is marked instead.
    BH_RECORD(SignupRequest, BH_F(LocaleCode), BH_F(ClientVersion), BH_F(LanguageCode), BH_F(ClientDeviceId),
              BH_F(ClientOS), BH_F(ClientDeviceName), BH_F(PlatformType), BH_F(GenderType), BH_F(PlayerType),
              BH_F(LoginProvider), BH_F(Payload).secret());
};

struct SignupResponse
{
    std::string UserId;
    PlayerInfoDTO Player;
    LoginResultType LoginResult = LoginResultType::Undefined;
    std::string ServerVersion;
    TokenDto Token;
    AccountType LoginProvider = AccountType::Undefined;
    // Token is marked secret as a whole, in addition to the marks TokenDto puts on its own two
    // tokens.
    BH_RECORD(SignupResponse, BH_F(UserId), BH_F(Player), BH_F(LoginResult), BH_F(ServerVersion), BH_F(Token).secret(),
              BH_F(LoginProvider));
    // Needed because ConvertGuestToSocialAccountResponse derives from this record.
    BH_EXACT_TYPE_EQUALITY(SignupResponse);
};

struct ConvertGuestToSocialAccountRequest
{
    AccountType LoginProvider = AccountType::Undefined;
    // The matching guest-to-social payload (GuestToGooglePayload, ...) as JSON text.
    std::string Payload;
    BH_RECORD(ConvertGuestToSocialAccountRequest, BH_F(LoginProvider), BH_F(Payload).secret());
};

struct ConvertGuestToSocialAccountResponse : SignupResponse
{
    BH_RECORD_DERIVED(ConvertGuestToSocialAccountResponse, SignupResponse);
};

// The base holds what the Google, Apple and Facebook payloads share; Id, Name and Email carry no
// secret mark.
struct SocialPayload
{
    std::string Id;
    std::string Name;
    std::string Email;
    BH_RECORD(SocialPayload, BH_F(Id), BH_F(Name), BH_F(Email));
    BH_EXACT_TYPE_EQUALITY(SocialPayload);
};

struct GooglePayload : SocialPayload
{
    BH_RECORD_DERIVED(GooglePayload, SocialPayload);
};

struct ApplePayload : SocialPayload
{
    std::string AppleIdentityToken;
    std::string AppleAuthorizationCode;
    BH_RECORD_DERIVED(ApplePayload, SocialPayload, BH_F(AppleIdentityToken).secret(),
                      BH_F(AppleAuthorizationCode).secret());
};

struct FacebookPayload : SocialPayload
{
    std::string FacebookAccessToken;
    BH_RECORD_DERIVED(FacebookPayload, SocialPayload, BH_F(FacebookAccessToken).secret());
};

// Stands apart from SocialPayload: it has neither Id nor Name, and proves the address with a
// passcode.
struct EmailPayload
{
    std::string Email;
    std::string Passcode;
    BH_RECORD(EmailPayload, BH_F(Email), BH_F(Passcode).secret());
};

// Unlike SocialPayload this base has no Name, so the two families cannot stand in for each other.
struct GuestToSocialPayload
{
    std::string Id;
    std::string Email;
    BH_RECORD(GuestToSocialPayload, BH_F(Id), BH_F(Email));
    BH_EXACT_TYPE_EQUALITY(GuestToSocialPayload);
};

struct GuestToGooglePayload : GuestToSocialPayload
{
    BH_RECORD_DERIVED(GuestToGooglePayload, GuestToSocialPayload);
};

struct GuestToApplePayload : GuestToSocialPayload
{
    std::string AppleIdentityToken;
    std::string AppleAuthorizationCode;
    BH_RECORD_DERIVED(GuestToApplePayload, GuestToSocialPayload, BH_F(AppleIdentityToken).secret(),
                      BH_F(AppleAuthorizationCode).secret());
};

struct GuestToFacebookPayload : GuestToSocialPayload
{
    std::string FacebookAccessToken;
    BH_RECORD_DERIVED(GuestToFacebookPayload, GuestToSocialPayload, BH_F(FacebookAccessToken).secret());
};

struct GuestToEmailPayload
{
    std::string Email;
    std::string Passcode;
    BH_RECORD(GuestToEmailPayload, BH_F(Email), BH_F(Passcode).secret());
};

} // namespace contract
