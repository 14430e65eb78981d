// SDL's software renderer drawing again only what changed of a board-like list, as the window does: an opaque
// backdrop, a grid of scaled tile pictures with numbers on them (partly inside a clip), 33 translucent waves among the
// tiles that all fade a step each frame, the mark, and a HUD of panels and texts above it. Each frame is the other
// of two lists, so every wave damages a region of its own ("regions"), drawn again in the kept picture below the
// mark and on the screen. BM_WindowFrame draws the frames by their changes over the last one (RenderChanges),
// BM_WholeFrame as whole frames (Clear and Render), which copy the whole frame's own kept picture after drawing again
// what changed in it. The argument 0 has the renderer keep no picture below the mark: the regions are drawn again
// from the whole list.
#include "platform/assets/pixel_image.hpp"
#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace {

using namespace platform;

constexpr int Width = 1280, Height = 720;

std::shared_ptr<const assets::PixelImage> Picture(int size, bool band)
{
    auto image = std::make_shared<assets::PixelImage>();
    image->width = image->height = size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool shown = !band || (y >= size / 3 && y < 2 * size / 3);
            image->rgba.insert(image->rgba.end(), {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                                                   180, static_cast<std::uint8_t>(shown ? (band ? 160 : 255) : 0)});
        }
    }
    return image;
}

struct Board
{
    render::SdlSystem sdl{false};
    render::HeadlessTarget target{Width, Height};
    render::FontLibrary fonts{render::DefaultFontPath(false), render::DefaultFontPath(true)};
    assets::SpriteCatalog catalog{std::filesystem::path{}};
    ui::SpriteId tile = catalog.RegisterPixels(Picture(64, false));
    ui::SpriteId wave = catalog.RegisterPixels(Picture(32, true));
    assets::TextureCache textures{target.Renderer(), catalog};
    render::SdlRenderer renderer{target.Renderer(), fonts, &textures};
    std::array<std::string, 12> numbers{"2", "3", "4", "5", "6", "8", "9", "10", "11", "12", "Wood", "Ore"};
    std::array<render::DrawList, 2> lists;

    Board()
    {
        for (int phase = 0; phase < 2; ++phase) {
            Build(lists[static_cast<std::size_t>(phase)], phase);
        }
    }

    void Build(render::DrawList& list, int phase) const
    {
        list.Fill({0, 0, Width, Height}, {0.05f, 0.1f, 0.25f, 1});
        for (int row = 0; row < 14; ++row) {
            // The lower rows lie in a clip, as a board's layers under a panel do.
            if (row == 8) {
                list.PushClip({0, 400, Width, 320});
            }
            for (int column = 0; column < 24; ++column) {
                const float x = 8.0f + 52.5f * static_cast<float>(column) + (row % 2 == 1 ? 26.0f : 0.0f);
                const float y = 6.0f + 50.5f * static_cast<float>(row);
                list.Sprite({x, y, 56, 56}, tile, {1, 1, 1, 1});
                if ((row * 24 + column) % 7 == 0) {
                    list.Text({x, y + 18, 56, 20}, numbers[static_cast<std::size_t>((row + column) % 12)], {16, true},
                              {0.1f, 0.1f, 0.1f, 1});
                }
            }
            // The row's waves, apart from one another.
            for (int k = row; k < 33; k += 14) {
                const float x = 30.0f + static_cast<float>((k * 373) % 1180);
                const float y = 20.0f + 50.5f * static_cast<float>(row);
                const float alpha = 0.2f + 0.1f * static_cast<float>((k + phase) % 2) + 0.01f * static_cast<float>(k);
                list.Sprite({x, y, 40, 24}, wave, {1, 1, 1, alpha});
            }
        }
        list.PopClip();
        list.CacheBelow();
        for (int k = 0; k < 12; ++k) {
            const float x = k < 6 ? 10.0f : Width - 210.0f;
            const float y = 10.0f + 60.0f * static_cast<float>(k % 6);
            list.Fill({x, y, 200, 50}, {0.15f, 0.15f, 0.2f, 0.85f}, 8);
            list.Text({x + 10, y + 15, 180, 20}, numbers[static_cast<std::size_t>(k)], {18, false}, {1, 1, 1, 1});
        }
    }
};

void BM_WindowFrame(benchmark::State& state)
{
    Board board;
    board.renderer.KeepPicturesBelowMarks(state.range(0) != 0);
    const render::Color clear{0, 0, 0, 1};
    board.renderer.RenderChanges(clear, board.lists[0], nullptr);
    std::size_t frame = 0;
    long long regions = 0, pixels = 0, cachedPixels = 0;
    for (auto _ : state) {
        const std::size_t now = ++frame % 2;
        board.renderer.RenderChanges(clear, board.lists[now], &board.lists[1 - now]);
        regions += board.renderer.LastRedrawn().regions;
        pixels += board.renderer.LastRedrawn().pixels;
        cachedPixels += board.renderer.LastCachedRedrawn().pixels;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["regions"] = static_cast<double>(regions) / frames;
    state.counters["redrawn_pixels"] = static_cast<double>(pixels) / frames;
    state.counters["cached_redrawn_pixels"] = static_cast<double>(cachedPixels) / frames;
    state.counters["draw_commands"] = static_cast<double>(board.lists[0].Commands().size());
}

void BM_WholeFrame(benchmark::State& state)
{
    Board board;
    board.renderer.KeepPicturesBelowMarks(state.range(0) != 0);
    const render::Color clear{0, 0, 0, 1};
    std::size_t frame = 0;
    long long pixels = 0;
    for (auto _ : state) {
        board.renderer.Clear(clear);
        board.renderer.Render(board.lists[++frame % 2]);
        pixels += board.renderer.LastKeptFrameRedrawn().pixels;
    }
    state.counters["frame_redrawn_pixels"] = static_cast<double>(pixels) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond)->Arg(1);
BENCHMARK_MAIN();
