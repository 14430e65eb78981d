/*
 * Drives values over time: a tween turns elapsed time into progress and hands it to Apply, and a
 * sequence is a tween whose Apply sends its children to their own local times. TweenManager::Tick
 * advances the listed tweens; Advance, a completing Kill and a sequence's children all go through
 * Goto, which handles delay, start, loops and completion. Tweens that are no longer active leave
 * the list after the tick, and those played during it join then.
 */
#include "platform/tween/tween.hpp"

#include <algorithm>
#include <cmath>

namespace platform::tween {

Tween& Tween::SetDelay(float seconds)
{
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease)
{
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    // Zero counts as one loop, since Goto takes loops_ - 1 as the last loop; a negative count
    // repeats without end.
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled)
{
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback)
{
    onStep_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::CancelWhen(std::function<bool()> cancelled)
{
    cancelWhen_ = std::move(cancelled);
    return *this;
}

Tween& Tween::Link(const ui::Node& node)
{
    link_ = node.Ref();
    linked_ = true;
    return *this;
}

bool Tween::ShouldCancel() const
{
    // linked_ tells a tween that was never linked from one whose node is gone, as link_ is empty
    // in both.
    return (linked_ && !link_) || (cancelWhen_ && cancelWhen_());
}

double Tween::FullDuration() const
{
    if (loops_ < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
    return delay_ + static_cast<double>(duration_) * loops_;
}

void Tween::Kill(bool complete)
{
    if (!IsActive()) {
        return;
    }
    // An endless tween has no end state to jump to, so it is only stopped. That path applies
    // nothing and calls no callback.
    if (complete && loops_ > 0) {
        Goto(FullDuration());
        return;
    }
    killed_ = true;
}

// Leaves killed_ as it is, so rewinding does not undo a kill.
void Tween::Rewind()
{
    elapsed_ = 0;
    lastLoop_ = 0;
    started_ = false;
    completed_ = false;
}

void Tween::Advance(double seconds)
{
    Goto(elapsed_ + seconds);
}

void Tween::Goto(double time)
{
    if (!IsActive()) {
        return;
    }
    elapsed_ = std::max(0.0, time);
    if (elapsed_ < delay_) {
        return;
    }
    if (!started_) {
        started_ = true;
        Begin();
        if (onStart_) {
            onStart_();
        }
    }
    const double t = elapsed_ - delay_;
    const bool endless = loops_ < 0;
    const double total = endless ? 0 : static_cast<double>(duration_) * loops_;
    // Yoyo runs the odd loops backwards: with duration 2, a local time of 0.5 gives 0.25 in loop 0
    // and 0.75 in loop 1. A zero duration counts as a finished loop, which also avoids the
    // division.
    auto progressOf = [&](long loop, double local) {
        double p = duration_ > 0 ? local / duration_ : 1.0;
        if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
            p = 1.0 - p;
        }
        return static_cast<float>(p);
    };
    if (!endless && t >= total) {
        // The end state of the last loop, then the completion.
        const long last = loops_ - 1;
        // One long step may pass several loops, and each still reports its end: from loop 0 of 3,
        // a step past the total calls onStep_ twice here and once after the end state.
        while (lastLoop_ < last) {
            ++lastLoop_;
            if (onStep_) {
                onStep_();
            }
        }
        // A yoyo of two loops ends where it began: loop 1 is odd, so its end is progress 0.
        const float p = progressOf(last, duration_);
        Apply(Evaluate(ease_, p), p);
        completed_ = true;
        if (onStep_) {
            onStep_();
        }
        if (onComplete_) {
            onComplete_();
        }
        return;
    }
    long loop = duration_ > 0 ? static_cast<long>(std::floor(t / duration_)) : 0;
    if (loop > lastLoop_) {
        // Finish the loop that ended before starting the next one.
        const float end = progressOf(lastLoop_, duration_);
        Apply(Evaluate(ease_, end), end);
        Rewind(); // sequences restart their children; plain tweens just keep going
        // Rewind has cleared these fields, so they are put back. started_ keeps Begin and onStart_
        // from running again in each loop, and the delay is added because t does not contain it.
        started_ = true;
        elapsed_ = delay_ + t;
        lastLoop_ = loop;
        if (onStep_) {
            onStep_();
        }
    }
    // With t 5 and duration 2 this is loop 2 at local time 1, so progress 0.5.
    const double local = t - static_cast<double>(loop) * duration_;
    const float p = progressOf(loop, local);
    Apply(Evaluate(ease_, p), p);
}

void Sequence::Place(double start, TweenPtr tween)
{
    // The sequence grows to the latest end and never shrinks: a child of length 2 placed at 1
    // takes a sequence of 2 to 3.
    duration_ = static_cast<float>(std::max<double>(duration_, start + tween->FullDuration()));
    items_.push_back({start, std::move(tween), nullptr});
}

Sequence& Sequence::Append(TweenPtr tween)
{
    // The old end becomes this tween's start and is kept, so that a following Join starts with it.
    // Insert leaves it alone.
    lastStart_ = duration_;
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween)
{
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, TweenPtr tween)
{
    Place(at, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // A Join after an interval starts with the gap, not after it.
    lastStart_ = duration_;
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    items_.push_back({duration_, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Rewind()
{
    Tween::Rewind();
    // Needed for each new loop: Apply skips callbacks already called and children already
    // completed.
    for (auto& item : items_) {
        item.called = false;
        if (item.tween) {
            item.tween->Rewind();
        }
    }
    lastLocal_ = 0;
    ApplyStart();
}

void Sequence::ApplyStart()
{
    // Latest first, so that the earliest tween of a shared target wins.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween) {
            it->tween->ApplyStart();
        }
    }
}

void Sequence::Apply(float, float linear)
{
    // Children are placed by linear progress; the eased one is ignored. Progress 0.5 of a sequence
    // of 4 is local time 2, which sends a child starting at 1.5 to its own 0.5.
    const double local = static_cast<double>(linear) * duration_;
    for (auto& item : items_) {
        if (item.callback) {
            if (!item.called && local >= item.start) {
                item.called = true;
                item.callback();
            }
            continue;
        }
        if (local >= item.start && item.tween->IsActive()) {
            // A time beyond the child's end is fine, as Goto then applies its end state and
            // completes it.
            item.tween->Goto(local - item.start);
        }
    }
    lastLocal_ = local;
}

// TickAll reads the list's size anew at each step, so a tween pushed there by a callback would be
// advanced in the same tick; added_ holds it back until the next.
TweenPtr TweenManager::Play(TweenPtr tween)
{
    (ticking_ ? added_ : tweens_).push_back(tween);
    return tween;
}

std::shared_ptr<ValueTween> TweenManager::Value(float duration, std::function<void(float)> set,
                                                std::function<void()> capture)
{
    auto t = std::make_shared<ValueTween>(duration, std::move(set), std::move(capture));
    Play(t);
    return t;
}

std::shared_ptr<Sequence> TweenManager::CreateSequence()
{
    // Already listed when it is returned, so the caller has to fill it before the next Tick
    // advances it.
    auto s = std::make_shared<Sequence>();
    Play(s);
    return s;
}

void TweenManager::Tick(double scaledSeconds, double unscaledSeconds)
{
    struct Ticking
    {
        bool& flag;
        explicit Ticking(bool& f) : flag(f) { flag = true; }
        // Cleared in a destructor, so that a callback that throws does not leave later tweens
        // waiting in added_.
        ~Ticking() { flag = false; }
    };
    {
        Ticking ticking(ticking_);
        TickAll(scaledSeconds, unscaledSeconds);
    }
    // Erasing during TickAll would shift its indices and could free the tween whose callback is
    // running.
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive(); });
    if (!added_.empty()) {
        tweens_.insert(tweens_.end(), added_.begin(), added_.end());
        added_.clear();
    }
}

void TweenManager::TickAll(double scaledSeconds, double unscaledSeconds)
{
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (!t.IsActive()) {
            continue;
        }
        // Asked before the advance, so that a tween whose node is gone does not write to it.
        if (t.ShouldCancel()) {
            t.Kill(false);
            continue;
        }
        t.Advance(t.Unscaled() ? unscaledSeconds : scaledSeconds);
    }
}

void TweenManager::KillAll(bool complete)
{
    for (auto& t : tweens_) {
        t->Kill(complete);
    }
    // Tweens still waiting are killed too, or they would start running after the current tick.
    for (auto& t : added_) {
        t->Kill(complete);
    }
}

std::size_t TweenManager::ActiveCount() const
{
    return static_cast<std::size_t>(
               std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return t->IsActive(); })) +
           added_.size();
}

} // namespace platform::tween
