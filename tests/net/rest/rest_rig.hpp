#pragma once
// A REST client as the application holds it, against real loopback servers, ticked by hand.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "net/rest/persistent_root.hpp"
#include "net/rest/thread_dispatcher.hpp"
#include "net/rest/web_client.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/http/curl/curl_http_client.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace rest_test {

class TestCommand final : public net::rest::ICommand
{
  public:
    TestCommand(std::string controller, std::string action, net::rest::HttpMethodType method, bool authorises)
        : controller_(std::move(controller)), action_(std::move(action)), endpoint_{controller_, action_, method},
          authorises_(authorises)
    {
    }
    TestCommand(const TestCommand&) = delete;
    TestCommand& operator=(const TestCommand&) = delete;
    const net::rest::Endpoint& GetEndpoint() const override { return endpoint_; }
    bool IsAuthorized() const override { return authorises_; }
    void Execute() override {}
    void ExecuteNetworkCommand() override {}

  private:
    std::string controller_;
    std::string action_;
    net::rest::Endpoint endpoint_;
    bool authorises_;
};

class ManualClock final : public net::rest::IWallClock
{
  public:
    std::chrono::steady_clock::time_point Now() const override { return now_; }
    void Advance(std::chrono::milliseconds span) { now_ += span; }

  private:
    std::chrono::steady_clock::time_point now_{};
};

inline const bh_test::TestCertificates& Certificates()
{
    static const bh_test::TestCertificates certificates =
        bh_test::TestCertificates::Make(std::filesystem::path(BH_BINARY_DIR) / "test_tls" / "rest_client");
    return certificates;
}

inline platform::http::HttpClientOptions TransportOptions(bool trustTestCa)
{
    platform::http::HttpClientOptions options;
    if (trustTestCa) {
        options.CaFile = Certificates().CaFile;
    }
    return options;
}

inline std::filesystem::path FreshTokenFile(const std::string& name)
{
    const auto folder = std::filesystem::path(BH_BINARY_DIR) / "test_rest" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder / "tokens.json";
}

// The client driven by a frame loop ticked by hand. Members are destroyed in reverse: the client first, then the
// workers (which may still post log lines), then what they post to.
struct Rig
{
    explicit Rig(const std::string& name, bool trustTestCa = true, bool allowPlainHttp = true)
        : http(TransportOptions(trustTestCa)), tokens(FreshTokenFile(name)),
          client(http, workers, session, clock, debug, net::rest::WebClientOptions{allowPlainHttp})
    {
        client.Attach(root);
    }

    void Frame(std::chrono::milliseconds clockStep = std::chrono::milliseconds(0))
    {
        loop.Step(1.0 / 60.0);
        clock.Advance(clockStep);
    }

    template <class Done> void RunUntil(Done done, std::chrono::milliseconds clockStep = std::chrono::milliseconds(0))
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frame(clockStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    platform::frame::FrameLoop loop;
    platform::async::Scheduler scheduler;
    net::rest::PersistentRoot root{loop, scheduler};
    net::rest::ThreadDispatcher dispatcher{scheduler.Dispatcher(), root};
    ManualClock clock;
    net::rest::WebDebug debug{dispatcher};
    platform::http::CurlHttpClient http;
    platform::storage::FileProtectedStorage tokens;
    net::rest::SessionTokenStore session{tokens};
    platform::async::WorkerPool workers{2};
    net::rest::WebClient client;
};

inline bh_test::CannedReply Reply(int status, std::string body,
                                  bh_test::CannedReply::Kind mode = bh_test::CannedReply::Kind::Normal)
{
    bh_test::CannedReply reply;
    reply.Status = status;
    reply.Body = std::move(body);
    reply.Mode = mode;
    return reply;
}

} // namespace rest_test
