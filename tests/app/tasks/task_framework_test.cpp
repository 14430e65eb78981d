/*
 * Checks the life of a task in the manager and the ways the service starts one. A recording task
 * writes down its hooks, so the expected logs show the exact order in which they are called.
 * Schedule merely queues; tasks start and tick inside Update, so the tests step the frames by
 * hand. The service tests install the task services over a real scheduler and tick it before the
 * service, which decides the frame in which a delayed task starts. At the end, two application
 * tasks check the log line and the resource tracker that belong to a run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/essentials/routine_manager.hpp"
#include "app/tasks/task_installer.hpp"
#include "app/tasks/task_manager.hpp"
#include "app/tasks/task_service.hpp"

namespace app {
namespace {

using Log = std::vector<std::string>;

// Records every hook and Execute; completes inside Execute when told to.
class RecordingTask : public JobTask
{
  public:
    RecordingTask(std::string name, Log& log, bool completeAtOnce,
                  TaskExecutionType type = TaskExecutionType::Scheduled)
        : name_(std::move(name)), log_(log), completeAtOnce_(completeAtOnce), type_(type)
    {
    }
    TaskExecutionType ExecutionType() const override { return type_; }
    void Execute() override
    {
        Note("Execute");
        // Marking inside Execute makes a synchronous task; without it the task runs on until a
        // test marks or stops it.
        if (completeAtOnce_) {
            MarkAsComplete();
        }
    }
    // The note is made before the base hook runs, so log order is call order even if the base
    // calls further hooks.
    void OnInitialize() override { Note("onInitialize"), JobTask::OnInitialize(); }
    void OnStart() override { Note("onStart"), JobTask::OnStart(); }
    void OnRun() override { Note("onRun"), JobTask::OnRun(); }
    void OnStop() override { Note("onStop"), JobTask::OnStop(); }
    void OnComplete() override { Note("onComplete"), JobTask::OnComplete(); }
    void OnRelease() override { Note("onRelease"), JobTask::OnRelease(); }

    // Looks at the callbacks held by the base; release is expected to clear all six.
    bool HasCallbacks() const { return onStart_ || onRun_ || onStop_ || onInitialize_ || onComplete_ || onRelease_; }

  private:
    void Note(const std::string& what) { log_.push_back(name_ + "." + what); }
    std::string name_;
    Log& log_;
    bool completeAtOnce_;
    TaskExecutionType type_;
};

class TaskManagerTest : public ::testing::Test
{
  protected:
    std::shared_ptr<RecordingTask> Make(const std::string& name, bool completeAtOnce)
    {
        return std::make_shared<RecordingTask>(name, log, completeAtOnce);
    }
    TaskManager<JobTask> manager;
    Log log;
};

TEST_F(TaskManagerTest, TasksScheduledInOneFrameStartInReverseOrderAtTheNextUpdate)
{
    auto a = Make("A", false);
    auto b = Make("B", false);
    manager.Schedule(a);
    manager.Schedule(b);
    EXPECT_TRUE(log.empty()); // never within the scheduling call
    // Ids follow the order of scheduling, while the start order below is the reverse.
    EXPECT_EQ(a->Id(), 1);
    EXPECT_EQ(b->Id(), 2);
    manager.Update(0.1f);
    // The last queued is registered, started and given its start tick first.
    EXPECT_EQ(log, (Log{"B.onInitialize", "B.onStart", "B.Execute", "B.onRun", "A.onInitialize", "A.onStart",
                        "A.Execute", "A.onRun"}));
}

TEST_F(TaskManagerTest, ASynchronousTaskRunsItsWholeLifeInOneUpdateAndLeavesOneUpdateLater)
{
    auto task = Make("T", true);
    int completions = 0;
    task->SetOnComplete([&](TaskBase&) { ++completions; });
    manager.Schedule(task);
    manager.Update(0.1f);
    EXPECT_EQ(log,
              (Log{"T.onInitialize", "T.onStart", "T.Execute", "T.onRun", "T.onStop", "T.onComplete", "T.onRelease"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(task->State(), TaskState::Completed);
    EXPECT_EQ(manager.RegisteredTasks().size, 1); // queued for removal only
    manager.Update(0.1f);
    EXPECT_EQ(manager.RegisteredTasks().size, 0);
    EXPECT_EQ(log.size(), 7u); // the removal's Stop(false) finds it completed and runs nothing
}

TEST_F(TaskManagerTest, AnAsynchronousTaskIsTickedTwiceInItsFirstFrameAndCompletesOnTheTickAfterItsMark)
{
    auto task = Make("T", false);
    manager.Schedule(task);
    manager.Update(0.25f);
    EXPECT_EQ(task->State(), TaskState::Running);
    // The first update adds the frame's 0.25 twice, so anything timed by ElapsedTime runs one
    // frame ahead.
    EXPECT_FLOAT_EQ(task->ElapsedTime(), 0.5f); // start tick and list tick
    manager.Update(0.25f);
    EXPECT_EQ(task->State(), TaskState::Running);
    // From the mark three updates follow: the first completes the task, the second queues its
    // removal, the third takes it off the list.
    task->MarkAsComplete();
    manager.Update(0.25f);
    EXPECT_EQ(task->State(), TaskState::Completed);
    manager.Update(0.25f); // found finished by the walk: queued
    EXPECT_EQ(manager.RegisteredTasks().size, 1);
    manager.Update(0.25f); // removed
    EXPECT_EQ(manager.RegisteredTasks().size, 0);
}

TEST_F(TaskManagerTest, ReleaseClearsCallbacksAndStopOnAFinishedTaskDoesNothing)
{
    auto task = Make("T", true);
    task->SetDelay(0.0f);
    task->SetTickOnStart(true);
    task->SetOnStart([](TaskBase&) {});
    task->SetOnRelease([](TaskBase&) {});
    manager.Schedule(task);
    manager.Update(0.1f);
    EXPECT_FALSE(task->HasCallbacks());
    EXPECT_TRUE(task->TickOnStart());
    EXPECT_EQ(task->State(), TaskState::Completed);
    const auto before = log.size();
    // onStop and onRelease have run already; a second pass would release the task twice.
    task->Stop(true);
    EXPECT_EQ(log.size(), before);
    EXPECT_EQ(task->State(), TaskState::Completed);
}

TEST_F(TaskManagerTest, UnregisteringStopsWithoutCompletionAndIsNeverQueuedTwice)
{
    auto task = Make("T", false);
    manager.Schedule(task);
    manager.Update(0.1f);
    manager.Unregister(task);
    manager.Unregister(task);
    // Unregister just queues: the log is cleared after it, and onStop still shows up in the next
    // Update. There is no onComplete, since the task was stopped and did not finish.
    EXPECT_EQ(manager.PendingToRemoveTasks().size, 1);
    log.clear();
    manager.Update(0.1f);
    EXPECT_EQ(log, (Log{"T.onStop", "T.onRelease"}));
    EXPECT_EQ(task->State(), TaskState::Stopped);
    EXPECT_EQ(manager.RegisteredTasks().size, 0);
}

TEST_F(TaskManagerTest, SchedulingARegisteredTaskOnlyGivesItANewId)
{
    auto task = Make("T", false);
    manager.Schedule(task);
    manager.Update(0.1f);
    // The task is registered already, so it is not queued again; it just gets id 2 in place of 1.
    manager.Schedule(task);
    EXPECT_EQ(task->Id(), 2);
    EXPECT_EQ(manager.PendingToAddTasks().size, 0);
}

TEST_F(TaskManagerTest, UnregisterByMarkerAndUnregisterAll)
{
    auto a = Make("A", false);
    auto b = Make("B", false);
    auto c = Make("C", false);
    a->SetMarker(7);
    b->SetMarker(7);
    manager.Schedule(a);
    manager.Schedule(b);
    manager.Update(0.1f);
    // Stops b within the call, without waiting for an Update as Unregister does. Tasks scheduled
    // together register in reverse, which puts b before a.
    manager.UnregisterByMarker(7); // the first in list order only (B registered first)
    EXPECT_EQ(b->State(), TaskState::Stopped);
    EXPECT_EQ(a->State(), TaskState::Running);

    // c is still waiting to be added when UnregisterAll runs, so this covers both the list and the
    // queue.
    manager.Schedule(c);
    manager.UnregisterAll(true);
    EXPECT_EQ(a->State(), TaskState::Stopped);
    EXPECT_EQ(manager.RegisteredTasks().size, 0);
    manager.Update(0.1f);
    EXPECT_EQ(c->State(), TaskState::None); // its pending registration was dropped
}

TEST_F(TaskManagerTest, ADelayedTaskWaitsInStartedUntilItsDelayHasPassed)
{
    auto task = Make("T", true);
    task->SetDelay(0.5f);
    manager.Schedule(task);
    // Elapsed time equal to the delay at the end of the frame does not run the task yet; it
    // executes in the next update.
    manager.Update(0.25f); // start tick and list tick: elapsed 0.5
    EXPECT_EQ(task->State(), TaskState::Started);
    manager.Update(0.25f);
    EXPECT_EQ(task->State(), TaskState::Completed);
}

class TaskServiceTest : public ::testing::Test
{
  protected:
    TaskServiceTest()
    {
        // The empty deleter keeps the container from deleting a scheduler that is a member of this
        // fixture.
        container.BindInstance(std::shared_ptr<platform::async::Scheduler>(&scheduler, [](auto*) {}));
        container.BindSingle<IRoutineManager>(
            [this](platform::di::Container&) { return std::make_shared<RoutineManager>(scheduler); });
        TaskInstaller installer;
        container.Install(installer);
        service = container.Resolve<ITaskService>();
    }
    void Frame(float delta)
    {
        // The scheduler ticks first: an invocation whose delay ends in this frame reaches the
        // manager before its Update and starts without losing a frame.
        scheduler.Tick(platform::frame::FrameTime{.deltaTime = delta, .unscaledDeltaTime = delta});
        service->Update(delta);
    }

    // Declared first so that it is destroyed after the container, whose bindings refer to it.
    platform::async::Scheduler scheduler;
    platform::di::Container container;
    std::shared_ptr<ITaskService> service;
    Log log;
};

TEST_F(TaskServiceTest, AOneShotTaskExecutesBeforeInvokeReturnsWithoutItsStateMachine)
{
    auto task = std::make_shared<RecordingTask>("O", log, false, TaskExecutionType::OneShot);
    int callbacks = 0;
    task->SetOnStart([&](TaskBase&) { ++callbacks; });
    task->SetOnComplete([&](TaskBase&) { ++callbacks; });
    // Execute runs inside this call. The callbacks stay silent and the state stays None, even
    // after the next frame.
    service->InvokeTask(task, 0.0f);
    EXPECT_EQ(log, (Log{"O.Execute"}));
    Frame(0.1f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(task->State(), TaskState::None);
}

TEST_F(TaskServiceTest, ADelayedInvocationHandsTheTaskOnAfterThatMuchScaledTime)
{
    auto task = std::make_shared<RecordingTask>("D", log, true);
    service->InvokeTask(task, 0.5f);
    // 0.25 + 0.125 = 0.375 is below 0.5; the third frame brings exactly 0.5. These fractions are
    // exact in binary, so no rounding shifts the frame.
    Frame(0.25f);
    Frame(0.125f);
    EXPECT_TRUE(log.empty());
    Frame(0.125f); // half a second has passed: handed to the manager, which starts it in the same frame's update
    EXPECT_EQ(task->State(), TaskState::Completed);
}

struct Counter : JobTask
{
    TaskExecutionType ExecutionType() const override { return TaskExecutionType::Scheduled; }
    void Execute() override { MarkAsComplete(); }
};

TEST_F(TaskServiceTest, CreateTaskWrapsOnlyTheStartAndCompleteCallbacks)
{
    int started = 0;
    int completed = 0;
    auto task = service->CreateTask<Counter>([&] { ++started; }, [&] { ++completed; });
    auto other = service->CreateTask<Counter>();
    EXPECT_NE(task, other);
    service->InvokeTask(task, 0.0f);
    service->InvokeTask(other, 0.0f);
    // A null task is ignored and does not disturb the two invoked before it.
    service->InvokeTask(nullptr, 0.0f);
    Frame(0.1f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(other->State(), TaskState::Completed);
}

struct Injected : Counter
{
    int made = 0;
};

// Every call makes its own task: a single binding of the task type is not handed out, a factory binding is used.
TEST_F(TaskServiceTest, TheFactoryMakesANewTaskForEveryCallWhateverTheBinding)
{
    // Handing out a bound instance would give two callers the same task, with one state and one
    // set of callbacks.
    auto bound = std::make_shared<Counter>();
    container.BindInstance(bound);
    const auto first = service->CreateTask<Counter>();
    const auto second = service->CreateTask<Counter>();
    EXPECT_NE(first, bound);
    EXPECT_NE(second, bound);
    EXPECT_NE(first, second);

    int made = 0;
    container.BindFactory<Injected>([&made](platform::di::Container&) {
        auto task = std::make_shared<Injected>();
        task->made = ++made;
        return task;
    });
    EXPECT_EQ(service->CreateTask<Injected>()->made, 1);
    EXPECT_EQ(service->CreateTask<Injected>()->made, 2);
}

} // namespace
} // namespace app

#include "app/logging/log_utility.hpp"
#include "app/tasks/base_application_task.hpp"
#include "tests/app/logging/log_capture.hpp"

namespace app {
namespace {

class OneShotStep final : public BaseApplicationTask
{
  public:
    using BaseApplicationTask::BaseApplicationTask;
    TaskExecutionType ExecutionType() const override { return TaskExecutionType::OneShot; }
    void Execute() override
    {
        BaseApplicationTask::Execute();
        // Read during Execute, since the tracker belongs to the run and may be gone afterwards.
        hadTracker = Tracker() != nullptr;
    }
    bool hadTracker = false;
};

class ScheduledStep final : public BaseApplicationTask
{
  public:
    using BaseApplicationTask::BaseApplicationTask;
    void Execute() override
    {
        BaseApplicationTask::Execute();
        // Added before the mark, so the tracker has the resource by the time the task ends and
        // disposes of it.
        Tracker()->Add(resource);
        MarkAsComplete();
    }
    struct Resource final : IDisposable
    {
        // Counts rather than flags, so a double dispose would show as 2.
        void Dispose() override { ++disposed; }
        int disposed = 0;
    };
    std::shared_ptr<Resource> resource = std::make_shared<Resource>();
};

TEST_F(TaskServiceTest, ApplicationTasksLogExecuteAndOwnATrackerForTheirRun)
{
    std::vector<std::string> lines;
    // Lines are collected in this local vector until LogUtility::Reset at the end, which has to
    // come before the vector is gone.
    bh_test::CaptureLog(lines);

    auto environment = std::make_shared<const BuildEnvironment>();
    auto bus = std::make_shared<CommandsProvider>();
    // A one-shot task runs without a start, and still has its tracker.
    auto oneShot = std::make_shared<OneShotStep>(environment, service, bus);
    oneShot->Invoke(0.0f);
    EXPECT_TRUE(oneShot->hadTracker);

    auto scheduled = std::make_shared<ScheduledStep>(environment, service, bus);
    auto resource = scheduled->resource;
    scheduled->Invoke(0.0f);
    Frame(0.1f);
    EXPECT_EQ(scheduled->State(), TaskState::Completed);
    EXPECT_EQ(resource->disposed, 1); // released with the task
    EXPECT_EQ(scheduled->Tracker(), nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with("]: OneShotStep, Execute"));
    LogUtility::Reset();
}

} // namespace
} // namespace app
