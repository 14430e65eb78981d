// The REST envelope, its doubly nested e-mail confirmation, paging, and the error body in every shape it arrives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <string>

#include "contract/codec/json.hpp"
#include "contract/codec/text_form.hpp"
#include "contract/rest/error_description.hpp"
#include "contract/rest/pagination.hpp"
#include "contract/rest/player_responses.hpp"
#include "contract/rest/rest_actions.hpp"
#include "contract/rest/signin_responses.hpp"
#include "tests/contract/rest/json_assert.hpp"

namespace contract {
namespace {

using testing::SameJson;

// The body is spliced from each spelling, so the three reads differ only in the wrapper's member
// name; "name" inside stays lower case and must still fill Name.
TEST(ResponseEnvelope, PayloadIsReadUnderResponseInAnyAsciiCase)
{
    for (const char* key : {"Response", "response", "RESPONSE"}) {
        SCOPED_TRACE(key);
        const std::string body = std::string(R"({")") + key + R"(":{"name":"Ada"}})";
        EXPECT_EQ(read_json<ResponseWrapper<UpdatePlayerNameResponse>>(body).Response.Name, "Ada");
    }
}

TEST(ResponseEnvelope, WritesTheDeclaredName)
{
    ResponseWrapper<UpdatePlayerCityResponse> reply;
    reply.Response.City = "Leeds";
    EXPECT_TRUE(SameJson(write_json(reply), R"({"Response":{"City":"Leeds"}})"));
}

TEST(ResponseEnvelope, AnUnreadablePayloadFailsTheRead)
{
    // A reply whose "Response" is not the action's record is the receiving side's failure, never an error body.
    EXPECT_THROW(read_json<ResponseWrapper<UpdatePlayerNameResponse>>(R"({"Response":5})"), DecodeError);
    // Here the envelope and the record are both objects and only a member has the wrong type; the
    // failure still surfaces as DecodeError from the outer read.
    EXPECT_THROW(read_json<ResponseWrapper<UpdatePlayerNameResponse>>(R"({"Response":{"Name":7}})"), DecodeError);
    // Truncated text must raise the same DecodeError as a type mismatch, so callers do not need to
    // catch a parser exception as well.
    EXPECT_THROW(read_json<ResponseWrapper<UpdatePlayerNameResponse>>(R"({"Response":)"), DecodeError);
}

TEST(ResponseEnvelope, ConfirmEmailReplyNestsTheEnvelopeTwice)
{
    const auto reply = read_json<ResponseWrapper<ConfirmEmailResponseWrapper>>(
        R"({"Response":{"Response":{"Email":"ada@example.org","Expires":"2024-05-01T12:30:00Z"}}})");
    EXPECT_EQ(reply.Response.Response.Email, "ada@example.org");
    EXPECT_EQ(reply.Response.Response.Expires, DateTime::TryParse("2024-05-01T12:30:00Z"));

    // A singly nested body does not fill the inner reply.
    const auto flat = read_json<ResponseWrapper<ConfirmEmailResponseWrapper>>(
        R"({"Response":{"Email":"ada@example.org","Expires":"2024-05-01T12:30:00Z"}})");
    // Email and Expires sit one level too high here. The read does not throw: unknown members are
    // passed over and the absent inner "Response" leaves a default reply.
    EXPECT_EQ(flat.Response.Response, ConfirmEmailResponse{});
}

TEST(Pagination, CreationDefaultsAndPartialReplies)
{
    // SameJson compares the whole object, so this also shows that a request writes nothing beyond
    // Page and Limit.
    EXPECT_TRUE(SameJson(write_json(PaginationRequest{}), R"({"Page":1,"Limit":30})"));

    // Members missing from a reply keep their defaults instead of failing the read, so only
    // CurrentPage changes.
    const auto page = read_json<PaginationResponse<UpdatePlayerNameResponse>>(R"({"CurrentPage":2})");
    EXPECT_TRUE(page.Items.empty());
    EXPECT_EQ(page.CurrentPage, 2);
    EXPECT_EQ(page.TotalRecords, 0);
    // An empty page is written as an empty array, not as null or a missing member. CurrentPage
    // defaults to 0 here, while a request's Page defaults to 1.
    EXPECT_TRUE(SameJson(write_json(PaginationResponse<UpdatePlayerNameResponse>{}),
                         R"({"Items":[],"CurrentPage":0,"PageSize":0,"TotalPages":0,"TotalRecords":0})"));
}

// The number is a plain int so that a row can hold values without an enumerator, such as 45 and
// -3.
struct ErrorNameCase
{
    int number;
    const char* name;
};

class ErrorName : public ::testing::TestWithParam<ErrorNameCase>
{
};

TEST_P(ErrorName, IsComputedFromTheNumberAndWritten)
{
    ErrorDescription error;
    error.MetaErrorType = static_cast<MetaErrorsType>(GetParam().number);
    EXPECT_EQ(error.MetaErrorName(), GetParam().name);
    // at() throws when the member is missing, so leaving the computed name out of the JSON fails
    // this test too.
    EXPECT_EQ(nlohmann::json::parse(write_json(error)).at("MetaErrorName"), GetParam().name);
}

// The rows cover both ends of the named range, 0 and 44, and the first number on either side of
// interest: 45 and a negative one fall back to their decimal digits.
INSTANTIATE_TEST_SUITE_P(Numbers, ErrorName,
                         ::testing::Values(ErrorNameCase{0, "Undefined"}, ErrorNameCase{1, "TokenGenerationError"},
                                           ErrorNameCase{17, "VerificationCodeIsIncorrect"},
                                           ErrorNameCase{42, "ClientVersionNotSupported"},
                                           ErrorNameCase{44, "EmailNotVerified"}, ErrorNameCase{45, "45"},
                                           ErrorNameCase{-3, "-3"}));

TEST(ErrorBody, EveryNumberHasItsBackEndName)
{
    // The names are keys of the errors string table: no gap and no duplicate from 0 to 44.
    std::set<std::string> names;
    for (int number = 0; number <= 44; ++number) {
        ErrorDescription error;
        error.MetaErrorType = static_cast<MetaErrorsType>(number);
        const std::string name = error.MetaErrorName();
        // A number without a name comes back as digits, as 45 gives "45", so a leading digit
        // reveals a gap. The cast is needed because isdigit is undefined for negative char values.
        EXPECT_FALSE(name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) << number;
        names.insert(name);
    }
    // The set drops repeats, so 45 entries for the 45 numbers from 0 to 44 mean that no two share
    // a name.
    EXPECT_EQ(names.size(), 45u);
}

// One wire body and what it must read as. The name is the one computed after the read, which can
// differ from the one in the body.
struct ErrorBodyCase
{
    const char* shape;
    const char* body;
    MetaErrorsType type;
    const char* name;
    const char* message;
    const char* payload;
};

// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const ErrorBodyCase& c, std::ostream* os)
{
    *os << c.shape;
}

class ErrorBody : public ::testing::TestWithParam<ErrorBodyCase>
{
};

// The error is read straight from the body, without ResponseWrapper. Type and name are checked
// separately because the name is derived from the type.
TEST_P(ErrorBody, ReadsWithoutTheEnvelope)
{
    const ErrorBodyCase& c = GetParam();
    const auto error = read_json<ErrorDescription>(c.body);
    EXPECT_EQ(error.MetaErrorType, c.type);
    EXPECT_EQ(error.MetaErrorName(), c.name);
    EXPECT_EQ(error.ErrorMessage, c.message);
    EXPECT_EQ(error.Payload, c.payload);
}

// A null Payload reads as an empty string, whereas a null MetaErrorType is rejected in
// MalformedBodiesFailAsAWhole. Absent members, down to an empty object, leave the defaults.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ErrorBody,
    ::testing::Values(
        ErrorBodyCase{"declared names",
                      R"({"MetaErrorType":42,"MetaErrorName":"ClientVersionNotSupported","ErrorMessage":"Update",)"
                      R"("Payload":"1.2.0"})",
                      MetaErrorsType::ClientVersionNotSupported, "ClientVersionNotSupported", "Update", "1.2.0"},
        ErrorBodyCase{"camel case",
                      R"({"metaErrorType":8,"metaErrorName":"PlayerNotFound","errorMessage":"No player",)"
                      R"("payload":null})",
                      MetaErrorsType::PlayerNotFound, "PlayerNotFound", "No player", ""},
        ErrorBodyCase{"number only", R"({"MetaErrorType":40})", MetaErrorsType::TokenExpired, "TokenExpired", "", ""},
        // A number the client does not know keeps its digits: the name that came with it is not stored.
        ErrorBodyCase{"unknown number", R"({"MetaErrorType":77,"MetaErrorName":"SomethingNew"})",
                      static_cast<MetaErrorsType>(77), "77", "", ""},
        // The name on the wire never overrides the number.
        ErrorBodyCase{"name disagreeing", R"({"MetaErrorType":4,"MetaErrorName":"EmptyEmail"})",
                      MetaErrorsType::InvalidEmail, "InvalidEmail", "", ""},
        ErrorBodyCase{"empty object", "{}", MetaErrorsType::Undefined, "Undefined", "", ""}),
    [](const auto& param_info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "camel
        // case" becomes "camel_case". Shapes must stay unique after this replacement.
        std::string name = param_info.param.shape;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(ErrorBody, MalformedBodiesFailAsAWhole)
{
    // In turn: a name where the number belongs, a null number, an array as the root, an object in
    // place of text, a truncated body, and a number beyond 32 bits. The fourth has a valid number,
    // yet a bad later member still fails the read.
    for (const char* body :
         {R"({"MetaErrorType":"ClientVersionNotSupported"})", R"({"MetaErrorType":null})", R"([42])",
          R"({"MetaErrorType":42,"ErrorMessage":{}})", R"({"MetaErrorType":4)", R"({"MetaErrorType":99999999999})"}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(read_json<ErrorDescription>(body), DecodeError);
    }
}

TEST(ErrorBody, GoldenJsonAndTextForm)
{
    ErrorDescription error;
    error.MetaErrorType = MetaErrorsType::ClientVersionNotSupported;
    error.ErrorMessage = "Please update";
    error.Payload = "1.2.0";
    const std::string golden = R"({"MetaErrorType":42,"MetaErrorName":"ClientVersionNotSupported",)"
                               R"("ErrorMessage":"Please update","Payload":"1.2.0"})";
    EXPECT_TRUE(SameJson(write_json(error), golden));
    // The golden text contains MetaErrorName, which the read accepts but does not store; equality
    // holds because the name follows from the number.
    EXPECT_EQ(read_json<ErrorDescription>(golden), error);
    // The text form prints the enumerator's name where JSON carries 42, and leaves strings
    // unquoted.
    EXPECT_EQ(to_text(error), "ErrorDescription { MetaErrorType = ClientVersionNotSupported, MetaErrorName = "
                              "ClientVersionNotSupported, ErrorMessage = Please update, Payload = 1.2.0 }");
}

} // namespace
} // namespace contract
