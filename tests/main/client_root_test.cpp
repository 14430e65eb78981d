#include "main/client_root.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/logging/log_utility.hpp"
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

// The client as the window runs it, on a plain node instead of the window's canvas.
class ClientRootTest : public ::testing::Test
{
  protected:
    ClientRootTest()
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("bh_client_root_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        platform_.Assets = bh_test::AssetsDir();
        platform_.PersistentDataPath = folder_;
        platform_.Environments = app::BuildEnvironmentSetup::FromJson(
            platform::assets::TextAssetStore(platform_.Assets).Read("settings/build_environments.json"));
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

    std::filesystem::path folder_;
    std::ostringstream console_;
    ClientPlatform platform_;
    platform::ui::Node host_{"canvas"};
};

TEST_F(ClientRootTest, GoesFromTheLogoToTheMainMenu)
{
    auto loop = platform_.Loop;
    ClientRoot root(platform_, host_);
    root.Start();
    EXPECT_NE(console_.str().find("[Firebase] Dependencies resolved!"), std::string::npos);
    EXPECT_NE(host_.Find(SceneId::Logo), nullptr) << "the logo stays while the application scene loads beside it";
    EXPECT_NE(host_.Find(SceneId::Application), nullptr);
    for (int frame = 0; frame < 600 && !root.ReachedMainMenu(); ++frame) {
        loop->Step(1.0 / 60.0);
    }
    EXPECT_TRUE(root.ReachedMainMenu());
    EXPECT_EQ(host_.Find(SceneId::Logo), nullptr) << "the logo went once the application had started";
    EXPECT_EQ(root.StatusText(), "Main menu");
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
