// The game meta configuration loaded from the local back end through the real REST client, as a signed-in guest:
// the empty model before any load, the languages in the back end's order, a failure that keeps what was stored,
// and a restart that forgets it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/repositories/game_meta_config_repository_interface.hpp"
#include "contract/codec/json.hpp"
#include "domain/game_meta_config_service_interface.hpp"
#include "domain/meta/game_meta_config_installer.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "tests/domain/backend_domain_stack.hpp"

namespace {

namespace C = contract;
using app::repositories::IGameMetaConfigRepository;

// One entry of the bundled language file, read by its member names code and name.
struct Locale
{
    std::string code;
    std::string name;
    BH_RECORD(Locale, BH_F(code), BH_F(name));
};

// The configuration's service over the real REST client.
struct MetaStack : domain_test::BackendDomainStack
{
    // The installer is handed to the base as a callback that receives the container, so the
    // configuration's bindings join those of the shared stack.
    MetaStack(const std::string& name, const std::filesystem::path& dataFolder)
        : BackendDomainStack(name, dataFolder, [](platform::di::Container& c) {
              domain::GameMetaConfigInstaller meta;
              c.Install(meta);
          })
    {
    }

    // Runs one load to its end; returns how often the completion was called.
    int Load(bool withCallback = true)
    {
        int completions = 0;
        bool done = false;
        auto service = Get<domain::IGameMetaConfigService>();
        if (withCallback) {
            // The callback refers to locals of this method, so the frames must run until it has
            // been called before the method may return.
            service->Init([&] {
                ++completions;
                done = true;
            });
            Frames([&] { return done; });
        } else {
            // With no callback to wait for, the stored model is the only sign of the end. This
            // works only for a first load, as an earlier model would satisfy the condition at
            // once.
            service->Init({});
            Frames([&] { return Stored(); });
        }
        // The client is settled before the count is returned, so that a second completion arriving
        // late would still be counted.
        rest.Settle();
        return completions;
    }

    bool Stored() { return Get<app::ILocalStorageController>()->LoadGameMetaConfig() != nullptr; }
    std::shared_ptr<const app::GameMetaConfigModel> Model()
    {
        return Get<IGameMetaConfigRepository>()->GetGameConfigMetaData();
    }
};

// The expected languages come from the application's own asset file and not from a list in the
// test, so adding a language needs no change here.
std::vector<Locale> BundledLocales()
{
    const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    return C::read_json<std::vector<Locale>>(store.Read("strings/locales.json"));
}

class GameMetaConfig : public domain_test::BackendDomainTest
{
};

TEST_F(GameMetaConfig, IsEmptyAndTheSameInstanceUntilTheFirstLoad)
{
    MetaStack stack("meta_empty", folder_);
    const auto first = stack.Model();
    // Compares the pointers, so an equal but newly made empty model would fail.
    EXPECT_EQ(first, stack.Model());
    EXPECT_EQ(first->GameConfigId, 0);
    EXPECT_EQ(first->ConfigVersion, 0);
    EXPECT_FALSE(first->IsActive);
    EXPECT_TRUE(first->ConfigName.empty());
    EXPECT_FALSE(first->GeneralConfig);
}

TEST_F(GameMetaConfig, KeepsTheLanguagesInTheBackEndsOrderAndNothingElse)
{
    MetaStack stack("meta_load", folder_);
    stack.rest.SetServer(backend_.server->Url());
    stack.SignIn("meta-device-1");
    EXPECT_EQ(stack.Load(), 1);
    const auto model = stack.Model();
    // These two must stop the test on failure, because the next lines dereference both parts.
    ASSERT_TRUE(model->GeneralConfig);
    ASSERT_TRUE(model->GeneralConfig->LanguagesConfig);
    const auto& languages = model->GeneralConfig->LanguagesConfig->Languages;
    const auto locales = BundledLocales();
    // Equal sizes are required before the loop, which indexes both lists by the same position.
    ASSERT_EQ(languages.size(), locales.size());
    for (std::size_t i = 0; i < locales.size(); ++i) {
        EXPECT_EQ(languages[i].Code, locales[i].code);
        EXPECT_EQ(languages[i].Name, locales[i].name);
    }
    // A failed load also completes once, so the completion count alone would not prove success.
    EXPECT_FALSE(Logged("OnServerError"));
}

// The first load must succeed, so that there is a stored model for the failed one to leave alone.
TEST_F(GameMetaConfig, AFailedLoadCompletesOnceLogsAndKeepsWhatWasStored)
{
    MetaStack stack("meta_failure", folder_);
    stack.rest.SetServer(backend_.server->Url());
    stack.SignIn("meta-device-2");
    ASSERT_EQ(stack.Load(), 1);
    const auto stored = stack.Model();
    // Signed out, the back end refuses the configuration.
    stack.rest.Get<net::rest::SessionTokenStore>().Clear();
    EXPECT_EQ(stack.Load(), 1);
    EXPECT_TRUE(Logged("LoadGameMetaConfigTask::OnServerError, error = "));
    // The very same object must still be handed out, not a copy with equal contents.
    EXPECT_EQ(stack.Model(), stored);
}

TEST_F(GameMetaConfig, LoadsWithoutACallbackAndIsForgottenByTheNextRun)
{
    {
        // The inner block ends the first run before the second opens under the same name and
        // folder, where it would find anything the first had saved.
        MetaStack stack("meta_restart", folder_);
        stack.rest.SetServer(backend_.server->Url());
        stack.SignIn("meta-device-3");
        stack.Load(false);
        EXPECT_TRUE(stack.Model()->GeneralConfig);
    }
    MetaStack again("meta_restart", folder_);
    EXPECT_FALSE(again.Model()->GeneralConfig) << "the configuration is never written to the save file";
}

} // namespace
