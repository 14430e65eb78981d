/*
 * Pins down when tasks run, what they log and when they complete. ProbeProvider creates a
 * ProbeTask, sets it up and invokes it; the task writes each step to a log, with "|" marking where
 * a frame begins, and each case compares that log with the expected one. A REST answer comes
 * either inside Send or later, through the callbacks parked in pending. The last tests cover a hub
 * call without a connection and the bindings that must be single shared instances.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/localization/localization_service.hpp"
#include "app/views/lobby_reset.hpp"
#include "domain/lobby/lobby_repository_contract.hpp"
#include "domain/tasks/base_tasks_provider.hpp"
#include "domain/tasks/hub_task.hpp"
#include "domain/tasks/rest_task.hpp"
#include "tests/domain/domain_fixture.hpp"

namespace domain {
namespace {

using Log = std::vector<std::string>;
using platform::di::Container;

// Answers the REST task's call when the test says so, the way the REST client delivers on a later frame.
struct PendingCall
{
    // Both callbacks are kept, but a case calls only one of them, since a request ends in either
    // an answer or an error.
    net::rest::OnServiceResponse<int> onResponse;
    net::rest::OnServiceError onError;
};

// The failed command the error callback names; the shape never reads it.
struct NoCommand final : net::rest::ICommand
{
    void Execute() override {}
    void ExecuteNetworkCommand() override {}
    // Returns a reference, so the endpoint has to be a member and not a temporary.
    const net::rest::Endpoint& GetEndpoint() const override { return endpoint; }
    net::rest::Endpoint endpoint;
};

// The smallest concrete REST task: the base class drives the steps, and the overrides only record
// them or hold back the answer.
class ProbeTask final : public RestTask<int>
{
  public:
    explicit ProbeTask(Container& c)
        : RestTask<int>(c.Resolve<app::BuildEnvironment>(), c.Resolve<app::ITaskService>(),
                        c.Resolve<app::ICommandsProvider>())
    {
    }
    // Takes what the constructor cannot, since the task is created from the container alone. It
    // must run before Invoke, which already needs the log and the execution type.
    std::shared_ptr<ProbeTask> Setup(std::string name, std::vector<std::string>* log, PendingCall* call,
                                     app::TaskExecutionType type)
    {
        name_ = std::move(name), log_ = log, call_ = call, type_ = type;
        // Returns the owning pointer so that the call can be chained. This works only because the
        // task is already held by a shared_ptr.
        return std::static_pointer_cast<ProbeTask>(shared_from_this());
    }
    app::TaskExecutionType ExecutionType() const override { return type_; }
    // Inside this class the name Log means this method and not the alias above, which is why the
    // vector type is spelled out elsewhere in it.
    void Log(const std::string& message) override { log_->push_back(name_ + "." + message); }

  protected:
    void Send(net::rest::OnServiceResponse<int> onResponse, net::rest::OnServiceError onError) override
    {
        // With a PendingCall the test decides when the answer comes; without one the answer is
        // given before Send returns.
        if (call_ != nullptr) {
            *call_ = {std::move(onResponse), std::move(onError)};
        } else {
            onResponse(0); // answered inside Execute
        }
    }
    // Runs after the base has logged OnServerResponse, so the result line follows that one in each
    // expected log.
    void OnServerResponse(const int& value) override { log_->push_back(name_ + ".result " + std::to_string(value)); }

  private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
    PendingCall* call_ = nullptr;
    app::TaskExecutionType type_ = app::TaskExecutionType::Scheduled;
};

class ProbeProvider final : public BaseTasksProvider
{
  public:
    using BaseTasksProvider::BaseTasksProvider;
    std::shared_ptr<ProbeTask> Run(const std::string& name, Log& log, PendingCall* call = nullptr,
                                   app::TaskExecutionType type = app::TaskExecutionType::Scheduled,
                                   bool withCallbacks = true)
    {
        // Left empty when no callbacks are wanted, which tests that the task checks them before
        // calling.
        Action onStart, onComplete;
        if (withCallbacks) {
            // The name is copied but the log is held by reference, so the log must live until the
            // task has finished.
            onStart = [&log, name] { log.push_back(name + ".start"); };
            onComplete = [&log, name] { log.push_back(name + ".complete"); };
        }
        // Setup comes before Invoke because a one-shot task runs to its end inside Invoke.
        auto task = Create<ProbeTask>(std::move(onStart), std::move(onComplete))->Setup(name, &log, call, type);
        task->Invoke(0.0f);
        return task;
    }
};

// At namespace scope because the steps are written in the parameter list below, where there is no
// local object for them to capture.
PendingCall pending; // one per case; each case answers at most once

struct LifecycleCase
{
    // Serves as the test's name, so only letters, digits and underscores are allowed.
    const char* name;
    // Runs the steps, noting "|" at each frame boundary it wants to see in the log.
    std::function<void(ProbeProvider&, Log&, std::function<void()> frame)> steps;
    Log expected;
};

class TaskLifecycle : public ::testing::TestWithParam<LifecycleCase>
{
};

TEST_P(TaskLifecycle, RunsAsTheTaskServiceSchedulesIt)
{
    domain_test::DomainFixture domain("lifecycle");
    ProbeProvider provider(domain.Get<app::ITaskService>());
    Log log;
    // The mark is written before the frame runs, so entries after a "|" belong to that frame or to
    // steps taken before the next one.
    GetParam().steps(provider, log, [&] {
        log.push_back("|");
        domain.Frame();
    });
    EXPECT_EQ(log, GetParam().expected);
    pending = {}; // drops the task the answer held
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaskLifecycle,
    ::testing::Values(
        LifecycleCase{"ExecuteWaitsForTheNextUpdateAndAnAnswerInsideExecuteEndsTheTaskInThatUpdate",
                      [](ProbeProvider& p, Log& log, auto frame) {
                          // Nothing is logged before the first "|", so invoking a scheduled task
                          // only queues it. The second frame adds nothing, which shows that the
                          // finished task is not run again.
                          p.Run("A", log);
                          frame();
                          frame();
                      },
                      {"|", "A.start", "A.Execute", "A.OnServerResponse", "A.result 0", "A.complete", "|"}},
        LifecycleCase{"ALaterAnswerStopsTheTaskAtTheFirstUpdateAfterIt",
                      [](ProbeProvider& p, Log& log, auto frame) {
                          p.Run("A", log, &pending);
                          frame();
                          frame();
                          // The answer is handled at once, between two frames, but the completion
                          // waits for the next update: "A.result 7" stands before the last "|" and
                          // "A.complete" after it.
                          pending.onResponse(7);
                          frame();
                      },
                      {"|", "A.start", "A.Execute", "|", "A.OnServerResponse", "A.result 7", "|", "A.complete"}},
        LifecycleCase{"AnErrorIsLoggedWithItsMessageAndCompletesTheTask",
                      [](ProbeProvider& p, Log& log, auto frame) {
                          p.Run("A", log, &pending);
                          frame();
                          net::rest::ServiceOperationError error;
                          error.Message = "Bad Request";
                          // The error callback logs at once, like an answer does, and completion
                          // again follows in the next frame. The command is a temporary that lives
                          // only for this call.
                          pending.onError(error, NoCommand());
                          frame();
                      },
                      {"|", "A.start", "A.Execute", "A.OnServerError, error = Bad Request", "|", "A.complete"}},
        LifecycleCase{"AOneShotTaskRunsInsideInvokeAndNeverCallsItsCallbacks",
                      [](ProbeProvider& p, Log& log, auto frame) {
                          // All three entries stand before the "|", so the work was done inside
                          // Invoke. Both callbacks were passed, yet neither a start nor a complete
                          // line appears.
                          p.Run("O", log, nullptr, app::TaskExecutionType::OneShot);
                          frame();
                      },
                      {"O.Execute", "O.OnServerResponse", "O.result 0", "|"}},
        LifecycleCase{"ATaskOfNoExecutionTypeNeverRuns",
                      [](ProbeProvider& p, Log& log, auto frame) {
                          // Invoke accepts the task but nothing runs, neither at once nor in the
                          // following frame.
                          p.Run("N", log, nullptr, app::TaskExecutionType::None);
                          frame();
                      },
                      {"|"}},
        LifecycleCase{"AbsentCallbacksAreSkipped",
                      [](ProbeProvider& p, Log& log, auto frame) {
                          p.Run("A", log, nullptr, app::TaskExecutionType::Scheduled, false);
                          frame();
                      },
                      {"|", "A.Execute", "A.OnServerResponse", "A.result 0"}},
        LifecycleCase{"TwoRequestsBetweenUpdatesMakeTwoTasksTheLastInvokedRunsFirst",
                      [](ProbeProvider& p, Log& log, auto frame) {
                          // Each task runs from start to complete before the other begins, so the
                          // two sequences do not mix; only their order is reversed.
                          p.Run("A", log);
                          p.Run("B", log);
                          frame();
                      },
                      {"|", "B.start", "B.Execute", "B.OnServerResponse", "B.result 0", "B.complete", "A.start",
                       "A.Execute", "A.OnServerResponse", "A.result 0", "A.complete"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Leaves the lobby through the real hub front, which is not connected.
class LeaveProbeTask final : public HubTask
{
  public:
    explicit LeaveProbeTask(Container& c)
        : HubTask(c.Resolve<app::BuildEnvironment>(), c.Resolve<app::ITaskService>(),
                  c.Resolve<app::ICommandsProvider>(), c.Resolve<app::multiplayer::IMultiplayerHubController>(),
                  c.Resolve<app::IRoutineManager>())
    {
    }

  protected:
    // Supplies just the hub call; waiting for its result and completing the task are left to the
    // base class.
    app::multiplayer::IMultiplayerHubController::Task Call(app::multiplayer::IMultiplayerHubController& hub) override
    {
        return hub.LeaveLobbyAsync();
    }
};

class HubProbeProvider final : public BaseTasksProvider
{
  public:
    using BaseTasksProvider::BaseTasksProvider;
    std::shared_ptr<LeaveProbeTask> Leave(Action onComplete)
    {
        // No start callback is given, only the completion that the test counts.
        auto task = Create<LeaveProbeTask>({}, std::move(onComplete));
        task->Invoke(0.0f);
        return task;
    }
};

// A hub failure reaches the caller as an ordinary completion: the state is Completed and the
// callback has run once, so neither tells whether the call succeeded.
TEST(HubTask, AHubCallWhileTheHubIsDownFailsQuietlyAndTheTaskCompletes)
{
    domain_test::DomainFixture domain("hub-down");
    HubProbeProvider provider(domain.Get<app::ITaskService>());
    int completions = 0;
    const auto task = provider.Leave([&] { ++completions; });
    domain.Frame();
    domain.Frame();
    EXPECT_EQ(task->State(), app::TaskState::Completed);
    EXPECT_EQ(completions, 1);
}

TEST(DomainInstaller, EachBindingIsOneInstanceForTheApplicationsLife)
{
    domain_test::DomainFixture domain("installer");
    // The argument is an empty pointer that serves only to carry the type, which the lambda reads
    // from element_type.
    auto same = [&](auto probe) {
        using T = typename decltype(probe)::element_type;
        // The check against null is needed because two empty pointers would also compare equal.
        return domain.Get<T>().get() == domain.Get<T>().get() && domain.Get<T>() != nullptr;
    };
    EXPECT_TRUE(same(std::shared_ptr<app::multiplayer::IMultiplayerHubController>()));
    EXPECT_TRUE(same(std::shared_ptr<app::ISettingsRepository>()));
}

TEST(DomainInstaller, TheStartUpTheGameAndTheLobbyScreensShareOneLobby)
{
    domain_test::DomainFixture domain("lobby");
    const auto lobby = domain.Get<ILobbyRepository>();
    // Stops the test here, as the pointer is dereferenced below.
    ASSERT_NE(lobby, nullptr);
    // The start-up initialises the lobby through the application's interface: the screens' repository then hears
    // the hub, and the screens' reset after a game forgets the lobby they were in.
    EXPECT_EQ(domain.Get<app::repositories::ILobbyRepository>().get(), lobby.get());
    // Set first so that the reset has something to clear; otherwise the last check could pass
    // without any reset.
    lobby->SetIsLobbyCustom(true);
    domain.Get<app::views::ILobbyReset>()->ResetLobby();
    EXPECT_FALSE(lobby->IsLobbyCustom());
}

} // namespace
} // namespace domain
