/*
 * Builds a container from the real installers plus a few test bindings, and checks that the game
 * layer is wired together. One test resolves each interface twice to confirm a single shared
 * object of the expected class. The other initializes the services, starts a local game on the
 * real engine through the resolved controller, and follows its events over the bus into the map
 * service and the game cache. Set-up events travel only when the scheduler makes a fixed update,
 * so the test ticks it before reading either of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/bus/commands_installer.hpp"
#include "engine/core/host/brimholt_json_serializer.hpp"
#include "engine/core/host/simple_console_logger.hpp"
#include "engine/rules/economy/trading_logic.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/di/context.hpp"
#include "session/client/client_error_service.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_map_service.hpp"
#include "session/client/logger_service.hpp"
#include "session/client/meta_data_installer.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/game_installer.hpp"
#include "session/local/headless_local_game.hpp"
#include "session/local/local_engine_factory.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/app/views/fake_view_service.hpp"

namespace session {
namespace {

namespace C = contract;
namespace Core = BrimholtGameplay::Core;
using platform::di::Container;

// The same id is given by the signed-in user, the local set-up and the first join below; the game
// cache can find its own player only because they agree.
const C::Guid kMe = C::Guid::Parse("0a0a0a0a-0000-4000-8000-000000000001");
const C::Guid kComputer = C::Guid::Parse("0b0b0b0b-0000-4000-8000-000000000002");

class SignedInMe final : public ISignedInUserSource
{
  public:
    SignedInMe()
    {
        // Filled through a non-const pointer and then kept as a pointer to const, so users of the
        // source can read the profile but not change it.
        auto user = std::make_shared<app::UserProfileModel>();
        user->GlobalUserId = kMe;
        user_ = user;
    }
    std::shared_ptr<const app::UserProfileModel> GetUser() const override { return user_; }

  private:
    std::shared_ptr<const app::UserProfileModel> user_;
};

// What the other installers bind in the application, and the game layer on top.
class GameInstallerTest : public ::testing::Test
{
  protected:
    GameInstallerTest()
    {
        context_.Install(std::make_unique<app::CommandsInstaller>());
        auto& root = context_.Root();
        // Bound as an instance so that the test can resolve the very scheduler the game uses and
        // advance it by hand.
        root.BindInstance<platform::async::Scheduler>(std::make_shared<platform::async::Scheduler>());
        root.BindInstance<IEngineConsole>(std::make_shared<StreamEngineConsole>(out_, err_));
        root.BindInstance<app::views::IViewService>(views_);
        root.BindInstance<ISignedInUserSource>(std::make_shared<SignedInMe>());
        // The metadata comes from the bundled assets, so these tests need the assets directory at
        // run time.
        context_.Install(std::make_unique<MetaDataInstaller>(std::make_shared<app::config::MetaDataScriptable>(
            app::config::LoadMetaData(platform::assets::TextAssetStore(bh_test::AssetsDir())))));
        context_.Install(
            std::make_unique<GameInstaller>(LocalGameSetup{[] {
                                                               return MakeLocalEngine(LocalEngineOptions{7, true});
                                                           },
                                                           [] { return kMe; }, false}));
    }

    Container& Root() { return context_.Root(); }

    std::ostringstream out_, err_;
    std::shared_ptr<bh_test::FakeViewService> views_ = std::make_shared<bh_test::FakeViewService>();
    // Declared last and so destroyed first, while the streams given to its console still exist.
    platform::di::Context context_;
};

// Equal addresses from two resolves show that the binding is shared and not made anew each time;
// the cast then shows which class stands behind the interface. The null check comes first because
// the cast reads the object.
template <class Interface, class Implementation> void ExpectOneObject(Container& container)
{
    const auto first = container.Resolve<Interface>();
    const auto second = container.Resolve<Interface>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_NE(dynamic_cast<Implementation*>(first.get()), nullptr);
}

TEST_F(GameInstallerTest, EachInterfaceIsOneObjectOfItsImplementation)
{
    const struct
    {
        const char* interface;
        // Each row points to its own instance of the template, which lets one loop check
        // interfaces of unrelated types.
        void (*check)(Container&);
    } rows[] = {
        {"IBrimholtJsonSerializer", &ExpectOneObject<Core::IBrimholtJsonSerializer, Core::BrimholtJsonSerializer>},
        {"IBrimholtConfigService", &ExpectOneObject<Core::IBrimholtConfigService, BrimholtConfigService>},
        {"IGameController", &ExpectOneObject<IGameController, GameController>},
        {"IGameMapService", &ExpectOneObject<IGameMapService, GameMapService>},
        {"IClientGameService", &ExpectOneObject<IClientGameService, ClientGameService>},
        {"ILoggerService", &ExpectOneObject<ILoggerService, LoggerService>},
        {"IBrimholtLogger", &ExpectOneObject<Core::IBrimholtLogger, Core::SimpleConsoleLogger>},
        {"ITradingLogic", &ExpectOneObject<BrimholtGameplay::ITradingLogic, BrimholtGameplay::TradingLogic>},
        {"IClientErrorService", &ExpectOneObject<IClientErrorService, ClientErrorService>},
        {"IGameMetaDataService", &ExpectOneObject<IGameMetaDataService, GameMetaDataService>},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.interface);
        row.check(Root());
    }
}

// Follows the order of the application: services are initialized first, so they are already
// listening when the game raises its first events.
TEST_F(GameInstallerTest, TheMetaDataFeedsTheHolderTheControllerPlaysBy)
{
    Root().Resolve<ILoggerService>()->Initialize();
    Root().Resolve<IGameMetaDataService>()->Initialize();
    Root().Resolve<IGameMapService>()->Initialize();
    Root().Resolve<IClientGameService>()->Initialize();
    Root().Resolve<IClientErrorService>()->Initialize();
    // The rules configuration and the metadata service must list equally many buildings, which
    // shows that the metadata reached the holder the engine's rules read from.
    EXPECT_EQ(Root().Resolve<Core::IBrimholtConfigService>()->BuildingPlacingConfig().Buildings->size(),
              Root().Resolve<IGameMetaDataService>()->Buildings().size());

    const platform::assets::TextAssetStore store(bh_test::AssetsDir());
    // Takes the first map listed, so at least one must be bundled.
    const auto map = bh_test::ReadMapDetails(store, store.List("maps").front());
    auto controller = Root().Resolve<IGameController>();
    // No connection kind is reported until one has been set; the end of the test expects the same
    // again after disposal.
    EXPECT_EQ(controller->Connection(), std::nullopt);
    EXPECT_EQ(FailureOf(controller->SetConnection(GameConnectionType::Local,
                                                  InitializedGame{C::Guid{}, map, LocalGameOptions(map)})),
              nullptr);
    // The game-completed screens offer a rematch by this kind, through any wrapper of the controller.
    EXPECT_EQ(controller->Connection(), GameConnectionType::Local);
    // Both players join before the start, and each step is checked on its own so that a failure
    // points to the call that caused it.
    EXPECT_EQ(FailureOf(controller->JoinPlayerAsync(kMe, false, "Player")), nullptr);
    EXPECT_EQ(FailureOf(controller->JoinPlayerAsync(kComputer, true, "Computer")), nullptr);
    EXPECT_EQ(FailureOf(controller->StartGame()), nullptr);
    Root().Resolve<platform::async::Scheduler>()->FixedTick(1.0f / 60); // the events of the set-up are handed on
    // The map service, on the same bus, learnt the map the engine built.
    ASSERT_NE(Root().Resolve<IGameMapService>()->MapModel(), nullptr);
    EXPECT_FALSE(Root().Resolve<IGameMapService>()->MapModel()->Hexes.empty());
    // So did the game cache, which knows the signed-in player among the players.
    const auto cache = Root().Resolve<IClientGameService>();
    // One entry for each join above, the local player and the computer.
    EXPECT_EQ(cache->Players().size(), 2u);
    ASSERT_NE(cache->MyPlayer(), nullptr);
    EXPECT_EQ(cache->MyPlayerId(), kMe);
    EXPECT_EQ(FailureOf(controller->DisposeAsync()), nullptr);
    // Disposal clears the kind as well, so no finished game is reported as still connected.
    EXPECT_EQ(controller->Connection(), std::nullopt);
}

} // namespace
} // namespace session
