/*
 * Lets a camera test run without a window or a settings file. A specification struct is turned
 * into the controller's configuration, a hand-set input stands in for the pointer, and the rig
 * wires both to a canvas and a tween manager. A test sets events on the input and runs frames, or
 * calls the controller directly, then reads back the state, scale and position. Time moves only
 * when a frame is run, so a glide stands still between calls.
 */
#pragma once
// A board camera over a plain canvas: a 1920 x 1080 viewport with the board pan, a shaker and a centre-anchored
// content of 3000 x 2000 units; a pointer input set by hand; settings written in the test.
#include "app/input/input_interface.hpp"
#include "gui/board/camera/gameplay_focus_controller.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas.hpp"

#include <memory>
#include <vector>

namespace gui::camera::test {

using T = GameFocusStateType;

class FakeInput final : public app::input::IInput
{
  public:
    bool pinch = false;
    float pinchScroll = 0;
    bool doubleTap = false;
    bool down = false;
    bool held = false;
    bool up = false;
    app::input::Vector3 position{};
    // Counts the reads that go through Count, so a test can show that no events were polled.
    // Position, PinchScroll and IsButton leave it unchanged.
    int queries = 0;

    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    app::input::Vector3 Position() const override { return position; }
    app::input::Vector3 DeltaPosition() const override { return {}; }
    float PinchScroll() const override { return pinchScroll; }
    bool IsDoubleTap() const override { return Count(doubleTap); }
    bool IsPinch() const override { return Count(pinch); }
    bool IsButtonDown(int) const override { return Count(down); }
    app::input::Vector3 DeltaPositionIndex(int) const override { return {}; }
    bool IsButton(int) const override { return held; }
    bool IsButtonUp(int) const override { return Count(up); }
    void Tick() override {}

    // One frame's events only.
    void Clear()
    {
        // The held flag is left out on purpose: a resting finger lasts over many frames until the
        // test lifts it, while a press, release, pinch or double tap lasts one.
        pinch = doubleTap = down = up = false;
        pinchScroll = 0;
    }

  private:
    bool Count(bool value) const
    {
        // The interface's queries are const, so the counter is raised through a cast; this holds
        // as long as the object itself is not declared const.
        ++const_cast<FakeInput*>(this)->queries;
        return value;
    }
};

inline std::uint32_t Mask(std::initializer_list<T> types)
{
    std::uint32_t mask = 0;
    for (auto t : types) {
        mask |= Bits(t);
    }
    return mask;
}

// The low eight bits set. A type whose bit lay above them would not be covered by this mask.
inline constexpr std::uint32_t All = 255;

// Every state may go anywhere unless a row says otherwise.
struct SettingsSpec
{
    std::vector<std::pair<T, GameplayStateTransitionSettings>> rows;
    std::vector<float> steps{0.25f, 0.5f, 1.0f};
    bool autoFocus = true;
    float focusDuration = 0.5f;
    GameFocusStateConfig focus;
    ShakeProfileSettingsConfig shakes;

    std::shared_ptr<GameplayFocusSettingsConfig> Make() const
    {
        MapStateTransitionConfig table;
        table.defaultData = GameplayStateTransitionSettings{All, false};
        // The row list has to exist before the loop pushes through it, even when the test gives no
        // rows.
        table.rows.emplace();
        for (const auto& [type, row] : rows) {
            table.rows->push_back({Bits(type), row});
        }
        GeneralMapStateSettings general;
        for (float s : steps) {
            general.ZoomSettings.Steps.push_back({s});
        }
        general.FocusDuration = focusDuration;
        general.IsAutoFocusEnable = autoFocus;
        return std::make_shared<GameplayFocusSettingsConfig>(table, focus, shakes, general);
    }
};

struct CameraRig
{
    platform::tween::TweenManager tweens;
    platform::ui::Canvas canvas{{1920, 1080}};
    platform::ui::Node& viewport = canvas.Root().CreateChild("viewport");
    platform::ui::Node& shaker = viewport.CreateChild("shaker");
    platform::ui::Node& content = shaker.CreateChild("content");
    BoardPan& pan = viewport.AddComponent<BoardPan>();
    std::shared_ptr<FakeInput> input = std::make_shared<FakeInput>();
    // Declared last and so released first, while the tween manager, the nodes and the input it was
    // given still exist. The node references above likewise rely on the canvas being declared
    // before them.
    std::shared_ptr<GameplayFocusController> controller;

    explicit CameraRig(const SettingsSpec& spec = {})
    {
        canvas.SetScreenSize({1920, 1080});
        viewport.Stretch();
        shaker.Stretch();
        content.SetSize({3000, 2000});
        pan.content = content.Ref();
        canvas.Layout();
        controller = std::make_shared<GameplayFocusController>(spec.Make(), tweens);
        controller->SetInput(input);
        controller->SetControlElement(content);
        controller->AddElementToShake(shaker);
    }

    T State() const { return controller->StateMachine()->CurrentStateType(); }
    float Scale() const { return content.Transform().scale.x; }
    platform::ui::Vec2 Position() const { return content.Transform().anchoredPosition; }

    // One frame: the controller's tick with these events, then the tweens.
    void Frame(double seconds = 1.0 / 60)
    {
        // The tick comes before the clearing, so it sees the events set by the test, and before
        // the tweens, so a glide started in this tick already advances in the same frame.
        controller->Tick();
        input->Clear();
        tweens.Tick(seconds, seconds);
    }
    void Frames(double seconds)
    {
        // A started step counts as a whole frame: 0.01 seconds runs one frame, and zero runs none.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Frame();
        }
    }
};

} // namespace gui::camera::test
