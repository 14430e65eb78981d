/*
 * Works out how a control should look from its pointer and interaction flags, and tints its target
 * image to match. Event handlers change a flag and then call Refresh, which starts a transition
 * when the resulting state differs from the one shown. Update repeats that check and advances a
 * running fade. The button adds a click signal on top, raised while it is interactable and active.
 */
#include "platform/ui/selectable.hpp"

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace platform::ui {

Color ColorBlock::For(SelectionState state) const
{
    Color c = normal;
    switch (state) {
    case SelectionState::Normal:
        c = normal;
        break;
    case SelectionState::Highlighted:
        c = highlighted;
        break;
    case SelectionState::Pressed:
        c = pressed;
        break;
    case SelectionState::Selected:
        c = selected;
        break;
    case SelectionState::Disabled:
        c = disabled;
        break;
    }
    // The multiplier scales alpha as well as the colour channels.
    return {c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a * colorMultiplier};
}

bool Selectable::IsInteractable() const
{
    // HasOwner is tested first because Owner is needed for the group check.
    return interactable_ && HasOwner() && GroupsAllowInteraction(Owner());
}

void Selectable::SetInteractable(bool interactable)
{
    if (interactable_ != interactable) {
        interactable_ = interactable;
        if (!interactable) {
            // Without this, a control switched off during a press would look pressed when switched
            // on again. The hover flag is kept, so it can return highlighted.
            pressed_ = false;
        }
        Refresh(false);
    }
}

// The order of the tests is the priority: a control pressed and then left by the pointer stays
// Pressed until the release.
SelectionState Selectable::CurrentState() const
{
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pressed_) {
        return SelectionState::Pressed;
    }
    if (hovered_) {
        return SelectionState::Highlighted;
    }
    if (selected_) {
        return SelectionState::Selected;
    }
    return SelectionState::Normal;
}

namespace {

Image* TintedOf(const NodeRef& target)
{
    Node* n = target.Get();
    return n ? n->GetComponent<Image>() : nullptr;
}

} // namespace

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    if (transition != Transition::ColorTint) {
        return;
    }
    Image* tinted = TintedOf(targetGraphic);
    if (!tinted) {
        return;
    }
    const Color target = colors.For(state);
    if (instant || colors.fadeDuration <= 0) {
        tinted->SetTint(target);
        tintDuration_ = 0;
        return;
    }
    // Starting from the tint now on the image lets a fade that is interrupted halfway turn toward
    // its new colour without a jump. A tintDuration_ above zero is what tells Update that a fade
    // is running.
    tintFrom_ = tinted->Tint();
    tintTo_ = target;
    tintTime_ = 0;
    tintDuration_ = colors.fadeDuration;
}

void Selectable::Refresh(bool instant)
{
    const SelectionState state = CurrentState();
    // An unchanged state must not start over, since Update calls this too and would reset the
    // fade's clock before it could finish.
    if (!shownValid_ || state != shown_ || instant) {
        shown_ = state;
        shownValid_ = true;
        DoStateTransition(state, instant);
    }
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    hovered_ = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&)
{
    hovered_ = false;
    Refresh(false);
}

void Selectable::OnPointerDown(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsInteractable()) {
        return;
    }
    pressed_ = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData&)
{
    // Interactability is not tested here, so a press ends even if a group was blocked in the
    // meantime.
    pressed_ = false;
    Refresh(false);
}

void Selectable::OnEnable()
{
    Refresh(true);
}

void Selectable::OnDisable()
{
    hovered_ = pressed_ = selected_ = false;
    // Forgets the shown state; OnEnable then applies the current one at once, without a fade.
    shownValid_ = false;
}

void Selectable::Update(double deltaSeconds)
{
    Refresh(false); // a canvas group above may have changed
    if (tintDuration_ > 0) {
        tintTime_ += static_cast<float>(deltaSeconds);
        // With a fade of 0.1 seconds and steps of 0.05, t is 0.5 and then 1, where the exact
        // target colour is set and the fade ends.
        const float t = std::min(1.0f, tintTime_ / tintDuration_);
        if (Image* tinted = TintedOf(targetGraphic)) {
            tinted->SetTint(t >= 1 ? tintTo_ : Lerp(tintFrom_, tintTo_, t));
        }
        if (t >= 1) {
            tintDuration_ = 0;
        }
    }
}

void Button::OnPointerClick(PointerEventData& data)
{
    // Checked again at the click, because the control may have been switched off since the press.
    if (data.button != PointerButton::Left || !IsInteractable() || !Owner().ActiveInHierarchy()) {
        return;
    }
    onClick_.Raise();
}

std::unique_ptr<Component> Button::Clone() const
{
    auto copy = std::make_unique<Button>(*this);
    // Subscribers of the source button do not carry over to the copy.
    copy->onClick_.Clear();
    return copy;
}

} // namespace platform::ui
