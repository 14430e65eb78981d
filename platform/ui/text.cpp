/*
 * Turns a string into positioned, coloured runs and draws them. Setters only mark the text dirty;
 * OnLayout then calls Reflow, which splits the text into pieces, flows them into lines, shrinks or
 * cuts these when wrapping is off, and places them in the box. Draw, TextScreenRect and FindLinkAt
 * read what the last Reflow left, so new text shows in them only after a layout. Texts in one size
 * group report their fitted sizes during layout and can send each other back for another.
 */
#include "platform/ui/text.hpp"

#include <algorithm>

namespace platform::ui {

// Members that are inactive or have no owner stay listed but do not count: sizes 14 and 11 on
// screen with an inactive 9 give 11. The result is recomputed on each call, so activation changes
// need no bookkeeping here.
std::optional<float> TextSizeGroup::Size() const
{
    std::optional<float> size;
    for (const auto& member : members_) {
        if (member.text->HasOwner() && member.text->Owner().ActiveInHierarchy()) {
            size = size ? std::min(*size, member.own) : member.own;
        }
    }
    return size;
}

// Compares the shared size before and after storing the new one. With members at 20 and 18, a
// report of 15 from the second moves the shared size from 18 to 15 and marks the first dirty. The
// caller is left out because Reflow reads Size itself right afterwards. Since own is the size
// found before the group's is applied, a member laid out again in the same box reports the same
// number and the exchange settles.
void TextSizeGroup::Note(Text& member, float own)
{
    const auto before = Size();
    const auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.text == &member; });
    if (it != members_.end()) {
        it->own = own;
    } else {
        members_.push_back({&member, own});
    }
    if (Size() == before) {
        return;
    }
    for (const auto& other : members_) {
        if (other.text != &member && other.text->HasOwner() && other.text->Owner().ActiveInHierarchy()) {
            other.text->MarkDirty();
        }
    }
}

void TextSizeGroup::Leave(const Text& member)
{
    std::erase_if(members_, [&](const Member& m) { return m.text == &member; });
}

Text::~Text()
{
    // The group stores raw pointers and can outlive this text through the other members' shared
    // ownership, so the entry has to go now.
    if (sizeGroup_) {
        sizeGroup_->Leave(*this);
    }
}

std::unique_ptr<Component> Text::Clone() const
{
    auto copy = std::make_unique<Text>(text_, font_, color_);
    copy->alignment_ = alignment_;
    copy->wrap_ = wrap_;
    copy->rich_ = rich_;
    copy->overflow_ = overflow_;
    copy->smallestSize_ = smallestSize_;
    // The copy shares the group but is listed in it only once its own layout calls Note.
    copy->sizeGroup_ = sizeGroup_;
    copy->raycastTarget = raycastTarget;
    return copy; // subscribers of the template are not copied
}

void Text::SetSizeGroup(std::shared_ptr<TextSizeGroup> group)
{
    if (group != sizeGroup_) {
        if (sizeGroup_) {
            // Must come before the move below, which drops the old group. The new group first
            // hears of this text in the next Reflow.
            sizeGroup_->Leave(*this);
        }
        sizeGroup_ = std::move(group);
        MarkDirty();
    }
}

void Text::MarkDirty()
{
    // Two flags for two readers: Reflow clears dirty_ and TakeChange clears changed_, so neither
    // hides a change from the other.
    dirty_ = true;
    changed_ = true;
    ReportChange();
    dirtied_.Raise();
}

bool Text::TakeChange()
{
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

void Text::SetText(std::string text)
{
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    MarkDirty();
    // Listeners already see the new string, but the runs and sizes are still those of the previous
    // layout.
    textChanged_.Raise();
}

void Text::SetFont(FontSpec font)
{
    if (font != font_) {
        font_ = font;
        MarkDirty();
    }
}

void Text::SetColor(Color color)
{
    if (color != color_) {
        color_ = color;
        MarkDirty();
    }
}

void Text::SetAlignment(Alignment alignment)
{
    if (alignment != alignment_) {
        alignment_ = alignment;
        MarkDirty();
    }
}

void Text::SetWrap(bool wrap)
{
    if (wrap != wrap_) {
        wrap_ = wrap;
        MarkDirty();
    }
}

void Text::SetOverflow(TextOverflow overflow)
{
    if (overflow != overflow_) {
        overflow_ = overflow;
        MarkDirty();
    }
}

void Text::SetSmallestSize(float size)
{
    if (size != smallestSize_) {
        smallestSize_ = size;
        MarkDirty();
    }
}

void Text::SetRichText(bool rich)
{
    if (rich != rich_) {
        rich_ = rich;
        MarkDirty();
    }
}

void Text::OnLayout(LayoutContext& context)
{
    if (!context.measurer) {
        return;
    }
    const Vec2 size = Owner().LocalSize();
    // Reflow records the width it used; the height is recorded only below. Height matters even for
    // the same lines because the vertical placement depends on it.
    if (!dirty_ && size.x == laidOutWidth_ && size.y == laidOutHeight_) {
        return;
    }
    Reflow(*context.measurer, size.x, true);
    laidOutHeight_ = size.y;
}

Vec2 Text::PreferredSize(ITextMeasurer& measurer)
{
    const float width = Owner().LocalSize().x;
    // The huge width means an unwrapped text is neither shrunk nor cut, so it is measured at its
    // full font size. The group is not told, as shared stays false.
    Reflow(measurer, wrap_ ? width : 1e9f);
    const Vec2 result = textSize_;
    // Reflow has overwritten the runs and cleared the flag. Setting it directly rather than
    // through MarkDirty keeps a mere measurement from raising LayoutDirtied.
    dirty_ = true; // the next layout flows the text into the real rectangle again
    return result;
}

namespace {

// Holds a view and a pointer into the RichText it was split from, which must therefore outlive it;
// Reflow keeps that object as a local.
struct Piece
{
    std::string_view text; // a word with its trailing blanks, or empty for a line break
    const TextSpan* span;
    bool newline;
};

// A line's runs reach from firstRun to the next line's firstRun, or to the end of the runs for the
// last line; an empty line has none. Its width leaves out trailing blanks, so they do not shift
// aligned text.
struct Line
{
    std::size_t firstRun;
    float width;
};

std::size_t TrailingBlanks(std::string_view s)
{
    std::size_t n = 0;
    while (n < s.size() && s[s.size() - 1 - n] == ' ') {
        ++n;
    }
    return n;
}

std::string_view WithoutTrailingBlanks(std::string_view s)
{
    return s.substr(0, s.size() - TrailingBlanks(s));
}

// Splits the spans into words (keeping their trailing blanks) and explicit line breaks.
std::vector<Piece> Pieces(const RichText& rich)
{
    std::vector<Piece> pieces;
    for (const auto& span : rich.spans) {
        std::string_view rest = span.text;
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                pieces.push_back({{}, &span, true});
                rest.remove_prefix(1);
                continue;
            }
            // "to  the\nend" gives "to  ", "the", a break and "end"; blanks at the start of a span
            // form their own piece. The front is not a line break here, so end reaches at least 1
            // and the loop advances.
            std::size_t end = 0;
            while (end < rest.size() && rest[end] != ' ' && rest[end] != '\n') {
                ++end;
            }
            while (end < rest.size() && rest[end] == ' ') {
                ++end;
            }
            pieces.push_back({rest.substr(0, end), &span, false});
            rest.remove_prefix(end);
        }
    }
    return pieces;
}

// The pieces flowed into lines of at most width (when wrapping) at the given size.
std::vector<Line> Flow(ITextMeasurer& measurer, const std::vector<Piece>& pieces, FontSpec base, Color color, bool wrap,
                       float width, float lineHeight, std::vector<TextRun>& runs)
{
    runs.clear();
    // There is one line even without pieces; Reflow reports an empty text as zero lines itself.
    std::vector<Line> lines{{0, 0}};
    float x = 0;
    for (const auto& piece : pieces) {
        if (piece.newline) {
            lines.push_back({runs.size(), 0});
            x = 0;
            continue;
        }
        const FontSpec font{base.size, base.bold || piece.span->bold};
        const float w = measurer.Width(font, piece.text);
        const float wordWidth = measurer.Width(font, WithoutTrailingBlanks(piece.text));
        // Trailing blanks may hang over the edge: with width 100, x at 60 and a word of 40 plus a
        // blank of 5, the word still fits. Testing x > 0 leaves a word wider than the box alone on
        // its line instead of adding an empty line before it.
        if (wrap && x > 0 && x + wordWidth > width) {
            lines.push_back({runs.size(), 0});
            x = 0;
        }
        const Color runColor = piece.span->color.value_or(color);
        const bool bold = font.bold;
        // Merge with the previous run of the same line and style.
        if (runs.size() > lines.back().firstRun) {
            TextRun& last = runs.back();
            if (last.bold == bold && last.color == runColor && last.link == piece.span->link) {
                last.text.append(piece.text);
                // Measured as a whole, because the width of joined text need not equal the sum of
                // its parts.
                last.rect.w = measurer.Width(font, last.text);
                x = last.rect.x + last.rect.w;
                lines.back().width = last.rect.x + measurer.Width(font, WithoutTrailingBlanks(last.text));
                continue;
            }
        }
        TextRun run;
        run.text = std::string(piece.text);
        run.rect = {x, 0, w, lineHeight};
        run.bold = bold;
        run.color = runColor;
        run.link = piece.span->link;
        runs.push_back(std::move(run));
        lines.back().width = x + wordWidth;
        x += w;
    }
    return lines;
}

// Cuts a line wider than width back to whole characters followed by an ellipsis; runs left empty go.
void CutShort(ITextMeasurer& measurer, float size, float width, std::vector<Line>& lines, std::size_t l,
              std::vector<TextRun>& runs)
{
    static constexpr std::string_view Ellipsis = "\xe2\x80\xa6";
    const std::size_t first = lines[l].firstRun;
    std::size_t end = l + 1 < lines.size() ? lines[l + 1].firstRun : runs.size();
    // Erasing a run moves all later ones down by one, so the first runs of the following lines
    // move with them.
    auto drop = [&](std::size_t r) {
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(r));
        --end;
        for (std::size_t k = l + 1; k < lines.size(); ++k) {
            --lines[k].firstRun;
        }
    };
    while (end > first) {
        // Never empty at this point: Flow builds runs from non-empty pieces and an emptied run is
        // dropped below, so size() - 1 cannot wrap around.
        TextRun& last = runs[end - 1];
        const FontSpec font{size, last.bold};
        // Back to the previous code point, then past the blanks before it.
        std::size_t cut = last.text.size() - 1;
        // UTF-8 continuation bytes have the form 10xxxxxx. For "é" (C3 A9) the cut steps back from
        // A9 to C3, so both bytes go together.
        while (cut > 0 && (static_cast<unsigned char>(last.text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        last.text.resize(cut);
        last.text.resize(WithoutTrailingBlanks(last.text).size());
        if (last.text.empty()) {
            drop(end - 1);
            continue;
        }
        const float shown = measurer.Width(font, last.text + std::string(Ellipsis));
        // The ellipsis joins the run it follows and so takes on its weight, colour and link.
        if (last.rect.x + shown <= width) {
            last.text.append(Ellipsis);
            last.rect.w = shown;
            lines[l].width = last.rect.x + shown;
            return;
        }
    }
    // Not even one character fits before the ellipsis: the ellipsis alone.
    TextRun run;
    run.text = std::string(Ellipsis);
    run.rect = {0, 0, measurer.Width(FontSpec{size, false}, Ellipsis), measurer.LineHeight(FontSpec{size, false})};
    runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(first), run);
    for (std::size_t k = l + 1; k < lines.size(); ++k) {
        ++lines[k].firstRun;
    }
    lines[l].width = run.rect.w;
}

} // namespace

// Works in a fixed order: find this text's own size, take the group's if smaller, cut, then place.
// Only OnLayout passes shared, so measuring never alters the group.
void Text::Reflow(ITextMeasurer& measurer, float width, bool shared)
{
    const RichText rich = rich_ ? ParseRichText(text_) : PlainText(text_);
    links_ = rich.links;
    const std::vector<Piece> pieces = Pieces(rich);
    auto widestOf = [](const std::vector<Line>& lines) {
        float widest = 0;
        for (const auto& line : lines) {
            widest = std::max(widest, line.width);
        }
        return widest;
    };

    // A text that does not wrap shrinks a step at a time until it fits or reaches its smallest size.
    float size = font_.size;
    float lineHeight = measurer.LineHeight(font_);
    std::vector<Line> lines = Flow(measurer, pieces, font_, color_, wrap_, width, lineHeight, runs_);
    constexpr float Step = 1;
    // The last step is clamped: from 20 with a smallest size of 17.5 it tries 19, 18 and 17.5.
    // Each try flows everything again, since widths depend on the size.
    while (!wrap_ && smallestSize_ > 0 && size > smallestSize_ && widestOf(lines) > width) {
        size = std::max(smallestSize_, size - Step);
        const FontSpec font{size, font_.bold};
        lineHeight = measurer.LineHeight(font);
        lines = Flow(measurer, pieces, font, color_, wrap_, width, lineHeight, runs_);
    }
    // One size for the group: as small as the member that had to shrink most.
    if (!wrap_ && shared && sizeGroup_) {
        // Noted first so that Size includes this text. A text that is not active is not counted,
        // so the common size may be larger than its own; it then keeps its own.
        sizeGroup_->Note(*this, size);
        if (const float common = sizeGroup_->Size().value_or(size); common < size) {
            size = common;
            const FontSpec font{size, font_.bold};
            lineHeight = measurer.LineHeight(font);
            lines = Flow(measurer, pieces, font, color_, wrap_, width, lineHeight, runs_);
        }
    }
    // Cutting comes before placing because CutShort compares run positions with width as offsets
    // from the line's start.
    if (!wrap_ && overflow_ == TextOverflow::Ellipsis) {
        for (std::size_t l = lines.size(); l-- > 0;) {
            if (lines[l].width > width) {
                CutShort(measurer, size, width, lines, l, runs_);
            }
        }
    }

    // Place the lines by the alignment.
    const Vec2 box = HasOwner() ? Owner().LocalSize() : Vec2{width, 0};
    const float total = lineHeight * static_cast<float>(lines.size());
    // Three lines of 20 in a box 100 high leave 40 spare; a factor of 0.5 puts the top at 20. A
    // text taller than its box gets a negative top by the same rule.
    const float top = (box.y - total) * VerticalFactor(alignment_);
    float widest = 0;
    float left = 1e30f;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::size_t end = l + 1 < lines.size() ? lines[l + 1].firstRun : runs_.size();
        const bool endShown = !wrap_ && overflow_ == TextOverflow::ShowEnd && lines[l].width > box.x;
        // For ShowEnd, a line of 130 in a box of 100 shifts by -30, so its end meets the right
        // edge whatever the alignment.
        const float shift = endShown ? box.x - lines[l].width : (box.x - lines[l].width) * HorizontalFactor(alignment_);
        for (std::size_t r = lines[l].firstRun; r < end; ++r) {
            runs_[r].rect.x += shift;
            runs_[r].rect.y = top + lineHeight * static_cast<float>(l);
            runs_[r].rect.h = lineHeight;
        }
        widest = std::max(widest, lines[l].width);
        left = std::min(left, shift);
    }
    shownSize_ = size;
    lines_ = text_.empty() ? 0 : lines.size();
    textSize_ = text_.empty() ? Vec2{0, 0} : Vec2{widest, total};
    textOrigin_ = text_.empty() ? Vec2{0, 0} : Vec2{left, top};
    laidOutWidth_ = width;
    dirty_ = false;
}

Rect Text::TextScreenRect() const
{
    const Affine& m = Owner().ToScreen();
    const Vec2 tl = m.Apply(textOrigin_);
    return {tl.x, tl.y, textSize_.x * m.scale.x, textSize_.y * m.scale.y};
}

std::optional<std::string> Text::FindLinkAt(Vec2 screenPoint) const
{
    // The point is brought into the label's space once, so the runs can be tested as laid out,
    // without scaling each one.
    const Vec2 local = Owner().ToScreen().Inverse(screenPoint);
    for (const auto& run : runs_) {
        if (run.link >= 0 && run.rect.Contains(local)) {
            return links_[static_cast<std::size_t>(run.link)];
        }
    }
    return std::nullopt;
}

void Text::Draw(DrawContext& context) const
{
    const Affine& m = Owner().ToScreen();
    const float alpha = context.Alpha();
    for (const auto& run : runs_) {
        const Color c = run.color.WithAlpha(run.color.a * alpha);
        if (c.a <= 0) {
            continue;
        }
        const Vec2 tl = m.Apply({run.rect.x, run.rect.y});
        const Rect screen{tl.x, tl.y, run.rect.w * m.scale.x, run.rect.h * m.scale.y};
        // Uses the shrunk size rather than the font's, multiplied by the vertical scale: 20 at a
        // scale of 1.5 is drawn at 30.
        context.List().Text(screen, run.text, FontSpec{shownSize_ * m.scale.y, run.bold}, c);
    }
}

} // namespace platform::ui
