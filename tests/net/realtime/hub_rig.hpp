#pragma once
// The realtime hub as the client runs it, against a scripted loopback WebSocket server: the real bus, scheduler,
// protected token storage and WebSocket transport. Frames are stepped by hand; the hand-ticked clock moves only
// when a test says so, while the network runs in real time.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/environment/build_environment.hpp"
#include "app/logging/log_utility.hpp"
#include "net/realtime/multiplayer_hub.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/frame/frame_time.hpp"
#include "platform/hub/beast/beast_hub_connection_factory.hpp"
#include "platform/storage/protected_storage.hpp"
#include "tests/support/loopback_websocket_server.hpp"

namespace bh_test {

using namespace std::chrono_literals;

inline const std::string RS(1, '\x1e');
inline const std::string kClientHandshake = R"({"protocol":"json","version":1})" + RS;

// Log lines as "text", "warning: text" or "error: text", without the line's prefix and time.
class LogCapture
{
  public:
    LogCapture()
    {
        app::LogUtility::Reset();
        app::LogUtility::SetConsoleSink([this](app::LogLevel level, const std::string& line) {
            const auto start = line.find("]: ");
            const std::string text = start == std::string::npos ? line : line.substr(start + 3);
            lines.push_back(level == app::LogLevel::Warning ? "warning: " + text
                            : level == app::LogLevel::Error ? "error: " + text
                                                            : text);
        });
        app::LogConfiguration configuration;
        configuration.LogEnabled = true;
        app::LogUtility::Configure(configuration);
    }
    ~LogCapture() { app::LogUtility::Reset(); }

    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::size_t Count(const std::string& prefix) const
    {
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }

    std::vector<std::string> lines;
};

class CommandCounter final : public app::ICommandReceiver<app::ConnectionClosedCmd>
{
  public:
    explicit CommandCounter(app::ICommandsProvider& bus) : subscription_(bus.AddReceiver(*this)) {}
    void OnCommandReceived(const app::ConnectionClosedCmd&) override { ++closed; }
    bool IsActiveToReceive() override { return true; }
    int closed = 0;

  private:
    platform::events::Subscription subscription_;
};

class HubRig
{
  public:
    explicit HubRig(const TestCertificates* tls = nullptr,
                    app::BuildEnvironmentType type = app::BuildEnvironmentType::Development)
        : server(std::make_unique<LoopbackWebSocketServer>(tls)),
          folder_(std::filesystem::temp_directory_path() /
                  ("bh_hub_rig_" + std::to_string(::getpid()) + "_" + std::to_string(++Serial())))
    {
        std::filesystem::create_directories(folder_);
        tokens = std::make_unique<platform::storage::FileProtectedStorage>(folder_ / "tokens");
        environment.Type = type;
        environment.ServerConfiguration.MultiplayerServerURL = server->BaseUrl();
        settings.Connection.HandshakeTimeout = 2s;
        if (tls) {
            settings.Connection.CaFile = tls->CaFile;
        }
    }
    ~HubRig()
    {
        hub.reset();
        std::filesystem::remove_all(folder_);
    }

    net::realtime::MultiplayerHub& Hub()
    {
        if (!hub) {
            hub = std::make_unique<net::realtime::MultiplayerHub>(
                net::realtime::HubServices{bus, environment, *tokens, connections, scheduler, settings});
            hub->Initialize();
        }
        return *hub;
    }

    // One frame: the update (with the hand-held clock moved by seconds), then one fixed update.
    void Frame(double seconds = 0)
    {
        time.deltaTime = time.unscaledDeltaTime = seconds;
        time.time += seconds;
        time.unscaledTime += seconds;
        scheduler.Tick(time);
        scheduler.FixedTick(0.02f);
    }

    // Frames without moving the clock until the condition holds; false after five seconds of real time.
    bool Until(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        Frame(); // the log lines asked for in the last frame
        return true;
    }

    // Signs in and serves the hub's handshake: the server's side of the connection.
    std::unique_ptr<WebSocketPeer> SignIn()
    {
        Hub();
        bus.PublishCommand(app::OnLoginSuccessMsg{});
        return Serve();
    }

    // Accepts the next connection and answers its handshake.
    std::unique_ptr<WebSocketPeer> Serve()
    {
        auto peer = AcceptWhileRunning();
        if (!peer || peer->Read() != kClientHandshake) {
            return nullptr;
        }
        peer->Send("{}" + RS);
        if (!Until([this] { return hub->IsReady(); })) {
            return nullptr;
        }
        return peer;
    }

    // The server accepts while the main thread keeps stepping frames.
    std::unique_ptr<WebSocketPeer> AcceptWhileRunning()
    {
        std::unique_ptr<WebSocketPeer> peer;
        std::atomic<bool> done{false};
        std::thread accept([&] {
            peer = server->Accept();
            done = true;
        });
        while (!done) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        accept.join();
        return peer;
    }

    LogCapture log;
    std::unique_ptr<LoopbackWebSocketServer> server; // reset: the address refuses every connection
    app::CommandsProvider bus;
    CommandCounter commands{bus};
    app::BuildEnvironment environment;
    std::unique_ptr<platform::storage::FileProtectedStorage> tokens;
    platform::async::Scheduler scheduler;
    platform::hub::BeastHubConnectionFactory connections{scheduler.Dispatcher()};
    net::realtime::HubSettings settings;
    platform::frame::FrameTime time;
    std::unique_ptr<net::realtime::MultiplayerHub> hub;

  private:
    static int& Serial()
    {
        static int serial = 0;
        return serial;
    }
    std::filesystem::path folder_;
};

} // namespace bh_test
