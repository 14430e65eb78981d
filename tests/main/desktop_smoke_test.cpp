// The real client in a real X window: started under Xvfb against the local back end, it must reach the main menu
// and save the window. The saved picture is checked at points of what the window shows there.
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

TEST(DesktopClient, ReachesTheMainMenuInARealWindow)
{
    const auto png = std::filesystem::temp_directory_path() / ("bh_desktop_smoke_" + std::to_string(getpid()) + ".png");
    std::filesystem::remove(png);
    const std::string command = std::string(BH_SOURCE_DIR) + "/tests/main/desktop_smoke.sh " + BH_BINARY_DIR +
                                "/main/brimholt " + BH_BINARY_DIR + "/backend/brimholt-backend " + png.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 1280);
    EXPECT_EQ(surface->h, 720);
    // The start-up's backdrop, the title in the middle and the status line ("Main menu") at the bottom.
    const Rgb backdrop{0x1f, 0x4e, 0x79};
    EXPECT_TRUE(Near(PixelAt(surface, 8, 8), backdrop));
    EXPECT_TRUE(Near(PixelAt(surface, 1271, 711), backdrop));
    int title = 0, status = 0;
    for (int x = 440; x < 840; ++x) {
        const Rgb p = PixelAt(surface, x, 360);
        title += p.r > 200 && p.g > 150 && p.b < 80 ? 1 : 0;
    }
    for (int y = 680; y < 720; ++y) {
        for (int x = 560; x < 720; ++x) {
            const Rgb p = PixelAt(surface, x, y);
            status += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(title, 40) << "the yellow title";
    EXPECT_GT(status, 20) << "the white status line";
    SDL_FreeSurface(surface);
    std::filesystem::remove(png);
}

} // namespace
