#pragma once
// The base of every view: the show and hide life cycle with its four events, the transition played on the
// animation root, and the animated buttons. Each view has an explicit state (Hidden, Showing, Shown, Hiding):
// hiding while the show still runs completes the show first, showing while the hide still runs completes the hide
// first, and a second show or hide during its own transition joins it; every completion runs exactly once.
#include <functional>
#include <vector>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_component.hpp"
#include "gui/framework/ui_view_types.hpp"
#include "platform/events/event.hpp"
#include "platform/ui/image.hpp"

namespace gui {

using ViewCallback = std::function<void()>;

class IUIView : public virtual IUIComponent
{
  public:
    virtual platform::events::Event<>& ShowStarted() = 0;
    virtual platform::events::Event<>& ShowCompleted() = 0;
    virtual platform::events::Event<>& HideStarted() = 0;
    virtual platform::events::Event<>& HideCompleted() = 0;
    virtual bool IsTransition() const = 0;
    virtual UIViewState State() const = 0;
    // None when the view has no animated part.
    virtual platform::ui::Node* AnimationRoot() const = 0;
    virtual UIViewAnimationType AnimationType() const = 0;
    virtual void Initialize() = 0;
    virtual void Show(ViewCallback onComplete, bool forced) = 0;
    virtual void Hide(ViewCallback onComplete, bool forced) = 0;
    // Ends a running show or hide at once, with its end state and its completion.
    virtual void FinishTransition() = 0;
    virtual void SetBackground(platform::ui::SpriteId sprite) = 0;
};

// Template values of a view, set by its layout.
struct UIViewLook
{
    platform::ui::NodeRef background;                    // an object with an Image
    std::vector<platform::ui::NodeRef> animationButtons; // get the press animation
    platform::ui::NodeRef animationRoot;
    UIViewAnimationType animationType = UIViewAnimationType::None;
};

class UIView : public UIComponent, public virtual IUIView
{
  public:
    explicit UIView(UIAnimationProvider& animations) : animations_(&animations) {}
    UIView(const UIView& other) : UIComponent(other), look_(other.look_), animations_(other.animations_) {}

    UIViewLook& Look() { return look_; }

    platform::events::Event<>& ShowStarted() override { return showStarted_; }
    platform::events::Event<>& ShowCompleted() override { return showCompleted_; }
    platform::events::Event<>& HideStarted() override { return hideStarted_; }
    platform::events::Event<>& HideCompleted() override { return hideCompleted_; }
    bool IsTransition() const override { return isTransition_; }
    UIViewState State() const override { return state_; }
    platform::ui::Node* AnimationRoot() const override { return look_.animationRoot.Get(); }
    UIViewAnimationType AnimationType() const override { return look_.animationType; }
    bool IsInteractable() const override { return UIComponent::IsInteractable(); }

    void Initialize() override;
    void Release() override;
    void Show(ViewCallback onComplete, bool forced) override;
    void Hide(ViewCallback onComplete, bool forced) override;
    void FinishTransition() override;
    void SetBackground(platform::ui::SpriteId sprite) override;

    void RemapReferences(const platform::ui::CloneMap& map) override;

  protected:
    UIAnimationProvider& Animations() const { return *animations_; }
    virtual void OnShowStarted();
    virtual void PlayShowTransition(bool forced);
    virtual void OnShowCompleted();
    virtual void OnHideStarted();
    virtual void PlayHideTransition();
    virtual void OnHideCompleted();
    // Completions handed to a transition: stale ones (of a transition that was completed already) do nothing.
    ViewCallback ShowCompletion();
    ViewCallback HideCompletion();

  private:
    UIViewLook look_;
    UIAnimationProvider* animations_;
    platform::events::Event<> showStarted_, showCompleted_, hideStarted_, hideCompleted_;
    std::vector<ViewCallback> onShowCompleted_, onHideCompleted_;
    UIViewState state_ = UIViewState::Hidden;
    std::uint64_t transition_ = 0;
    bool isTransition_ = false;
};

// The bases of screen and overlay views; the layer comes from the mediator's Group.
class UIScreenView : public UIView
{
  public:
    using UIView::UIView;
};

class IUIOverlayView : public virtual IUIView
{
};

class UIOverlayView : public UIView, public virtual IUIOverlayView
{
  public:
    using UIView::UIView;
};

} // namespace gui
