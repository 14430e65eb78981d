// A single-line text field: takes focus when pressed, receives typed text (SDL text input on the desktop), shows a
// placeholder while empty and a caret while focused.
#pragma once

#include "platform/ui/selectable.hpp"

#include <string>

namespace platform::ui {

class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler
{
  public:
    NodeRef textComponent;          // an object with a Text showing the value
    NodeRef placeholder;            // shown while the value is empty
    std::size_t characterLimit = 0; // in characters (code points); 0 is unlimited
    Color caretColor = Color::FromRgb(0xf2b705);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text, bool notify = true);
    bool IsFocused() const { return focused_; }
    Signal<const std::string&>& ValueChanged() { return valueChanged_; }
    Signal<const std::string&>& EndEdit() { return endEdit_; }

    void OnPointerClick(PointerEventData&) override {}
    void OnFocus() override;
    void OnBlur() override;
    bool TakesText() const override { return true; }
    bool OnTextInput(std::string_view utf8) override;
    bool OnKey(Key key) override;

    void OnEnable() override;
    void Update(double deltaSeconds) override;
    void Draw(DrawContext& context) const override;
    void RemapReferences(const CloneMap& map) override;
    std::unique_ptr<Component> Clone() const override;
    // The caret blinks, so a focused field changes twice a second.
    bool TakeChange() override { return seen_.Take(CaretShown(), caretColor, text_.empty()); }

  private:
    void Refresh();
    bool CaretShown() const;

    std::string text_;
    bool focused_ = false;
    double blink_ = 0;
    Signal<const std::string&> valueChanged_;
    Signal<const std::string&> endEdit_;
    Seen<bool, Color, bool> seen_;
};

// Number of UTF-8 code points; malformed bytes count one each.
std::size_t CodePointCount(std::string_view utf8);

} // namespace platform::ui
