// The text field's submit signal and its font's query of characters it cannot show, with the UTF-8 helpers behind
// them.
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "tests/platform/ui/fake_measurer.hpp"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

// A canvas with one input field whose text lives in a child node. The measurer is declared before
// the canvas, so it is destroyed after it, and it is not installed here: a test that needs text
// metrics calls SetMeasurer itself.
struct Field
{
    testing::FakeMeasurer measurer;
    Canvas canvas;
    InputField* field = nullptr;

    Field()
    {
        canvas.SetScreenSize({1920, 1080});
        Node& node = canvas.Root().CreateChild("Field");
        field = &node.AddComponent<InputField>();
        Node& value = node.CreateChild("Text");
        value.AddComponent<Text>();
        // The field refers to its text through a node reference, so the child must exist before
        // this link is set.
        field->textComponent = value.Ref();
    }
};

TEST(InputField, EnterSubmitsTheTextWhileFocusedOnly)
{
    Field f;
    // Declared before the subscription whose callback writes into it, so it outlives that
    // subscription.
    std::vector<std::string> submitted;
    const auto subscription = f.field->Submitted().Subscribe([&](const std::string& t) { submitted.push_back(t); });
    f.field->SetText("hello");
    EXPECT_FALSE(f.field->OnKey(IFocusHandler::Key::Enter)) << "not focused";
    f.field->OnFocus();
    EXPECT_TRUE(f.field->OnKey(IFocusHandler::Key::Enter));
    // Escape must not submit: the expected list below still holds the single text sent by Enter.
    f.field->OnKey(IFocusHandler::Key::Escape);
    EXPECT_EQ(submitted, std::vector<std::string>{"hello"});
}

// A value longer than its box stays inside it on one line: clipped to the box, its start in view at rest and its
// end while typing.
TEST(InputField, AValueLongerThanItsBoxIsClippedThereShowingItsEndWhileFocused)
{
    Field f;
    Node& box = *f.field->textComponent.Get();
    box.SetSize({200, 40});
    f.canvas.SetMeasurer(&f.measurer);
    // The text is 50 bytes, which the fake measurer makes 25 times the font size wide, so it
    // overflows the 200 wide box at any size above 8.
    f.field->SetText("a city name far longer than the box it is typed in");
    auto& text = *box.GetComponent<Text>();
    text.SetAlignment(Alignment::MiddleLeft);
    // Neither the fixture nor this test adds a Mask, so it has to come from the field, and before
    // the first layout.
    EXPECT_NE(box.GetComponent<Mask>(), nullptr) << "the value is not clipped to its box";
    f.canvas.Layout();
    EXPECT_EQ(text.LineCount(), 1u);
    EXPECT_FLOAT_EQ(text.TextScreenRect().x, box.ScreenRect().x) << "at rest the start shows";
    f.field->OnFocus();
    // The text's rectangle is read after a new layout each time the focus changes, because layout
    // is what shifts the text.
    f.canvas.Layout();
    EXPECT_FLOAT_EQ(text.TextScreenRect().Right(), box.ScreenRect().Right()) << "while typing the end shows";
    f.field->OnBlur();
    f.canvas.Layout();
    EXPECT_FLOAT_EQ(text.TextScreenRect().x, box.ScreenRect().x);
}

TEST(InputField, NamesEachCharacterItsFontLacksOnceAfterLayout)
{
    Field f;
    // The literal is split before the b because a hex escape takes every hex digit that follows,
    // so \x80b would be read as one oversized escape.
    const std::string text = "a\xee\x80\x80"
                             "b\xee\x80\x81\xee\x80\x80"; // a U+E000 b U+E001 U+E000
    EXPECT_TRUE(f.field->UnshownCharacters(text).empty()) << "no measurer before the first layout";
    f.canvas.SetMeasurer(&f.measurer);
    f.canvas.Layout();
    // U+E000 occurs twice but is listed once, and the result keeps the order of first appearance.
    EXPECT_EQ(f.field->UnshownCharacters(text), (std::u32string{U'\uE000', U'\uE001'}));
    EXPECT_TRUE(f.field->UnshownCharacters("h\xc3\xa9llo").empty());
}

TEST(Utf8, DecodesAndRemovesCodePointsKeepingMalformedBytes)
{
    struct Case
    {
        std::string text;
        std::u32string decoded;
        std::u32string remove;
        std::string kept;
    };
    // The last two cases hold a lead byte with nothing after it and a continuation byte with no
    // lead. Each decodes to U+FFFD, yet removing the neighbouring letter must return the original
    // byte, not the encoded replacement character.
    const Case cases[] = {
        {"h\xc3\xa9", U"h\u00e9", U"\u00e9", "h"},
        {"\xe2\x82\xac"
         "5\xe2\x82\xac",
         U"\u20ac5\u20ac", U"\u20ac", "5"},
        {"\xf0\x9f\x98\x80!", U"\U0001F600!", U"!", "\xf0\x9f\x98\x80"},
        {"a\xc3", U"a\uFFFD", U"a", "\xc3"},
        {"\x80z", U"\uFFFDz", U"z", "\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.text), c.decoded) << c.text;
        EXPECT_EQ(WithoutCharacters(c.text, c.remove), c.kept) << c.text;
    }
}

} // namespace
} // namespace platform::ui
