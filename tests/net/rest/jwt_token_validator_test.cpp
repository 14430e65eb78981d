// Reading a stored access token's expiry: before, at and after now, the part count, base64url padding, and the
// payloads that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "contract/rest/byte_array.hpp"
#include "net/rest/jwt_token_validator.hpp"
#include "tests/net/rest/rest_stack.hpp"

namespace {

using net::rest::JwtFormatError;
using net::rest::JwtTokenValidator;

constexpr std::int64_t kNow = 1'900'000'000;

std::string Base64Url(const std::string& text)
{
    contract::ByteArray bytes;
    bytes.Data.assign(text.begin(), text.end());
    std::string out = bytes.ToBase64();
    std::replace(out.begin(), out.end(), '+', '-');
    std::replace(out.begin(), out.end(), '/', '_');
    out.erase(std::remove(out.begin(), out.end(), '='), out.end());
    return out;
}

std::string Token(const std::string& payload)
{
    return Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(payload) + ".c2ln";
}

std::string Expiring(std::int64_t exp, const std::string& filler = "")
{
    return Token(R"({"playerId":"7","exp":)" + std::to_string(exp) + R"(,"f":")" + filler + "\"}");
}

struct JwtRow
{
    const char* name;
    std::string token;
    std::optional<bool> valid; // empty: the check throws
    std::string message = "";  // the failure's text, when fixed
};

class JwtTable : public ::testing::TestWithParam<JwtRow>
{
};

TEST_P(JwtTable, ReadsTheExpiryOrFails)
{
    const auto& row = GetParam();
    rest_test::ManualTime time;
    time.now = kNow;
    const JwtTokenValidator validator(time);
    if (row.valid) {
        EXPECT_EQ(validator.IsTokenValid(row.token), *row.valid);
        return;
    }
    try {
        validator.IsTokenValid(row.token);
        ADD_FAILURE() << "no failure";
    } catch (const JwtFormatError& failure) {
        if (!row.message.empty()) {
            EXPECT_STREQ(failure.what(), row.message.c_str());
        }
    }
}

const std::string kFormat = "Invalid JWT token format.";
const std::string kPayload = "Invalid JWT payload or missing expiration.";

INSTANTIATE_TEST_SUITE_P(Tokens, JwtTable,
                         ::testing::Values(JwtRow{"ExpiredBeforeNow", Expiring(kNow - 1), false},
                                           JwtRow{"ExpiredAtNow", Expiring(kNow), false},
                                           JwtRow{"ValidAfterNow", Expiring(kNow + 1), true},
                                           // Payload lengths leaving 2, 3 and 0 after division by 4.
                                           JwtRow{"PaddedWithTwo", Expiring(kNow + 60, "abc"), true},
                                           JwtRow{"PaddedWithOne", Expiring(kNow + 60, "a"), true},
                                           JwtRow{"Unpadded", Expiring(kNow + 60, "ab"), true},
                                           JwtRow{"Blank", "  ", false}, JwtRow{"Empty", "", false},
                                           JwtRow{"TwoParts", "a.b", std::nullopt, kFormat},
                                           JwtRow{"FourParts", Expiring(kNow + 60) + ".d", std::nullopt, kFormat},
                                           JwtRow{"EmptyPartsCount", "..", std::nullopt, kPayload},
                                           JwtRow{"BadBase64", "a.@@@@.c", std::nullopt},
                                           JwtRow{"ImpossibleLength", "a.abcde.c", std::nullopt},
                                           JwtRow{"NotJson", Token("exp: 5"), std::nullopt},
                                           JwtRow{"NotAnObject", Token("[1900000000]"), std::nullopt, kPayload},
                                           JwtRow{"NoExp", Token(R"({"Exp":1900000060})"), std::nullopt, kPayload},
                                           JwtRow{"ZeroExp", Token(R"({"exp":0})"), std::nullopt, kPayload},
                                           JwtRow{"TextExp", Token(R"({"exp":"1900000060"})"), std::nullopt, kPayload}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(JwtTokenValidator, PaddingCasesCoverEveryRemainder)
{
    std::vector<std::size_t> remainders;
    for (const char* filler : {"abc", "a", "ab"}) {
        const auto token = Expiring(kNow + 60, filler);
        const auto first = token.find('.');
        remainders.push_back((token.find('.', first + 1) - first - 1) % 4);
    }
    EXPECT_EQ(remainders, (std::vector<std::size_t>{2, 3, 0}));
}

} // namespace
