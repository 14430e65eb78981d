/*
 * Moves a view through its show and hide states, raising the events and running the waiting
 * callbacks on the way. Show and Hide queue their callback, set the state, raise the started event
 * and then hand the animation a completion tied to the current transition number. The animation's
 * end, a forced call or FinishTransition leads to the same completed step. That step raises the
 * number again, so a completion arriving late is ignored.
 */
#include "gui/framework/ui_view.hpp"

namespace gui {

namespace {
// Empties the member list before the first call, so a callback that shows or hides the view again
// queues into a fresh list and not into the one being walked.
void RunAll(std::vector<ViewCallback>& callbacks)
{
    std::vector<ViewCallback> run = std::move(callbacks);
    callbacks.clear();
    for (auto& callback : run) {
        if (callback) {
            callback();
        }
    }
}
} // namespace

void UIView::Initialize()
{
    UIComponent::Initialize();
    for (const auto& button : look_.animationButtons) {
        if (platform::ui::Node* node = button.Get()) {
            animations_->SetupButton(*node);
        }
    }
}

void UIView::Release()
{
    isTransition_ = false;
}

void UIView::RemapReferences(const platform::ui::CloneMap& map)
{
    // A copied view starts with the references of its source, so each one is exchanged through the
    // map.
    look_.background = Remap(look_.background, map);
    look_.animationRoot = Remap(look_.animationRoot, map);
    for (auto& button : look_.animationButtons) {
        button = Remap(button, map);
    }
}

void UIView::Show(ViewCallback onComplete, bool forced)
{
    if (state_ == UIViewState::Hiding) {
        OnHideCompleted();
    }
    if (state_ == UIViewState::Showing) {
        onShowCompleted_.push_back(std::move(onComplete));
        if (forced) {
            OnShowCompleted();
        }
        return;
    }
    onShowCompleted_.push_back(std::move(onComplete));
    state_ = UIViewState::Showing;
    ++transition_;
    SetAsLastSibling();
    OnShowStarted();
    if (state_ == UIViewState::Showing) { // a ShowStarted handler may have hidden the view again
        PlayShowTransition(forced);
    }
}

void UIView::Hide(ViewCallback onComplete, bool forced)
{
    if (state_ == UIViewState::Showing) {
        OnShowCompleted();
    }
    if (state_ == UIViewState::Hiding) {
        onHideCompleted_.push_back(std::move(onComplete));
        if (forced) {
            OnHideCompleted();
        }
        return;
    }
    onHideCompleted_.push_back(std::move(onComplete));
    state_ = UIViewState::Hiding;
    ++transition_;
    OnHideStarted();
    // A HideStarted handler may have called Show, which completes this hide and leaves the state
    // at Showing; going on would play the hide on a view that is being shown.
    if (state_ != UIViewState::Hiding) {
        return;
    }
    if (forced) {
        OnHideCompleted();
    } else {
        PlayHideTransition();
    }
}

void UIView::FinishTransition()
{
    if (state_ == UIViewState::Showing) {
        OnShowCompleted();
    } else if (state_ == UIViewState::Hiding) {
        OnHideCompleted();
    }
}

void UIView::OnShowStarted()
{
    SetActive(true);
    showStarted_.Raise();
}

void UIView::PlayShowTransition(bool forced)
{
    animations_->ShowView(*this, ShowCompletion(), forced);
}

ViewCallback UIView::ShowCompletion()
{
    // If the show started as transition 1, finishing it early makes the number 2. The late call
    // then compares 1 with 2 and does nothing, even when a newer show is already running as 3.
    return [this, transition = transition_] {
        if (transition == transition_ && state_ == UIViewState::Showing) {
            OnShowCompleted();
        }
    };
}

ViewCallback UIView::HideCompletion()
{
    return [this, transition = transition_] {
        if (transition == transition_ && state_ == UIViewState::Hiding) {
            OnHideCompleted();
        }
    };
}

void UIView::OnShowCompleted()
{
    // State and number change before the handlers run, so a handler sees Shown and can start a
    // hide directly.
    state_ = UIViewState::Shown;
    ++transition_;
    showCompleted_.Raise();
    RunAll(onShowCompleted_);
}

void UIView::OnHideStarted()
{
    hideStarted_.Raise();
}

void UIView::PlayHideTransition()
{
    animations_->HideView(*this, HideCompletion());
}

void UIView::OnHideCompleted()
{
    state_ = UIViewState::Hidden;
    ++transition_;
    SetActive(false);
    hideCompleted_.Raise();
    RunAll(onHideCompleted_);
}

void UIView::SetBackground(platform::ui::SpriteId sprite)
{
    if (platform::ui::Node* node = look_.background.Get()) {
        if (auto* image = node->GetComponent<platform::ui::Image>()) {
            image->SetSprite(sprite);
            image->SetColor({1, 1, 1, 1});
        }
    }
}

} // namespace gui
