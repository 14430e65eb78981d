// A single-line text field: takes focus when pressed, receives typed text (SDL text input on the desktop), shows a
// placeholder while empty and a caret while focused, and tells when Enter submits it. It can name the characters
// that its font cannot show (known once the canvas has laid it out with a measurer). The value keeps to its text
// object's box on one line, clipped there: its start shows at rest, its end while typing.
#pragma once

#include "platform/ui/selectable.hpp"

#include <string>
#include <string_view>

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
    // Enter pressed while focused, before the editing ends.
    Signal<const std::string&>& Submitted() { return submitted_; }
    // Each code point of the text that the value's font has no glyph for, once, in order of appearance; none before
    // the first layout or without a measurer.
    std::u32string UnshownCharacters(std::string_view utf8) const;

    void OnPointerClick(PointerEventData&) override {}
    void OnFocus() override;
    void OnBlur() override;
    bool TakesText() const override { return true; }
    bool OnTextInput(std::string_view utf8) override;
    bool OnKey(Key key) override;

    void OnEnable() override;
    void Update(double deltaSeconds) override;
    void OnLayout(LayoutContext& context) override { measurer_ = context.measurer; }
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
    Signal<const std::string&> submitted_;
    ITextMeasurer* measurer_ = nullptr; // the canvas's, which outlives its objects
    Seen<bool, Color, bool> seen_;
};

// Number of UTF-8 code points; malformed bytes count one each.
std::size_t CodePointCount(std::string_view utf8);
// The code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
// The text with every occurrence of the given code points removed (malformed bytes are kept).
std::string WithoutCharacters(std::string_view utf8, std::u32string_view characters);

} // namespace platform::ui
