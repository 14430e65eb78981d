// The real client in a real X window: started under Xvfb against the local back end, signed in as a guest by a
// click on its first start and silently on its second, it must reach the main menu each time and save the window.
// The saved pictures are checked at points of the menu.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

struct Rgb
{
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* surface, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    std::uint8_t r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
}

bool Near(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

// The main menu: the sea backdrop, the white title at the top, and the first button's darker face with its white
// label below it.
void ExpectTheMainMenu(const std::filesystem::path& png)
{
    SCOPED_TRACE(png.string());
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 1280);
    EXPECT_EQ(surface->h, 720);
    const Rgb backdrop{0x1f, 0x4e, 0x79};
    EXPECT_TRUE(Near(PixelAt(surface, 8, 8), backdrop));
    EXPECT_TRUE(Near(PixelAt(surface, 1271, 711), backdrop));
    const auto whiteIn = [&](int left, int right, int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Rgb p = PixelAt(surface, x, y);
                count += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(whiteIn(520, 760, 40, 100), 200) << "the title";
    const Rgb face = PixelAt(surface, 470, 180);
    EXPECT_FALSE(Near(face, backdrop)) << "the first button's face";
    EXPECT_LT(face.r + face.g + face.b, backdrop.r + backdrop.g + backdrop.b) << "darker than the sea";
    EXPECT_GT(whiteIn(560, 720, 165, 195), 50) << "the first button's label";
    SDL_FreeSurface(surface);
}

TEST(DesktopClient, SignsInAsAGuestByAClickAndAgainSilentlyInARealWindow)
{
    const auto stem = std::filesystem::temp_directory_path() / ("bh_desktop_smoke_" + std::to_string(getpid()));
    const auto first = stem.string() + "_first.png";
    const auto second = stem.string() + "_second.png";
    std::filesystem::remove(first);
    std::filesystem::remove(second);
    const std::string command = std::string(BH_SOURCE_DIR) + "/tests/main/desktop_smoke.sh " + BH_BINARY_DIR +
                                "/main/brimholt " + BH_BINARY_DIR + "/backend/brimholt-backend " + first + " " + second;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ExpectTheMainMenu(first);
    ExpectTheMainMenu(second);
    std::filesystem::remove(first);
    std::filesystem::remove(second);
}

} // namespace
