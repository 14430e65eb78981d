// What the REST client writes to the log: worker lines arrive on the main thread, and no line (console or file)
// carries a token, a secret request field or "Bearer ".
#include <gtest/gtest.h>

#include <fstream>

#include "app/logging/log_utility.hpp"
#include "contract/codec/record.hpp"
#include "rest_rig.hpp"

namespace {

using app::LogUtility;
using rest_test::Reply;

// Two requests, one authorising and one plain, are sent with secrets planted in the request, the
// stored token, the reply's headers and its body. The fixture collects what the logger writes to
// the console and to a file, and the test searches both for these secrets. It also looks for two
// lines that must be there, so that a silent log cannot pass.
struct Secretive
{
    std::string Code;
    BH_RECORD(Secretive, BH_F(Code));
};

class WebDebugTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        LogUtility::Reset();
        // The sink captures the fixture, so TearDown has to reset the logger before the fixture is
        // destroyed.
        LogUtility::SetConsoleSink([this](app::LogLevel, const std::string& line) { console.push_back(line); });
        folder = std::filesystem::path(BH_BINARY_DIR) / "test_rest" / "logging";
        // Lines left by an earlier run would otherwise be read back as if this test had written
        // them.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        app::LogConfiguration configuration;
        configuration.LogEnabled = true;
        configuration.LogToFileEnabled = true;
        configuration.LogFilePath = folder.string();
        LogUtility::Configure(configuration);
    }
    void TearDown() override { LogUtility::Reset(); }

    // A line written to both places appears twice, which does no harm because the test asks only
    // whether a text occurs.
    std::vector<std::string> AllLines() const
    {
        std::vector<std::string> lines = console;
        std::ifstream in(folder / "app_log.txt");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::vector<std::string> console;
    std::filesystem::path folder;
};

TEST_F(WebDebugTest, NoLineCarriesATokenOrASecret)
{
    bh_test::LoopbackHttpServer server([](const bh_test::RecordedRequest& request) {
        // This reply has no "Response" member, so reading it fails and the failure is logged with
        // its body. That gives the test a line from the worker to look for.
        if (request.Target == "/player") {
            return Reply(200, R"({"Other":1})");
        }
        auto reply = Reply(200, R"({"Token":"tok-secret-body"})");
        reply.Headers = {{"Authorization", "tok-secret-header"}, {"Refresh-Token", "refresh-secret"}};
        return reply;
    });
    rest_test::Rig rig("logging");
    // With a token stored, requests carry a "Bearer " header, so a log line that printed the
    // headers would be caught.
    rig.tokens.Set("Authorization", "tok-secret-stored");
    int outcomes = 0;
    const auto onError = [&](const net::rest::ServiceOperationError&, std::int32_t) { ++outcomes; };
    const auto onResponse = [&](Secretive, std::int32_t) { ++outcomes; };
    const auto signIn = std::make_shared<rest_test::TestCommand>("metagame/api/Auth", "LoginWithEmail",
                                                                 net::rest::HttpMethodType::POST, true);
    const auto plain =
        std::make_shared<rest_test::TestCommand>("metagame/api/Player", "Get", net::rest::HttpMethodType::POST, false);
    rig.client.PostData<Secretive>(server.BaseUrl() + "/login", Secretive{"code-secret"}, onResponse, onError, signIn);
    rig.client.PostData<Secretive>(server.BaseUrl() + "/player", Secretive{"open"}, onResponse, onError, plain);
    rig.RunUntil([&] { return outcomes == 2; });
    // Log lines from the worker pass through the dispatcher, so a few more frames let late ones
    // arrive before the log is read.
    for (int i = 0; i < 3; ++i) {
        rig.Frame();
    }
    ASSERT_EQ(outcomes, 2);

    const auto lines = AllLines();
    bool sendWithoutJson = false;
    bool workerLine = false;
    for (const auto& line : lines) {
        // The text "tok-secret" begins the stored token, the header's token and the body's token,
        // so one search covers all three.
        for (const char* secret : {"tok-secret", "refresh-secret", "code-secret", "Bearer "}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
        // Nothing may follow "Json: ", which shows that the sending was logged with its body left
        // out.
        sendWithoutJson = sendWithoutJson || line.ends_with("WebClient.Send: Type: Secretive, Json: ");
        // The plain command's failure is written by the parse worker and reaches the log through the dispatcher.
        workerLine = workerLine || line.find("ProcessResponse: Cannot deserialize the response string {\"Other\":1}") !=
                                       std::string::npos;
    }
    EXPECT_TRUE(sendWithoutJson);
    EXPECT_TRUE(workerLine);
}

} // namespace
