#pragma once
// Replies of the back end's Auth controller, each the payload of a ResponseWrapper. The client reads every login
// reply as BaseLoginResponse; the six derived replies add nothing.
#include <string>

#include "contract/codec/record.hpp"
#include "contract/profile/profile_records.hpp"
#include "contract/rest/response_wrapper.hpp"
#include "contract/rest/signin_types.hpp"
#include "contract/value/date_time.hpp"

namespace contract {

struct BaseLoginResponse : BaseResponse
{
    PlayerLoginProfileDto PlayerLoginProfile;
    PlayerMainScreenOverviewDto PlayerMainScreenOverview;
    contract::AccountType AccountType = contract::AccountType::Undefined;
    BH_RECORD_DERIVED(BaseLoginResponse, BaseResponse, BH_F(PlayerLoginProfile), BH_F(PlayerMainScreenOverview),
                      BH_F(AccountType));
};

struct GuestLoginResponse : BaseLoginResponse
{
    BH_RECORD_DERIVED(GuestLoginResponse, BaseLoginResponse);
};
struct LoginWithAppleResponse : BaseLoginResponse
{
    BH_RECORD_DERIVED(LoginWithAppleResponse, BaseLoginResponse);
};
struct LoginWithEmailResponse : BaseLoginResponse
{
    BH_RECORD_DERIVED(LoginWithEmailResponse, BaseLoginResponse);
};
struct LoginWithFacebookResponse : BaseLoginResponse
{
    BH_RECORD_DERIVED(LoginWithFacebookResponse, BaseLoginResponse);
};
struct LoginWithFirebaseResponse : BaseLoginResponse
{
    BH_RECORD_DERIVED(LoginWithFirebaseResponse, BaseLoginResponse);
};
struct LoginWithGoogleResponse : BaseLoginResponse
{
    BH_RECORD_DERIVED(LoginWithGoogleResponse, BaseLoginResponse);
};

// The address the code went to and when the code runs out (UTC); the e-mail screen counts down to it.
struct ConfirmEmailResponse : BaseResponse
{
    std::string Email;
    DateTime Expires;
    BH_RECORD_DERIVED(ConfirmEmailResponse, BaseResponse, BH_F(Email), BH_F(Expires));
};

// The "ConfirmEmail" reply nests the envelope twice: the payload of ResponseWrapper<ConfirmEmailResponseWrapper>
// holds another "Response", so the body reads {"Response":{"Response":{"Email":...,"Expires":...}}}.
struct ConfirmEmailResponseWrapper
{
    ConfirmEmailResponse Response;
    BH_RECORD(ConfirmEmailResponseWrapper, BH_F(Response));
};

struct RefreshTokenResponse : BaseResponse
{
    std::string AccessToken;
    std::string RefreshToken;
    BH_RECORD_DERIVED(RefreshTokenResponse, BaseResponse, BH_F(AccessToken).secret(), BH_F(RefreshToken).secret());
};

} // namespace contract
