/*
 * Runs a table of texts through the HTML colour parser and compares either the resulting channels
 * or the refusal. Accepted texts start with a hash followed by three, four, six or eight
 * hexadecimal digits, and channels are scaled to the range 0 to 1.
 */
#include "platform/graphics/html_color.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace platform::graphics {
namespace {

TEST(HtmlColor, ReadsTheFourDigitFormsAndRefusesEverythingElse)
{
    struct Case
    {
        const char* text;
        std::optional<ui::Color> expected;
    };
    // In the short forms a digit is doubled, so 8 becomes hexadecimal 88, which is 136. In the
    // long form 80 is 128. Without alpha digits, alpha is 1.
    const Case cases[] = {
        {"#d32f2f", ui::Color{211 / 255.0f, 47 / 255.0f, 47 / 255.0f, 1.0f}},
        {"#D32F2F80", ui::Color{211 / 255.0f, 47 / 255.0f, 47 / 255.0f, 128 / 255.0f}},
        {"#f80", ui::Color{1.0f, 136 / 255.0f, 0.0f, 1.0f}},
        {"#f808", ui::Color{1.0f, 136 / 255.0f, 0.0f, 136 / 255.0f}},
        {"#00000000", ui::Color{0.0f, 0.0f, 0.0f, 0.0f}},
        {"d32f2f", std::nullopt},
        {"#d32f2", std::nullopt},
        {"#d32f2f8", std::nullopt},
        {"#d32f2g", std::nullopt},
        {"# 32f2f", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"red", std::nullopt},
        {"#d32f2f\n", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = TryParseHtmlColor(c.text);
        // Stops the test on a mismatch, so the expected value is known to be present when it is
        // dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (parsed) {
            EXPECT_NEAR(parsed->r, c.expected->r, 1e-6f) << c.text;
            EXPECT_NEAR(parsed->g, c.expected->g, 1e-6f) << c.text;
            EXPECT_NEAR(parsed->b, c.expected->b, 1e-6f) << c.text;
            EXPECT_NEAR(parsed->a, c.expected->a, 1e-6f) << c.text;
        }
    }
}

} // namespace
} // namespace platform::graphics
