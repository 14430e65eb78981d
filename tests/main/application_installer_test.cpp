// The application's own bindings as the root installs them: asset loading by address reads the bundled assets.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/addressable/addressable_controller.hpp"
#include "app/addressable/addressable_preload_task.hpp"
#include "app/config/config_types.hpp"
#include "app/mapper/mapper.hpp"
#include "app/storage/user_models.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/profile/profile_records.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "tests/main/client_fixture.hpp"

namespace client::testing {
namespace {

// Adds nothing to the client fixture; the name of its own just groups these tests in the output.
class ApplicationInstallerTest : public ClientFixture
{
};

TEST_F(ApplicationInstallerTest, AssetLoadingByAddressIsOneSharedFrontOverTheBundledAssets)
{
    Install();
    const auto controller = Get<app::addressable::IAddressableController>();
    // Both sides are shared pointers, so equality here means the same object and not merely an
    // equal one: a binding that built a new controller for each request would fail.
    EXPECT_EQ(controller, Get<app::addressable::IAddressableController>());
    EXPECT_EQ(Get<app::addressable::IAddressableService>(), Get<app::addressable::IAddressableService>());
    EXPECT_NE(Get<app::addressable::AddressableTaskProvider>(), nullptr);

    // Filled in by the callback, which captures it by reference, so it has to stay in scope while
    // the frames below are stepped. Null means that no answer has come yet.
    std::shared_ptr<app::addressable::AssetLoadResult<std::string>> loaded;
    controller->LoadAsset<std::string>("settings/remote_sprites.json", [&](auto result) { loaded = result; });
    // The file is read on a worker; its answer comes back at a later frame.
    for (int frame = 0; frame < 2000 && loaded == nullptr; ++frame) {
        Frames(1);
        // The pause gives the worker real time, since stepped frames alone could all pass before
        // the read is done. 2000 rounds of 5 ms allow at least ten seconds, after which the
        // assertion fails instead of the test hanging.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsDone());
    // Looks for a key inside the file, so a load that finishes with empty or wrong text does not
    // pass.
    EXPECT_NE(loaded->Asset.find("GoogleDriveDomain"), std::string::npos);
}

TEST_F(ApplicationInstallerTest, TheOneMapperHoldsThePairsOfEveryProfile)
{
    Install();
    const auto mapper = Get<app::IMapper>();
    EXPECT_EQ(mapper, Get<app::IMapper>());
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_TRUE((mapper->HasMap<app::config::TileConfig, contract::TileConfigDto>())) << "configuration";
    EXPECT_TRUE((mapper->HasMap<contract::AnotherPlayerProfileDto, app::AnotherPlayerProfileModel>())) << "user";
    EXPECT_TRUE((mapper->HasMap<contract::PlayerItemDto, app::GameItemModel>())) << "player items";
    EXPECT_TRUE((mapper->HasMap<BrimholtGameplay::Models::MapModel, contract::GameMapDetailsDto>())) << "engine";
}

} // namespace
} // namespace client::testing
