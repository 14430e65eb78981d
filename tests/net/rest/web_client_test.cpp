// The web client against real loopback servers: every way a request can end reaches the caller as one callback,
// once, with the status, codes, name, data and message the callers' error handling reads.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "contract/codec/json.hpp"
#include "contract/codec/record.hpp"
#include "net/rest/session_token_store.hpp"
#include "net/rest/web_debug.hpp"
#include "platform/async/worker_pool.hpp"
#include "platform/storage/protected_storage.hpp"
#include "rest_rig.hpp"

namespace {

using bh_test::CannedReply;
using bh_test::LoopbackHttpServer;
using bh_test::TestCertificates;
using net::rest::HttpStatusCode;
using net::rest::ServiceOperationError;
using rest_test::Certificates;
using rest_test::Reply;
using rest_test::Rig;
using rest_test::TestCommand;

// A table of rows drives one parameterised test through the ways a request can end, and a separate
// test covers the order of destruction at exit. Each row joins a canned reply, a destination and a
// kind of call with the outcome expected from them. Small builder functions fill in what a family
// of rows shares, and With changes the rest. The test body starts a server, queues one request,
// runs frames until a callback comes, then runs a few more to catch a second one before it
// compares the results.
struct Probe
{
    std::string Name;
    std::int32_t Count = 0;
    BH_RECORD(Probe, BH_F(Name), BH_F(Count));
};

// Where the request goes, and what is asked.
enum class Where { Plain, Tls, UntrustedTls, WrongHostTls, Refused, Unresolvable, BadUrl, PlainInProduction };
// PostUnwritable fails while its record is being written as JSON, and Ping asks for plain text
// instead of a record.
enum class Call { GetProbe, PostUnwritable, Ping };
// Prefix serves messages that go on with a reason whose wording the table does not fix.
enum class Match { Exact, Prefix };

// The defaults describe a failure with status Unknown, so a builder sets only what differs. In a
// success row, message holds the expected result instead of an error text.
struct FailureRow
{
    const char* name;
    CannedReply reply;
    Where where = Where::Plain;
    Call call = Call::GetProbe;
    bool authorises = false;
    bool timesOut = false;
    // Expected: the error fields, or success with the result.
    bool success = false;
    HttpStatusCode status = HttpStatusCode::Unknown;
    std::int32_t resultCode = 0;
    // For these three fields an absent value and an empty string are different expectations.
    // ErrorReply rows want metaErrorName to be "", while Unreached rows want it to be absent.
    std::optional<std::string> metaErrorName;
    std::optional<std::string> data;
    std::optional<std::string> message;
    Match match = Match::Exact;
    bool connectionFailure = false; // heard by the ConnectionFailed listeners, not by OperationFailed
    // False means that the row makes no check of the server's requests, not that one must have
    // arrived.
    bool nothingSent = false;
};

class FailureTable : public ::testing::TestWithParam<FailureRow>
{
};

TEST_P(FailureTable, EndsInOneCallbackWithTheMappedOutcome)
{
    const auto& row = GetParam();
    const bool tls = row.where == Where::Tls || row.where == Where::UntrustedTls || row.where == Where::WrongHostTls;
    // The certificates are handed over only for the destinations that speak TLS; the other rows
    // get a plain server, even when their address never leads to it.
    LoopbackHttpServer server([&](const auto&) { return row.reply; }, tls ? &Certificates() : nullptr);
    // Each flag is false for one destination only: UntrustedTls clears the first and
    // PlainInProduction the second.
    Rig rig(row.name, row.where != Where::UntrustedTls, row.where != Where::PlainInProduction);

    std::string url = server.BaseUrl() + "/metagame/api/Probe/Get";
    switch (row.where) {
    case Where::WrongHostTls:
        // The rig's first flag stays true here, as for the plain rows, so the row turns on the
        // host in the address and not on the issuer of the certificate.
        url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/x";
        break;
    case Where::Refused:
        url = "http://127.0.0.1:" + std::to_string(bh_test::RefusedPort()) + "/x";
        break;
    case Where::Unresolvable:
        // The top-level name "invalid" is reserved and never resolves, so the row does not depend
        // on the network it runs in.
        url = "http://no-such-host.invalid/x";
        break;
    case Where::BadUrl:
        // The colon after "http" is missing, so the text has no scheme. The port is the real
        // server's.
        url = "http//127.0.0.1:" + std::to_string(server.Port()) + "/x";
        break;
    default:
        break;
    }

    int responses = 0;
    int errors = 0;
    int operationFailed = 0;
    int connectionFailed = 0;
    std::optional<Probe> probe;
    std::optional<std::string> text;
    ServiceOperationError error;
    const auto heardFailure =
        rig.client.OperationFailed.Subscribe([&](const ServiceOperationError&) { ++operationFailed; });
    const auto heardConnection = rig.client.ConnectionFailed.Subscribe(
        [&](net::rest::ConnectionErrorType, const net::rest::ICommand&) { ++connectionFailed; });
    const auto onError = [&](const ServiceOperationError& e, std::int32_t) {
        ++errors;
        error = e;
    };
    const auto method =
        row.call == Call::PostUnwritable ? net::rest::HttpMethodType::POST : net::rest::HttpMethodType::GET;
    // The text "Healthy" is a good answer only for the "health" command; the row
    // HealthyForAnotherCommand gets the same body for a record and expects a failure.
    auto command = std::make_shared<TestCommand>(row.call == Call::Ping ? "health" : "metagame/api/Probe",
                                                 row.call == Call::Ping ? "" : "Get", method, row.authorises);
    switch (row.call) {
    case Call::GetProbe:
        rig.client.GetData<Probe>(
            url,
            [&](Probe p, std::int32_t) {
                ++responses;
                probe = p;
            },
            onError, command);
        break;
    case Call::PostUnwritable:
        rig.client.PostData<Probe>(
            url, Probe{"\xff\xfe", 1},
            [&](Probe p, std::int32_t) {
                ++responses;
                probe = p;
            },
            onError, command);
        break;
    case Call::Ping:
        rig.client.GetData<std::string>(
            url,
            [&](std::string t, std::int32_t) {
                ++responses;
                text = t;
            },
            onError, command);
        break;
    }

    // Either kind of callback ends the wait. Only rows marked timesOut pass a time other than
    // zero.
    rig.RunUntil([&] { return responses + errors > 0; },
                 row.timesOut ? std::chrono::milliseconds(1000) : std::chrono::milliseconds(0));
    // The wait stops at the first callback, so without these extra frames a second one would go
    // unnoticed and the count of exactly one would prove little.
    for (int i = 0; i < 5; ++i) {
        rig.Frame();
    }
    EXPECT_EQ(responses + errors, 1);
    EXPECT_EQ(rig.client.ExecutingRequestsCount(), 0);
    EXPECT_EQ(connectionFailed, row.connectionFailure ? 1 : 0);
    // A failure is heard by one of the two events and never by both: a connection failure gives 0
    // here and 1 above, another failure gives 1 and 0, and a success gives 0 and 0.
    EXPECT_EQ(operationFailed, !row.success && !row.connectionFailure ? 1 : 0);
    if (row.nothingSent) {
        EXPECT_TRUE(server.Requests().empty());
    }
    if (row.success) {
        ASSERT_EQ(responses, 1);
        if (row.call == Call::Ping) {
            EXPECT_EQ(text, row.message);
        } else {
            ASSERT_TRUE(probe.has_value());
            EXPECT_EQ(probe->Name, row.message.value_or(""));
        }
        return;
    }
    ASSERT_EQ(errors, 1);
    EXPECT_EQ(error.StatusCode, row.status);
    EXPECT_EQ(error.ResultCode, row.resultCode);
    EXPECT_EQ(error.MetaErrorName, row.metaErrorName);
    EXPECT_EQ(error.Data, row.data);
    // When either message is absent the optionals are compared whole, so the other branch can
    // dereference both. There only as many characters as the row gives are compared.
    if (row.match == Match::Exact || !row.message || !error.Message) {
        EXPECT_EQ(error.Message, row.message);
    } else {
        EXPECT_EQ(error.Message->substr(0, row.message->size()), *row.message) << *error.Message;
    }
    if (!row.connectionFailure) {
        EXPECT_EQ(error.Url, url);
    }
}

// Only the inputs are set here; the expected fields keep their defaults until a builder fills them
// in.
FailureRow Row(const char* name, CannedReply reply, Where where = Where::Plain)
{
    FailureRow row;
    row.name = name;
    row.reply = std::move(reply);
    row.where = where;
    return row;
}

// A reply body of exactly `size` characters that has no "Response" member.
std::string FailingBody(std::size_t size)
{
    // The text around the filler is 10 characters before it and 2 after it, so a size of 500 takes
    // 488 letters. The size must be at least 12, since the subtraction is unsigned.
    return "{\"Other\":\"" + std::string(size - 12, 'a') + "\"}";
}

std::string DeserializeFailure(const std::string& quoted)
{
    // The text stops where the reason begins, so rows that use it as it stands compare by prefix.
    return "Cannot deserialize the response string " + quoted + " to the object of Probe type. Reason: ";
}

// These rows count as a server that cannot be reached, even when some reply came back: a 503, a
// body cut off or an empty reply ends like a refused port. Message and metaErrorName stay absent.
FailureRow Unreached(const char* name, Where where, CannedReply reply = Reply(200, ""))
{
    FailureRow row = Row(name, std::move(reply), where);
    row.status = HttpStatusCode::ConectionRefused;
    row.data = "ServerUnavailable";
    row.connectionFailure = true;
    return row;
}

// The expected message is the status line, even if the body brings a text of its own: the row with
// "no such player" still expects "400 Bad Request". A body that is a bare number, such as 1234,
// becomes the result code.
FailureRow ErrorReply(const char* name, int status, std::string body, const char* message,
                      std::optional<std::string> metaErrorName, std::int32_t resultCode = 0)
{
    FailureRow row = Row(name, Reply(status, std::move(body)));
    row.status = static_cast<HttpStatusCode>(status);
    row.message = message;
    row.metaErrorName = std::move(metaErrorName);
    row.resultCode = resultCode;
    return row;
}

// The client itself raises these failures, so the status is Unknown even where the server answered
// 200. Data is expected to be an empty string, not absent.
FailureRow LocalFailure(const char* name, CannedReply reply, std::string message, Match match = Match::Prefix)
{
    FailureRow row = Row(name, std::move(reply));
    row.status = HttpStatusCode::Unknown;
    row.data = "";
    row.message = std::move(message);
    row.match = match;
    return row;
}

// The expected text is compared with the record's Name, or with the whole reply for a Ping.
FailureRow Success(const char* name, CannedReply reply, std::string expected, Call call = Call::GetProbe)
{
    FailureRow row = Row(name, std::move(reply));
    row.call = call;
    row.success = true;
    row.message = std::move(expected);
    return row;
}

// The row is taken by value, so the edit works on a copy and the result can stand directly in the
// list of values.
template <class Edit> FailureRow With(FailureRow row, Edit edit)
{
    edit(row);
    return row;
}

using K = CannedReply::Kind;

// Each row's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. The rows on failing bodies work as a group: 500 characters are quoted in
// the message, 600 become "[longtext]", and an authorising command hides the body at both sizes.
// It also replaces the reason with "[hidden]", which leaves a fixed text that can be compared
// exactly.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FailureTable,
    ::testing::Values(
        Unreached("RefusedPort", Where::Refused), Unreached("UnresolvableHost", Where::Unresolvable),
        Unreached("ReplyCutOff", Where::Plain, Reply(200, "0123456789abcdef", K::CutOff)),
        Unreached("EmptyReply", Where::Plain, Reply(200, "", K::Empty)),
        Unreached("UntrustedCertificate", Where::UntrustedTls, Reply(200, "{}")),
        Unreached("WrongHostName", Where::WrongHostTls, Reply(200, "{}")),
        Unreached("ServiceUnavailable", Where::Plain, Reply(503, "")),
        With(Unreached("Maintenance", Where::Plain, Reply(403, "<html><title>Web App - Unavailable</title></html>")),
             [](FailureRow& row) {
                 // The title in the page turns this 403 into maintenance with another status; the
                 // row PlainForbidden has the same code with an empty body and stays an ordinary
                 // error.
                 row.status = HttpStatusCode::ServiceUnavailable;
                 row.data = "ServerMaintenance";
             }),
        With(Unreached("TimeOut", Where::Plain, Reply(200, "", K::Hang)),
             [](FailureRow& row) {
                 row.timesOut = true;
                 row.status = HttpStatusCode::RequestTimeout;
                 row.data = "TimeoutExceeded";
             }),
        ErrorReply("PlainForbidden", 403, "", "403 Forbidden", ""),
        ErrorReply("ErrorBodyCamelCase", 404, R"({"metaErrorType":8,"metaErrorName":"PlayerNotFound"})",
                   "404 Not Found", "PlayerNotFound"),
        ErrorReply("ErrorBodyPascalCase", 400,
                   R"({"MetaErrorType":8,"MetaErrorName":"PlayerNotFound","ErrorMessage":"no such player"})",
                   "400 Bad Request", "PlayerNotFound"),
        ErrorReply("EmptyErrorBody", 409, "", "409 Conflict", ""),
        // An error body that is no error object keeps the reply's status.
        ErrorReply("HtmlErrorBody", 500, "<html><body>Oops</body></html>", "500 Internal Server Error", ""),
        ErrorReply("BareNumberErrorBody", 400, "1234", "400 Bad Request", "", 1234),
        Success("EmptyObjectIsDefaultRecord", Reply(200, "{}"), ""),
        Success("EmptyBodyIsDefaultRecord", Reply(200, " \n"), ""),
        Success("ResponseObject", Reply(200, R"({"response":{"Name":"Ada","Count":3}})"), "Ada"),
        Success("HealthyForThePing", Reply(200, "Healthy"), "Healthy", Call::Ping),
        LocalFailure("HealthyForAnotherCommand", Reply(200, "Healthy"), DeserializeFailure("Healthy")),
        LocalFailure("ResponseMissing", Reply(200, R"({"Result":1})"), DeserializeFailure(R"({"Result":1})")),
        LocalFailure("ResponseNull", Reply(200, R"({"Response":null})"), DeserializeFailure(R"({"Response":null})")),
        LocalFailure("WrongShape", Reply(200, R"({"Response":{"Count":"many"}})"),
                     DeserializeFailure(R"({"Response":{"Count":"many"}})")),
        LocalFailure("Failing500IsQuoted", Reply(200, FailingBody(500)), DeserializeFailure(FailingBody(500))),
        LocalFailure("Failing600IsLongtext", Reply(200, FailingBody(600)), DeserializeFailure("[longtext]")),
        With(LocalFailure("Failing500AuthorisingIsLongtext", Reply(200, FailingBody(500)),
                          DeserializeFailure("[longtext]") + "[hidden] StackTrace: ", Match::Exact),
             [](FailureRow& row) { row.authorises = true; }),
        With(LocalFailure("Failing600Authorising", Reply(200, FailingBody(600)),
                          DeserializeFailure("[longtext]") + "[hidden] StackTrace: ", Match::Exact),
             [](FailureRow& row) { row.authorises = true; }),
        With(LocalFailure("UnwritableRecord", Reply(200, "{}"),
                          "Cannot serialize the sent data of Probe type to JSON string (Reason: "),
             [](FailureRow& row) {
                 row.call = Call::PostUnwritable;
                 row.nothingSent = true;
             }),
        With(LocalFailure("BadUrl", Reply(200, "{}"), "Invalid URI: "),
             [](FailureRow& row) {
                 row.where = Where::BadUrl;
                 row.nothingSent = true;
             }),
        With(LocalFailure("PlainHttpInProduction", Reply(200, "{}"), "Plain http addresses are refused"),
             [](FailureRow& row) {
                 // The address is the server's usual plain one, so only the rig's setting makes
                 // the client refuse it.
                 row.where = Where::PlainInProduction;
                 row.nothingSent = true;
             })),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace

namespace {

// At exit the client and its log writer go while a reply still waits on the worker pool to be read: the reading
// writes no line through the log writer that has gone (under the sanitizer, a line written would be a fault).
TEST(WebClientAtExit, AReplyReadAfterTheClientHasGoneWritesNoLine)
{
    LoopbackHttpServer server([](const auto&) { return Reply(200, R"({"Response":{"Name":"late","Count":1}})"); });
    platform::frame::FrameLoop loop;
    platform::async::Scheduler scheduler;
    net::rest::PersistentRoot root{loop, scheduler};
    net::rest::ThreadDispatcher dispatcher{scheduler.Dispatcher(), root};
    rest_test::ManualClock clock;
    platform::http::CurlHttpClient http(rest_test::TransportOptions(true));
    platform::storage::FileProtectedStorage tokens(rest_test::FreshTokenFile("web_client_at_exit"));
    net::rest::SessionTokenStore session{tokens};
    // The pool outlives the client and the log writer; its one worker is held until both have gone.
    platform::async::WorkerPool workers{1};
    std::promise<void> release;
    // The worker's task keeps its own copy of the shared future. If an assertion leaves the test
    // early, the promise is destroyed before the pool, and an abandoned promise also ends the
    // wait, so the worker is not held for good.
    auto held = release.get_future().share();
    // The task must be submitted before the client exists, so that the only worker is already
    // taken when the reply needs reading.
    ASSERT_TRUE(workers.Submit([held] { held.wait(); }));
    {
        // The client is given a reference to the log writer, so the writer is created first and
        // destroyed last.
        auto debug = std::make_unique<net::rest::WebDebug>(dispatcher);
        auto client = std::make_unique<net::rest::WebClient>(http, workers, session, clock, *debug,
                                                             net::rest::WebClientOptions{true});
        client->Attach(root);
        int answers = 0;
        client->GetData<Probe>(
            server.BaseUrl() + "/metagame/api/Probe/Get", [&](Probe, std::int32_t) { ++answers; },
            [&](const ServiceOperationError&, std::int32_t) { ++answers; },
            std::make_shared<TestCommand>("metagame/api/Probe", "Get", net::rest::HttpMethodType::GET, false));
        // Server and transport run in real time, so the wait is bounded by the steady clock and
        // not by the manual one.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server.Requests().empty() && std::chrono::steady_clock::now() < until) {
            loop.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(server.Requests().size(), 1u);
        // Frames for the reply to come in and its reading to queue behind the held worker.
        for (int i = 0; i < 100; ++i) {
            loop.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // No answer may have come yet, since that would mean the reply was read before the client
        // went and the case was missed.
        EXPECT_EQ(answers, 0);
        client.reset();
        debug.reset();
    }
    // The worker is let go only now, so a reading queued behind it runs with the client and the
    // log writer both gone.
    release.set_value();
}

} // namespace
