// The queue's pacing, the requests as the server gets them, the session tokens a reply carries, and the
// per-endpoint statistics.
#include <gtest/gtest.h>

#include <map>

#include "contract/codec/record.hpp"
#include "rest_rig.hpp"

namespace {

using bh_test::CannedReply;
using bh_test::LoopbackHttpServer;
using net::rest::HttpMethodType;
using net::rest::ServiceOperationError;
using rest_test::Reply;
using rest_test::Rig;
using rest_test::TestCommand;

// Requests are queued through GetData or PostData on a rig, and the tests then move the client on
// by hand, either one Frame at a time or with RunUntil until the counts in Outcomes reach a
// target. Servers that hang keep requests in flight, so the waiting and executing counts show the
// pacing alone. Servers that answer let the tests compare what was recorded on the other side, in
// the token store or in the statistics. Time-outs and durations are measured on the rig's own
// clock, which the tests advance by exact amounts.
struct Note
{
    std::string Text;
    BH_RECORD(Note, BH_F(Text));
};

// Both handlers capture this, so the object must stay at its address for as long as a callback can
// still run.
struct Outcomes
{
    int responses = 0;
    int errors = 0;
    std::vector<ServiceOperationError> failures;
    auto OnResponse()
    {
        return [this](Note, std::int32_t) { ++responses; };
    }
    auto OnError()
    {
        return [this](const ServiceOperationError& error, std::int32_t) {
            ++errors;
            failures.push_back(error);
        };
    }
    // Waiting on the sum rather than on responses alone lets a wait end when a request fails; a
    // later check on responses then tells the two apart.
    int Total() const { return responses + errors; }
};

// The HTTP method travels in the command and does not follow from the client call: PostData with a
// DELETE command reaches the server as a DELETE. The first two arguments of TestCommand, joined by
// a slash, are the key of the statistics, as in "metagame/api/Note/GuestLogin".
std::shared_ptr<TestCommand> Command(HttpMethodType method = HttpMethodType::GET, bool authorises = false,
                                     std::string action = "Get")
{
    return std::make_shared<TestCommand>("metagame/api/Note", std::move(action), method, authorises);
}

TEST(WebClientQueue, StartsOnePerFrameAndAtMostThreeInFlight)
{
    // A reply that hangs keeps every started request in flight, so the counts below change only
    // through pacing.
    LoopbackHttpServer server([](const auto&) { return Reply(200, "", CannedReply::Kind::Hang); });
    Rig rig("pacing");
    Outcomes outcomes;
    for (int i = 0; i < 5; ++i) {
        rig.client.GetData<Note>(server.BaseUrl() + "/n/" + std::to_string(i), outcomes.OnResponse(),
                                 outcomes.OnError(), Command());
    }
    EXPECT_EQ(rig.client.WaitingRequestsCount(), 5); // nothing is sent at queueing
    EXPECT_EQ(rig.client.ExecutingRequestsCount(), 0);
    // Frames 1 to 4 give 1, 2, 3, 3 executing and 4, 3, 2, 2 waiting. The fourth frame is the one
    // that shows the limit, since two requests still wait and none starts.
    for (int frame = 1; frame <= 4; ++frame) {
        rig.Frame();
        EXPECT_EQ(rig.client.ExecutingRequestsCount(), std::min(frame, 3));
        EXPECT_EQ(rig.client.WaitingRequestsCount(), 5 - std::min(frame, 3));
    }
    // Past the time-out the three in flight end as time-outs, and the next frame starts the fourth.
    rig.clock.Advance(std::chrono::milliseconds(15001));
    // One frame both ends the three and fills a free place, so of five requests three have failed,
    // one is in flight and 5 - 3 - 1 = 1 waits.
    rig.Frame();
    EXPECT_EQ(outcomes.errors, 3);
    EXPECT_EQ(rig.client.ExecutingRequestsCount(), 1);
    EXPECT_EQ(rig.client.WaitingRequestsCount(), 1);
    for (const auto& failure : outcomes.failures) {
        EXPECT_EQ(failure.StatusCode, net::rest::HttpStatusCode::RequestTimeout);
    }
    // Time-outs keep no statistics.
    EXPECT_TRUE(rig.client.GetCommandsStats().empty());
}

TEST(WebClientQueue, ApplicationQuitStartsExactlyOneMore)
{
    LoopbackHttpServer server([](const auto&) { return Reply(200, "", CannedReply::Kind::Hang); });
    Rig rig("quit");
    Outcomes outcomes;
    for (int i = 0; i < 5; ++i) {
        rig.client.GetData<Note>(server.BaseUrl() + "/q", outcomes.OnResponse(), outcomes.OnError(), Command());
    }
    // Three frames fill all three places and leave two requests waiting, so a start during Quit
    // can only come from going past the usual limit: 3 + 1 = 4 executing and 1 waiting.
    for (int frame = 0; frame < 3; ++frame) {
        rig.Frame();
    }
    rig.loop.Quit();
    EXPECT_EQ(rig.client.ExecutingRequestsCount(), 4);
    EXPECT_EQ(rig.client.WaitingRequestsCount(), 1);
}

TEST(WebClientQueue, ArgumentsAreCheckedBeforeQueueing)
{
    Rig rig("arguments");
    Outcomes outcomes;
    // Each call spoils a single argument and leaves the others valid, so each exception can be
    // tied to one check. No frame is run, and the count at the end shows that a refused call
    // leaves nothing behind in the queue.
    EXPECT_THROW(rig.client.GetData<Note>("", outcomes.OnResponse(), outcomes.OnError(), Command()),
                 std::invalid_argument);
    EXPECT_THROW(rig.client.GetData<Note>("http://127.0.0.1/x", nullptr, outcomes.OnError(), Command()),
                 std::invalid_argument);
    EXPECT_THROW(rig.client.GetData<Note>("http://127.0.0.1/x", outcomes.OnResponse(), nullptr, Command()),
                 std::invalid_argument);
    EXPECT_EQ(rig.client.WaitingRequestsCount(), 0);
}

TEST(WebClientQueue, SendsMethodHeadersAndBodyAsTheServerGetsThem)
{
    LoopbackHttpServer server([](const auto&) { return Reply(200, "{}"); });
    Rig rig("shape");
    Outcomes outcomes;
    rig.client.GetData<Note>(server.BaseUrl() + "/get?PlayerId=7", outcomes.OnResponse(), outcomes.OnError(),
                             Command());
    // The first request has to finish before the token is stored. GetData only queues, so a token
    // set earlier could still end up on the request that must show no authorization header.
    rig.RunUntil([&] { return outcomes.Total() == 1; });
    rig.tokens.Set("Authorization", "tok-1");
    rig.client.PostData<Note>(server.BaseUrl() + "/post", Note{"héllo"}, outcomes.OnResponse(), outcomes.OnError(),
                              Command(HttpMethodType::POST));
    rig.client.PostData<Note>(server.BaseUrl() + "/delete", Note{"x"}, outcomes.OnResponse(), outcomes.OnError(),
                              Command(HttpMethodType::DELETE));
    rig.RunUntil([&] { return outcomes.Total() == 3; });
    ASSERT_EQ(outcomes.responses, 3);
    // Requests in flight together may reach the server in any order.
    std::map<std::string, bh_test::RecordedRequest> byTarget;
    // The three targets differ, so a map of size 3 means that no request was overwritten or lost.
    // That size is asserted before the lookups below, because operator[] would quietly add an
    // empty record for a missing target.
    for (const auto& request : server.Requests()) {
        byTarget[request.Target] = request;
    }
    ASSERT_EQ(byTarget.size(), 3u);
    const bh_test::RecordedRequest requests[] = {byTarget["/get?PlayerId=7"], byTarget["/post"], byTarget["/delete"]};
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Target, "/get?PlayerId=7");
    // The recorded header names are looked up in lower case, whatever case the client used to send
    // them.
    EXPECT_EQ(requests[0].Headers.at("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(requests[0].Headers.count("authorization"), 0u); // no stored token, no header
    EXPECT_TRUE(requests[0].Body.empty());
    EXPECT_EQ(requests[1].Method, "POST");
    EXPECT_EQ(requests[1].Body, R"({"Text":"héllo"})");
    EXPECT_EQ(requests[1].Headers.at("authorization"), "Bearer tok-1");
    EXPECT_EQ(requests[2].Method, "DELETE");
    EXPECT_TRUE(requests[2].Body.empty()); // a DELETE never carries a body
}

TEST(WebClientQueue, OnlyAnAuthorisingReplyStoresTheTokensWhateverTheirCase)
{
    LoopbackHttpServer server([](const auto&) {
        auto reply = Reply(200, "{}");
        reply.Headers = {{"AUTHORIZATION", "access-2"}, {"refresh-token", "refresh-2"}, {"X-Other", "x"}};
        return reply;
    });
    // Both passes get the same reply and use the same method, so the command's authorising flag
    // alone decides whether the tokens are stored. The store is read with the names
    // "Authorization" and "Refresh-Token", although the reply spells them in other cases.
    for (const bool authorises : {false, true}) {
        Rig rig(authorises ? "tokens_auth" : "tokens_plain");
        Outcomes outcomes;
        rig.client.GetData<Note>(server.BaseUrl() + "/login", outcomes.OnResponse(), outcomes.OnError(),
                                 Command(HttpMethodType::POST, authorises));
        rig.RunUntil([&] { return outcomes.Total() == 1; });
        ASSERT_EQ(outcomes.responses, 1);
        if (authorises) {
            EXPECT_EQ(rig.tokens.Get("Authorization"), "access-2");
            EXPECT_EQ(rig.tokens.Get("Refresh-Token"), "refresh-2");
        } else {
            EXPECT_EQ(rig.tokens.Get("Authorization"), std::nullopt);
            EXPECT_EQ(rig.tokens.Get("Refresh-Token"), std::nullopt);
        }
    }
}

TEST(WebClientQueue, StatisticsKeepMinMaxAndLastPerEndpoint)
{
    LoopbackHttpServer server([](const auto&) { return Reply(200, "{}"); });
    Rig rig("stats");
    Outcomes outcomes;
    // With 120, 80, 200 the minimum comes from the middle request, so keeping just the first or
    // the last time would not pass.
    for (const int ms : {120, 80, 200}) {
        rig.client.GetData<Note>(server.BaseUrl() + "/s", outcomes.OnResponse(), outcomes.OnError(),
                                 Command(HttpMethodType::GET, false, "GuestLogin"));
        rig.Frame(); // sends; the reply cannot be back within the same frame
        // The clock has to move after the frame that sends, so that the whole step falls between
        // the start of the request and its reply and is measured as its duration.
        rig.clock.Advance(std::chrono::milliseconds(ms));
        const int before = outcomes.Total();
        // Waiting for one more outcome makes the requests run one after another, which keeps the
        // steps of the clock from adding up in a single measurement.
        rig.RunUntil([&] { return outcomes.Total() > before; });
    }
    const auto& stats = rig.client.GetCommandsStats();
    // Three requests to one endpoint share one entry.
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].first, "metagame/api/Note/GuestLogin");
    EXPECT_EQ(stats[0].second.MinTime, 80);
    EXPECT_EQ(stats[0].second.MaxTime, 200);
    EXPECT_EQ(stats[0].second.LastTime, 200);
}

} // namespace
