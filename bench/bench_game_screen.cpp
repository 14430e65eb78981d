// The whole client as the window runs it, without a window: the dependency root over a headless canvas measured
// with the real fonts, drawn by SDL's software renderer into an off-screen surface with the bundled pictures, against
// the local back end over loopback. The first start signs in as a guest; then a local game on the Grand map is played
// by the scripted player on my seat against the computer player, frame by frame at 60 per second without waiting.
//
// The game is seeded, so every run plays the same one.
//
// BM_LateGrandGameFrame: once the leader is four points short of the game's target, the scripted player stops at my
// turn; the turn's roll and what follows it (a barbarians' result with its popup, which is closed as a player would,
// and its shake of the board; a glide of the camera) play out until the board has held still for longer than a
// roll may take ("settle_frames" counts the frames that took). Then each iteration is one frame of the game screen,
// timed in three parts: the framework's (the frame loop's update, fixed and late steps with the screens' work, and
// the layout), the draw list's building, and the raster (clearing and drawing the list into the software surface).
// Every frame is drawn whether or not it changed, so the raster is the cost of a frame drawn in full;
// "changed_frames" says how many were laid out anew and "differing_frames" how many painted other than the frame
// before, which the window alone rasterises. The window's raster ("window_raster") is what the window does with such
// a frame on a second surface that keeps its picture: nothing for a frame that paints the same, else only the changed
// regions ("redrawn_pixels" a frame on average). The percentiles are taken over the iterations' own timings and given
// as counters; the allocations are per frame. The board and what lies beneath it are kept as one picture by the
// renderer while they paint the same: "cached_frames" counts the frames whose raster copied that picture,
// "cached_redrawn_pixels" what of it was drawn again a frame on average (waves and pulses), "cached_full_draws" how
// often it was drawn whole. The whole frame is kept as well, so that a frame drawn in full copies it after drawing
// again only what changed in it
// ("frame_redrawn_pixels" a frame on average, with the HUD over the changes). The argument 0 has both renderers
// draw every command as it comes, for the figures without the kept pictures beside those with.
//
// After the timed frames, the last frame's raster is split by the board's layers, each drawn alone on a cleared
// surface ("part_<layer>_us", texts apart as "part_<layer>_text_us", the water ring's fading waves as
// "part_waves_us"), and "part_rest_us" is the whole list drawn without a kept picture less the board: the HUD.
//
// BM_LateGrandGameShake: the same frames with the board kept, the first of them shaken as a barbarians' attack
// shakes it (0.6 s): the frames of a moving board draw its picture whole, and the percentiles tell what such a frame
// costs.
//
// BM_MemoryAfterAWholeGame: resident set and live heap bytes (glibc's mallinfo2) at the main menu before the game,
// at the summary after the game has ended, and at the main menu again after a tap on Home, where the renderer has let
// go of the board's pictures and texts as the window's does.
#include "bench/support/allocation_counter.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/bus/command_receiver.hpp"
#include "app/bus/commands_provider.hpp"
#include "app/commands/game_commands.hpp"
#include "app/environment/client_arguments.hpp"
#include "app/logging/log_utility.hpp"
#include "app/repositories/lobby_repository_interface.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "app/states/state_keys.hpp"
#include "backend/backend.hpp"
#include "contract/codec/json.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "gui/board/camera/gameplay_focus_controller_interface.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "gui/keys/game_completed_popup_key.hpp"
#include "main/client_root.hpp"
#include "main/testing/control_report.hpp"
#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/di/context.hpp"
#include "platform/draw/draw_list.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/render/presented_frame.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"
#include "platform/ui/canvas.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_model_commands.hpp"
#include "session/game/game_state_payload.hpp"
#include "session/game/local_game_service.hpp"
#include "session/game_installer.hpp"
#include "session/local/local_engine_factory.hpp"
#include "session/local/scripted_local_player.hpp"

namespace {

using bench_support::allocations;
using Clock = std::chrono::steady_clock;

constexpr double FrameSeconds = 1.0 / 60.0;
// The engine's seed: the same game in every run.
constexpr std::uint32_t GameSeed = 7;
// Longer than a roll may take (its dice are stopped after five seconds) with its effects after: a board that holds
// still this long has nothing of the turn's start left to show.
constexpr int SettledFrames = 420;

double Percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

double Microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// What the bus tells of the game: the leader's points and the end.
class GameWatch final : public app::ICommandReceiver<app::PlayerVictoryPointsChangedCmd>,
                        public app::ICommandReceiver<app::GameCompleteCmd>
{
  public:
    void OnCommandReceived(const app::PlayerVictoryPointsChangedCmd& command) override
    {
        leaderPoints = std::max(leaderPoints, command.VictoryPoints);
    }
    void OnCommandReceived(const app::GameCompleteCmd&) override { completed = true; }
    bool IsActiveToReceive() override { return true; }

    std::int32_t leaderPoints = 0;
    bool completed = false;
};

// A local game on the seeded engine, bound before the application's installers run; the game installer keeps it.
class SeededGame final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindSingle<session::IGameController>([](platform::di::Container& c) {
            session::LocalGameSetup setup;
            setup.MakeEngine = [] { return session::MakeLocalEngine({GameSeed, true}); };
            // The container outlives every game.
            setup.MyPlayerId = [&c] {
                const auto user = c.Resolve<app::repositories::IUserRepository>()->GetUser();
                return user && user->GlobalUserId ? *user->GlobalUserId : contract::Guid{};
            };
            return std::shared_ptr<session::IGameController>(session::MakeGameController(c, std::move(setup)));
        });
    }
};

class Client
{
  public:
    explicit Client(const std::filesystem::path& folder) : folder_(folder)
    {
        std::filesystem::remove_all(folder_);
        app::LogUtility::Reset();
        app::LogUtility::SetConsoleSink([](app::LogLevel, const std::string&) {});
        backend::BackendSettings settings;
        settings.AssetsRoot = BH_ASSETS_DIR;
        server_ = std::make_unique<backend::Backend>(settings);
        canvas_.SetMeasurer(&measurer_);
        canvas_.SetScreenSize(target_.Size());

        client::ClientPlatform platform;
        platform.Assets = BH_ASSETS_DIR;
        platform.PersistentDataPath = folder_;
        platform.Environments = app::BuildEnvironmentSetup::FromJson(
            platform::assets::TextAssetStore(BH_ASSETS_DIR).Read("settings/build_environments.json"));
        app::OverrideServerUrl(platform.Environments, server_->Url());
        platform.Loop = loop_;
        platform.Scheduler = std::make_shared<platform::async::Scheduler>();
        platform.Console = std::make_shared<session::StreamEngineConsole>(console_, console_);
        platform.Identity = std::make_shared<platform::identity::DesktopIdentityService>();
        platform.OpenUrl = [](const std::string&) { return false; };
        platform.PictureOf = [this](const std::string& address) -> platform::ui::SpriteId {
            try {
                return sprites_.Register(address);
            } catch (const std::exception&) {
                return platform::ui::NoSprite;
            }
        };
        root_ = std::make_unique<client::ClientRoot>(std::move(platform), canvas_.Root());
        static_cast<platform::di::Context&>(root_->Context()).Install(std::make_unique<SeededGame>());
        // As the window does.
        leaving_ = root_->LeftGame().Subscribe([this] {
            textures_.ReleaseAll();
            renderer_.ReleaseCachedTexts();
            fonts_.CloseAll();
            malloc_trim(0);
        });
        update_ = loop_->AddUpdate([this](const platform::frame::FrameTime& t) { canvas_.Update(t.deltaTime); });
    }
    ~Client()
    {
        player_.reset();
        watching_ = {};
        leaving_ = {};
        root_.reset();
        app::LogUtility::Reset();
        std::filesystem::remove_all(folder_);
    }

    template <typename T> std::shared_ptr<T> Get() { return root_->Context().Root().Resolve<T>(); }

    // The framework's part of a frame.
    void Step()
    {
        loop_->Step(FrameSeconds);
        canvas_.Layout();
        if (player_ && !holdPlayer_) {
            player_->Act();
        }
    }
    void BuildDrawList() { canvas_.Draw(list_); }
    void Raster()
    {
        renderer_.Clear({0, 0, 0, 1});
        renderer_.Render(list_);
        if (renderer_.LastFrameCached()) {
            ++cachedFrames_;
            const auto& redrawn = renderer_.LastCachedRedrawn();
            cachedFullDraws_ += redrawn.full ? 1 : 0;
            cachedRedrawnPixels_ += redrawn.pixels;
        }
        frameRedrawnPixels_ += renderer_.LastKeptFrameRedrawn().pixels;
    }
    void ResetCounts()
    {
        cachedFrames_ = cachedFullDraws_ = 0;
        cachedRedrawnPixels_ = redrawnPixels_ = frameRedrawnPixels_ = 0;
    }
    void KeepBoardPicture(bool keep)
    {
        renderer_.KeepPicturesBelowMarks(keep);
        window_.reset();
        presented_.Invalidate();
        keepBoard_ = keep;
    }
    // Median microseconds of drawing `list` alone on a cleared surface.
    double TimeAlone(const platform::render::DrawList& list)
    {
        std::vector<double> times;
        for (int i = 0; i < 15; ++i) {
            const auto t0 = Clock::now();
            renderer_.Clear({0, 0, 0, 1});
            renderer_.Render(list);
            times.push_back(Microseconds(Clock::now() - t0));
        }
        return Percentile(times, 0.5);
    }
    template <class Keep>
    static void CopyCommands(const platform::render::DrawList& from, platform::render::DrawList& to, Keep keep)
    {
        using platform::render::DrawKind;
        to.Clear();
        for (const auto& c : from.Commands()) {
            switch (c.kind) {
            case DrawKind::Fill:
                if (keep(c)) {
                    to.Fill(c.rect, c.color, c.radius);
                }
                break;
            case DrawKind::Sprite:
                if (keep(c)) {
                    to.Sprite(c.rect, c.sprite, c.color, c.borders, c.borderScale);
                }
                break;
            case DrawKind::Text:
                if (keep(c)) {
                    to.Text(c.rect, c.text, c.font, c.color);
                }
                break;
            case DrawKind::Geometry:
                if (keep(c)) {
                    to.Geometry(from.Vertices().data() + c.firstVertex, c.vertexCount, c.sprite);
                }
                break;
            case DrawKind::PushClip:
                to.PushClip(c.rect);
                break;
            case DrawKind::PopClip:
                to.PopClip();
                break;
            case DrawKind::CacheBelow:
                break;
            }
        }
    }
    // Where the raster of the current frame goes, by the board's layers.
    void RasterByPart(benchmark::State& state)
    {
        using platform::render::DrawCommand;
        using platform::render::DrawKind;
        platform::ui::Node* content = FindNode(canvas_.Root(), "mapContent");
        platform::ui::Node* island = content ? content->Find("island") : nullptr;
        if (!island) {
            return;
        }
        platform::render::DrawList whole, part, kept;
        canvas_.Draw(whole);
        CopyCommands(whole, kept, [](const DrawCommand&) { return true; });
        const double all = TimeAlone(kept);
        double board = 0;
        for (const auto& layer : island->Children()) {
            if (!layer->ActiveSelf()) {
                continue;
            }
            part.Clear();
            platform::ui::DrawContext context(part);
            layer->Draw(context);
            if (part.Commands().empty()) {
                continue;
            }
            const bool water = layer->Name() == "waterRing";
            // The waves fade in and out over the water pictures, which are opaque.
            const auto isWave = [&](const DrawCommand& c) {
                return water && c.kind == DrawKind::Sprite && c.color.a < 1;
            };
            CopyCommands(part, kept, [&](const DrawCommand& c) { return c.kind != DrawKind::Text && !isWave(c); });
            const double shapes = TimeAlone(kept);
            state.counters["part_" + layer->Name() + "_us"] = shapes;
            board += shapes;
            CopyCommands(part, kept, [](const DrawCommand& c) { return c.kind == DrawKind::Text; });
            if (!kept.Commands().empty()) {
                const double texts = TimeAlone(kept);
                state.counters["part_" + layer->Name() + "_text_us"] = texts;
                board += texts;
            }
            if (water) {
                CopyCommands(part, kept, isWave);
                const double waves = TimeAlone(kept);
                state.counters["part_waves_us"] = waves;
                board += waves;
            }
        }
        state.counters["part_rest_us"] = std::max(0.0, all - board);
        state.counters["part_all_us"] = all;
        // Outside the frame loop: the next frame's raster starts from a whole picture again.
        canvas_.Draw(list_);
    }
    static platform::ui::Node* FindNode(platform::ui::Node& node, std::string_view name)
    {
        if (node.Name() == name) {
            return &node;
        }
        for (const auto& child : node.Children()) {
            if (auto* found = FindNode(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // What the window does with this frame's list: when it paints other than the last presented one, draws it over
    // the presented picture. The time of that drawing is added to `windowRaster`.
    bool PaintsOtherThanTheLastFrame(Clock::duration& windowRaster)
    {
        const bool differs = presented_.Differs(list_);
        if (differs) {
            if (!window_) {
                window_ = std::make_unique<WindowSurface>(fonts_, sprites_);
                window_->renderer.KeepPicturesBelowMarks(keepBoard_);
            }
            const auto t0 = Clock::now();
            window_->renderer.RenderChanges({0, 0, 0, 1}, list_, presented_.Picture());
            windowRaster += Clock::now() - t0;
            redrawnPixels_ += window_->renderer.LastRedrawn().pixels;
            presented_.Presented(list_);
            // The swap left the older picture in the list: draw this frame's again for the raster.
            BuildDrawList();
        }
        return differs;
    }
    void Frame()
    {
        Step();
        if (canvas_.NeedsDraw()) {
            BuildDrawList();
            Raster();
        }
    }
    template <class Done> bool FramesUntil(Done done, int maxFrames)
    {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frame();
        }
        return done();
    }
    // Frames until the board's kept picture has held still for SettledFrames with no popup up; a popup that opens
    // is closed as the back key closes it. The frames it took, or none past maxFrames.
    std::optional<int> Settle(int maxFrames)
    {
        auto& views = *Get<gui::IUIViewManager>();
        const platform::ui::Node& popups = views.GetLayout(gui::UIViewGroup::Popup);
        int still = 0;
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (still >= SettledFrames) {
                return frame;
            }
            // A view's object (the layer holds the board's bubbles as well).
            const bool popupUp = std::any_of(popups.Children().begin(), popups.Children().end(), [](const auto& child) {
                const std::string_view name = child->Name();
                return child->ActiveSelf() && name.starts_with("UI") && name.ends_with("View");
            });
            if (popupUp) {
                views.Back();
            }
            const int before = cachedFullDraws_;
            Frame();
            still = popupUp || cachedFullDraws_ != before ? 0 : still + 1;
        }
        return std::nullopt;
    }
    // Both renderers' kept pictures drawn again from this frame, outside the timings.
    void MakePicturesAnew()
    {
        BuildDrawList();
        Raster();
        Clock::duration window{};
        PaintsOtherThanTheLastFrame(window);
    }
    void Shake() { Get<gui::camera::IGameplayFocusController>()->Shake(gui::camera::GameShakeType::BarbariansAttak); }
    bool Tap(std::string_view control)
    {
        canvas_.Layout();
        const auto point = client::FindControl(canvas_, control);
        if (!point) {
            return false;
        }
        router_.PointerDown(0, *point);
        Frame();
        router_.PointerUp(0, *point);
        Frame();
        return true;
    }

    bool SignInAsGuest()
    {
        root_->Start();
        for (int i = 0; i < 3000 && !root_->ReachedMainMenu(); ++i) {
            Frame();
            if (client::FindControl(canvas_, "Guest")) {
                Tap("Guest");
            }
            // The back end answers on its own threads.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return root_->ReachedMainMenu();
    }
    bool ReachedMainMenu() { return root_->ReachedMainMenu(); }

    // Enters a local game on the named map with the scripted player on my seat.
    bool StartLocalGame(const std::string& mapName)
    {
        commands_ = Get<app::ICommandsProvider>();
        watch_.leaderPoints = 0;
        watch_.completed = false;
        watching_ = commands_->AddReceiver(watch_);
        const auto user = Get<app::repositories::IUserRepository>()->GetUser();
        const auto myId = user && user->GlobalUserId ? *user->GlobalUserId : contract::Guid{};
        const auto& buildings = Get<BrimholtGameplay::Core::IBrimholtConfigService>()->BuildingPlacingConfig();
        controller_ = Get<session::IGameController>();
        player_.emplace(*commands_, *controller_, myId, session::ScriptedPlayerConfig::FromRules(buildings), 7);
        auto payload = std::make_shared<session::GameStatePayload>(session::GameConnectionType::Local);
        payload->Map = contract::read_json<contract::GameMapDetailsDto>(
            platform::assets::TextAssetStore(BH_ASSETS_DIR).Read("maps/" + mapName + ".json"));
        Get<app::states::IAppStateMachine>()->Enter<app::states::IGameState>(payload);
        target_points_ =
            static_cast<std::int32_t>(Get<app::repositories::ILobbyRepository>()->GameOptions().VictoryPoints);
        return true;
    }
    bool MyTurn() const
    {
        const auto game = std::dynamic_pointer_cast<session::GameController>(controller_);
        const auto local =
            game ? std::dynamic_pointer_cast<session::ILocalGameService>(game->CurrentService()) : nullptr;
        const auto user = root_->Context().Root().Resolve<app::repositories::IUserRepository>()->GetUser();
        return local && user && user->GlobalUserId && local->GetCurrentPlayerId() == *user->GlobalUserId;
    }
    void HoldPlayer(bool hold) { holdPlayer_ = hold; }
    bool Shown(const std::type_info& key) { return Get<gui::IUIViewManager>()->IsViewShownByKey(key); }

    const GameWatch& Watch() const { return watch_; }
    std::int32_t TargetPoints() const { return target_points_; }
    const platform::render::DrawList& List() const { return list_; }
    const platform::ui::Node& Root() const { return canvas_.Root(); }
    std::uint64_t LayoutPasses() const { return canvas_.LayoutPasses(); }
    long long RedrawnPixels() const { return redrawnPixels_; }
    int CachedFrames() const { return cachedFrames_; }
    int CachedFullDraws() const { return cachedFullDraws_; }
    long long CachedRedrawnPixels() const { return cachedRedrawnPixels_; }
    long long FrameRedrawnPixels() const { return frameRedrawnPixels_; }
    bool NeedsDraw() const { return canvas_.NeedsDraw(); }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<backend::Backend> server_;
    std::ostringstream console_;
    platform::render::SdlSystem sdl_{false};
    platform::render::HeadlessTarget target_{1280, 720};
    platform::render::FontLibrary fonts_{platform::render::DefaultFontPath(false),
                                         platform::render::DefaultFontPath(true)};
    platform::render::TtfMeasurer measurer_{fonts_};
    platform::assets::SpriteCatalog sprites_{BH_ASSETS_DIR};
    platform::assets::TextureCache textures_{target_.Renderer(), sprites_};
    platform::render::SdlRenderer renderer_{target_.Renderer(), fonts_, &textures_};
    // Made on first use, so that the memory figures hold one surface as the window does.
    struct WindowSurface
    {
        WindowSurface(platform::render::FontLibrary& fonts, platform::assets::SpriteCatalog& sprites)
            : textures(target.Renderer(), sprites), renderer(target.Renderer(), fonts, &textures)
        {
        }
        platform::render::HeadlessTarget target{1280, 720};
        platform::assets::TextureCache textures;
        platform::render::SdlRenderer renderer;
    };
    std::unique_ptr<WindowSurface> window_;
    long long redrawnPixels_ = 0;
    int cachedFrames_ = 0;
    bool keepBoard_ = true;
    int cachedFullDraws_ = 0;
    long long cachedRedrawnPixels_ = 0;
    long long frameRedrawnPixels_ = 0;
    platform::ui::Canvas canvas_;
    platform::input::PointerRouter router_{canvas_};
    platform::render::DrawList list_;
    platform::render::PresentedFrame presented_;
    std::shared_ptr<platform::frame::FrameLoop> loop_ = std::make_shared<platform::frame::FrameLoop>();
    std::unique_ptr<client::ClientRoot> root_;
    decltype(std::declval<platform::frame::FrameLoop&>().AddUpdate({})) update_;
    std::shared_ptr<app::ICommandsProvider> commands_;
    std::shared_ptr<session::IGameController> controller_;
    GameWatch watch_;
    platform::events::Subscription watching_;
    platform::events::Subscription leaving_;
    std::optional<session::ScriptedLocalPlayer> player_;
    bool holdPlayer_ = false;
    std::int32_t target_points_ = 0;
};

// What the frame's walks visit: objects, components, and the components the update walk calls.
struct TreeCount
{
    double nodes = 0, components = 0, updating = 0;
};

void CountTree(const platform::ui::Node& node, TreeCount& count)
{
    count.nodes += 1;
    for (const auto& c : node.Components()) {
        count.components += 1;
        if (c->Updates()) {
            count.updating += 1;
        }
    }
    for (const auto& child : node.Children()) {
        CountTree(*child, count);
    }
}

// Enough frames for a whole game of the two players.
constexpr int GameFrames = 400000;

void LateGrandGameFrames(benchmark::State& state, bool keepBoard, bool shake)
{
    Client client(std::filesystem::temp_directory_path() / "bh_bench_game_screen_frame");
    if (!client.SignInAsGuest()) {
        state.SkipWithError("the start did not reach the main menu");
        return;
    }
    client.StartLocalGame("Grand");
    const bool late = client.FramesUntil(
        [&] {
            return client.Watch().completed ||
                   (client.Watch().leaderPoints >= client.TargetPoints() - 4 && client.MyTurn());
        },
        GameFrames);
    if (!late || client.Watch().completed) {
        state.SkipWithError("the game never reached its late stage with my turn");
        return;
    }
    client.HoldPlayer(true);
    client.KeepBoardPicture(true);
    const auto settled = client.Settle(20 * SettledFrames);
    if (!settled) {
        state.SkipWithError("the board never held still at my late turn");
        return;
    }
    client.KeepBoardPicture(keepBoard);
    client.MakePicturesAnew();
    client.ResetCounts();
    if (shake) {
        client.Shake();
    }
    const std::uint64_t passesBefore = client.LayoutPasses();
    std::vector<double> framework, drawList, raster, windowRaster;
    std::size_t frameworkAllocations = 0, drawListAllocations = 0, rasterAllocations = 0;
    int changed = 0, differing = 0;
    for (auto _ : state) {
        const auto a0 = allocations.load();
        const auto t0 = Clock::now();
        client.Step();
        const auto t1 = Clock::now();
        const auto a1 = allocations.load();
        changed += client.NeedsDraw() ? 1 : 0;
        client.BuildDrawList();
        const auto t2 = Clock::now();
        const auto a2 = allocations.load();
        client.Raster();
        const auto t3 = Clock::now();
        const auto a3 = allocations.load();
        // Outside the timings: whether the window would have rasterised the frame at all.
        Clock::duration window{};
        differing += client.PaintsOtherThanTheLastFrame(window) ? 1 : 0;
        windowRaster.push_back(Microseconds(window));
        framework.push_back(Microseconds(t1 - t0));
        drawList.push_back(Microseconds(t2 - t1));
        raster.push_back(Microseconds(t3 - t2));
        frameworkAllocations += a1 - a0;
        drawListAllocations += a2 - a1;
        rasterAllocations += a3 - a2;
    }
    const auto frames = static_cast<double>(std::max<std::size_t>(1, framework.size()));
    state.counters["framework_p50_us"] = Percentile(framework, 0.5);
    state.counters["framework_p99_us"] = Percentile(framework, 0.99);
    state.counters["drawlist_p50_us"] = Percentile(drawList, 0.5);
    state.counters["drawlist_p99_us"] = Percentile(drawList, 0.99);
    state.counters["raster_p50_us"] = Percentile(raster, 0.5);
    state.counters["raster_p99_us"] = Percentile(raster, 0.99);
    state.counters["window_raster_p50_us"] = Percentile(windowRaster, 0.5);
    state.counters["window_raster_p99_us"] = Percentile(windowRaster, 0.99);
    state.counters["redrawn_pixels"] = static_cast<double>(client.RedrawnPixels()) / frames;
    state.counters["framework_allocs"] = static_cast<double>(frameworkAllocations) / frames;
    state.counters["drawlist_allocs"] = static_cast<double>(drawListAllocations) / frames;
    state.counters["raster_allocs"] = static_cast<double>(rasterAllocations) / frames;
    state.counters["changed_frames"] = changed;
    state.counters["differing_frames"] = differing;
    state.counters["draw_commands"] = static_cast<double>(client.List().Commands().size());
    state.counters["leader_points"] = client.Watch().leaderPoints;
    state.counters["settle_frames"] = *settled;
    state.counters["cached_frames"] = client.CachedFrames();
    state.counters["cached_full_draws"] = client.CachedFullDraws();
    state.counters["cached_redrawn_pixels"] = static_cast<double>(client.CachedRedrawnPixels()) / frames;
    state.counters["frame_redrawn_pixels"] = static_cast<double>(client.FrameRedrawnPixels()) / frames;
    state.counters["layout_passes"] = static_cast<double>(client.LayoutPasses() - passesBefore) / frames;
    TreeCount tree;
    CountTree(client.Root(), tree);
    state.counters["tree_nodes"] = tree.nodes;
    state.counters["tree_components"] = tree.components;
    state.counters["tree_updating"] = tree.updating;
    client.RasterByPart(state);
}

void BM_LateGrandGameFrame(benchmark::State& state)
{
    LateGrandGameFrames(state, state.range(0) != 0, false);
}

void BM_LateGrandGameShake(benchmark::State& state)
{
    LateGrandGameFrames(state, true, true);
}

void BM_MemoryAfterAWholeGame(benchmark::State& state)
{
    for (auto _ : state) {
        Client client(std::filesystem::temp_directory_path() / "bh_bench_game_screen_memory");
        if (!client.SignInAsGuest()) {
            state.SkipWithError("the start did not reach the main menu");
            return;
        }
        // The menu's first frames settle.
        for (int i = 0; i < 120; ++i) {
            client.Frame();
        }
        const double rssBefore = ResidentMegabytes(), heapBefore = HeapMegabytes();
        client.StartLocalGame("Grand");
        int frames = 0;
        const bool ended = client.FramesUntil(
            [&] {
                ++frames;
                return client.Watch().completed && client.Shown(typeid(gui::IUIGameCompletedPopupMediator));
            },
            GameFrames);
        if (!ended) {
            state.SkipWithError("the game did not end with the summary");
            return;
        }
        for (int i = 0; i < 120; ++i) {
            client.Frame();
        }
        const double rssAfter = ResidentMegabytes(), heapAfter = HeapMegabytes();
        if (!client.Tap("Home") || !client.FramesUntil([&] { return client.ReachedMainMenu(); }, 600)) {
            state.SkipWithError("Home did not lead to the main menu");
            return;
        }
        for (int i = 0; i < 120; ++i) {
            client.Frame();
        }
        state.counters["rss_menu_before_mb"] = rssBefore;
        state.counters["rss_summary_mb"] = rssAfter;
        state.counters["rss_menu_after_mb"] = ResidentMegabytes();
        state.counters["heap_menu_before_mb"] = heapBefore;
        state.counters["heap_summary_mb"] = heapAfter;
        state.counters["heap_menu_after_mb"] = HeapMegabytes();
        state.counters["game_frames"] = frames;
    }
}

} // namespace

// 0: every command drawn as it comes, as before the board was kept as a picture; 1: the board kept.
BENCHMARK(BM_LateGrandGameFrame)->Unit(benchmark::kMicrosecond)->Iterations(600)->Arg(0)->Arg(1);
BENCHMARK(BM_LateGrandGameShake)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_MemoryAfterAWholeGame)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
