/*
 * Plays stored animations by id, building a new tween from the entry's maker on each call.
 * Callbacks are collected per entry and not per tween, so they survive a restart and run together
 * when a tween finally completes.
 */
#include "gui/framework/animation/ui_animation_controller.hpp"

namespace gui {

void UITweenAnimationController::Play(const std::string& animationId, std::function<void()> onComplete)
{
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        Running& running = animations_[i];
        platform::ui::Node* target = running.animation.target.Get();
        // An entry whose target is gone or whose maker is empty counts as missing, and the search
        // goes on to a later one with the same id.
        if (running.animation.id != animationId || target == nullptr || !running.animation.make) {
            continue;
        }
        if (onComplete) {
            running.listeners.push_back(std::move(onComplete));
        }
        if (running.tween) {
            // A restart kills the old tween but keeps its listeners: play with A, then again with
            // B before the end, and both run once after the second tween.
            running.tween->Kill(false);
        }
        running.tween = running.animation.make(*target);
        running.tween->Link(*target);
        // Captures the index and not the reference, because Add can reallocate the vector while
        // the tween runs.
        running.tween->OnComplete([this, i] {
            // The list is taken out first, so a listener that plays the same id again registers
            // for the next end.
            std::vector<std::function<void()>> listeners = std::move(animations_[i].listeners);
            animations_[i].listeners.clear();
            animations_[i].tween.reset();
            for (auto& listener : listeners) {
                listener();
            }
        });
        tweens_->Play(running.tween);
        return;
    }
    if (onComplete) {
        onComplete();
    }
}

void UITweenAnimationController::RemapReferences(const platform::ui::CloneMap& map)
{
    for (auto& running : animations_) {
        running.animation.target = Remap(running.animation.target, map);
    }
}

void UITweenAnimationController::OnDestroy()
{
    for (auto& running : animations_) {
        if (running.tween) {
            running.tween->Kill(false);
        }
    }
}

} // namespace gui
