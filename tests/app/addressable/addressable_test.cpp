// Asset loading by address over a real folder, with reads on the loader's worker and answers on the main thread.
#include "app/addressable/addressable_controller.hpp"
#include "app/addressable/addressable_preload_task.hpp"
#include "app/bus/commands_provider.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace app::addressable;
namespace fs = std::filesystem;

// Writes a small tree of assets and returns its root. The folder of an earlier run is removed
// first, as a leftover file would be matched by the folder loads and change their counts. The path
// is the same for every call, so a second World made with the default root rewrites the files
// under the first.
fs::path MakeAssets()
{
    const auto root = fs::path(BH_BINARY_DIR) / "test_addressable";
    fs::remove_all(root);
    const std::pair<const char*, const char*> files[] = {
        {"config/a.json", R"({"a":1})"}, {"config/b.json", R"({"b":2})"}, {"maps/x.json", "[1]"},
        {"maps/y.json", "[2]"},          {"maps/deep/z.json", "[3]"},     {"broken.json", "{nope"},
    };
    for (const auto& [address, text] : files) {
        // An ofstream does not create folders, so the parents, such as maps/deep, must exist
        // first.
        fs::create_directories((root / address).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a load can read it.
        std::ofstream(root / address) << text;
    }
    return root;
}

// Records the load announcements sent over the command bus. It also writes into the text the
// callbacks write into, so that a test can compare the order of the two.
struct Bus final : app::ICommandReceiver<LoadResultMsg>
{
    void OnCommandReceived(const LoadResultMsg& message) override
    {
        messages.push_back(message.ResultType);
        *order += "msg;";
    }
    bool IsActiveToReceive() override { return true; }
    std::vector<LoadResultType> messages;
    // Points at World::order and must be set before the first message arrives.
    std::string* order = nullptr;
};

// The order of the members matters. The dispatcher is declared first because the loader is built
// with it, and so it is also destroyed last. The subscription is declared last and goes first,
// while the bus it was made for and the order text still exist.
struct World
{
    // The default argument is evaluated at each construction, so a World made without a root
    // starts from freshly written files.
    explicit World(fs::path root = MakeAssets())
        : loader(std::make_shared<platform::assets::AddressLoader>(root, dispatcher)),
          service(std::make_shared<AddressableService>(loader)),
          controller(std::make_shared<AddressableController>(commands, service))
    {
        // The order pointer is set before the bus is subscribed, since OnCommandReceived
        // dereferences it without a check.
        bus.order = &order;
        subscription = commands->AddReceiver(bus);
    }

    // Drains the dispatcher until the condition holds or 20 seconds have passed; callbacks queued
    // for the main thread run inside Drain, on the test's own thread. The condition is evaluated
    // once more after the loop, so it must be free of side effects. ASSERT_TRUE returns without a
    // value, which is why this returns void.
    void RunUntil(const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            dispatcher.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done());
    }

    platform::async::MainThreadDispatcher dispatcher;
    std::shared_ptr<app::CommandsProvider> commands = std::make_shared<app::CommandsProvider>();
    std::shared_ptr<platform::assets::AddressLoader> loader;
    std::shared_ptr<AddressableService> service;
    std::shared_ptr<AddressableController> controller;
    Bus bus;
    std::string order;
    platform::events::Subscription subscription;
};

TEST(Addressable, TwoFoldersMatchingFiveAssetsGiveFiveSingleResultsThenTheList)
{
    World world;
    std::vector<std::string> singles;
    std::shared_ptr<AssetListLoadResult<nlohmann::json>> list;
    // The keys overlap: config already matches config/a.json, which is then named again by itself.
    // The asset must be delivered once, giving two from config and three from maps.
    world.service->LoadAssets<nlohmann::json>(
        {"config", "maps", "config/a.json"}, [&](auto result) { list = result; },
        [&](auto single) {
            EXPECT_TRUE(single->IsDone());
            EXPECT_EQ(list, nullptr) << "every single result comes before the list";
            singles.push_back(single->Asset.dump());
        });
    world.RunUntil([&] { return list != nullptr; });
    // The results follow the order of the keys, and within a folder the order of the addresses:
    // config/a, config/b, then maps/deep/z with [3] ahead of maps/x and maps/y.
    EXPECT_EQ(singles, (std::vector<std::string>{R"({"a":1})", R"({"b":2})", "[3]", "[1]", "[2]"}));
    EXPECT_TRUE(list->IsDone());
    EXPECT_EQ(list->Result.size(), 5u);
    EXPECT_TRUE(world.bus.messages.empty()) << "loads straight through the service are not announced";
}

TEST(Addressable, FailedLoadsCarryTheErrorTextAndStillCallBack)
{
    World world;
    // Each row starts one load, whose callback stores the error text and then sets done. The
    // callback runs after load has returned and writes through references to the variables of the
    // loop at the end, which must live until done is set.
    struct Row
    {
        const char* name;
        std::function<void(World&, std::string& error, bool& done)> load;
        std::string expected;
    };
    const Row rows[] = {
        {"missing address",
         [](World& w, std::string& error, bool& done) {
             w.service->LoadAsset<std::string>("nowhere.json", [&](auto result) {
                 EXPECT_FALSE(result->IsDone());
                 error = result->Exception->what();
                 done = true;
             });
         },
         "LoadAssetTask(nowhere.json) - error: isDone: True | status: Failed | operationException: 'message: No "
         "asset matches the key 'nowhere.json' - inner exception: '"},
        {"not of the type",
         [](World& w, std::string& error, bool& done) {
             // The file exists but its text is not JSON. The expected text of this row stops
             // before the quote that opens the inner exception, because the parser's own words
             // follow there; the other rows expect an empty inner text.
             w.service->LoadAsset<nlohmann::json>("broken.json", [&](auto result) {
                 error = result->Exception->what();
                 done = true;
             });
         },
         "LoadAssetTask(broken.json) - error: isDone: True | status: Failed | operationException: 'message: The "
         "asset 'broken.json' is not of the type asked for - inner exception: "},
        {"list with a missing address",
         [](World& w, std::string& error, bool& done) {
             // The key config gives two assets before nowhere fails, so the result carries both
             // the error and those two. The null at the end shows that the callback for single
             // results may be left out.
             w.service->LoadAssets<std::string>(
                 {"config", "nowhere"},
                 [&](auto result) {
                     EXPECT_EQ(result->Result.size(), 2u) << "what was read before stays";
                     error = result->Exception->what();
                     done = true;
                 },
                 nullptr);
         },
         "LoadAssetsTask(config|nowhere) - error: isDone: True | status: Failed | operationException: 'message: No "
         "asset matches the key 'nowhere' - inner exception: '"},
        {"reference",
         [](World& w, std::string& error, bool& done) {
             auto reference = std::make_shared<AssetReference>(AssetReference{"gone/away.json", nullptr});
             w.service->LoadAssetReference(reference, [&](auto result) {
                 // A failed load leaves the reference as it was, with no asset.
                 EXPECT_EQ(result->Reference->Asset, nullptr);
                 error = result->Exception->what();
                 done = true;
             });
         },
         "LoadAssetReferenceTask(gone/away.json) - error: isDone: True | status: Failed | operationException: "
         "'message: No asset matches the key 'gone/away.json' - inner exception: '"},
        {"location",
         [](World& w, std::string& error, bool& done) {
             // The location is a key and a path on disk. The error of the task names both, while
             // the inner message names the key.
             w.service->LoadAssetByResourceLocation<std::string>({"x", "/no/such/file"}, [&](auto result) {
                 error = result->Exception->what();
                 done = true;
             });
         },
         "LoadAssetByResourceLocationTask(primaryKey: x, internalId: /no/such/file) - error: isDone: True | status: "
         "Failed | operationException: 'message: The asset 'x' is gone - inner exception: '"},
    };
    // One World serves all the rows, so each load also shows that the failures before it did not
    // stop the service.
    for (const auto& row : rows) {
        std::string error;
        bool done = false;
        row.load(world, error, done);
        world.RunUntil([&] { return done; });
        // Compares the beginning of the text. If the error is shorter than expected, substr
        // returns what there is and the comparison fails.
        EXPECT_EQ(error.substr(0, row.expected.size()), row.expected) << row.name;
    }
}

TEST(Addressable, ControllerLoadsAreAnnouncedOnceBeforeTheirCallback)
{
    World world;
    std::shared_ptr<AssetLoadResult<std::string>> loaded;
    // The callback and the bus append to one text, so "msg;callback;" proves both the order and
    // that there was one announcement.
    world.controller->LoadAsset<std::string>("config/a.json", [&](auto result) {
        world.order += "callback;";
        loaded = result;
    });
    world.RunUntil([&] { return loaded != nullptr; });
    EXPECT_EQ(world.order, "msg;callback;");
    EXPECT_EQ(world.bus.messages, (std::vector<LoadResultType>{LoadResultType::Asset}));
    EXPECT_EQ(loaded->Asset, R"({"a":1})");
    // Releasing the result does not turn it into a failed one: IsDone stays true.
    loaded->Release();
    EXPECT_TRUE(loaded->IsDone());

    auto awaiter = world.controller->CreateLoadAssetWithAwaiter<std::string>();
    std::string viaAwaiter;
    // The callback is put on the awaiter before the load starts, so the answer finds it there.
    awaiter->LoadAssetCallback = [&](auto result) { viaAwaiter = result->Asset; };
    world.controller->RunLoadAssetWithAwaiter<std::string>("maps/x.json", awaiter);
    world.RunUntil([&] { return !viaAwaiter.empty(); });
    EXPECT_EQ(viaAwaiter, "[1]");
    // One message from the first load and one from the awaiter's.
    EXPECT_EQ(world.bus.messages.size(), 2u);

    int calls = 0;
    // A default-built reference in the list leads to no callback. If it did call back first, calls
    // would be 1 while the asset of the other reference was still null, and the assertion below
    // would fail.
    world.controller->LoadAssetReferences({std::make_shared<AssetReference>()}, [&](auto) { ++calls; });
    auto reference = std::make_shared<AssetReference>(AssetReference{"maps/y.json", nullptr});
    world.controller->LoadAssetReference(reference, [&](auto result) {
        ++calls;
        EXPECT_TRUE(result->IsDone());
    });
    world.RunUntil([&] { return calls == 1; });
    ASSERT_NE(reference->Asset, nullptr) << "only the single reference was loaded";
    // The asset is the text of the file, reached through the reference the caller passed in and
    // still holds.
    EXPECT_EQ(*reference->Asset, "[2]");
}

TEST(Addressable, InitializeEndsInitialisedEvenWhenTheFolderIsMissing)
{
    // The second round uses a folder that is not there. The service reports the failure to its
    // callback, but the controller must still end up initialised, or whoever waits for it would
    // wait for good.
    for (const bool present : {true, false}) {
        World world(present ? MakeAssets() : fs::path(BH_BINARY_DIR) / "no_such_assets");
        // An optional keeps "no answer yet" apart from the answer false.
        std::optional<bool> succeeded;
        world.service->Initialize([&](bool ok) { succeeded = ok; });
        world.controller->Initialize();
        // The controller is not ready when Initialize returns; its answer arrives through the
        // dispatcher, which has not been drained yet.
        EXPECT_FALSE(world.controller->IsInitialized());
        world.RunUntil([&] { return world.controller->IsInitialized() && succeeded.has_value(); });
        EXPECT_EQ(*succeeded, present);
    }
}

TEST(Addressable, AResultWithAnErrorIsNotDoneWhateverItsAsset)
{
    // The error alone decides. This result has an asset and an error and is not done; the next has
    // an empty asset and no error and is done.
    const AssetLoadResult<std::string> failed(std::make_shared<std::runtime_error>("x"), nullptr, "an asset");
    EXPECT_FALSE(failed.IsDone());
    const AssetLoadResult<std::string> fine(nullptr, nullptr, "");
    EXPECT_TRUE(fine.IsDone());
}

TEST(Addressable, ThePreloadCompletesAfterItsRun)
{
    // The task gets four null pointers, so neither Execute nor the completion check may need any
    // of its dependencies here.
    AddressablePreloadTask task(nullptr, nullptr, nullptr, nullptr);
    task.Execute();
    EXPECT_TRUE(task.CheckConditionCompletion());
}

} // namespace
