// Controls with visual states (normal, highlighted, pressed, selected, disabled) and the button.
#pragma once

#include "platform/ui/component.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/signal.hpp"

namespace platform::ui {

enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock
{
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.4f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    Color For(SelectionState state) const;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IFocusHandler
{
  public:
    enum class Transition : std::uint8_t { None, ColorTint };

    NodeRef targetGraphic; // an object with an Image (or Text) that the colour tint applies to
    ColorBlock colors;
    Transition transition = Transition::ColorTint;

    bool IsInteractable() const; // its own flag and every canvas group above it
    void SetInteractable(bool interactable);
    bool InteractableSelf() const { return interactable_; }
    SelectionState CurrentState() const;
    bool IsPointerInside() const { return hovered_; }
    bool IsPressed() const { return pressed_; }

    // Called with every change of state; instant when the control appears or is set without animation.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // The engine's navigation selection: a press selects a control until another object takes the focus.
    virtual void Select() { selected_ = true; }

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnFocus() override { Select(); }
    void OnBlur() override { selected_ = false; }

    void OnEnable() override;
    void OnDisable() override;
    void Update(double deltaSeconds) override;
    void RemapReferences(const CloneMap& map) override { targetGraphic = Remap(targetGraphic, map); }

  protected:
    void Refresh(bool instant);

  private:
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownValid_ = false;
    Color tintFrom_{}, tintTo_{};
    float tintTime_ = 0;
    float tintDuration_ = 0;
};

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler
{
  public:
    Signal<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& data) override;
    // A copy starts without the template's listeners.
    std::unique_ptr<Component> Clone() const override;

  private:
    Signal<> onClick_;
};

} // namespace platform::ui
