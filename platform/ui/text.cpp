#include "platform/ui/text.hpp"

#include <algorithm>

namespace platform::ui {

std::unique_ptr<Component> Text::Clone() const
{
    auto copy = std::make_unique<Text>(text_, font_, color_);
    copy->alignment_ = alignment_;
    copy->wrap_ = wrap_;
    copy->rich_ = rich_;
    copy->raycastTarget = raycastTarget;
    return copy; // subscribers of the template are not copied
}

void Text::MarkDirty()
{
    dirty_ = true;
    changed_ = true;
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
    if (!dirty_ && size.x == laidOutWidth_ && size.y == laidOutHeight_) {
        return;
    }
    Reflow(*context.measurer, size.x);
    laidOutHeight_ = size.y;
}

Vec2 Text::PreferredSize(ITextMeasurer& measurer)
{
    const float width = Owner().LocalSize().x;
    Reflow(measurer, wrap_ ? width : 1e9f);
    const Vec2 result = textSize_;
    dirty_ = true; // the next layout flows the text into the real rectangle again
    return result;
}

namespace {

struct Piece
{
    std::string_view text; // a word with its trailing blanks, or empty for a line break
    const TextSpan* span;
    bool newline;
};

} // namespace

void Text::Reflow(ITextMeasurer& measurer, float width)
{
    const RichText rich = rich_ ? ParseRichText(text_) : PlainText(text_);
    links_ = rich.links;
    runs_.clear();
    const float lineHeight = measurer.LineHeight(font_);

    // Split the spans into words (keeping their trailing blanks) and explicit line breaks.
    std::vector<Piece> pieces;
    for (const auto& span : rich.spans) {
        std::string_view rest = span.text;
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                pieces.push_back({{}, &span, true});
                rest.remove_prefix(1);
                continue;
            }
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

    struct Line
    {
        std::size_t firstRun;
        float width;
    };
    std::vector<Line> lines{{0, 0}};
    float x = 0;
    auto trailingBlanks = [](std::string_view s) {
        std::size_t n = 0;
        while (n < s.size() && s[s.size() - 1 - n] == ' ') {
            ++n;
        }
        return n;
    };
    for (const auto& piece : pieces) {
        if (piece.newline) {
            lines.push_back({runs_.size(), 0});
            x = 0;
            continue;
        }
        const FontSpec font{font_.size, font_.bold || piece.span->bold};
        const float w = measurer.Width(font, piece.text);
        const std::string_view word = piece.text.substr(0, piece.text.size() - trailingBlanks(piece.text));
        const float wordWidth = measurer.Width(font, word);
        if (wrap_ && x > 0 && x + wordWidth > width) {
            lines.push_back({runs_.size(), 0});
            x = 0;
        }
        const Color color = piece.span->color.value_or(color_);
        const bool bold = font.bold;
        // Merge with the previous run of the same line and style.
        if (runs_.size() > lines.back().firstRun) {
            TextRun& last = runs_.back();
            if (last.bold == bold && last.color == color && last.link == piece.span->link) {
                last.text.append(piece.text);
                last.rect.w = measurer.Width(font, last.text);
                x = last.rect.x + last.rect.w;
                lines.back().width =
                    last.rect.x + measurer.Width(font, std::string_view(last.text).substr(
                                                           0, last.text.size() - trailingBlanks(last.text)));
                continue;
            }
        }
        TextRun run;
        run.text = std::string(piece.text);
        run.rect = {x, 0, w, lineHeight};
        run.bold = bold;
        run.color = color;
        run.link = piece.span->link;
        runs_.push_back(std::move(run));
        lines.back().width = x + wordWidth;
        x += w;
    }

    // Place the lines by the alignment.
    const Vec2 size = HasOwner() ? Owner().LocalSize() : Vec2{width, 0};
    const float total = lineHeight * static_cast<float>(lines.size());
    const float top = (size.y - total) * VerticalFactor(alignment_);
    float widest = 0;
    float left = 1e30f;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::size_t end = l + 1 < lines.size() ? lines[l + 1].firstRun : runs_.size();
        const float shift = (size.x - lines[l].width) * HorizontalFactor(alignment_);
        for (std::size_t r = lines[l].firstRun; r < end; ++r) {
            runs_[r].rect.x += shift;
            runs_[r].rect.y = top + lineHeight * static_cast<float>(l);
        }
        widest = std::max(widest, lines[l].width);
        left = std::min(left, shift);
    }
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
        context.List().Text(screen, run.text, FontSpec{font_.size * m.scale.y, run.bold}, c);
    }
}

} // namespace platform::ui
