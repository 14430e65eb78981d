// The client's cold start without a window: the dependency root built and installed from the bundled assets, the
// game data loaded and checked, storage and localisation initialised, the local back end's health answered over
// loopback, and every frame run until the main-menu state is entered with its screen. Frames are stepped at 60 per
// second without waiting, so the loading progress's designed half-second steps (2.5 s of scaled time) count only as
// the work of their frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/environment/client_arguments.hpp"
#include "app/logging/log_utility.hpp"
#include "backend/backend.hpp"
#include "main/client_root.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/ui/node.hpp"

namespace {

void ColdStartToTheMainMenu(benchmark::State& state)
{
    const std::filesystem::path assets = BH_ASSETS_DIR;
    backend::BackendSettings settings;
    settings.AssetsRoot = assets;
    backend::Backend server(settings);
    auto environments = app::BuildEnvironmentSetup::FromJson(
        platform::assets::TextAssetStore(assets).Read("settings/build_environments.json"));
    app::OverrideServerUrl(environments, server.Url());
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
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!root.ReachedMainMenu() && std::chrono::steady_clock::now() < deadline) {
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
