// A text label: font, size, colour, alignment, word wrapping and optional rich text with link spans that can be
// hit-tested under a screen position.
#pragma once

#include "platform/ui/component.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/signal.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

// What a line of a text that does not wrap does when it is wider than its box.
enum class TextOverflow : std::uint8_t {
    Spill,    // it runs past the box
    Ellipsis, // it is cut short with "…"
    ShowEnd,  // its end stays at the box's right edge (a field shows what is typed last; a mask hides the start)
};

class Text;

// Texts that show at one size, such as a row of players' names: each shrinks as far as it must to fit (down to its
// smallest size), and every member on screen then takes the smallest size any of them took.
class TextSizeGroup
{
  public:
    // The size the members on screen share; none while none of them was laid out.
    std::optional<float> Size() const;

  private:
    friend class Text;
    // Keeps the member's own size; when that changes the shared one, the other members lay out again.
    void Note(Text& member, float own);
    void Leave(const Text& member);

    struct Member
    {
        Text* text;
        float own;
    };
    std::vector<Member> members_;
};

// One laid-out piece of a line in the label's own space (y down from its top-left corner).
struct TextRun
{
    std::string text;
    Rect rect;
    bool bold = false;
    Color color{};
    int link = -1;
};

class Text final : public Cloneable<Text>
{
  public:
    // Every change goes through a setter, which reports it.
    static constexpr bool ReportsOwnChanges = true;

    Text() = default;
    explicit Text(std::string text, FontSpec font = {}, Color color = Color::FromRgb(0xf2f2f2))
        : text_(std::move(text)), font_(font), color_(color)
    {
    }
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    FontSpec Font() const { return font_; }
    void SetFont(FontSpec font);
    Color GetColor() const { return color_; }
    // The runs carry their colours, so a new colour lays the text out again.
    void SetColor(Color color);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    TextOverflow Overflow() const { return overflow_; }
    void SetOverflow(TextOverflow overflow);
    // A text that does not wrap shrinks down to this size before it overflows; 0 keeps its size.
    float SmallestSize() const { return smallestSize_; }
    void SetSmallestSize(float size);
    // The size the text is drawn at: its font's, or smaller where it shrank to fit.
    float ShownSize() const { return shownSize_; }
    // A text that does not wrap shows at the size of its group's members on screen; copies join the same group.
    void SetSizeGroup(std::shared_ptr<TextSizeGroup> group);
    bool RichTextEnabled() const { return rich_; }
    void SetRichText(bool rich);
    bool raycastTarget = false;

    // Raised whenever the text or its look changes so that the layout must be rebuilt.
    Signal<>& LayoutDirtied() { return dirtied_; }
    // Raised after the text itself changed.
    Signal<>& TextChanged() { return textChanged_; }

    // Results of the last layout.
    const std::vector<TextRun>& Runs() const { return runs_; }
    const std::vector<std::string>& Links() const { return links_; }
    Vec2 TextSize() const { return textSize_; } // extent of the laid-out text, canvas units
    Rect TextScreenRect() const;                // that extent on screen
    std::size_t LineCount() const { return lines_; }
    // Width and height the text wants without wrapping (height for the current width when wrapping).
    Vec2 PreferredSize(ITextMeasurer& measurer);

    // The id of the link under a screen position, if any.
    std::optional<std::string> FindLinkAt(Vec2 screenPoint) const;

    void OnLayout(LayoutContext& context) override;
    void Draw(DrawContext& context) const override;
    bool IsRaycastTarget() const override { return raycastTarget; }
    std::unique_ptr<Component> Clone() const override;
    bool TakeChange() override;

  private:
    friend class TextSizeGroup;
    void MarkDirty();
    // shared: the size found is the group's to know (a layout, not a measure).
    void Reflow(ITextMeasurer& measurer, float width, bool shared = false);

    std::string text_;
    FontSpec font_{};
    Color color_ = Color::FromRgb(0xf2f2f2);
    Alignment alignment_ = Alignment::MiddleCenter;
    bool wrap_ = true;
    bool rich_ = true;
    TextOverflow overflow_ = TextOverflow::Spill;
    float smallestSize_ = 0;
    float shownSize_ = 0;
    std::shared_ptr<TextSizeGroup> sizeGroup_;

    bool dirty_ = true;
    bool changed_ = true; // since the last TakeChange
    float laidOutWidth_ = -1;
    float laidOutHeight_ = -1;
    std::vector<TextRun> runs_;
    std::vector<std::string> links_;
    Vec2 textSize_{};
    Vec2 textOrigin_{};
    std::size_t lines_ = 0;
    Signal<> dirtied_;
    Signal<> textChanged_;
};

} // namespace platform::ui
