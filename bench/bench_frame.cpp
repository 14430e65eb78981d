// One steady frame of the application shell: the task service ticks 100 running tasks, the scheduler ticks with
// routines waiting on it, and 1,000 commands are published on the bus to a handful of receivers. Nothing is added
// or finished, so the frame should allocate nothing; the allocation counter comes from a replaced global
// operator new.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/essentials/routine_manager.hpp"
#include "app/tasks/task_installer.hpp"
#include "bench/support/allocation_counter.hpp"

namespace {

using bench_support::allocations;

struct TickCmd : app::BaseCommand
{
    int frame = 0;
};
struct ScoreCmd : app::BaseCommand
{
    int points = 0;
};

class Listener final : public app::ICommandReceiver<TickCmd>, public app::ICommandReceiver<ScoreCmd>
{
  public:
    void OnCommandReceived(const TickCmd& command) override { sum += command.frame; }
    void OnCommandReceived(const ScoreCmd& command) override { sum += command.points; }
    bool IsActiveToReceive() override { return active; }
    long sum = 0;
    bool active = true;
};

// A task that keeps running (an open REST call, say): ticked every frame, never complete.
class PendingTask final : public app::JobTask
{
  public:
    app::TaskExecutionType ExecutionType() const override { return app::TaskExecutionType::Scheduled; }
    void Execute() override {}
};

platform::async::Routine Waiting(platform::async::Scheduler& scheduler)
{
    co_await scheduler.Delay(1e9f);
}

void SteadyFrame(benchmark::State& state)
{
    platform::async::Scheduler scheduler;
    platform::di::Container container;
    container.BindInstance(std::shared_ptr<platform::async::Scheduler>(&scheduler, [](auto*) {}));
    container.BindSingle<app::IRoutineManager>(
        [&](platform::di::Container&) { return std::make_shared<app::RoutineManager>(scheduler); });
    app::TaskInstaller installer;
    container.Install(installer);
    auto tasks = container.Resolve<app::ITaskService>();
    for (int i = 0; i < 100; ++i) {
        tasks->InvokeTask(std::make_shared<PendingTask>(), 0.0f);
    }
    for (int i = 0; i < 20; ++i) {
        scheduler.Start(Waiting(scheduler));
    }

    app::CommandsProvider bus;
    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<platform::events::Subscription> subscriptions;
    for (int i = 0; i < 8; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        listeners.back()->active = i % 4 != 0;
        subscriptions.push_back(bus.AddReceiver(*listeners.back()));
    }

    int frame = 0;
    auto runFrame = [&] {
        scheduler.Tick(platform::frame::FrameTime{.deltaTime = 1.0f / 60, .unscaledDeltaTime = 1.0f / 60});
        tasks->Update(1.0f / 60);
        TickCmd tick;
        ScoreCmd score;
        for (int i = 0; i < 500; ++i) {
            tick.frame = frame;
            bus.PublishCommand(tick);
            score.points = i;
            bus.PublishCommand(score);
        }
        ++frame;
    };
    // Warm-up: the first frames register and start the tasks and grow the buffers (and show that the counter
    // counts).
    const auto beforeWarmUp = allocations.load(std::memory_order_relaxed);
    for (int i = 0; i < 3; ++i) {
        runFrame();
    }
    const auto warmUp = allocations.load(std::memory_order_relaxed) - beforeWarmUp;

    std::size_t counted = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        const auto before = allocations.load(std::memory_order_relaxed);
        runFrame();
        counted += allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    benchmark::DoNotOptimize(listeners.front()->sum);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(frames == 0 ? 1 : frames));
    state.counters["warm_up_allocations"] = static_cast<double>(warmUp);
    state.counters["publishes_per_frame"] = 1000;
    state.counters["tasks"] = 100;
}

} // namespace

BENCHMARK(SteadyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
