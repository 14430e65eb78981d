// Joins the testers' panel to the running application: once initialised in a build with cheats, it fills the
// console's information tab with build and server facts and answers the options' events. Most become a cheat record
// written as its payload and published through the game controller; three act on the client itself (the map editor,
// a local game, cutting the hub connection). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/bus/base_local_controller.hpp"
#include "app/environment/build_environment.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "app/views/view_service.hpp"
#include "contract/hub/hub_types.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/console/debug_console.hpp"
#include "platform/events/subscription.hpp"
#include "session/client/client_game_service.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/game/game_controller.hpp"
#include "testers/tweak_controller_interface.hpp"
#include "testers/tweak_options.hpp"

namespace net::rest {
class IServerController;
}
namespace session {
class IMultiplayerHub;
}

namespace testers {

// Whether this build may have cheats at all: its environment enables them and it is not a Production build.
bool CheatsAllowed(const app::BuildEnvironment& environment);

struct TweakServices
{
    std::shared_ptr<const app::BuildEnvironment> BuildEnvironment;
    std::shared_ptr<app::views::IViewService> ViewService;
    std::shared_ptr<net::rest::IServerController> ServerController;
    std::shared_ptr<const session::IGameMetaDataService> GameMetaDataService;
    std::shared_ptr<app::ICommandsProvider> CommandsProvider;
    std::shared_ptr<session::IGameController> GameController;
    std::shared_ptr<session::IClientGameService> ClientGameService;
    // Weak: the state machine's states hold the controller.
    std::weak_ptr<app::states::IAppStateMachine> AppStateMachine;
    std::shared_ptr<session::IMultiplayerHub> MultiplayerHub; // may be null where no hub is wired
    std::shared_ptr<platform::console::DebugConsole> Console;
    std::shared_ptr<TweakOptions> Options;
    std::shared_ptr<platform::async::Scheduler> Scheduler;
};

class TweakController final : public app::BaseLocalController, public ITweakController
{
  public:
    static constexpr const char* ApplcationCategory = "Build Info";
    static constexpr const char* ServerCategory = "Server Info";

    explicit TweakController(TweakServices services);
    ~TweakController() override;

    bool IsInitialized() const override { return isInitialized_; }
    // Only the first call in a build that allows cheats does anything.
    void Initialize() override;
    // Unsubscribes what initialisation subscribed and disposes the options. Once only.
    void Dispose();

    app::LogGroupType GetLogGroupType() const override { return app::LogGroupType::Tweaks; }

    // The player chosen by its index in the running game's player list, else the signed-in player.
    contract::Guid PlayerByIndex(std::int32_t index) const;

  private:
    template <class Record> void Publish(contract::CheatType type, const Record& record);
    platform::async::Routine Watch(session::GameTask task, std::string cheat);
    void OpenView(TweakOptions::ViewType viewType);
    void StartLocalGame();
    platform::async::Routine LocalGameSequence();
    void Subscribe();

    TweakServices services_;
    std::vector<platform::events::Subscription> subscriptions_;
    bool isInitialized_ = false;
    bool disposed_ = false;
};

} // namespace testers
