// The board camera's per-frame tick under a script of pointer frames without a double tap: rest, a press, a held
// finger, the release and a pinch. Such a frame should allocate nothing; the counter comes from a replaced global
// operator new. A second case counts the frames with a double tap, which make their argument record.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "app/input/input_interface.hpp"
#include "bench/support/allocation_counter.hpp"
#include "gui/board/camera/gameplay_focus_controller.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas.hpp"

namespace {

using bench_support::allocations;
using gui::camera::GameFocusStateType;

// Input whose answers are plain fields, set by Board::Frame before each tick. The position is
// fixed and the deltas are zero, so a held finger never drags.
struct Pointer final : app::input::IInput
{
    bool pinch = false, doubleTap = false, down = false, held = false, up = false;
    float pinchScroll = 0;
    bool IsActive() const override { return true; }
    // Ignored, so the script's input stays active whatever the controller asks for.
    void SetIsActive(bool) override {}
    app::input::Vector3 Position() const override { return {900, 500, 0}; }
    app::input::Vector3 DeltaPosition() const override { return {}; }
    float PinchScroll() const override { return pinchScroll; }
    bool IsDoubleTap() const override { return doubleTap; }
    bool IsPinch() const override { return pinch; }
    bool IsButtonDown(int) const override { return down; }
    app::input::Vector3 DeltaPositionIndex(int) const override { return {}; }
    bool IsButton(int) const override { return held; }
    bool IsButtonUp(int) const override { return up; }
    void Tick() override {}
};

std::shared_ptr<gui::camera::GameplayFocusSettingsConfig> Settings()
{
    gui::camera::MapStateTransitionConfig table;
    table.defaultData = gui::camera::GameplayStateTransitionSettings{255, false};
    gui::camera::GeneralMapStateSettings general;
    general.ZoomSettings.Steps = {{0.27f}, {0.5f}, {1.0f}};
    general.FocusDuration = 0.5f;
    general.IsAutoFocusEnable = true;
    return std::make_shared<gui::camera::GameplayFocusSettingsConfig>(
        table, gui::camera::GameFocusStateConfig{}, gui::camera::ShakeProfileSettingsConfig{}, general);
}

// The camera controller on a small canvas tree. Member order matters: the nodes are created from
// the canvas, and the controller takes the tween manager, so both must be constructed earlier.
struct Board
{
    platform::tween::TweenManager tweens;
    platform::ui::Canvas canvas{{1920, 1080}};
    platform::ui::Node& viewport = canvas.Root().CreateChild("viewport");
    platform::ui::Node& content = viewport.CreateChild("content");
    std::shared_ptr<Pointer> input = std::make_shared<Pointer>();
    gui::camera::GameplayFocusController controller{Settings(), tweens};

    Board()
    {
        canvas.SetScreenSize({1920, 1080});
        viewport.Stretch();
        viewport.AddComponent<gui::camera::BoardPan>().content = content.Ref();
        // Larger than the 1920 x 1080 screen in both directions, so the content overflows the
        // viewport even at scale 1.
        content.SetSize({3458, 3178});
        // Layout runs before the controller is given the nodes, so their sizes are settled by the
        // time it takes its first focus.
        canvas.Layout();
        controller.SetInput(input);
        controller.SetControlElement(content);
        controller.AddElementToShake(viewport);
        controller.ChangeFocus(GameFocusStateType::Reset);
    }

    // Frame i of a 12-frame script: rest, press, held, release, rest, then a pinch of four frames and rest.
    void Frame(int i, bool withDoubleTap)
    {
        // Frame 24 is frame 0 again, so the script repeats without end. Every flag is reset first,
        // and a frame shows only what is set below.
        const int f = i % 12;
        *input = Pointer{};
        input->down = f == 1;
        // The finger counts as held on the press and release frames too: frame 1 is down and held,
        // 2 only held, 3 held and up.
        input->held = f >= 1 && f <= 3;
        input->up = f == 3;
        input->pinch = f >= 5 && f <= 8;
        input->pinchScroll = f >= 5 && f <= 8 ? 4.0f : 0.0f;
        // Frame 10 is a rest frame in the script without double taps, so the two cases differ in
        // this one frame of twelve.
        input->doubleTap = withDoubleTap && f == 10;
        controller.Tick();
        // The tweens step after the controller, so one started in this tick already advances in
        // the same frame. The fixed step keeps the script independent of real time.
        tweens.Tick(1.0 / 60, 1.0 / 60);
    }
};

// Counts the allocations of the frames alone and reports their average.
void Run(benchmark::State& state, bool withDoubleTap)
{
    Board board;
    // Two whole scripts as a warm-up, so that what is allocated on first use is not counted. As 24
    // is a multiple of 12, the measured frames start at the script's beginning.
    for (int i = 0; i < 24; ++i) {
        board.Frame(i, withDoubleTap);
    }
    std::size_t counted = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        // Read right around the frame, so allocations elsewhere in the loop stay out. Relaxed
        // order is enough, as the counter guards no other data.
        const auto before = allocations.load(std::memory_order_relaxed);
        board.Frame(static_cast<int>(frames), withDoubleTap);
        counted += allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    // An average over the script: three allocations in one frame of twelve would show as 0.25. The
    // divisor is 1 when no frame ran.
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(frames == 0 ? 1 : frames));
}

void CameraTickWithoutDoubleTap(benchmark::State& state)
{
    Run(state, false);
}

void CameraTickWithADoubleTapEveryTwelveFrames(benchmark::State& state)
{
    Run(state, true);
}

} // namespace

BENCHMARK(CameraTickWithoutDoubleTap)->Unit(benchmark::kNanosecond);
BENCHMARK(CameraTickWithADoubleTapEveryTwelveFrames)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
