/*
 * Holds the typed value as UTF-8 and edits it at its end only. Typed text and Backspace both go
 * through SetText, which applies the limit, updates the display through Refresh and raises
 * valueChanged_. OnFocus and OnBlur switch focused_, which gates typing, keys and the caret, and
 * decides which end of a long value is visible. The free functions decode UTF-8 through one shared
 * helper, so they agree on what counts as malformed.
 */
#include "platform/ui/input_field.hpp"

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

std::size_t CodePointCount(std::string_view utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8) {
        // Continuation bytes have the form 10xxxxxx and are skipped, so the two bytes C3 A9 count
        // as one.
        if ((c & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

namespace {

// The code point starting at utf8[i] and its length in bytes; a malformed sequence is one byte of U+FFFD.
std::pair<char32_t, std::size_t> NextCodePoint(std::string_view utf8, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // Reports a length of 1, never 0, so that callers' loops always advance. It also catches a
    // sequence cut off by the end of the text, before any byte past the end is read.
    if (length == 0 || i + length > utf8.size()) {
        return {U'\uFFFD', 1};
    }
    // The shift leaves just the lead byte's payload bits: for length 2 the mask is 0x1F, so C3
    // gives 3, and adding A9 gives (3 << 6) | 0x29 = 0xE9.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i + k]);
        if ((next & 0xC0) != 0x80) {
            return {U'\uFFFD', 1};
        }
        point = (point << 6) | (next & 0x3F);
    }
    return {point, length};
}

} // namespace

std::u32string DecodeUtf8(std::string_view utf8)
{
    std::u32string points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [point, length] = NextCodePoint(utf8, i);
        points.push_back(point);
        // After a malformed byte, decoding resumes at the very next one, so a lone E2 82 yields
        // two U+FFFD.
        i += length;
    }
    return points;
}

std::string WithoutCharacters(std::string_view utf8, std::u32string_view characters)
{
    std::string kept;
    kept.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [point, length] = NextCodePoint(utf8, i);
        if (characters.find(point) == std::u32string_view::npos) {
            // Copies the source bytes instead of encoding the point again, so a malformed byte
            // stays as it was, unless U+FFFD is among the characters to remove.
            kept.append(utf8.substr(i, length));
        }
        i += length;
    }
    return kept;
}

std::u32string InputField::UnshownCharacters(std::string_view utf8) const
{
    std::u32string missing;
    const Node* n = textComponent.Get();
    const Text* t = n ? n->GetComponent<Text>() : nullptr;
    // An empty result here means that nothing could be checked, not that every character has a
    // glyph.
    if (measurer_ == nullptr || t == nullptr) {
        return missing;
    }
    for (const char32_t point : DecodeUtf8(utf8)) {
        if (missing.find(point) == std::u32string::npos && !measurer_->HasGlyph(t->Font(), point)) {
            missing.push_back(point);
        }
    }
    return missing;
}

void InputField::SetText(std::string text, bool notify)
{
    if (characterLimit > 0) {
        // Cut at a code point boundary.
        std::size_t points = 0, i = 0;
        for (; i < text.size(); ++i) {
            // Stops at the lead byte of the first character over the limit. With limit 2, the
            // bytes 61 C3 A9 62 are cut at index 3, which keeps both bytes of the second
            // character.
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && points++ == characterLimit) {
                break;
            }
        }
        text.resize(i);
    }
    // Compared after the cut, so typing into a full field changes nothing and raises no signal.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    Refresh();
    if (notify) {
        valueChanged_.Raise(text_);
    }
}

void InputField::Refresh()
{
    if (Node* n = textComponent.Get()) {
        if (auto* t = n->GetComponent<Text>()) {
            t->SetRichText(false); // typed text is shown as typed
            t->SetWrap(false);
            // A value longer than the box stays inside it: its start shows at rest, its end (where one types)
            // while focused.
            t->SetOverflow(focused_ ? TextOverflow::ShowEnd : TextOverflow::Spill);
            t->SetText(text_);
        }
        // Refresh runs on every change, so the mask that clips the value is added just the first
        // time.
        if (n->GetComponent<Mask>() == nullptr) {
            n->AddComponent<Mask>();
        }
    }
    if (Node* p = placeholder.Get()) {
        p->SetActive(text_.empty());
    }
}

void InputField::OnFocus()
{
    if (!IsInteractable()) {
        return;
    }
    Selectable::OnFocus();
    // Set before Refresh, which reads it to choose the overflow. The blink restarts so that the
    // caret is visible at once.
    focused_ = true;
    blink_ = 0;
    Refresh();
}

void InputField::OnBlur()
{
    Selectable::OnBlur();
    // EndEdit is raised only if the field really had focus, and after focused_ is cleared, so a
    // listener already sees IsFocused as false.
    if (focused_) {
        focused_ = false;
        Refresh();
        endEdit_.Raise(text_);
    }
}

bool InputField::OnTextInput(std::string_view utf8)
{
    if (!focused_ || !IsInteractable()) {
        return false;
    }
    std::string next = text_;
    for (char c : utf8) {
        // Control characters never enter a single-line field.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
            next.push_back(c);
        }
    }
    SetText(std::move(next));
    blink_ = 0;
    return true;
}

bool InputField::OnKey(Key key)
{
    if (!focused_) {
        return false;
    }
    if (key == Key::Backspace) {
        if (!text_.empty()) {
            std::size_t cut = text_.size() - 1;
            // Steps back over continuation bytes so that a whole code point goes: from 61 C3 A9
            // the cut moves from 2 to 1 and leaves 61.
            while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) {
                --cut;
            }
            SetText(text_.substr(0, cut));
        }
        // Backspace counts as handled even when the field is already empty.
        return true;
    }
    if (key == Key::Enter) {
        submitted_.Raise(text_);
        return true;
    }
    // Escape is reported as handled, with text and focus left alone here; other keys are passed
    // on.
    return key == Key::Escape;
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    Refresh();
}

void InputField::Update(double deltaSeconds)
{
    Selectable::Update(deltaSeconds);
    if (focused_) {
        blink_ += deltaSeconds;
    }
}

bool InputField::CaretShown() const
{
    // Visible for the first half of each second: at 2.3 seconds the remainder is 0.3 and it shows,
    // at 2.7 it does not. TakeChange watches this result, so each flip counts as a change.
    return focused_ && std::fmod(blink_, 1.0) < 0.5;
}

void InputField::Draw(DrawContext& context) const
{
    if (!CaretShown()) {
        return;
    }
    const Node* n = textComponent.Get();
    const Text* t = n ? n->GetComponent<Text>() : nullptr;
    if (!t) {
        return;
    }
    const Rect area = n->ScreenRect();
    const Rect text = t->TextScreenRect();
    // An empty value puts the caret at the box's left edge. Otherwise it follows the text's right
    // end, which is where typing appends.
    const float x = text_.empty() ? area.x : text.Right();
    // The caret is 1.2 times the scaled font size and centred in the box: size 28 at scale 1 gives
    // 33.6, which in a box 60 high starts 13.2 down.
    const float h = t->Font().size * n->ToScreen().scale.y * 1.2f;
    context.List().Fill({x + 1, area.y + (area.h - h) * 0.5f, 2 * n->ToScreen().scale.x, h},
                        caretColor.WithAlpha(caretColor.a * context.Alpha()));
}

void InputField::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    textComponent = Remap(textComponent, map);
    placeholder = Remap(placeholder, map);
}

std::unique_ptr<Component> InputField::Clone() const
{
    auto copy = std::make_unique<InputField>(*this);
    // A copy of a focused field would otherwise accept typing without ever having received
    // OnFocus. The text is kept, but listeners stay with the source.
    copy->focused_ = false;
    copy->valueChanged_.Clear();
    copy->endEdit_.Clear();
    copy->submitted_.Clear();
    return copy;
}

} // namespace platform::ui
