/*
 * Starts the whole client from ClientRoot without a window and checks what a player would meet:
 * the guest sign-in, a silent restart, a failed start-up, the signal for a game left, and a
 * picture fetched by web address. The fixture owns the back end, the platform bundle, the canvas
 * and the pointer router, and each test builds its root from that bundle and the canvas's root
 * node. Frames pass only when a test steps the loop, so most checks follow a RunUntil. Changes to
 * the platform bundle come before the root is built from it.
 */
#include "main/client_root.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "app/assets/asset_service_interface.hpp"
#include "app/environment/client_arguments.hpp"
#include "app/logging/log_utility.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_authenticator_mediator.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "app/views/view_service.hpp"
#include "backend/backend.hpp"
#include "main/startup/scene_ids.hpp"
#include "main/testing/control_report.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/node.hpp"
#include "session/game/game_state_payload.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/main/client_platform.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace client {
namespace {

// Answers the dependency check inside the call itself, so the failure is already known when
// Start() returns and the test needs no frames.
class MissingIdentity final : public platform::identity::IIdentityService
{
  public:
    void CheckAndFixDependencies(std::function<void(platform::identity::DependencyStatus)> onChecked) override
    {
        onChecked(platform::identity::DependencyStatus::UnavailableMissing);
    }
    // Null is enough for both getters, since the test expects start-up to end at the failed check.
    std::shared_ptr<platform::identity::IdentityApp> DefaultApp() override { return nullptr; }
    std::shared_ptr<platform::identity::IdentityAuth> DefaultAuth() override { return nullptr; }
};

// The client as the window runs it, on a plain node instead of the window's canvas, against the local back end.
class ClientRootTest : public ::testing::Test
{
  protected:
    // The body runs after the member initializers, so the back end already has its address and the
    // console stream exists when the platform is built from them.
    ClientRootTest()
    {
        folder_ = testing::TestDataFolder("bh_client_root");
        platform_ = testing::TestClientPlatform(folder_, backend_->Url(), console_);
    }
    // A ClientRoot is local to a test's body and is gone by now, so no client is left using the
    // folder when it is removed.
    ~ClientRootTest() override
    {
        app::LogUtility::Reset();
        std::filesystem::remove_all(folder_);
    }

    // Steps frames until `done` holds, giving the back end's answers time to arrive; 10 s at most.
    template <class Done> void RunUntil(Done done)
    {
        // The condition is tested before each step, so one that already holds costs no frame. A
        // step tells the client 16.7 ms but sleeps 5 ms: 2000 frames are at least 10 s of real
        // time and about 33 s of the client's. Running out of frames is not reported, so the
        // caller has to check the condition again.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            platform_.Loop->Step(1.0 / 60.0);
            // Laid out after each step, so a control that appeared in this frame has its place
            // when a tap looks for it.
            canvas_.Layout();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Returns as well when the frames run out, so each caller asserts ReachedMainMenu() itself.
    void RunToMainMenu(ClientRoot& root)
    {
        RunUntil([&] { return root.ReachedMainMenu(); });
    }
    static bool SignInShown(ClientRoot& root)
    {
        return root.Context()
            .Root()
            .Resolve<app::views::IViewService>()
            ->IsViewShown<app::views::IUIAuthenticatorMediator>();
    }
    // A tap where the player sees the control, as the window's input delivers it.
    bool Tap(std::string_view control)
    {
        const auto tap = FindControl(canvas_, control);
        if (!tap) {
            return false;
        }
        // Down and up come from the same pointer at the same point with no frame between them,
        // which makes a click and not a drag.
        router_.PointerDown(0, *tap);
        router_.PointerUp(0, *tap);
        return true;
    }

    // The order of the members matters. The platform's console is made from console_, and the
    // router and host_ refer to canvas_, so each comes after what it uses and is destroyed before
    // it.
    std::unique_ptr<backend::Backend> backend_ = testing::TestBackend();
    std::filesystem::path folder_;
    std::ostringstream console_;
    ClientPlatform platform_;
    // The lambda sets the size as part of the initialization, so the router and host_ start from a
    // canvas that already has it.
    platform::ui::Canvas canvas_ = [] {
        platform::ui::Canvas canvas;
        canvas.SetScreenSize({1280, 720});
        return canvas;
    }();
    platform::input::PointerRouter router_{canvas_};
    platform::ui::Node& host_ = canvas_.Root();
};

// Both runs share one folder and one back end. The inner block ends the first client before the
// second starts, so only what was stored can sign the guest in again.
TEST_F(ClientRootTest, AFirstStartSignsInAsAGuestByATapAndARestartSignsInSilently)
{
    {
        ClientRoot root(platform_, host_);
        root.Start();
        EXPECT_NE(console_.str().find("[Firebase] Dependencies resolved!"), std::string::npos);
        EXPECT_NE(host_.Find(SceneId::Logo), nullptr) << "the logo stays while the application scene loads beside it";
        EXPECT_NE(host_.Find(SceneId::Application), nullptr);
        RunUntil([&] { return SignInShown(root); });
        ASSERT_TRUE(SignInShown(root)) << "a first start asks how to sign in";
        EXPECT_FALSE(root.ReachedMainMenu());
        ASSERT_TRUE(Tap("Guest"));
        RunToMainMenu(root);
        ASSERT_TRUE(root.ReachedMainMenu());
        EXPECT_FALSE(SignInShown(root));
        // The Local environment allows cheats: the testers' panel waits in its corner above the screens.
        EXPECT_TRUE(FindControl(canvas_, "CornerButton"));
    }
    ClientRoot restarted(platform_, host_);
    restarted.Start();
    // Gathered over every frame: a sign-in view that came up briefly and went would be missed by a
    // single look at the end.
    bool askedAgain = false;
    RunUntil([&] {
        askedAgain = askedAgain || SignInShown(restarted);
        return restarted.ReachedMainMenu();
    });
    EXPECT_TRUE(restarted.ReachedMainMenu());
    EXPECT_FALSE(askedAgain) << "the stored guest signs in again without a question";
    EXPECT_EQ(host_.Find(SceneId::Logo), nullptr) << "the logo went once the application had started";
    EXPECT_TRUE(
        restarted.Context().Root().Resolve<app::views::IViewService>()->IsViewShown<app::views::IUIMainMenuMediator>())
        << "the real main menu is on the screen";
    EXPECT_FALSE(restarted.StartupFailure());
}

TEST_F(ClientRootTest, AnIdentityServiceThatIsNotAvailableKeepsTheLogoWithTheFailure)
{
    // Replaced before the root is built, so the start-up meets this service and not the desktop
    // one.
    platform_.Identity = std::make_shared<MissingIdentity>();
    ClientRoot root(platform_, host_);
    root.Start();
    EXPECT_EQ(root.StartupFailure(), "Could not resolve all Firebase dependencies: UnavailableMissing");
    EXPECT_NE(host_.Find(SceneId::Logo), nullptr);
    EXPECT_EQ(host_.Find(SceneId::Application), nullptr) << "nothing else starts";
    EXPECT_EQ(root.StatusText(), "Start-up failed");
}

} // namespace
} // namespace client

namespace client {
namespace {

// The window lets the renderer's caches go when this is raised; a game entered and left raises it once.
TEST_F(ClientRootTest, TellsWhenTheApplicationHasLeftAGame)
{
    ClientRoot root(platform_, host_);
    root.Start();
    // Counting starts before sign-in, so a signal raised on the way to the first main menu would
    // also break the zero expected below.
    int left = 0;
    const auto watching = root.LeftGame().Subscribe([&] { ++left; });
    RunUntil([&] { return SignInShown(root); });
    ASSERT_TRUE(Tap("Guest"));
    RunToMainMenu(root);
    ASSERT_TRUE(root.ReachedMainMenu());
    auto& machine = *root.Context().Root().Resolve<app::states::IAppStateMachine>();

    // Entered through the state machine and not by a tap, because the test is about the states and
    // not about the menu.
    machine.Enter<app::states::IGameState>(
        std::make_shared<session::GameStatePayload>(session::GameConnectionType::Local));
    for (int i = 0; i < 30; ++i) {
        platform_.Loop->Step(1.0 / 60.0);
    }
    EXPECT_EQ(left, 0) << "entering and playing a game is no leaving";

    machine.Enter<app::states::IMainMenuState>();
    // One frame must be enough for the signal; the 60 after it, one second of the client's time,
    // show that it does not come again.
    platform_.Loop->Step(1.0 / 60.0);
    EXPECT_EQ(left, 1) << "told at the next frame";
    for (int i = 0; i < 60; ++i) {
        platform_.Loop->Step(1.0 / 60.0);
    }
    EXPECT_EQ(left, 1) << "once";
}

} // namespace
} // namespace client

namespace client {
namespace {

std::string SmallPng()
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 30, 160, 90, 255));
    // The raw picture is 6 x 4 x 4 = 96 bytes, so the buffer leaves ample room for the encoded
    // file.
    std::vector<char> buffer(16384);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The last argument 0 leaves the stream open, because its position, read next, is the number
    // of bytes written.
    const int result = IMG_SavePNG_RW(surface, stream, 0);
    const auto size = static_cast<std::size_t>(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    EXPECT_EQ(result, 0) << IMG_GetError();
    return std::string(buffer.data(), size);
}

// The window hands over its catalogue: the root then binds one download service on the GUI object, polled with the
// GUI every frame, that fetches a picture by web address into that catalogue and keeps the body in the picture cache.
TEST_F(ClientRootTest, APictureByWebAddressArrivesInTheWindowsCatalogueThroughTheOneDownloadService)
{
    const std::string png = SmallPng();
    // Replies to every path with the same picture. The handler refers to png, which is declared
    // first and so outlives the server.
    bh_test::LoopbackHttpServer pictures([&](const bh_test::RecordedRequest&) {
        bh_test::CannedReply reply;
        reply.Body = png;
        reply.Headers = {{"Content-Type", "image/png"}};
        return reply;
    });
    // Handed over as a plain pointer, so the catalogue is declared before the root and outlives
    // it.
    platform::assets::SpriteCatalog sprites(platform_.Assets);
    platform_.Sprites = &sprites;
    platform_.PictureCache = folder_ / "pictures";
    // As the window does, the GUI is updated every frame.
    [[maybe_unused]] const auto gui =
        platform_.Loop->AddUpdate([this](const platform::frame::FrameTime& t) { canvas_.Update(t.deltaTime); });
    ClientRoot root(platform_, host_);
    root.Start();
    RunUntil([&] { return root.Context().IsInstalled(); });
    ASSERT_TRUE(root.Context().IsInstalled());
    auto& container = root.Context().Root();
    const auto service = container.Resolve<app::assets::IAssetService>();
    // Resolving twice must give the same object, or there would be more than one download service.
    EXPECT_EQ(service, container.Resolve<app::assets::IAssetService>());

    app::assets::SpritePtr sprite;
    bool answered = false;
    service->LoadSpriteFromUrl(
        pictures.BaseUrl() + "/avatars/ada.png",
        [&](app::assets::SpritePtr got) {
            sprite = std::move(got);
            answered = true;
        },
        true);
    // The answer is waited for apart from its content: a null sprite also ends the wait and then
    // fails the next check.
    RunUntil([&] { return answered; });
    ASSERT_NE(sprite, nullptr);
    const auto& info = sprites.Info(sprite->Id);
    ASSERT_NE(info.pixels, nullptr);
    EXPECT_EQ(info.pixels->width, 6);
    EXPECT_EQ(info.pixels->height, 4);
    EXPECT_EQ(pictures.Requests().size(), 1u);
    std::size_t kept = 0;
    // Searches the subfolders too, so the test does not depend on how the cache lays out its
    // files. A missing folder throws, which fails the test as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_ / "pictures")) {
        kept += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_GE(kept, 1u) << "the body is kept for the next run";
}

} // namespace
} // namespace client
