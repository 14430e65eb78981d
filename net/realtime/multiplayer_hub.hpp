#pragma once
// The client's one realtime connection, on the path "/hubs/multiplayer". It connects after each sign-in
// (OnLoginSuccessMsg) with the stored bearer token, hands every server message to the main thread at the next
// fixed update ("OperationResult" to the operation subscribers, decoded "Event"s to the realtime subscribers), and
// after a loss publishes ConnectionClosedCmd and connects again: after 1 s, then after 2, 4, 8, 16 and every 30 s
// until connected or signed out (OnLogoutSuccessMsg disposes the connection, failing the invocations still
// waiting, and stops trying). Each connect runs the token check first, and an upgrade refused because the token
// has expired renews it and tries once more at once. Log lines go to the "MultiplayerHub" group one fixed update
// after they are asked for, in order. Main thread only; the connection's own thread never touches this object.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bus/command_receiver.hpp"
#include "app/bus/commands_provider.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/environment/build_environment.hpp"
#include "app/essentials/routine_manager.hpp"
#include "app/logging/log_utility.hpp"
#include "net/rest/token_renewal.hpp"
#include "platform/async/routine.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/events/event.hpp"
#include "platform/hub/hub_connection.hpp"
#include "platform/storage/protected_storage.hpp"
#include "session/game/multiplayer_hub_interface.hpp"

namespace net::realtime {

// The session token store's key of the bare access token (the REST client writes it).
inline constexpr const char* kAccessTokenKey = "Authorization";

struct HubSettings
{
    platform::hub::HubConnectionOptions Connection; // time-outs, keep-alive and CA file; address and headers are set
                                                    // at each connect
    std::vector<float> BackOffSeconds{1, 2, 4, 8, 16, 30}; // the waits before each new attempt; the last repeats
};

struct HubServices
{
    app::ICommandsProvider& Commands;
    const app::BuildEnvironment& Environment;
    platform::storage::IProtectedStorage& Tokens;
    platform::hub::IHubConnectionFactory& Connections;
    platform::async::Scheduler& Scheduler;
    HubSettings Settings;
    // The REST client's token check, run before each connect; none: the stored token is sent as it is.
    net::rest::ITokenRenewal* Renewal = nullptr;
};

class MultiplayerHub final : public session::IMultiplayerHub,
                             public app::ICommandReceiver<app::OnLoginSuccessMsg>,
                             public app::ICommandReceiver<app::OnLogoutSuccessMsg>
{
  public:
    explicit MultiplayerHub(HubServices services);
    ~MultiplayerHub() override;
    MultiplayerHub(const MultiplayerHub&) = delete;
    MultiplayerHub& operator=(const MultiplayerHub&) = delete;

    bool IsInitialized() const override { return initialized_; }
    void Initialize() override;

    bool IsReady() const override;
    session::GameTask InvokeAsync(std::string_view method, const std::string& argumentJson) override;

    platform::events::Subscription AddRealtimeEventHandler(RealtimeEventHandler handler) override
    {
        return realtime_.Subscribe(std::move(handler));
    }
    platform::events::Subscription AddOperationEventHandler(OperationEventHandler handler) override
    {
        return operations_.Subscribe(std::move(handler));
    }
    platform::events::Subscription AddGameSessionEventHandler(RealtimeEventHandler handler) override
    {
        return gameSessions_.Subscribe(std::move(handler));
    }
    std::size_t RealtimeSubscriberCount() const override { return realtime_.Count() + gameSessions_.Count(); }
    bool IsGameSessionRunning() const override { return !gameSessions_.Empty(); }

    void ForceDisconnect() override;
    // Disposes the connection without waiting and leaves the bus.
    void Dispose();

    void OnCommandReceived(const app::OnLoginSuccessMsg& command) override;
    void OnCommandReceived(const app::OnLogoutSuccessMsg& command) override;
    bool IsActiveToReceive() override { return true; }

    // The realtime server address followed by the hub path, http(s) written as ws(s).
    std::string ConnectionAddress() const;

  private:
    using Error = platform::hub::IHubConnection::Error;
    platform::async::Routine LoginSuccess();
    platform::async::Routine Connect(bool force);
    // Builds and starts a connection with the stored token; the start error, or empty once connected.
    platform::async::Routine StartConnection(const std::string& address, std::string& error, std::string& sentWith);
    // Fresh, or the outcome that stops the connect.
    platform::async::Routine CheckToken(bool afterRefusal, std::string rejected, net::rest::RenewalOutcome& outcome);
    platform::async::Routine CloseHandling();
    platform::async::Routine Retry();
    platform::async::Routine OnOperationResult(nlohmann::json argument);
    platform::async::Routine OnEvent(nlohmann::json argument);
    platform::async::Routine WriteLine(app::LogLevel level, std::string text);
    void OnConnectionClosed(std::uint64_t generation, const Error& error);
    // Drops the current connection: its close, if any, is stale from now on.
    void DropConnection();
    void StartRetry();
    void Run(platform::async::Routine routine) { routines_.StartCoroutine(std::move(routine)); }
    void StopRetry();

    void Log(std::string text) { Run(WriteLine(app::LogLevel::Information, std::move(text))); }
    void LogWarning(std::string text) { Run(WriteLine(app::LogLevel::Warning, std::move(text))); }
    void LogError(std::string text) { Run(WriteLine(app::LogLevel::Error, std::move(text))); }

    app::ICommandsProvider& commands_;
    const app::BuildEnvironment& environment_;
    platform::storage::IProtectedStorage& tokens_;
    platform::hub::IHubConnectionFactory& connections_;
    platform::async::Scheduler& scheduler_;
    HubSettings settings_;
    net::rest::ITokenRenewal* renewal_;

    std::shared_ptr<platform::hub::IHubConnection> connection_;
    std::uint64_t generation_ = 0;
    std::uint64_t attempts_ = 0; // connects begun; a failure retries only when no later one has begun
    bool initialized_ = false;
    bool forceConnect_ = false;
    bool signedOut_ = false;
    platform::events::Event<const contract::RealtimeEventResponse&> realtime_;
    platform::events::Event<const contract::RealtimeEventResponse&> gameSessions_;
    platform::events::Event<const contract::OperationResultEvent&> operations_;
    platform::events::Subscription bus_;
    app::RoutineManager routines_{scheduler_};
    platform::async::RoutineHandle retry_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The failure of an invocation: the back end's error text, or why it could not be sent or completed.
class HubInvocationError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

} // namespace net::realtime
