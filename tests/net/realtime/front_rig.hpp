/*
 * Runs a real MultiplayerHubController with its surroundings faked, so a test can feed events in,
 * move time by hand and read the results from plain lists. An event given to FrontRig goes through
 * the fake hub to the controller; commands it publishes come back over the real bus to
 * FrontCommands, and states it enters end up in RecordingStateMachine. Scheduled work advances
 * only when the test calls Frame.
 */
#pragma once
// The hub front on a fake hub, a fake view service and a recording state machine, with the real bus and scheduler:
// what it publishes, raises, shows, enters and logs.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "net/realtime/multiplayer_hub_controller.hpp"
#include "platform/async/scheduler.hpp"
#include "tests/app/views/fake_view_service.hpp"
#include "tests/net/realtime/fake_hub.hpp"
#include "tests/net/realtime/hub_rig.hpp"

namespace bh_test {

class RecordingStateMachine final : public app::states::IAppStateMachine
{
  public:
    struct Entry
    {
        std::type_index State;
        std::shared_ptr<const app::states::IPayload> Payload;
    };
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void Quit() override {}

    std::vector<Entry> entered;

  protected:
    void EnterState(const std::type_info& key, std::shared_ptr<const app::states::IPayload> payload) override
    {
        // Only records the request, in order of arrival; no state runs. The type_info becomes a
        // type_index because the former cannot be copied into a list.
        entered.push_back(Entry{key, std::move(payload)});
    }
};

// What reaches the bus from the front, by name.
class FrontCommands final : public app::ICommandReceiver<app::OperationResultCmd>,
                            public app::ICommandReceiver<app::PlayerSessionCmd>,
                            public app::ICommandReceiver<app::GameCompleteCmd>,
                            public app::ICommandReceiver<app::PlayerDisabledCmd>
{
  public:
    explicit FrontCommands(app::ICommandsProvider& bus) : subscription_(bus.AddReceiver(*this)) {}
    void OnCommandReceived(const app::OperationResultCmd&) override { published.push_back("OperationResultCmd"); }
    void OnCommandReceived(const app::PlayerSessionCmd&) override { published.push_back("PlayerSessionCmd"); }
    void OnCommandReceived(const app::GameCompleteCmd&) override { published.push_back("GameCompleteCmd"); }
    void OnCommandReceived(const app::PlayerDisabledCmd&) override { published.push_back("PlayerDisabledCmd"); }
    bool IsActiveToReceive() override { return true; }

    std::vector<std::string> published;

  private:
    // Declared after the list, so the list exists before the bus can call in and outlives the
    // subscription.
    platform::events::Subscription subscription_;
};

class FrontRig
{
  public:
    // Runs in the body, when the members it uses all exist. Nothing is ticked here, so work that
    // needs the scheduler waits for the first Frame.
    FrontRig() { front.InitAsync(); }

    // One frame and its fixed update.
    void Frame()
    {
        // Only the two deltas are set; ten calls pass 0.16 s to Tick and 0.2 s to FixedTick.
        time.deltaTime = time.unscaledDeltaTime = 0.016;
        scheduler.Tick(time);
        scheduler.FixedTick(0.02f);
    }

    void Raise(contract::BaseEvent event)
    {
        contract::RealtimeEventResponse response;
        response.Data = std::move(event);
        // The fake hub raises this on its realtime event and then on its game session event, so a
        // handler subscribed to both is called twice.
        hub.Raise(response);
    }

    LogCapture log;
    app::CommandsProvider bus;
    FrontCommands commands{bus};
    FakeHub hub;
    FakeViewService views;
    RecordingStateMachine states;
    platform::async::Scheduler scheduler;
    platform::frame::FrameTime time;
    // Comes last because it is built from the members above; it is therefore destroyed first,
    // while they still exist.
    net::realtime::MultiplayerHubController front{hub, views, bus, states, scheduler};
};

} // namespace bh_test
