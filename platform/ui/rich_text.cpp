/*
 * Turns label markup into a flat list of styled text spans, and hex colour strings into colours.
 * The parser makes one pass, gathering characters in a buffer while it tracks the open bold,
 * colour and link tags separately. A tag it accepts first closes the span gathered so far, then
 * changes the style for the text after it. Colour tags go through the hex reader, and a colour
 * that it rejects leaves the tag in the text.
 */
#include "platform/ui/rich_text.hpp"

#include <charconv>

namespace platform::ui {

std::optional<Color> ParseHexColor(std::string_view text)
{
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    if (text[0] != '#') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size();
    // For an unsigned type from_chars takes neither a sign nor a 0x prefix, and it stops at the
    // first character that is no hex digit. The end test therefore rejects "#12345g", which has
    // the right length.
    auto [end, ec] = std::from_chars(first, last, value, 16);
    if (ec != std::errc{} || end != last) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        return Color::FromRgb(value);
    }
    // The last two digits are alpha: "#ff000080" gives colour 0xff0000 and alpha 128/255, about
    // 0.5.
    return Color::FromRgb(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

RichText PlainText(std::string_view text)
{
    RichText result;
    result.spans.push_back({std::string(text), false, std::nullopt, -1});
    return result;
}

namespace {

std::string_view Unquote(std::string_view v)
{
    // The length test keeps a lone quote character from matching itself as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

} // namespace

RichText ParseRichText(std::string_view markup)
{
    RichText result;
    int boldDepth = 0;
    std::vector<Color> colors;
    std::vector<int> links;
    std::string current;

    // Must run before a style change, because the span takes the style in force at this moment. An
    // empty buffer adds no span, so an empty pair of tags leaves no trace.
    auto flush = [&] {
        if (current.empty()) {
            return;
        }
        TextSpan span;
        span.text = std::move(current);
        span.bold = boldDepth > 0;
        if (!colors.empty()) {
            span.color = colors.back();
        }
        span.link = links.empty() ? -1 : links.back();
        result.spans.push_back(std::move(span));
        current.clear();
    };

    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            const auto close = markup.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = markup.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag == "b") {
                    flush();
                    ++boldDepth;
                } else if (tag == "/b" && boldDepth > 0) {
                    flush();
                    --boldDepth;
                } else if (tag.starts_with("color=")) {
                    if (auto c = ParseHexColor(Unquote(tag.substr(6)))) {
                        flush();
                        colors.push_back(*c);
                    } else {
                        handled = false;
                    }
                } else if (tag == "/color" && !colors.empty()) {
                    flush();
                    colors.pop_back();
                } else if (tag.starts_with("link=")) {
                    flush();
                    result.links.emplace_back(Unquote(tag.substr(5)));
                    // The index of the id just added; a repeated id gets an entry of its own.
                    links.push_back(static_cast<int>(result.links.size()) - 1);
                } else if (tag == "/link" && !links.empty()) {
                    flush();
                    links.pop_back();
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Just one character is passed, so a stray '<' does not swallow a real tag after it.
        current.push_back(markup[i]);
        ++i;
    }
    flush();
    return result;
}

} // namespace platform::ui
