// A cached LoadSpriteFromUrl: the answer comes before the call returns and, once the cache holds the address,
// allocates nothing (counted by a replaced global operator new).
#include "app/assets/asset_service.hpp"
#include "bench/support/allocation_counter.hpp"
#include "platform/assets/sdl/sdl_image_decoder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {

using bench_support::allocations;

// A reply that is done at once: the cost measured is the service's own.
class DoneRequest final : public platform::http::IHttpRequest
{
  public:
    // Owns its copy of the body. The accessors hand out references to members, so what they return
    // is valid only as long as the request lives.
    explicit DoneRequest(std::string body) : body_(std::move(body)) {}
    bool IsDone() const override { return true; }
    long StatusCode() const override { return 200; }
    const std::string& Error() const override { return empty_; }
    bool IsLocalFailure() const override { return false; }
    const std::string& Detail() const override { return empty_; }
    const platform::http::HeaderList& ResponseHeaders() const override { return headers_; }
    const std::string& Body() const override { return body_; }
    void Dispose() override {}

  private:
    std::string body_;
    std::string empty_;
    platform::http::HeaderList headers_;
};

class PictureServer final : public platform::http::IHttpClient
{
  public:
    explicit PictureServer(std::string png) : png_(std::move(png)) {}
    // The request's address is ignored: every call is answered with the same picture, in a new
    // request that is already done.
    std::shared_ptr<platform::http::IHttpRequest> Send(platform::http::HttpRequestSpec) override
    {
        return std::make_shared<DoneRequest>(png_);
    }

  private:
    std::string png_;
};

std::string SmallPng()
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    // Room for the raw pixels, 32 * 32 * 4 = 4096 bytes, and 4096 more for what the PNG format
    // adds. The stream writes straight into this buffer and does not own it.
    std::vector<char> buffer(32 * 32 * 4 + 4096);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The last argument, 0, leaves the stream open after saving, because its position is still
    // needed: it tells how many bytes of the buffer the PNG takes up.
    IMG_SavePNG_RW(surface, stream, 0);
    const auto size = static_cast<std::size_t>(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return std::string(buffer.data(), size);
}

void CachedLoadSpriteFromUrl(benchmark::State& state)
{
    PictureServer http(SmallPng());
    platform::assets::SdlImageDecoder decoder;
    platform::assets::SpriteCatalog catalog(std::filesystem::temp_directory_path());
    platform::async::MainThreadDispatcher dispatcher;
    app::assets::AssetService service({http, decoder, catalog, dispatcher, std::nullopt}, {});
    const std::string url = "https://pictures.example/avatars/42.png";
    app::assets::SpritePtr answer;
    service.LoadSpriteFromUrl(
        url, [&](app::assets::SpritePtr sprite) { answer = std::move(sprite); }, true);
    // The first load is driven to its end here, outside the measurement, so that the loop below
    // meets an address the cache already holds.
    while (!answer) {
        service.Update();
        dispatcher.Drain();
    }
    // Overwritten by each answer and never dereferenced; it only gives DoNotOptimize a result to
    // keep.
    const app::assets::Sprite* seen = nullptr;
    // Small enough for the callback's own storage: the caller's callback allocates nothing either.
    const auto onComplete = [&seen](app::assets::SpritePtr sprite) { seen = sprite.get(); };
    std::size_t counted = 0;
    std::size_t requests = 0;
    for (auto _ : state) {
        // The counter is read right around the call, so allocations made elsewhere in the loop
        // stay out of the sum. Relaxed order is enough for a plain count that publishes no other
        // data.
        const auto before = allocations.load(std::memory_order_relaxed);
        service.LoadSpriteFromUrl(url, onComplete, true);
        counted += allocations.load(std::memory_order_relaxed) - before;
        ++requests;
        benchmark::DoNotOptimize(seen);
    }
    state.counters["allocations_per_request"] = static_cast<double>(counted) / static_cast<double>(requests);
}
BENCHMARK(CachedLoadSpriteFromUrl);

} // namespace

BENCHMARK_MAIN();
