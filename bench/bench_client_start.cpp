// The client's start without a window against the local back end over loopback: the dependency root built and
// installed from the bundled assets, the game data loaded and checked, storage and localisation initialised, and
// every frame run until the main-menu state is entered with its screen. The first start is signed in as a guest by a
// tap on the sign-in screen; each measured start then relogs that guest silently, and reports when the login attempt
// released the application's loading (`StartLoadApplicationCmd`) and when the menu was up, as p50 and p99. Frames are
// stepped at 60 per second without waiting, so the loading progress's designed pauses count only as their frames'
// work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/bus/command_receiver.hpp"
#include "app/bus/commands_provider.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/environment/client_arguments.hpp"
#include "app/logging/log_utility.hpp"
#include "backend/backend.hpp"
#include "main/client_root.hpp"
#include "main/testing/control_report.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/ui/canvas.hpp"

namespace {

using Clock = std::chrono::steady_clock;

class LoadStartWatch final : public app::ICommandReceiver<app::StartLoadApplicationCmd>
{
  public:
    void OnCommandReceived(const app::StartLoadApplicationCmd&) override { at = Clock::now(); }
    bool IsActiveToReceive() override { return true; }
    std::optional<Clock::time_point> at;
};

struct Start
{
    double toLoad = 0;
    double toMenu = 0;
};

class ClientStarts
{
  public:
    explicit ClientStarts(const std::filesystem::path& folder) : folder_(folder)
    {
        backend::BackendSettings settings;
        settings.AssetsRoot = BH_ASSETS_DIR;
        server_ = std::make_unique<backend::Backend>(settings);
        environments_ = app::BuildEnvironmentSetup::FromJson(
            platform::assets::TextAssetStore(BH_ASSETS_DIR).Read("settings/build_environments.json"));
        app::OverrideServerUrl(environments_, server_->Url());
        canvas_.SetScreenSize({1280, 720});
        app::LogUtility::SetConsoleSink([](app::LogLevel, const std::string&) {});
    }

    // Runs one start to the main menu, tapping Guest if the sign-in screen asks; empty when the menu was not reached.
    std::optional<Start> Run()
    {
        app::LogUtility::Reset();
        app::LogUtility::SetConsoleSink([](app::LogLevel, const std::string&) {});
        client::ClientPlatform platform;
        platform.Assets = BH_ASSETS_DIR;
        platform.PersistentDataPath = folder_;
        platform.Environments = environments_;
        platform.Loop = std::make_shared<platform::frame::FrameLoop>();
        platform.Scheduler = std::make_shared<platform::async::Scheduler>();
        platform.Console = std::make_shared<session::StreamEngineConsole>(console_, console_);
        platform.Identity = std::make_shared<platform::identity::DesktopIdentityService>();
        platform.OpenUrl = [](const std::string&) { return false; };
        auto loop = platform.Loop;
        const auto begin = Clock::now();
        client::ClientRoot root(std::move(platform), canvas_.Root());
        root.Start();
        // The bus exists once the start has installed the root; the login attempt runs in the frames after.
        LoadStartWatch watch;
        const auto subscription = root.Context().Root().Resolve<app::ICommandsProvider>()->AddReceiver(watch);
        const auto deadline = begin + std::chrono::seconds(10);
        while (!root.ReachedMainMenu() && Clock::now() < deadline) {
            loop->Step(1.0 / 60.0);
            canvas_.Layout();
            if (const auto guest = client::FindControl(canvas_, "Guest")) {
                router_.PointerDown(0, *guest);
                router_.PointerUp(0, *guest);
            }
        }
        if (!root.ReachedMainMenu() || !watch.at) {
            return std::nullopt;
        }
        const auto ms = [&](Clock::time_point t) {
            return std::chrono::duration<double, std::milli>(t - begin).count();
        };
        return Start{ms(*watch.at), ms(Clock::now())};
    }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<backend::Backend> server_;
    app::BuildEnvironmentSetup environments_;
    std::ostringstream console_;
    platform::ui::Canvas canvas_;
    platform::input::PointerRouter router_{canvas_};
};

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void SilentReloginToTheMainMenu(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / "bh_bench_client_start";
    std::filesystem::remove_all(folder);
    ClientStarts starts(folder);
    if (!starts.Run()) {
        state.SkipWithError("the first start did not sign in as a guest");
        return;
    }
    std::vector<double> toLoad, toMenu;
    for (auto _ : state) {
        const auto start = starts.Run();
        if (!start) {
            state.SkipWithError("a relogin did not reach the main menu");
            break;
        }
        toLoad.push_back(start->toLoad);
        toMenu.push_back(start->toMenu);
    }
    if (!toLoad.empty()) {
        state.counters["load_p50_ms"] = Percentile(toLoad, 0.5);
        state.counters["load_p99_ms"] = Percentile(toLoad, 0.99);
        state.counters["menu_p50_ms"] = Percentile(toMenu, 0.5);
        state.counters["menu_p99_ms"] = Percentile(toMenu, 0.99);
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(SilentReloginToTheMainMenu)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
