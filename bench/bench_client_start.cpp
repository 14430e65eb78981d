// The client's cold start without a window: the dependency root built and installed from the bundled assets, the
// game data loaded and checked, storage and localisation initialised, and every frame run until the main-menu state
// is entered. Frames are stepped at 60 per second without waiting, so the loading progress's designed half-second
// steps (2.5 s of scaled time) count only as the work of their frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/logging/log_utility.hpp"
#include "main/client_root.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/ui/node.hpp"

namespace {

void ColdStartToTheMainMenu(benchmark::State& state)
{
    const std::filesystem::path assets = BH_ASSETS_DIR;
    const auto environments = app::BuildEnvironmentSetup::FromJson(
        platform::assets::TextAssetStore(assets).Read("settings/build_environments.json"));
    const auto folder = std::filesystem::temp_directory_path() / "bh_bench_client_start";
    std::ostringstream console;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        app::LogUtility::Reset();
        state.ResumeTiming();

        client::ClientPlatform platform;
        platform.Assets = assets;
        platform.PersistentDataPath = folder;
        platform.Environments = environments;
        platform.Loop = std::make_shared<platform::frame::FrameLoop>();
        platform.Scheduler = std::make_shared<platform::async::Scheduler>();
        platform.Console = std::make_shared<session::StreamEngineConsole>(console, console);
        platform.Identity = std::make_shared<platform::identity::DesktopIdentityService>();
        platform.OpenUrl = [](const std::string&) { return false; };
        auto loop = platform.Loop;
        platform::ui::Node host("canvas");
        client::ClientRoot root(std::move(platform), host);
        app::LogUtility::SetConsoleSink([](app::LogLevel, const std::string&) {});
        root.Start();
        frames = 0;
        while (!root.ReachedMainMenu() && frames < 10'000) {
            loop->Step(1.0 / 60.0);
            ++frames;
        }
        if (!root.ReachedMainMenu()) {
            state.SkipWithError("the main menu was not reached");
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(ColdStartToTheMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
