// Rounded colour fills on the software renderer, checked pixel by pixel: a translucent fill blends each pixel
// once (no seams where pieces of the shape meet), and its four corners are mirror images at any size and offset.
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

namespace platform::render {
namespace {

struct Shape
{
    const char* name;
    ui::Rect rect; // screen pixels, fractions included
    float radius;
};

class RoundedFill : public ::testing::TestWithParam<Shape>
{
  protected:
    SdlSystem sdl{false};
    HeadlessTarget target{96, 64};
    FontLibrary fonts{DefaultFontPath(false), DefaultFontPath(true)};
    SdlRenderer renderer{target.Renderer(), fonts, nullptr};

    // Half-white on black: a pixel blended once reads 0.5, twice 0.75.
    void Draw()
    {
        DrawList list;
        list.Fill(GetParam().rect, {1, 1, 1, 0.5f}, GetParam().radius);
        renderer.Clear({0, 0, 0, 1});
        renderer.Render(list);
        const auto dir = std::filesystem::path(BH_BINARY_DIR) / "screenshots" / "rounded_fill";
        std::filesystem::create_directories(dir);
        target.SavePng(dir / (std::string(GetParam().name) + ".png"));
    }
    float Red(int x, int y) const { return target.PixelAt(x, y).r; }
};

TEST_P(RoundedFill, BlendsEveryPixelOnceWithMatchingCorners)
{
    Draw();
    const ui::Rect& r = GetParam().rect;
    const int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.Right())) - 1;
    const int y0 = static_cast<int>(std::lround(r.y)), y1 = static_cast<int>(std::lround(r.Bottom())) - 1;
    const float once = Red(x0 + (x1 - x0) / 2, y0 + (y1 - y0) / 2);
    EXPECT_NEAR(once, 0.5f, 0.01f);
    int filled = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 96; ++x) {
            const float v = Red(x, y);
            ASSERT_TRUE(v == 0 || v == once) << "pixel (" << x << ", " << y << ") reads " << v;
            const bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;
            ASSERT_TRUE(inside || v == 0) << "pixel (" << x << ", " << y << ") outside the rectangle is painted";
            if (inside) {
                filled += v > 0;
                // Left and right, top and bottom mirror each other.
                ASSERT_EQ(v, Red(x0 + x1 - x, y)) << "at (" << x << ", " << y << ")";
                ASSERT_EQ(v, Red(x, y0 + y1 - y)) << "at (" << x << ", " << y << ")";
            }
        }
    }
    // The corners are cut, and the straight edges are not.
    EXPECT_EQ(Red(x0, y0), 0);
    EXPECT_EQ(Red(x0, y0 + (y1 - y0) / 2), once);
    EXPECT_EQ(Red(x0 + (x1 - x0) / 2, y0), once);
    const float rr =
        std::min({GetParam().radius, static_cast<float>(x1 - x0 + 1) / 2, static_cast<float>(y1 - y0 + 1) / 2});
    const float area = static_cast<float>((x1 - x0 + 1) * (y1 - y0 + 1)) - (4 - std::numbers::pi_v<float>)*rr * rr;
    EXPECT_NEAR(static_cast<float>(filled), area, area * 0.08f + 4) << "the shape's area";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RoundedFill,
    ::testing::Values(
        // Spinner dots: circles whose edges fall on half pixels and whose radius rounds up past half the width.
        Shape{"DotOddOnHalves", {10.5f, 10.5f, 17.0f, 17.0f}, 8.5f},
        Shape{"DotEven", {20.0f, 8.0f, 16.0f, 16.0f}, 8.0f}, Shape{"DotFraction", {30.6f, 12.3f, 16.8f, 16.8f}, 8.4f},
        Shape{"DotSmall", {4.2f, 4.7f, 9.0f, 9.0f}, 4.5f},
        // Buttons and bars of several sizes, radius larger and smaller than half the height.
        Shape{"Button", {3.3f, 6.0f, 80.0f, 36.0f}, 8.0f}, Shape{"ButtonOdd", {5.0f, 5.0f, 71.0f, 33.0f}, 7.5f},
        Shape{"ButtonFraction", {2.4f, 3.6f, 66.7f, 41.3f}, 12.2f}, Shape{"Pill", {8.0f, 20.0f, 72.0f, 20.0f}, 10.0f},
        Shape{"PillOdd", {8.5f, 20.5f, 61.0f, 13.0f}, 30.0f}, Shape{"SmallRadius", {10.0f, 10.0f, 40.0f, 30.0f}, 2.0f}),
    [](const ::testing::TestParamInfo<Shape>& each) { return std::string(each.param.name); });

} // namespace
} // namespace platform::render
