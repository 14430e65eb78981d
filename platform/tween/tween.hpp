// Tweens driven by a hand-ticked manager: duration, delay, easing, loops (restart or back and forth, or forever),
// start, step and completion callbacks, sequences of tweens with joins, intervals and callbacks, and cancellation
// by a kill, a predicate (a cancellation token) or the destruction of a linked object.
#pragma once

#include "platform/tween/easing.hpp"
#include "platform/ui/node.hpp"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace platform::tween {

enum class LoopType : std::uint8_t { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween>
{
  public:
    virtual ~Tween() = default;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // loops < 0 repeats forever; 1 plays once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // Killed (without completing) as soon as the predicate answers true.
    Tween& CancelWhen(std::function<bool()> cancelled);
    // Killed when the object is destroyed.
    Tween& Link(const ui::Node& node);

    // Stops the tween where it is; with complete, jumps to its end state and calls its completion first.
    void Kill(bool complete = false);
    bool IsActive() const { return !killed_ && !completed_; }
    bool IsCompleted() const { return completed_; }
    bool IsPlaying() const { return IsActive() && started_; }

    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    double Elapsed() const { return elapsed_; }
    bool Unscaled() const { return unscaled_; }

    // Manager and sequences: move to an absolute time since the tween was started (delay included).
    void Advance(double seconds);
    void Goto(double time);
    bool ShouldCancel() const;
    // Back to the state before it ran, for a restarting loop.
    virtual void Rewind();
    // Puts the target back to the tween's start value (once the start value is known).
    virtual void ApplyStart() {}

  protected:
    explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
    virtual void Begin() {}
    // Eased progress of one loop, 0..1 (back curves may overshoot).
    virtual void Apply(float eased, float linear) = 0;

    float duration_;

  private:
    float delay_ = 0;
    Ease ease_ = DefaultEase;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    std::function<void()> onStart_, onStep_, onComplete_;
    std::function<bool()> cancelWhen_;
    ui::NodeRef link_;
    bool linked_ = false;
    double elapsed_ = 0;
    long lastLoop_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

// A tween of any value: set is called with the eased progress of each step.
class ValueTween final : public Tween
{
  public:
    ValueTween(float duration, std::function<void(float eased)> set, std::function<void()> capture = nullptr)
        : Tween(duration), set_(std::move(set)), capture_(std::move(capture))
    {
    }

    void ApplyStart() override
    {
        if (captured_) {
            set_(0.0f);
        }
    }

  protected:
    void Begin() override
    {
        // Start values are read once, when the tween first starts after its delay; restarts go back to them.
        if (capture_ && !captured_) {
            capture_();
        }
        captured_ = true;
    }
    void Apply(float eased, float) override { set_(eased); }

  private:
    std::function<void(float)> set_;
    std::function<void()> capture_;
    bool captured_ = false;
};

class Sequence final : public Tween
{
  public:
    Sequence() : Tween(0) { SetEase(Ease::Linear); }

    Sequence& Append(TweenPtr tween);
    Sequence& Join(TweenPtr tween); // runs with the last appended one
    Sequence& Insert(float at, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    void Rewind() override;
    void ApplyStart() override;

  protected:
    void Apply(float eased, float linear) override;

  private:
    struct Item
    {
        double start;
        TweenPtr tween;
        std::function<void()> callback;
        bool called = false;
    };
    void Place(double start, TweenPtr tween);
    std::vector<Item> items_;
    double lastStart_ = 0;
    double lastLocal_ = 0;
};

class TweenManager
{
  public:
    // Plays the tween from the next tick on; the manager keeps it until it completes or is killed.
    TweenPtr Play(TweenPtr tween);
    std::shared_ptr<ValueTween> Value(float duration, std::function<void(float eased)> set,
                                      std::function<void()> capture = nullptr);
    std::shared_ptr<Sequence> CreateSequence();

    void Tick(double scaledSeconds, double unscaledSeconds);
    void KillAll(bool complete = false);
    std::size_t ActiveCount() const;

  private:
    void TickAll(double scaledSeconds, double unscaledSeconds);

    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> added_;
    bool ticking_ = false;
};

} // namespace platform::tween
