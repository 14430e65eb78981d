// The libcurl transport against real loopback servers: every outcome a caller can meet, in the error texts the
// reply processing reads.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/http/curl/curl_http_client.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace {

using platform::http::CurlHttpClient;
using platform::http::HttpClientOptions;
using platform::http::HttpRequestSpec;
using platform::http::IHttpRequest;
namespace texts = platform::http::ErrorTexts;
using bh_test::CannedReply;
using bh_test::LoopbackHttpServer;
using bh_test::TestCertificates;

// Makes the certificates on first use and keeps them for the whole test program, so the cases
// share one set and do not generate it again.
const TestCertificates& Certificates()
{
    static const TestCertificates certificates =
        TestCertificates::Make(std::filesystem::path(BH_BINARY_DIR) / "test_tls" / "http_client");
    return certificates;
}

// Polls until the request is done or 20 seconds have passed, so a stuck transfer fails the test
// instead of hanging it. The assertion returns only from this helper; the caller carries on with
// its own checks.
void WaitDone(const IHttpRequest& request)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.IsDone() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(request.IsDone());
}

// One row pairs what the server does with what the client must report. A status of 0 means that no
// usable reply arrived.
struct TransportCase
{
    const char* name;
    CannedReply reply;
    // Picks the address and the certificate setup, while the reply above picks the server's
    // behaviour once it has been reached.
    enum class Where { Plain, TrustedTls, UntrustedTls, WrongHostTls, Refused, Unresolvable, Ftp } where;
    long status;
    std::string error;
    std::string body;
    // Has a default so that only the row where the client itself gives up, on an oversized body,
    // needs to spell it out.
    bool localFailure = false;
};

class TransportTable : public ::testing::TestWithParam<TransportCase>
{
};

TEST_P(TransportTable, GivesTheErrorTextTheReplyProcessingReads)
{
    const auto& c = GetParam();
    const bool tls = c.where == TransportCase::Where::TrustedTls || c.where == TransportCase::Where::UntrustedTls ||
                     c.where == TransportCase::Where::WrongHostTls;
    // A null certificate pointer gives a plain server. The handler may capture the row by
    // reference because the parameter outlives the server.
    LoopbackHttpServer server([&](const auto&) { return c.reply; }, tls ? &Certificates() : nullptr);
    HttpClientOptions options;
    // Small enough that the 4096-byte row exceeds it while the other bodies fit well within it.
    options.MaxBodyBytes = 1024;
    // Leaving the test authority out is the whole setup of the untrusted case: the server is the
    // same one that the trusted case accepts.
    if (c.where != TransportCase::Where::UntrustedTls) {
        options.CaFile = Certificates().CaFile;
    }
    CurlHttpClient client(options);
    std::string url = server.BaseUrl() + "/x";
    switch (c.where) {
    case TransportCase::Where::WrongHostTls:
        // The chain is trusted here, but the address is an IP number that the certificate does not
        // cover, so only the host name check can fail.
        url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/x";
        break;
    case TransportCase::Where::Refused:
        url = "http://127.0.0.1:" + std::to_string(bh_test::RefusedPort()) + "/x";
        break;
    case TransportCase::Where::Unresolvable:
        // The .invalid top-level domain is reserved and never resolves, so this row does not
        // depend on the network it runs in.
        url = "http://no-such-host.invalid/x";
        break;
    case TransportCase::Where::Ftp:
        // Points another scheme at the live server, so the failure comes from the scheme and not
        // from an unreachable port.
        url = "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/x";
        break;
    default:
        break;
    }
    auto request = client.Send(HttpRequestSpec{url, "GET", {}, std::nullopt});
    WaitDone(*request);
    EXPECT_EQ(request->StatusCode(), c.status);
    EXPECT_EQ(request->Error(), c.error);
    EXPECT_EQ(request->Body(), c.body);
    EXPECT_EQ(request->IsLocalFailure(), c.localFailure);
    // Several different causes share this one error text, so the detail must say something to tell
    // them apart.
    if (c.error == texts::CannotConnect) {
        EXPECT_FALSE(request->Detail().empty());
    }
}

using W = TransportCase::Where;
using K = CannedReply::Kind;
// An error status still delivers its body, but a transfer that breaks off reports status 0 and
// drops what had arrived, as the CutOff row shows. The redirect points at another port: had it
// been followed, the result would not be the plain 302 with an empty error.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, TransportTable,
    ::testing::Values(
        TransportCase{"Ok", {200, "hello", {}, K::Normal}, W::Plain, 200, "", "hello"},
        TransportCase{"ErrorStatusKeepsBody", {403, "denied", {}, K::Normal}, W::Plain, 403, "403 Forbidden", "denied"},
        TransportCase{"ServiceUnavailable", {503, "", {}, K::Normal}, W::Plain, 503, "503 Service Unavailable", ""},
        TransportCase{
            "RedirectNotFollowed", {302, "", {{"Location", "http://127.0.0.1:1/"}}, K::Normal}, W::Plain, 302, "", ""},
        TransportCase{"CutOff", {200, "0123456789abcdef", {}, K::CutOff}, W::Plain, 0, texts::ReceiveFailed, ""},
        TransportCase{"EmptyReply", {200, "", {}, K::Empty}, W::Plain, 0, texts::ReceiveFailed, ""},
        TransportCase{"Refused", {}, W::Refused, 0, texts::CannotConnect, ""},
        TransportCase{"Unresolvable", {}, W::Unresolvable, 0, texts::HostNotResolved, ""},
        TransportCase{"TrustedTls", {200, "secure", {}, K::Normal}, W::TrustedTls, 200, "", "secure"},
        TransportCase{"UntrustedCertificate", {200, "x", {}, K::Normal}, W::UntrustedTls, 0, texts::CannotConnect, ""},
        TransportCase{"WrongHostName", {200, "x", {}, K::Normal}, W::WrongHostTls, 0, texts::CannotConnect, ""},
        TransportCase{"OtherScheme", {}, W::Ftp, 0, texts::CannotConnect, ""},
        TransportCase{
            "BodyOverLimit", {200, std::string(4096, 'a'), {}, K::Normal}, W::Plain, 0, texts::BodyTooLarge, "", true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CurlHttpClient, SendsMethodHeadersAndBodyAndReadsReplyHeaders)
{
    LoopbackHttpServer server([](const auto&) { return CannedReply{201, "{}", {{"Refresh-Token", "r1"}}}; });
    CurlHttpClient client;
    auto request = client.Send(
        HttpRequestSpec{server.BaseUrl() + "/a/b?c=1", "PUT", {{"Content-Type", "application/json"}}, "{\"A\":1}"});
    WaitDone(*request);
    // Must hold before the first element is read; it also shows that the request was sent only
    // once.
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto got = server.Requests()[0];
    EXPECT_EQ(got.Method, "PUT");
    EXPECT_EQ(got.Target, "/a/b?c=1");
    EXPECT_EQ(got.Body, "{\"A\":1}");
    // The recorded header names are looked up in lower case, whatever case the client sent them
    // in.
    EXPECT_EQ(got.Headers.at("content-type"), "application/json");
    // libcurl can add an Expect: 100-continue header to uploads by itself, which would make the
    // client wait for an interim answer.
    EXPECT_EQ(got.Headers.count("expect"), 0u);
    bool found = false;
    for (const auto& [name, value] : request->ResponseHeaders()) {
        found = found || (name == "Refresh-Token" && value == "r1");
    }
    EXPECT_TRUE(found);
}

TEST(CurlHttpClient, ARequestsOwnLimitsOverrideTheClients)
{
    // Answers by path: /slow never gets a reply, and any other path gets 2048 bytes, which lies
    // between the two body limits used below.
    LoopbackHttpServer server([](const bh_test::RecordedRequest& r) {
        if (r.Target == "/slow") {
            return CannedReply{200, "", {}, CannedReply::Kind::Hang};
        }
        return CannedReply{200, std::string(2048, 'b'), {}, CannedReply::Kind::Normal};
    });
    HttpClientOptions options;
    options.MaxBodyBytes = 1u << 20;
    CurlHttpClient client(options);
    HttpRequestSpec small{server.BaseUrl() + "/body", "GET", {}, std::nullopt};
    // The same 2048-byte body breaks this request's 1024 limit but fits the client's limit of 1
    // MiB, so the two requests differ only in this override.
    small.MaxBodyBytes = 1024;
    auto limited = client.Send(small);
    auto unlimited = client.Send(HttpRequestSpec{server.BaseUrl() + "/body", "GET", {}, std::nullopt});
    HttpRequestSpec impatient{server.BaseUrl() + "/slow", "GET", {}, std::nullopt};
    impatient.ConnectTimeout = std::chrono::milliseconds(1000);
    // Shorter than the connect limit on purpose. The loopback connection succeeds and the server
    // then hangs, so it is the total limit that ends the request, and it is reported with the same
    // text as a failed connection.
    impatient.TotalTimeout = std::chrono::milliseconds(300);
    auto timedOut = client.Send(impatient);
    for (const auto* request : {limited.get(), unlimited.get(), timedOut.get()}) {
        WaitDone(*request);
    }
    EXPECT_EQ(limited->Error(), texts::BodyTooLarge);
    EXPECT_EQ(unlimited->Body().size(), 2048u);
    EXPECT_EQ(timedOut->Error(), texts::CannotConnect);
    EXPECT_FALSE(timedOut->Detail().empty());
}

// Without a transfer the I/O thread waits for nothing but a new request, so that request has to wake it.
TEST(CurlHttpClient, ARequestSentToAnIdleClientIsStarted)
{
    LoopbackHttpServer server([](const auto&) { return CannedReply{200, "ok", {}}; });
    CurlHttpClient client;
    // The second round is the telling one: by then the client has finished a transfer and gone
    // idle, so the new request must wake its thread again.
    for (int i = 0; i < 2; ++i) {
        auto request = client.Send(HttpRequestSpec{server.BaseUrl() + "/ping", "GET", {}, std::nullopt});
        WaitDone(*request);
        EXPECT_EQ(request->Body(), "ok");
        std::this_thread::sleep_for(std::chrono::milliseconds(150)); // back in its wait, past any former tick
    }
}

TEST(CurlHttpClient, DisposedRequestIsAbandoned)
{
    // The server never answers, so the transfer cannot finish by itself before the request is
    // disposed of.
    LoopbackHttpServer server([](const auto&) { return CannedReply{200, "", {}, CannedReply::Kind::Hang}; });
    CurlHttpClient client;
    auto request = client.Send(HttpRequestSpec{server.BaseUrl() + "/slow", "GET", {}, std::nullopt});
    // Disposes of the request and then frees the handle while the client lives on, so the client
    // must not rely on the caller's object for the rest of the transfer.
    request->Dispose();
    request.reset();
    // The client and the server shut down cleanly with the abandoned transfer (sanitizers check the rest).
}

} // namespace
