// Toggles with an on-graphic, toggle groups that keep at most one toggle on, and sliders.
#pragma once

#include "platform/ui/selectable.hpp"

#include <vector>

namespace platform::ui {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler
{
  public:
    NodeRef graphic; // shown while on
    NodeRef group;   // an object with a ToggleGroup

    bool IsOn() const { return isOn_; }
    // Changes the state; raises ValueChanged when notify is set and the state changed.
    void SetIsOn(bool on, bool notify = true);
    Signal<bool>& ValueChanged() { return valueChanged_; }

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;
    std::unique_ptr<Component> Clone() const override;

  private:
    ToggleGroup* Group() const;
    void ShowGraphic();

    bool isOn_ = false;
    Signal<bool> valueChanged_;
};

class ToggleGroup final : public Cloneable<ToggleGroup>
{
  public:
    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle); // turns every other toggle of the group off
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ToggleGroup>(); }

  private:
    std::vector<Toggle*> toggles_;
};

class Slider : public Cloneable<Slider, Selectable>, public IDragHandler
{
  public:
    NodeRef fillRect;   // stretched from the left edge to the value
    NodeRef handleRect; // placed at the value
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float Value() const { return value_; }
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;
    Signal<float>& ValueChanged() { return valueChanged_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnLayout(LayoutContext& context) override;
    void RemapReferences(const CloneMap& map) override;
    std::unique_ptr<Component> Clone() const override;
    bool TakeChange() override
    {
        return seen_.Take(value_, minValue, maxValue, wholeNumbers, fillRect.Get(), handleRect.Get());
    }

  private:
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();

    float value_ = 0;
    Signal<float> valueChanged_;
    Seen<float, float, float, bool, Node*, Node*> seen_;
};

} // namespace platform::ui
