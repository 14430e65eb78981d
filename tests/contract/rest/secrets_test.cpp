// Tokens, codes and sign-in payloads never reach a text form. Every text member of each record is filled with a
// marker naming it; the text form must show the markers of the ordinary members and none of the secret ones, and
// the secret members must be exactly the ones the back end's contract calls secret.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/codec/text_form.hpp"
#include "contract/rest/backend_service_records.hpp"
#include "contract/rest/player_requests.hpp"
#include "contract/rest/signin_requests.hpp"
#include "contract/rest/signin_responses.hpp"
#include "contract/rest/signup_records.hpp"
#include "contract/rest/token_dto.hpp"

namespace contract {
namespace {

struct Markers
{
    std::set<std::string> secretFields; // names of this record's own secret fields
    std::vector<std::string> shown;     // markers that must appear in the text form
    std::vector<std::string> hidden;    // markers that must not
};

// Fills every text member below `record` with "<path>#"; a member under a secret field counts as secret.
template <Record T> void Mark(T& record, const std::string& path, bool underSecret, Markers& markers, bool top)
{
    std::apply(
        [&](const auto&... entry) {
            auto visit = [&](const auto& field) {
                if constexpr (!kIsGap<decltype(field)>) {
                    using Member = typename std::remove_cvref_t<decltype(field)>::member_type;
                    const bool secret = underSecret || field.is_secret();
                    if (top && field.is_secret()) {
                        markers.secretFields.insert(std::string(field.name));
                    }
                    const std::string at = path + "." + std::string(field.name);
                    if constexpr (std::is_same_v<Member, std::string>) {
                        record.*(field.pointer) = at + "#";
                        (secret ? markers.hidden : markers.shown).push_back(at + "#");
                    } else if constexpr (Record<Member>) {
                        Mark(record.*(field.pointer), at, secret, markers, false);
                    }
                }
            };
            (visit(entry), ...);
        },
        T::bh_fields());
}

struct SecretCase
{
    std::string record;
    std::set<std::string> secrets;
    std::function<void(Markers&, std::string&, std::string&)> run; // fills markers, text form and JSON
};

// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const SecretCase& c, std::ostream* os)
{
    *os << c.record;
}

template <class T> SecretCase Case(std::set<std::string> secrets)
{
    return SecretCase{std::string(T::bh_name()), std::move(secrets),
                      [](Markers& markers, std::string& text, std::string& json) {
                          T record{};
                          Mark(record, std::string(T::bh_name()), false, markers, true);
                          text = to_text(record);
                          json = write_json(record);
                      }};
}

class SecretFields : public ::testing::TestWithParam<SecretCase>
{
};

TEST_P(SecretFields, NeverShowInTheTextForm)
{
    Markers markers;
    std::string text;
    std::string json;
    GetParam().run(markers, text, json);

    EXPECT_EQ(markers.secretFields, GetParam().secrets);
    for (const auto& marker : markers.hidden) {
        EXPECT_EQ(text.find(marker), std::string::npos) << marker << " shows in " << text;
        // The request still carries it: only the text form leaves it out.
        EXPECT_NE(json.find(marker), std::string::npos) << marker;
    }
    for (const auto& marker : markers.shown) {
        EXPECT_NE(text.find(marker), std::string::npos) << marker << " is missing from " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SignIn, SecretFields,
    ::testing::Values(Case<TokenDto>({"AccessToken", "RefreshToken"}), Case<GuestLoginRequest>({}),
                      Case<LoginWithFirebaseRequest>({"FirebaseToken"}), Case<LoginWithGoogleRequest>({"GoogleToken"}),
                      Case<LoginWithEmailRequest>({"VerificationCode"}), Case<LoginWithAppleRequest>({"AppleToken"}),
                      Case<LoginWithFacebookRequest>({"FacebookToken"}), Case<ConfirmEmailRequest>({}),
                      Case<RefreshTokenRequest>({"RefreshToken"}),
                      Case<RefreshTokenResponse>({"AccessToken", "RefreshToken"}), Case<BaseLoginResponse>({}),
                      Case<ConfirmEmailResponse>({}), Case<SignupRequest>({"Payload"}), Case<SignupResponse>({"Token"}),
                      Case<ConvertGuestToSocialAccountRequest>({"Payload"}),
                      Case<ConvertGuestToSocialAccountResponse>({"Token"}), Case<SocialPayload>({}),
                      Case<GooglePayload>({}), Case<ApplePayload>({"AppleIdentityToken", "AppleAuthorizationCode"}),
                      Case<FacebookPayload>({"FacebookAccessToken"}), Case<EmailPayload>({"Passcode"}),
                      Case<GuestToSocialPayload>({}), Case<GuestToGooglePayload>({}),
                      Case<GuestToApplePayload>({"AppleIdentityToken", "AppleAuthorizationCode"}),
                      Case<GuestToFacebookPayload>({"FacebookAccessToken"}), Case<GuestToEmailPayload>({"Passcode"}),
                      Case<UpdatePlayerEmailRequest>({"VerificationCode"}),
                      Case<RegisterDeviceRequest>({"DeviceToken"}),
                      // The envelope's text form hides what its payload hides.
                      Case<ResponseWrapper<RefreshTokenResponse>>({})),
    [](const auto& param_info) { return param_info.param.record + std::to_string(param_info.index); });

TEST(SecretFields, TokenTextFormShowsOnlyTheLifetime)
{
    EXPECT_EQ(to_text(TokenDto{"eyJhbGciOi.access", "r-9f2c", 3600}), "TokenDto { ExpiresIn = 3600 }");
    EXPECT_EQ(to_text(RefreshTokenResponse{{}, "eyJhbGciOi.access", "r-9f2c"}), "RefreshTokenResponse { }");
}

} // namespace
} // namespace contract
