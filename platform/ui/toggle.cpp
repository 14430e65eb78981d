/*
 * Runs on/off toggles, the groups that tie them together, and a draggable slider. A click flips a
 * toggle through SetIsOn, which may be refused by the group's rule or make the group turn the
 * others off, before the graphic is updated and ValueChanged raised. Groups hold raw pointers that
 * toggles add on enable and remove on disable or destroy. A slider maps pointer positions to
 * values, and SetValue moves the fill and handle through their anchors.
 */
#include "platform/ui/toggle.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

ToggleGroup* Toggle::Group() const
{
    Node* n = group.Get();
    return n ? n->GetComponent<ToggleGroup>() : nullptr;
}

void Toggle::ShowGraphic()
{
    if (Node* g = graphic.Get()) {
        g->SetActive(isOn_);
    }
}

void Toggle::SetIsOn(bool on, bool notify)
{
    if (on == isOn_) {
        // The state is unchanged, but the graphic may have been assigned or switched since, so it
        // is brought into line anyway.
        ShowGraphic();
        return;
    }
    ToggleGroup* g = Group();
    if (!on && g && !g->allowSwitchOff && HasOwner() && Owner().ActiveInHierarchy()) {
        // The last toggle on in a group that must keep one stays on.
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles()) {
            otherOn = otherOn || t != this;
        }
        if (!otherOn) {
            return;
        }
    }
    // Set before the group is told. The others are turned off inside that call, so their listeners
    // hear false before this toggle's hear true.
    isOn_ = on;
    if (on && g) {
        g->NotifyToggleOn(*this);
    }
    ShowGraphic();
    if (notify) {
        valueChanged_.Raise(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* g = Group()) {
        g->Register(*this);
    }
    ShowGraphic();
}

void Toggle::OnDisable()
{
    Selectable::OnDisable();
    if (ToggleGroup* g = Group()) {
        g->Unregister(*this);
    }
}

void Toggle::OnDestroy()
{
    // A group must not keep a destroyed toggle.
    if (ToggleGroup* g = Group()) {
        g->Unregister(*this);
    }
}

void Toggle::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    graphic = Remap(graphic, map);
    group = Remap(group, map);
}

std::unique_ptr<Component> Toggle::Clone() const
{
    auto copy = std::make_unique<Toggle>(*this);
    copy->valueChanged_.Clear();
    return copy;
}

void ToggleGroup::Register(Toggle& toggle)
{
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle)
{
    // Iterates over a copy because SetIsOn raises ValueChanged, and a listener may enable or
    // disable toggles and so change toggles_.
    const auto copy = toggles_;
    for (Toggle* t : copy) {
        if (t != &toggle && t->IsOn()) {
            // Turning another toggle off is always allowed: one is on.
            const bool keep = allowSwitchOff;
            // Lifts the check in SetIsOn that would otherwise be able to refuse the switch-off;
            // the group's setting is put back straight after.
            allowSwitchOff = true;
            t->SetIsOn(false);
            allowSwitchOff = keep;
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_) {
        if (t->IsOn()) {
            on.push_back(t);
        }
    }
    return on;
}

float Slider::NormalizedValue() const
{
    // An empty or reversed range gives 0, which also avoids dividing by zero.
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float value, bool notify)
{
    // std::clamp requires its low bound not to exceed the high one, so the limits are ordered
    // first.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) {
        v = std::round(v);
    }
    if (v == value_) {
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) {
        valueChanged_.Raise(value_);
    }
}

void Slider::SetFromPointer(Vec2 screen)
{
    const Rect r = Owner().ScreenRect();
    if (r.w <= 0) {
        return;
    }
    // With a rectangle at x 200 and 400 wide, a pointer at 300 gives 0.25, or 2.5 in a range of 0
    // to 10. Dragging past either end stays at that limit.
    const float t = std::clamp((screen.x - r.x) / r.w, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (IsInteractable() && data.button == PointerButton::Left) {
        SetFromPointer(data.position);
    }
}

void Slider::OnDrag(PointerEventData& data)
{
    if (IsInteractable()) {
        SetFromPointer(data.position);
    }
}

void Slider::UpdateVisuals()
{
    const float t = NormalizedValue();
    if (Node* fill = fillRect.Get()) {
        fill->SetAnchors({0, 0}, {t, 1});
    }
    if (Node* handle = handleRect.Get()) {
        handle->SetAnchors({t, 0}, {t, 1});
    }
}

void Slider::OnLayout(LayoutContext&)
{
    // The limits and the two references are public fields that can change without SetValue, so
    // each layout sets the anchors again.
    UpdateVisuals();
}

void Slider::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    fillRect = Remap(fillRect, map);
    handleRect = Remap(handleRect, map);
}

std::unique_ptr<Component> Slider::Clone() const
{
    auto copy = std::make_unique<Slider>(*this);
    copy->valueChanged_.Clear();
    return copy;
}

} // namespace platform::ui
