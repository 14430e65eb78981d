// Value records: equality over every member in order, only within one exact type, positional creation, and the
// "Type { Name = value, ... }" text form with enumerations by name.
#include <gtest/gtest.h>

#include <string>

#include "contract/codec/text_form.hpp"
#include "contract/profile/profile_records.hpp"
#include "contract/rest/player_requests.hpp"
#include "contract/rest/signin_requests.hpp"
#include "contract/rest/signup_records.hpp"
#include "contract/rest/token_dto.hpp"

namespace contract {
namespace {

// Checks how value records compare, print and unpack. The concept turns "can these two types be
// compared" into a compile-time answer, so the ban on comparing different record types is held by
// static_assert and a breach stops the build instead of failing a test. Equality at run time
// starts from a fresh record and alters one member at a time, while the text forms are matched in
// full against literal strings. Positional creation and structured bindings both lean on the order
// in which members are declared.
template <class A, class B>
concept Comparable = requires(const A& a, const B& b)
{
    a == b;
};

// Builds a new record on each call, so a test may change its copy freely. The values go in by
// position, so swapping two members of like type in the record would compile and silently mix them
// up here.
PlayerInfoDTO Info()
{
    return PlayerInfoDTO{Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"),
                         "Ada",
                         PlayerType::Player,
                         GenderType::Female,
                         "en",
                         "en-GB",
                         "",
                         3,
                         900,
                         *DateTimeOffset::TryParse("2024-05-01T14:30:00+02:00"),
                         *DateTimeOffset::TryParse("2024-05-01T14:30:00+02:00")};
}

TEST(ValueRecords, EqualWhenEveryMemberIsEqual)
{
    EXPECT_EQ(Info(), Info());
    // Each entry alters a single member, so an equality that skipped that member would fail at its
    // index. Lambdas without captures convert to plain function pointers.
    const std::vector<void (*)(PlayerInfoDTO&)> changes = {
        [](PlayerInfoDTO& v) { v.Id = Guid{}; },
        [](PlayerInfoDTO& v) { v.Name = "Bea"; },
        [](PlayerInfoDTO& v) { v.GenderType = GenderType::Male; },
        [](PlayerInfoDTO& v) { v.TotalExp += 1; },
        // The same instant at another offset is another value.
        [](PlayerInfoDTO& v) { v.ModifiedOnUtc = *DateTimeOffset::TryParse("2024-05-01T12:30:00Z"); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        PlayerInfoDTO changed = Info();
        changes[i](changed);
        EXPECT_NE(changed, Info()) << "change " << i;
    }
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((TokenDto{"a", "r", 60}), (TokenDto{"a", "r", 60}));
    EXPECT_NE((TokenDto{"a", "r", 60}), (TokenDto{"a", "other", 60}));
}

TEST(ValueRecords, NeverEqualToARecordOfAnotherType)
{
    GooglePayload google;
    google.Id = "g-1";
    SocialPayload social;
    social.Id = "g-1";
    EXPECT_EQ(google, google);
    EXPECT_EQ(social, social);
    // A derived payload and its base with the same members cannot even be compared.
    static_assert(!Comparable<GooglePayload, SocialPayload>);
    // Both orders are checked, since a derived record converts to its base and an inherited
    // comparison could be found from either side.
    static_assert(!Comparable<SocialPayload, GooglePayload>);
    static_assert(!Comparable<GuestToApplePayload, GuestToSocialPayload>);
    static_assert(!Comparable<ConvertGuestToSocialAccountResponse, SignupResponse>);
    static_assert(!Comparable<TokenDto, RefreshTokenRequest>);
    // The counter-check: were the concept false for every pair, the assertions above would prove
    // nothing.
    static_assert(Comparable<ApplePayload, ApplePayload>);
}

TEST(ValueRecords, TextForms)
{
    // The two Apple codes are filled on purpose, so their absence from the expected text shows
    // they are left out rather than empty. The Token of the next record and the Payload with the
    // passcode serve the same end.
    ApplePayload apple;
    apple.Id = "a-1";
    apple.Name = "Ada";
    apple.Email = "ada@example.org";
    apple.AppleIdentityToken = "eyJraWQiOi";
    apple.AppleAuthorizationCode = "c0de";

    ConvertGuestToSocialAccountResponse converted;
    converted.UserId = "u-1";
    converted.LoginResult = LoginResultType::AccountBinding;
    converted.Token = TokenDto{"eyJ.access", "r-1", 60};
    converted.LoginProvider = AccountType::GoogleId;

    // Empty text and an absent optional both print as nothing after the equals sign, as Bio and
    // the device's ModifiedOnUtc show. Nested records print in full, booleans as True, and a time
    // keeps its own offset: 14:30+02:00 is not turned into 12:30.
    const std::pair<std::string, std::string> cases[] = {
        {to_text(UpdatePlayerGenderRequest{GenderType::Female}), "UpdatePlayerGenderRequest { Gender = Female }"},
        {to_text(GetAnotherPlayerRequest{Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e")}),
         "GetAnotherPlayerRequest { PlayerId = 0f8fad5b-d9cb-469f-a165-70867728950e }"},
        {to_text(apple), "ApplePayload { Id = a-1, Name = Ada, Email = ada@example.org }"},
        {to_text(ConvertGuestToSocialAccountRequest{AccountType::Email, R"({"Passcode":"1"})"}),
         "ConvertGuestToSocialAccountRequest { LoginProvider = Email }"},
        {to_text(converted),
         "ConvertGuestToSocialAccountResponse { UserId = u-1, Player = PlayerInfoDTO { Id = "
         "00000000-0000-0000-0000-000000000000, Name = , PlayerType = Undefined, GenderType = Undefined, "
         "LanguageCode = , LocaleCode = , Bio = , Level = 0, TotalExp = 0, CreatedOnUtc = 0001-01-01T00:00:00+00:00, "
         "ModifiedOnUtc = 0001-01-01T00:00:00+00:00 }, LoginResult = AccountBinding, ServerVersion = , "
         "LoginProvider = GoogleId }"},
        {to_text(PlayerDeviceDTO{"d-1", "Pixel", "Android 14", ClientPlatformType::Android,
                                 *DateTimeOffset::TryParse("2024-05-01T14:30:00+02:00"), std::nullopt, true}),
         "PlayerDeviceDTO { DeviceId = d-1, DeviceName = Pixel, DeviceOS = Android 14, PlatformType = Android, "
         "CreatedOnUtc = 2024-05-01T14:30:00+02:00, ModifiedOnUtc = , IsActiveSession = True }"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(ValueRecords, StructuredBindingTakesMembersInOrder)
{
    const auto [provider, payload] = ConvertGuestToSocialAccountRequest{AccountType::Guest, "{}"};
    EXPECT_EQ(provider, AccountType::Guest);
    EXPECT_EQ(payload, "{}");
    // The number of names must match the number of members, so adding one to the record stops this
    // from compiling.
    const auto [id, name, gender, locale, bio, level, exp] =
        AnotherPlayerInfoDTO{Guid{}, "Ada", GenderType::Female, "en-GB", "", 4, 10};
    EXPECT_EQ(name, "Ada");
    EXPECT_EQ(gender, GenderType::Female);
    EXPECT_EQ(exp, 10);
    (void)id, (void)locale, (void)bio, (void)level;
}

} // namespace
} // namespace contract
