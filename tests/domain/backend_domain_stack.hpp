#pragma once
// The real REST client and a part of the domain in one container, against the local back end: local storage over a
// fresh data folder, the task service, and the installers a test names; frames ticked by hand.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/essentials/routine_manager.hpp"
#include "app/logging/log_utility.hpp"
#include "app/storage/local_storage_installer.hpp"
#include "app/tasks/task_installer.hpp"
#include "tests/app/logging/log_capture.hpp"
#include "tests/backend/test_client.hpp"
#include "tests/net/rest/rest_stack.hpp"

namespace domain_test {

namespace C = contract;

struct BackendDomainStack
{
    BackendDomainStack(const std::string& name, const std::filesystem::path& dataFolder,
                       std::function<void(platform::di::Container&)> install)
        : rest(name)
    {
        using platform::di::Container;
        auto& c = rest.container;
        auto environment = c.Resolve<app::BuildEnvironment>();
        environment->PersistentDataPath = dataFolder;
        environment->DataSaveConfiguration = app::SaveConfiguration{"gamedata", "json", false, true};
        app::LocalStorageInstaller storage;
        c.Install(storage);
        c.BindSingle<app::IRoutineManager>([](Container& r) {
            return std::make_shared<app::RoutineManager>(*r.Resolve<platform::async::Scheduler>());
        });
        app::TaskInstaller tasks;
        c.Install(tasks);
        install(c);
        c.Resolve<app::ILocalStorageController>()->Initialize([] {});
    }

    template <typename T> std::shared_ptr<T> Get() { return rest.container.Resolve<T>(); }

    // Frames, with the task service ticked, until done (20 s of wall time at most).
    void Frames(const std::function<bool()>& done)
    {
        rest.RunUntil([&] {
            Get<app::ITaskService>()->Update(1.0F / 60.0F);
            return done();
        });
    }

    // Signs in as a new guest, so that the back end answers the player's calls.
    void SignIn(const std::string& device)
    {
        C::GuestLoginRequest request;
        request.DeviceId = device;
        request.LanguageCode = "en";
        request.ClientPlatformType = C::ClientPlatformType::Android;
        request.ClientVersion = "0.1.0";
        rest_test::Outcome<C::BaseLoginResponse> login;
        rest.Get<net::rest::AuthorizationServerCommandsProvider>().Login(C::AccountType::Guest, request,
                                                                         login.OnResponse(), login.OnError());
        rest.RunUntil([&] { return login.Total() > 0; });
        ASSERT_EQ(login.responses, 1);
    }

    rest_test::RestStack rest;
};

// A running local back end, a fresh data folder named after the test, and the log lines it wrote.
class BackendDomainTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        bh_test::CaptureLog(log_);
        backend_.Start();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        app::LogUtility::Reset();
        std::filesystem::remove_all(folder_);
    }

    bool Logged(const std::string& text) const
    {
        for (const auto& line : log_) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    bh_test::TestBackend backend_;
    std::vector<std::string> log_;
    const std::filesystem::path folder_ =
        std::filesystem::path(BH_BINARY_DIR) / "test-data" /
        (std::string("domain-") + ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

} // namespace domain_test
