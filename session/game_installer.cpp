#include "session/game_installer.hpp"

#include <memory>
#include <utility>

#include "app/bus/commands_provider.hpp"
#include "app/views/view_service.hpp"
#include "engine/core/host/brimholt_json_serializer.hpp"
#include "engine/core/host/simple_console_logger.hpp"
#include "engine/rules/economy/trading_logic.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/frame/frame_loop.hpp"
#include "session/client/client_error_service.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_map_service.hpp"
#include "session/client/logger_service.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/game/engine_console.hpp"
#include "session/game/engine_map_profile.hpp"

namespace session {

namespace Core = BrimholtGameplay::Core;
using platform::di::Container;

std::shared_ptr<GameController> MakeGameController(Container& c, LocalGameSetup localSetup)
{
    // The controller keeps references: everything it refers to is made first, so the container releases it first.
    auto commands = c.Resolve<app::ICommandsProvider>();
    auto config = c.Resolve<Core::IBrimholtConfigService>();
    auto mapper = EngineMapperOf(c);
    auto console = c.Resolve<IEngineConsole>();
    auto scheduler = c.Resolve<platform::async::Scheduler>();
    IMultiplayerHub* hub = c.HasBinding<IMultiplayerHub>() ? c.Resolve<IMultiplayerHub>().get() : nullptr;
    return std::make_shared<GameController>(*commands, config, mapper, *console, *scheduler, hub,
                                            std::move(localSetup));
}

void GameInstaller::InstallBindings(Container& container)
{
    container.BindSingle<Core::IBrimholtJsonSerializer>(
        [](Container&) { return std::make_shared<Core::BrimholtJsonSerializer>(); });
    container.BindSingle<Core::IBrimholtConfigService>(
        [](Container&) { return std::make_shared<BrimholtConfigService>(); });
    // A composition that binds its own controller first (a seeded or recorded one in tests) keeps it.
    container.BindSingleUnlessBound<IGameController>(
        [setup = localSetup_](Container& c) { return MakeGameController(c, setup); });
    container.BindSingle<IGameMapService>(
        [](Container& c) { return std::make_shared<GameMapService>(*c.Resolve<app::ICommandsProvider>()); });
    container.BindSingle<IClientGameService>([](Container& c) {
        ClientGameServiceDependencies dependencies;
        dependencies.Commands = c.Resolve<app::ICommandsProvider>();
        dependencies.MetaData = c.Resolve<IGameMetaDataService>();
        dependencies.User = c.Resolve<ISignedInUserSource>();
        dependencies.Trading = c.Resolve<BrimholtGameplay::ITradingLogic>();
        dependencies.Scheduler = c.Resolve<platform::async::Scheduler>().get();
        if (c.HasBinding<platform::frame::FrameLoop>()) {
            dependencies.Loop = c.Resolve<platform::frame::FrameLoop>().get();
        }
        return std::make_shared<ClientGameService>(std::move(dependencies));
    });
    container.BindSingle<ILoggerService>([](Container& c) {
        auto commands = c.Resolve<app::ICommandsProvider>();
        return std::make_shared<LoggerService>(*commands, *c.Resolve<IEngineConsole>());
    });
    container.BindSingle<Core::IBrimholtLogger>(
        [](Container&) { return std::make_shared<Core::SimpleConsoleLogger>(); });
    container.BindSingle<BrimholtGameplay::ITradingLogic>([](Container& c) {
        // Outside an engine it learns the random resource from the holder as it is when first asked for. Made
        // before the launch fills the holder, it knows none; no hand ever holds that resource, so the client's
        // checks answer the same.
        auto trading = std::make_shared<BrimholtGameplay::TradingLogic>();
        trading->Configure(c.Resolve<Core::IBrimholtConfigService>()->GetConfig());
        return trading;
    });
    container.BindSingle<IClientErrorService>([](Container& c) {
        auto commands = c.Resolve<app::ICommandsProvider>();
        return std::make_shared<ClientErrorService>(*commands, *c.Resolve<app::views::IViewService>());
    });
}

} // namespace session
