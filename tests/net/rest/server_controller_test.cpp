// Failed calls reach the bus as ServerOperationFailedMsg; connection failures do not. The statistics report.
#include <gtest/gtest.h>

#include "app/bus/command_receiver.hpp"
#include "app/bus/commands_provider.hpp"
#include "contract/codec/record.hpp"
#include "net/rest/server_controller.hpp"
#include "net/rest/server_operation_failed_msg.hpp"
#include "rest_rig.hpp"

namespace {

using net::rest::ServerOperationFailedMsg;
using rest_test::Reply;

// A record without fields, so the reply {} is enough to decode it.
struct Empty
{
    BH_RECORD(Empty);
};

// Keeps a copy of each error, because the message itself is only lent for the length of the call.
class FailureReceiver final : public app::ICommandReceiver<ServerOperationFailedMsg>
{
  public:
    void OnCommandReceived(const ServerOperationFailedMsg& message) override { received.push_back(message.Error); }
    bool IsActiveToReceive() override { return true; }
    std::vector<net::rest::ServiceOperationError> received;
};

TEST(ServerController, PublishesAnsweredAndLocalFailuresOnce)
{
    // Only /denied is refused. The third call below goes to another port and never reaches this
    // server.
    bh_test::LoopbackHttpServer server([](const bh_test::RecordedRequest& request) {
        return request.Target == "/denied" ? Reply(403, "") : Reply(200, "{}");
    });
    rest_test::Rig rig("controller");
    app::CommandsProvider bus;
    FailureReceiver receiver;
    const auto subscription = bus.AddReceiver(receiver);
    net::rest::ServerController controller(bus, rig.client);
    controller.Initialize();
    controller.Initialize(); // a second call subscribes nothing more
    EXPECT_TRUE(controller.IsInitialized());

    int outcomes = 0;
    // All three calls share this command, so they fall under one key in the statistics.
    const auto command = std::make_shared<rest_test::TestCommand>("metagame/api/Auth", "GuestLogin",
                                                                  net::rest::HttpMethodType::GET, false);
    const auto onResponse = [&](Empty, std::int32_t) { ++outcomes; };
    const auto onError = [&](const net::rest::ServiceOperationError&, std::int32_t) { ++outcomes; };
    rig.client.GetData<Empty>(server.BaseUrl() + "/denied", onResponse, onError, command);
    rig.client.GetData<Empty>(server.BaseUrl() + "/fine", onResponse, onError, command);
    rig.client.GetData<Empty>("http://127.0.0.1:" + std::to_string(bh_test::RefusedPort()) + "/x", onResponse, onError,
                              command);
    // Both callbacks raise the same counter, so the wait ends after three outcomes of whatever
    // kind.
    rig.RunUntil([&] { return outcomes == 3; });
    ASSERT_EQ(outcomes, 3);
    // Two calls fail but one message is expected: the 403 was answered, while the refused
    // connection is not published. Two entries here could also mean that the second Initialize
    // subscribed again.
    ASSERT_EQ(receiver.received.size(), 1u);
    EXPECT_EQ(receiver.received[0].StatusCode, net::rest::HttpStatusCode::Forbidden);

    // The key loses its first segment; the refused call kept no timing.
    const std::string stats = controller.GetApiStats();
    EXPECT_EQ(stats.substr(0, 1), "\n");
    EXPECT_NE(stats.find("1. api/Auth/GuestLogin, min = 0ms, max = 0ms, last = 0ms"), std::string::npos) << stats;
    EXPECT_EQ(stats.find("2. "), std::string::npos);
}

// The report's leading line break is written even when no call has been timed, so the text is not
// empty.
TEST(ServerController, ReportWithoutEntriesIsOneEmptyLine)
{
    rest_test::Rig rig("controller_empty");
    app::CommandsProvider bus;
    net::rest::ServerController controller(bus, rig.client);
    EXPECT_EQ(controller.GetApiStats(), "\n");
}

} // namespace
