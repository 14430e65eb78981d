/*
 * Parses small markup strings and lays out text with a fake measurer that counts width by the
 * byte, so expected breaks, widths and offsets can be worked out by hand. The parsing tests read
 * spans and links straight from ParseRichText. The layout tests put a Text on a Canvas, change its
 * settings, call Canvas::Layout again and read runs, sizes and screen rectangles back. Label
 * builds such a canvas around one text at a known screen position.
 */
#include "platform/ui/canvas.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"
#include "tests/platform/ui/fake_measurer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform::ui {
namespace {

TEST(RichText, ParsesBoldColourAndLinkSpansAndKeepsUnknownTags)
{
    // The colour tag sits inside the bold one, so "rules" has to carry both while "the " carries
    // bold alone.
    const RichText r = ParseRichText(
        R"(Read <b>the <color=#c0392b>rules</color></b> at <link="https://example.org/r">our site</link> <i>now</i>)");
    ASSERT_EQ(r.links.size(), 1u);
    EXPECT_EQ(r.links[0], "https://example.org/r");
    std::string plain;
    for (const auto& s : r.spans) {
        plain += s.text;
    }
    EXPECT_EQ(plain, "Read the rules at our site <i>now</i>") << "unknown tags stay as text";
    // Finds a span by its exact text, blanks included, so the places where the parser splits are
    // checked too. The static fallback gives the reference something to point at after a failed
    // search.
    auto span = [&](std::string_view text) -> const TextSpan& {
        for (const auto& s : r.spans) {
            if (s.text == text) {
                return s;
            }
        }
        static TextSpan none;
        ADD_FAILURE() << "no span " << text;
        return none;
    };
    EXPECT_TRUE(span("the ").bold);
    EXPECT_TRUE(span("rules").bold);
    ASSERT_TRUE(span("rules").color.has_value());
    EXPECT_EQ(*span("rules").color, Color::FromRgb(0xc0392b));
    // link is an index into r.links, and -1 marks text outside a link.
    EXPECT_EQ(span("our site").link, 0);
    EXPECT_EQ(span("Read ").link, -1);
}

TEST(RichText, MalformedMarkupStaysTextAndNeverThrows)
{
    const char* inputs[] = {"<b>unclosed", "a < b > c", "<color=#zzzzzz>x</color>", "</b></link>",
                            "<",           "<link=>",   "<color=#12345>y"};
    for (const char* input : inputs) {
        EXPECT_NO_THROW({
            const RichText r = ParseRichText(input);
            (void)r;
        }) << input;
    }
    // A colour that cannot be read leaves the whole element as text, closing tag included, in one
    // span.
    const RichText bad = ParseRichText("<color=#zzzzzz>x</color>");
    EXPECT_EQ(bad.spans.at(0).text, "<color=#zzzzzz>x</color>");
    // Eight digits carry alpha in the last two: hex 80 is 128 of 255.
    EXPECT_EQ(ParseHexColor("#ff000080")->a, 128.0f / 255.0f);
}

// canvas holds a pointer to measurer, so measurer is declared first and outlives it, and a Label
// must stay where it was built. node and text point into the canvas's tree.
struct Label
{
    testing::FakeMeasurer measurer;
    Canvas canvas;
    Node* node;
    Text* text;
    explicit Label(std::string content, Vec2 size = {200, 100}, Alignment alignment = Alignment::UpperLeft)
    {
        canvas.SetMeasurer(&measurer);
        node = &canvas.Root().CreateChild("label");
        // Anchor and pivot are both the top left corner and y points up here, so (100, -100) puts
        // that corner at (100, 100) on screen, where y points down. The screen positions in the
        // tests build on that.
        node->SetAnchors({0, 1}, {0, 1});
        node->EditTransform().pivot = {0, 1};
        node->SetAnchoredPosition({100, -100});
        node->SetSize(size);
        text = &node->AddComponent<Text>(std::move(content), FontSpec{20, false});
        text->SetAlignment(alignment);
        canvas.Layout();
    }
};

TEST(TextLayout, WrapsAtWordsAndAligns)
{
    // 10 px per character; 200 wide fits 20 characters.
    Label label("alpha beta gamma delta epsilon", {200, 100}, Alignment::UpperLeft);
    // "alpha beta gamma delta" would need 22 characters, so the break falls before "delta"; the
    // blank there stays in the first run.
    EXPECT_EQ(label.text->LineCount(), 2u);
    const auto& runs = label.text->Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "alpha beta gamma ");
    EXPECT_EQ(runs[1].text, "delta epsilon");
    EXPECT_FLOAT_EQ(runs[1].rect.y, 24);
    EXPECT_FLOAT_EQ(label.text->TextSize().x, 160) << "trailing blanks do not count";
    EXPECT_FLOAT_EQ(label.text->TextSize().y, 48);

    Label centred("ab", {200, 100}, Alignment::MiddleCenter);
    const Rect r = centred.text->TextScreenRect();
    // A 20 x 24 px line centred in 200 x 100 leaves (200 - 20) / 2 = 90 at the left and (100 - 24)
    // / 2 = 38 above.
    EXPECT_FLOAT_EQ(r.x, 100 + 90);
    EXPECT_FLOAT_EQ(r.y, 100 + 38);
    EXPECT_FLOAT_EQ(r.w, 20);

    Label unwrapped("alpha beta gamma delta epsilon");
    unwrapped.text->SetWrap(false);
    unwrapped.canvas.Layout();
    EXPECT_EQ(unwrapped.text->LineCount(), 1u);

    Label breaks("one\ntwo");
    EXPECT_EQ(breaks.text->LineCount(), 2u);
}

// A line that does not wrap and is wider than its box: it spills, shrinks to its smallest size, is cut short with an
// ellipsis at a character's end, or keeps its end at the box's right edge.
TEST(TextLayout, ALineWiderThanItsBoxShrinksIsCutShortOrShowsItsEnd)
{
    // 10 px per character at size 20: 200 wide fits 20 characters, at 16 (8 px) 25.
    struct Case
    {
        const char* name;
        std::string content;
        TextOverflow overflow;
        float smallest;
        std::string shown; // the one run
        float size;
        float left; // of the run, in the box
    };
    const std::string ellipsis = "\xe2\x80\xa6"; // three bytes: 30 px at size 20
    // The 23 letters take 230 px at size 20, still 207 at 18, and fit with 195.5 at 17. An
    // ellipsis leaves 170 px for text: 17 letters, or fewer where the cut would fall among blanks
    // or inside a two-byte character. Forty x at size 16 leave room for 25 - 3 = 22. Showing the
    // end moves the run by 200 - 230 = -30.
    const Case cases[] = {
        {"fits: as it is", "Computer 1", TextOverflow::Ellipsis, 16, "Computer 1", 20, 0},
        {"spills", "abcdefghijklmnopqrstuvw", TextOverflow::Spill, 0, "abcdefghijklmnopqrstuvw", 20, 0},
        {"shrinks until it fits", "abcdefghijklmnopqrstuvw", TextOverflow::Spill, 16, "abcdefghijklmnopqrstuvw", 17, 0},
        {"cut short", "abcdefghijklmnopqrstuvw", TextOverflow::Ellipsis, 0, "abcdefghijklmnopq" + ellipsis, 20, 0},
        {"cut before blanks", "abcdefghijklmno   xyzw", TextOverflow::Ellipsis, 0, "abcdefghijklmno" + ellipsis, 20, 0},
        {"cut at a whole character", "abcdefghijklmnop\xc3\xa9xyz", TextOverflow::Ellipsis, 0,
         "abcdefghijklmnop" + ellipsis, 20, 0},
        {"shrunk, then cut short", std::string(40, 'x'), TextOverflow::Ellipsis, 16, std::string(22, 'x') + ellipsis,
         16, 0},
        {"its end in view", "abcdefghijklmnopqrstuvw", TextOverflow::ShowEnd, 0, "abcdefghijklmnopqrstuvw", 20, -30},
        {"its end in view, short: aligned", "abc", TextOverflow::ShowEnd, 0, "abc", 20, 0},
    };
    for (const auto& c : cases) {
        Label label(c.content);
        label.text->SetWrap(false);
        label.text->SetOverflow(c.overflow);
        label.text->SetSmallestSize(c.smallest);
        label.canvas.Layout();
        EXPECT_EQ(label.text->LineCount(), 1u) << c.name;
        ASSERT_EQ(label.text->Runs().size(), 1u) << c.name;
        EXPECT_EQ(label.text->Runs()[0].text, c.shown) << c.name;
        EXPECT_FLOAT_EQ(label.text->ShownSize(), c.size) << c.name;
        EXPECT_FLOAT_EQ(label.text->Runs()[0].rect.x, c.left) << c.name;
        // Spilling text may pass the right edge; the margin absorbs float rounding.
        if (c.overflow != TextOverflow::Spill) {
            EXPECT_LE(label.text->TextScreenRect().Right(), label.node->ScreenRect().Right() + 0.01f) << c.name;
        }
    }
}

// A row of names in one size group: each shrinks as far as it must, then all show at the smallest size any took; a
// name that needs less lets the others grow again, and a copy of a member (a chip cloned from its template) joins.
TEST(TextLayout, NamesOfOneSizeGroupShowAtTheSizeTheLongestNeeds)
{
    // 10 px per character at size 20: 200 wide fits 20 characters, at 17 23, at 16 25.
    testing::FakeMeasurer measurer;
    Canvas canvas;
    canvas.SetMeasurer(&measurer);
    const auto group = std::make_shared<TextSizeGroup>();
    std::vector<Text*> names;
    const auto add = [&](Text& text) {
        text.SetWrap(false);
        text.SetOverflow(TextOverflow::Ellipsis);
        text.SetSmallestSize(16);
        text.SetSizeGroup(group);
        names.push_back(&text);
    };
    for (const char* name : {"Player 1", "abcdefghijklmnopqrstuvw", "Wilhelmina"}) {
        Node& node = canvas.Root().CreateChild(name);
        node.SetSize({200, 40});
        add(node.AddComponent<Text>(name, FontSpec{20, false}));
    }
    const auto layOut = [&canvas] {
        // Sizes are compared only after three passes, so the tests do not promise that one pass
        // carries a size to the whole group.
        for (int pass = 0; pass < 3; ++pass) {
            canvas.Layout();
        }
    };
    const auto sizes = [&names] {
        std::vector<float> shown;
        for (const Text* text : names) {
            shown.push_back(text->ShownSize());
        }
        return shown;
    };
    layOut();
    EXPECT_EQ(sizes(), (std::vector<float>{17, 17, 17}));
    EXPECT_EQ(names[0]->Runs()[0].text, "Player 1") << "a short name stays whole at the shared size";

    names[2]->SetText(std::string(40, 'x'));
    layOut();
    // Forty characters would still take 320 px at 16, so the floor holds and becomes the size of
    // the whole group.
    EXPECT_EQ(sizes(), (std::vector<float>{16, 16, 16}));
    EXPECT_TRUE(names[2]->Runs()[0].text.ends_with("\xe2\x80\xa6")) << "too long even at the floor: cut short";

    names[2]->SetText("Dag");
    names[1]->SetText("Computer 1");
    layOut();
    EXPECT_EQ(sizes(), (std::vector<float>{20, 20, 20})) << "all grow back once none needs to shrink";

    // Child(1) is the node of names[1]. The copy does not go through add, so its wrap, overflow,
    // smallest size and group have to come with Clone.
    Node& copy = canvas.Root().AddChild(canvas.Root().Child(1)->Clone());
    names.push_back(copy.GetComponent<Text>());
    names.back()->SetText("abcdefghijklmnopqrstuvw");
    layOut();
    EXPECT_EQ(sizes(), (std::vector<float>{17, 17, 17, 17}));
}

TEST(TextLayout, FindsTheLinkUnderAScreenPosition)
{
    Label label(
        R"(See <link="https://example.org/terms">terms</link> and <link="https://example.org/privacy">privacy</link>)",
        {400, 40});
    // "See " is 40 px, "terms" the next 50, " and " 50, "privacy" 70; the label starts at x 100.
    EXPECT_EQ(label.text->FindLinkAt({100 + 60, 110}), "https://example.org/terms");
    EXPECT_EQ(label.text->FindLinkAt({100 + 150, 110}), "https://example.org/privacy");
    EXPECT_FALSE(label.text->FindLinkAt({100 + 10, 110})) << "plain text";
    // The one line spans y 100 to 124, so 130 is inside the 40 px box but under the text.
    EXPECT_FALSE(label.text->FindLinkAt({100 + 60, 130})) << "below the line";
}

TEST(TextLayout, ChangingTheTextRaisesTheDirtyNoticeAndReflows)
{
    Label label("short");
    int dirtied = 0;
    const auto subscription1 = label.text->LayoutDirtied().Subscribe([&] { ++dirtied; });
    label.text->SetText("short");
    EXPECT_EQ(dirtied, 0) << "the same text changes nothing";
    label.text->SetText("a much longer text than before that wraps");
    EXPECT_EQ(dirtied, 1);
    label.canvas.Layout();
    // With 20 characters to a line: "a much longer text", "than before that", "wraps".
    EXPECT_EQ(label.text->LineCount(), 3u);
}

} // namespace
} // namespace platform::ui
