#include "main/client_root.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "app/environment/client_arguments.hpp"
#include "app/logging/log_utility.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "app/views/view_service.hpp"
#include "backend/backend.hpp"
#include "main/startup/scene_ids.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/ui/node.hpp"
#include "tests/app/config/bundled_data.hpp"

namespace client {
namespace {

class MissingIdentity final : public platform::identity::IIdentityService
{
  public:
    void CheckAndFixDependencies(std::function<void(platform::identity::DependencyStatus)> onChecked) override
    {
        onChecked(platform::identity::DependencyStatus::UnavailableMissing);
    }
    std::shared_ptr<platform::identity::IdentityApp> DefaultApp() override { return nullptr; }
    std::shared_ptr<platform::identity::IdentityAuth> DefaultAuth() override { return nullptr; }
};

// The client as the window runs it, on a plain node instead of the window's canvas, against the local back end.
class ClientRootTest : public ::testing::Test
{
  protected:
    ClientRootTest()
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("bh_client_root_" + std::to_string(getpid()) + "_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        platform_.Assets = bh_test::AssetsDir();
        platform_.PersistentDataPath = folder_;
        platform_.Environments = app::BuildEnvironmentSetup::FromJson(
            platform::assets::TextAssetStore(platform_.Assets).Read("settings/build_environments.json"));
        app::OverrideServerUrl(platform_.Environments, backend_->Url());
        platform_.Loop = std::make_shared<platform::frame::FrameLoop>();
        platform_.Scheduler = std::make_shared<platform::async::Scheduler>();
        platform_.Console = std::make_shared<session::StreamEngineConsole>(console_, console_);
        platform_.Identity = std::make_shared<platform::identity::DesktopIdentityService>();
        platform_.OpenUrl = [](const std::string&) { return false; };
    }
    ~ClientRootTest() override
    {
        app::LogUtility::Reset();
        std::filesystem::remove_all(folder_);
    }

    // Steps frames until the main menu is up, giving the back end's answers time to arrive; 10 s at most.
    void RunToMainMenu(ClientRoot& root)
    {
        for (int frame = 0; frame < 2000 && !root.ReachedMainMenu(); ++frame) {
            platform_.Loop->Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::unique_ptr<backend::Backend> backend_ = [] {
        backend::BackendSettings settings;
        settings.AssetsRoot = bh_test::AssetsDir();
        return std::make_unique<backend::Backend>(settings);
    }();
    std::filesystem::path folder_;
    std::ostringstream console_;
    ClientPlatform platform_;
    platform::ui::Node host_{"canvas"};
};

TEST_F(ClientRootTest, GoesFromTheLogoToTheMainMenu)
{
    ClientRoot root(platform_, host_);
    root.Start();
    EXPECT_NE(console_.str().find("[Firebase] Dependencies resolved!"), std::string::npos);
    EXPECT_NE(host_.Find(SceneId::Logo), nullptr) << "the logo stays while the application scene loads beside it";
    EXPECT_NE(host_.Find(SceneId::Application), nullptr);
    RunToMainMenu(root);
    EXPECT_TRUE(root.ReachedMainMenu());
    EXPECT_EQ(host_.Find(SceneId::Logo), nullptr) << "the logo went once the application had started";
    EXPECT_TRUE(
        root.Context().Root().Resolve<app::views::IViewService>()->IsViewShown<app::views::IUIMainMenuMediator>())
        << "the real main menu is on the screen";
    EXPECT_FALSE(root.StartupFailure());
}

TEST_F(ClientRootTest, AnIdentityServiceThatIsNotAvailableKeepsTheLogoWithTheFailure)
{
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
