#pragma once
// What the window gives a client under test, without a window: the bundled assets, a data folder of the test's own,
// the environments aimed at the test's back end, a frame loop and a scheduler stepped by hand, the engine's console
// into a stream, the desktop identity and a link opener that opens nothing. A test sets what it needs beside. And the
// local back end, in process, for a test that needs no more of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <unistd.h>

#include "app/environment/client_arguments.hpp"
#include "backend/backend.hpp"
#include "main/installers/scene_installer.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "tests/app/config/bundled_data.hpp"

namespace client::testing {

// An empty folder under the temporary one, named by the prefix, the process, the running test and the suffix (a
// parameterised test's name holds a '/').
inline std::filesystem::path TestDataFolder(const std::string& prefix, const std::string& suffix = {})
{
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    auto folder =
        std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(getpid()) + "_" + test + suffix);
    std::filesystem::remove_all(folder);
    return folder;
}

inline ClientPlatform TestClientPlatform(const std::filesystem::path& folder, const std::string& serverUrl,
                                         std::ostream& console)
{
    ClientPlatform platform;
    platform.Assets = bh_test::AssetsDir();
    platform.PersistentDataPath = folder;
    platform.Environments = app::BuildEnvironmentSetup::FromJson(
        platform::assets::TextAssetStore(platform.Assets).Read("settings/build_environments.json"));
    app::OverrideServerUrl(platform.Environments, serverUrl);
    platform.Loop = std::make_shared<platform::frame::FrameLoop>();
    platform.Scheduler = std::make_shared<platform::async::Scheduler>();
    platform.Console = std::make_shared<session::StreamEngineConsole>(console, console);
    platform.Identity = std::make_shared<platform::identity::DesktopIdentityService>();
    platform.OpenUrl = [](const std::string&) { return false; };
    return platform;
}

inline std::unique_ptr<backend::Backend>
TestBackend(const std::function<void(backend::BackendSettings&)>& configure = {})
{
    backend::BackendSettings settings;
    settings.AssetsRoot = bh_test::AssetsDir();
    if (configure) {
        configure(settings);
    }
    return std::make_unique<backend::Backend>(settings);
}

} // namespace client::testing
