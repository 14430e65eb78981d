// The token check in front of sign-in: when a refresh goes first, what the server gets in which order and with
// which bearer, what the caller hears and which tokens stay; one refresh shared by calls made while it runs;
// an authorised call refused as "TokenExpired", renewed and repeated once; the account types' actions.
#include <gtest/gtest.h>

#include <algorithm>

#include "contract/rest/byte_array.hpp"
#include "tests/net/rest/rest_stack.hpp"

namespace {

namespace C = contract;
using namespace net::rest;
using rest_test::Outcome;
using rest_test::Reply;
using rest_test::RestStack;

// Builds a token of three parts joined by dots, of which only the middle one varies. The padding
// is removed because JWT parts carry none: the payload {"exp":600} has 11 bytes, which give 16
// Base64 characters ending in one equals sign, and 15 are left.
std::string Jwt(std::int64_t exp)
{
    C::ByteArray bytes;
    const std::string payload = R"({"exp":)" + std::to_string(exp) + "}";
    bytes.Data.assign(payload.begin(), payload.end());
    std::string text = bytes.ToBase64();
    text.erase(std::remove(text.begin(), text.end(), '='), text.end());
    return "eyJhbGciOiJIUzI1NiJ9." + text + ".c2ln";
}

// The starting value of the manual clock, so the tokens are expired or valid whatever the real
// date is. It has to stand above the tokens, since constants in one file are initialised in the
// order they are written.
const std::int64_t kNow = rest_test::ManualTime().now;
// Expires exactly now, which pins the boundary: a token whose time equals the clock counts as
// expired.
const std::string kExpired = Jwt(kNow);
const std::string kValid = Jwt(kNow + 600);
// A later expiry than that of kValid, so that the two texts differ and a check can tell which
// token was sent.
const std::string kRenewed = Jwt(kNow + 900);
const std::string kRefresh = "/metagame/api/Auth/RefreshToken";
const std::string kGuest = "/metagame/api/Auth/GuestLogin";

struct Sent
{
    std::string target;
    std::string bearer; // the Authorization header as sent, empty for none
};

// One row gives the stored tokens, the server's reply to a refresh and the number of sign-ins,
// then what must be sent and what must remain stored.
struct RefreshRow
{
    const char* name;
    std::string access;
    std::string refresh;
    // Filled in even where no refresh is expected. An unwanted one would be answered normally and
    // then show up as an extra request.
    bh_test::CannedReply refreshReply;
    int calls = 1;
    std::vector<Sent> sent;
    HttpStatusCode failure = HttpStatusCode::OK; // OK: every call succeeds
    // Names the command that the error callback is given; read only when failure is not OK.
    std::string failedCommand = "";
    std::string accessAfter;
    std::string refreshAfter;
};

// The headers carry other values than the body on purpose. A client that preferred them would end
// with from-header and r-header, and the rows would fail on the stored tokens and on the next
// bearer.
bh_test::CannedReply Renewal()
{
    // The body's tokens win over the headers'.
    auto reply = Reply(200, R"({"Response":{"AccessToken":")" + kRenewed + R"(","RefreshToken":"r-2"}})");
    reply.Headers = {{"Authorization", "from-header"}, {"Refresh-Token", "r-header"}};
    return reply;
}

// The rows pin when a refresh goes first: a refresh token must be stored, a single space counting
// as none, and the access token must be present and either expired or unreadable. A 401 to the
// refresh clears both tokens and lets the sign-in go on, while a 500 keeps both and ends the
// callers' calls.
std::vector<RefreshRow> Rows()
{
    // The refresh itself still carries the old bearer; the sign-in after it carries the new one.
    const std::string bearerOld = "Bearer " + kExpired;
    const std::string bearerNew = "Bearer " + kRenewed;
    return {
        {"ExpiredIsRenewedFirst",
         kExpired,
         "r-1",
         Renewal(),
         1,
         {{kRefresh, bearerOld}, {kGuest, bearerNew}},
         HttpStatusCode::OK,
         "",
         kRenewed,
         "r-2"},
        {"TwoCallsShareOneRefresh",
         kExpired,
         "r-1",
         Renewal(),
         2,
         {{kRefresh, bearerOld}, {kGuest, bearerNew}, {kGuest, bearerNew}},
         HttpStatusCode::OK,
         "",
         kRenewed,
         "r-2"},
        {"UnreadableTokenIsRenewed",
         "not-a-jwt",
         "r-1",
         Renewal(),
         1,
         {{kRefresh, "Bearer not-a-jwt"}, {kGuest, bearerNew}},
         HttpStatusCode::OK,
         "",
         kRenewed,
         "r-2"},
        {"ValidGoesAtOnce",
         kValid,
         "r-1",
         Renewal(),
         1,
         {{kGuest, "Bearer " + kValid}},
         HttpStatusCode::OK,
         "",
         kValid,
         "r-1"},
        {"NoAccessTokenGoesAtOnce", "", "r-1", Renewal(), 1, {{kGuest, ""}}, HttpStatusCode::OK, "", "", "r-1"},
        {"NoRefreshTokenGoesWithTheExpired",
         kExpired,
         " ",
         Renewal(),
         1,
         {{kGuest, bearerOld}},
         HttpStatusCode::OK,
         "",
         kExpired,
         " "},
        // Refused: both tokens go, and the sign-in is sent without a bearer.
        {"RefusedRefreshSignsInWithoutBearer",
         kExpired,
         "r-1",
         Reply(401, R"({"metaErrorType":7,"metaErrorName":"TokenNotValid","errorMessage":"no"})"),
         2,
         {{kRefresh, bearerOld}, {kGuest, ""}, {kGuest, ""}},
         HttpStatusCode::OK,
         "",
         "",
         ""},
        // A server fault: the callers hear the refresh's error and their sign-in is never sent.
        {"FailedRefreshEndsInTheCallersError",
         kExpired,
         "r-1",
         Reply(500, "{}"),
         2,
         {{kRefresh, bearerOld}},
         HttpStatusCode::InternalServerError,
         "net::rest::RefreshTokenCommand",
         kExpired,
         "r-1"},
    };
}

class RefreshTable : public ::testing::TestWithParam<RefreshRow>
{
};

TEST_P(RefreshTable, SendsRenewsAndReportsOnce)
{
    const auto& row = GetParam();
    bh_test::LoopbackHttpServer server([&](const bh_test::RecordedRequest& request) {
        // Account type 1 is Guest, which the test reads back from each successful outcome.
        return request.Target == kRefresh ? row.refreshReply : Reply(200, R"({"Response":{"AccountType":1}})");
    });
    RestStack stack(std::string("refresh_") + row.name);
    stack.SetServer(server.BaseUrl());
    // Works on the same storage as the stack, so what is set here is what the client reads, and
    // what the client changes can be read here afterwards.
    SessionTokenStore tokens(*stack.storage);
    // An empty text stands for a token that was never stored, so the setter is skipped instead of
    // storing an empty value.
    if (!row.access.empty()) {
        tokens.SetAccessToken(row.access);
    }
    tokens.SetRefreshToken(row.refresh);

    // Created at full size before the first call. The callbacks write into the elements, so the
    // vector must not grow while calls are running.
    std::vector<Outcome<C::BaseLoginResponse>> outcomes(static_cast<std::size_t>(row.calls));
    for (auto& outcome : outcomes) {
        C::GuestLoginRequest request;
        request.DeviceId = "device";
        // This overload takes the account type and is the one that checks the tokens first. All
        // calls are started before the stack runs, so the second is made while the first one's
        // refresh is still open.
        stack.Get<AuthorizationServerCommandsProvider>().Login(C::AccountType::Guest, request, outcome.OnResponse(),
                                                               outcome.OnError());
    }
    const auto done = [&] {
        return std::all_of(outcomes.begin(), outcomes.end(), [](const auto& o) { return o.Total() > 0; });
    };
    stack.RunUntil(done);
    stack.Settle();

    const auto requests = server.Requests();
    // The sizes have to match before the loop uses one index for both lists.
    ASSERT_EQ(requests.size(), row.sent.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].Target, row.sent[i].target) << i;
        // A missing header is read as an empty text, which is how the rows write a request without
        // a bearer.
        const auto bearer = requests[i].Headers.find("authorization");
        EXPECT_EQ(bearer == requests[i].Headers.end() ? "" : bearer->second, row.sent[i].bearer) << i;
    }
    // Each row that expects a refresh starts with r-1 stored, so this body is the same for all of
    // them.
    if (requests.front().Target == kRefresh) {
        EXPECT_EQ(C::Json::parse(requests.front().Body), C::Json::parse(R"({"RefreshToken":"r-1"})"));
    }
    for (const auto& outcome : outcomes) {
        EXPECT_EQ(outcome.Total(), 1);
        // OK doubles as the mark for a row in which all calls succeed; any other value is the
        // status each caller must get.
        if (row.failure == HttpStatusCode::OK) {
            EXPECT_EQ(outcome.responses, 1) << outcome.error.ToString();
            EXPECT_EQ(outcome.result.AccountType, C::AccountType::Guest);
        } else {
            EXPECT_EQ(outcome.error.StatusCode, row.failure);
            // When the refresh fails, the caller hears of RefreshTokenCommand although it asked
            // for a sign-in.
            EXPECT_EQ(outcome.failedCommand, row.failedCommand);
        }
    }
    // Checks the stored tokens last, after Settle, so a late write would be seen as well.
    EXPECT_EQ(tokens.AccessToken(), row.accessAfter);
    EXPECT_EQ(tokens.RefreshToken(), row.refreshAfter);
}

INSTANTIATE_TEST_SUITE_P(TokenCheck, RefreshTable, ::testing::ValuesIn(Rows()),
                         [](const auto& row) { return std::string(row.param.name); });

// An authorised call the back end refuses: what it sends, in order, and what the caller hears.
struct RepeatRow
{
    const char* name;
    std::string refusal;      // the back end's refusal of a call with a bearer it does not take
    bool takesRenewed = true; // the back end takes the renewed token
    bh_test::CannedReply refreshReply;
    int calls = 1;
    std::vector<std::string> sent; // "call old", "call new", "refresh"
    HttpStatusCode failure = HttpStatusCode::OK;
    std::string failedCommand = "";
    std::string metaErrorName = "";
    // The access token left in the store at the end; empty when the refused refresh has ended the
    // session.
    std::string accessAfter;
};

// A refusal named TokenExpired leads to one refresh and one repeat. If the refresh is refused, the
// caller gets the first refusal and the access token is gone; if it fails with 500, the caller
// gets the refresh's error and the token stays. A refusal with another name goes straight to the
// caller.
std::vector<RepeatRow> RepeatRows()
{
    // Its error name differs from the TokenExpired of the first refusal, so a row can tell which
    // of the two reached the caller.
    const auto refused = [] { return Reply(401, R"({"metaErrorType":7,"metaErrorName":"TokenNotValid"})"); };
    return {
        {"RenewedAndRepeatedOnce",
         "TokenExpired",
         true,
         Renewal(),
         1,
         {"call old", "refresh", "call new"},
         HttpStatusCode::OK,
         "",
         "",
         kRenewed},
        {"ConcurrentCallsShareOneRenewal",
         "TokenExpired",
         true,
         Renewal(),
         3,
         {"call old", "call old", "call old", "refresh", "call new", "call new", "call new"},
         HttpStatusCode::OK,
         "",
         "",
         kRenewed},
        {"RefusedAgainAfterTheRenewalReachesTheCaller",
         "TokenExpired",
         false,
         Renewal(),
         1,
         {"call old", "refresh", "call new"},
         HttpStatusCode::Unauthorized,
         "net::rest::GetPlayerProfileCommand",
         "TokenExpired",
         kRenewed},
        {"RefusedRefreshEndsTheSessionWithTheFirstRefusal",
         "TokenExpired",
         true,
         refused(),
         2,
         {"call old", "call old", "refresh"},
         HttpStatusCode::Unauthorized,
         "net::rest::GetPlayerProfileCommand",
         "TokenExpired",
         ""},
        {"UnansweredRefreshEndsInItsError",
         "TokenExpired",
         true,
         Reply(500, "{}"),
         1,
         {"call old", "refresh"},
         HttpStatusCode::InternalServerError,
         "net::rest::RefreshTokenCommand",
         "",
         kValid},
        {"AnotherRefusalIsNotRepeated",
         "TokenNotValid",
         true,
         Renewal(),
         1,
         {"call old"},
         HttpStatusCode::Unauthorized,
         "net::rest::GetPlayerProfileCommand",
         "TokenNotValid",
         kValid},
    };
}

class RepeatTable : public ::testing::TestWithParam<RepeatRow>
{
};

TEST_P(RepeatTable, RenewsOnceAndRepeatsOnce)
{
    const auto& row = GetParam();
    bh_test::LoopbackHttpServer server([&](const bh_test::RecordedRequest& request) {
        // Answered before the bearer is looked at, because the refresh still carries the old
        // token.
        if (request.Target == kRefresh) {
            return row.refreshReply;
        }
        const auto bearer = request.Headers.find("authorization");
        // With takesRenewed false, the new token is refused like the old one. The client must then
        // stop after one repeat instead of renewing without end.
        if (row.takesRenewed && bearer != request.Headers.end() && bearer->second == "Bearer " + kRenewed) {
            return Reply(200, R"({"Response":{"PlayerProfile":{"Name":"Ada"}}})");
        }
        // The number is 40 in all rows, also in the one named TokenNotValid, which expects no
        // renewal. So the number alone must not start one.
        return Reply(401, R"({"metaErrorType":40,"metaErrorName":")" + row.refusal + R"("})");
    });
    RestStack stack(std::string("repeat_") + row.name);
    stack.SetServer(server.BaseUrl());
    SessionTokenStore tokens(*stack.storage);
    // Valid by the device's clock: only the back end's refusal starts the renewal.
    tokens.SetAccessToken(kValid);
    tokens.SetRefreshToken("r-1");

    std::vector<Outcome<C::GetPlayerProfileResponse>> outcomes(static_cast<std::size_t>(row.calls));
    for (auto& outcome : outcomes) {
        stack.Get<ProfileServerCommandsProvider>().GetPlayerProfile(outcome.OnResponse(), outcome.OnError());
    }
    stack.RunUntil(
        [&] { return std::all_of(outcomes.begin(), outcomes.end(), [](const auto& o) { return o.Total() > 0; }); });
    stack.Settle();

    std::vector<std::string> sent;
    for (const auto& request : server.Requests()) {
        const auto bearer = request.Headers.find("authorization");
        // Any call without the renewed bearer counts as old, even one with no bearer at all. A
        // repeat sent after the tokens were cleared would therefore add one more "call old" and
        // fail the comparison.
        const bool renewed = bearer != request.Headers.end() && bearer->second == "Bearer " + kRenewed;
        sent.push_back(request.Target == kRefresh ? "refresh" : renewed ? "call new" : "call old");
    }
    // Concurrent calls reach the server in no fixed order beside the renewal, so what is sent counts as a set, and
    // no call carries the new token before the renewal was asked for.
    auto sentSorted = sent;
    auto expectedSorted = row.sent;
    std::sort(sentSorted.begin(), sentSorted.end());
    std::sort(expectedSorted.begin(), expectedSorted.end());
    EXPECT_EQ(sentSorted, expectedSorted) << "sent in this order: " << ::testing::PrintToString(sent);
    // Without a refresh, find returns the end and the next check covers the whole list, so no call
    // may carry the new token at all. The inner search returns its own end, which is refresh, when
    // it finds nothing.
    const auto refresh = std::find(sent.begin(), sent.end(), "refresh");
    EXPECT_EQ(std::find(sent.begin(), refresh, "call new"), refresh) << ::testing::PrintToString(sent);
    // With a single call nothing runs beside it, so the exact order can be checked too.
    if (row.calls == 1) {
        EXPECT_EQ(sent, row.sent);
    }
    for (const auto& outcome : outcomes) {
        EXPECT_EQ(outcome.Total(), 1);
        if (row.failure == HttpStatusCode::OK) {
            EXPECT_EQ(outcome.responses, 1) << outcome.error.ToString();
            EXPECT_EQ(outcome.result.PlayerProfile.Name, "Ada");
        } else {
            EXPECT_EQ(outcome.error.StatusCode, row.failure);
            EXPECT_EQ(outcome.failedCommand, row.failedCommand);
            // Empty for the row with the 500, whose body names no error.
            EXPECT_EQ(outcome.error.MetaErrorName, row.metaErrorName);
        }
    }
    EXPECT_EQ(tokens.AccessToken(), row.accessAfter);
}

INSTANTIATE_TEST_SUITE_P(TokenExpired, RepeatTable, ::testing::ValuesIn(RepeatRows()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AccountTypes, EachTypeGoesToItsActionAndUnknownOnesFailInsideTheClient)
{
    // Account type numbers with the action each must reach. An empty action marks a type the
    // client refuses itself: 0 and 7, on both sides of the known range.
    const std::vector<std::pair<int, std::string>> table = {
        {0, ""},
        {1, "GuestLogin"},
        {2, "LoginWithFirebase"},
        {3, "LoginWithFirebase"},
        {4, "LoginWithGoogle"},
        {5, "LoginWithEmail"},
        {6, "LoginWithGoogle"},
        {7, ""},
    };
    bh_test::LoopbackHttpServer server([](const auto&) { return Reply(200, R"({"Response":{}})"); });
    RestStack stack("account_types");
    stack.SetServer(server.BaseUrl());
    for (const auto& [type, action] : table) {
        // The same kind of request goes in for all types, so only the account type can choose the
        // address. No tokens are stored, so no refresh adds to the counts.
        C::LoginWithGoogleRequest request;
        request.DeviceId = "d" + std::to_string(type);
        Outcome<C::BaseLoginResponse> outcome;
        // The server lives through the whole loop and its list keeps growing, so each round is
        // measured against the count before its call.
        const auto before = server.Requests().size();
        stack.Get<AuthorizationServerCommandsProvider>().Login(static_cast<C::AccountType>(type), request,
                                                               outcome.OnResponse(), outcome.OnError());
        // Applies to the refused types as well: their error also arrives later, so a caller can
        // finish its own setup after Login returns.
        EXPECT_EQ(outcome.Total(), 0) << type; // never within the call
        stack.RunUntil([&] { return outcome.Total() > 0; });
        stack.Settle();
        EXPECT_EQ(outcome.Total(), 1) << type;
        const auto requests = server.Requests();
        if (action.empty()) {
            EXPECT_EQ(outcome.error.StatusCode, HttpStatusCode::Unknown) << type;
            // The failure came from the client, so the server must have seen nothing new.
            EXPECT_EQ(requests.size(), before) << type;
            continue;
        }
        EXPECT_EQ(outcome.responses, 1) << type;
        ASSERT_EQ(requests.size(), before + 1) << type;
        EXPECT_EQ(requests.back().Target, "/metagame/api/Auth/" + action) << type;
        // The kind the caller built is what is sent.
        EXPECT_EQ(C::Json::parse(requests.back().Body).at("GoogleToken"), "") << type;
    }
}

} // namespace
