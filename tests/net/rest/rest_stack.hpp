#pragma once
// The REST client as the application wires it (ServerInstaller into a container), with the device clock and the
// time-out clock in the test's hands, driven by a frame loop ticked by hand.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "app/bus/commands_provider.hpp"
#include "app/environment/build_environment.hpp"
#include "net/rest/api_commands_installer.hpp"
#include "net/rest/jwt_token_validator.hpp"
#include "net/rest/ping_controller.hpp"
#include "net/rest/server_installer.hpp"
#include "net/rest/url.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/storage/protected_storage.hpp"
#include "tests/net/rest/rest_rig.hpp"

namespace rest_test {

class ManualTime final : public net::rest::ITimeGetter
{
  public:
    std::int64_t GetCurrentTime() const override { return now; }
    std::int64_t now = 1'900'000'000;
};

template <class T> std::shared_ptr<T> Borrowed(T& object)
{
    return std::shared_ptr<T>(&object, [](T*) {});
}

struct RestStack
{
    explicit RestStack(const std::string& name,
                       app::BuildEnvironmentType environment = app::BuildEnvironmentType::Local)
        : storage(std::make_shared<platform::storage::FileProtectedStorage>(FreshTokenFile(name)))
    {
        auto build = std::make_shared<app::BuildEnvironment>();
        build->Type = environment;
        container.BindInstance<app::BuildEnvironment>(build);
        container.BindInstance<platform::frame::FrameLoop>(Borrowed(loop));
        container.BindInstance<platform::async::Scheduler>(Borrowed(scheduler));
        container.BindInstance<app::ICommandsProvider>(std::make_shared<app::CommandsProvider>());
        container.BindInstance<platform::storage::IProtectedStorage>(storage);
        container.BindInstance<net::rest::ITimeGetter>(time);
        container.BindInstance<net::rest::IWallClock>(clock);
        net::rest::ServerInstaller installer(TransportOptions(true));
        container.Install(installer);
    }

    template <class T> T& Get() { return *container.Resolve<T>(); }

    void SetServer(const std::string& baseUrl) { Get<net::rest::IServerUrl>().SetInfo(baseUrl, 3); }

    void Frame(float seconds = 1.0F / 60.0F) { loop.Step(seconds); }

    // Frames until done (at most 20 s of wall time); the requests in flight run on the real network.
    template <class Done> void RunUntil(Done done, float frameSeconds = 1.0F / 60.0F)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frame(frameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Frames until the web client has nothing queued or in flight.
    void Settle(float frameSeconds = 1.0F / 60.0F)
    {
        auto& client = Get<net::rest::WebClient>();
        RunUntil([&] { return client.WaitingRequestsCount() == 0 && client.ExecutingRequestsCount() == 0; },
                 frameSeconds);
    }

    platform::frame::FrameLoop loop;
    platform::async::Scheduler scheduler;
    std::shared_ptr<platform::storage::FileProtectedStorage> storage;
    std::shared_ptr<ManualTime> time = std::make_shared<ManualTime>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // Last: its objects refer to everything above.
    platform::di::Container container;
};

// One call's outcome: how many callbacks ran, and what the last one carried.
template <class T> struct Outcome
{
    int responses = 0;
    int errors = 0;
    T result{};
    net::rest::ServiceOperationError error;
    std::string failedCommand;

    auto OnResponse()
    {
        return [this](const T& value) {
            ++responses;
            result = value;
        };
    }
    auto OnError()
    {
        return [this](const net::rest::ServiceOperationError& e, const net::rest::ICommand& command) {
            ++errors;
            error = e;
            failedCommand = command.TypeName();
        };
    }
    int Total() const { return responses + errors; }
};

} // namespace rest_test
