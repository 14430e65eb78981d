#pragma once
// The client from its first frame: the two start-up scenes under the given host node, the screens above them, the
// dependency root with its installers, the logo controller, and the frame loop's hooks that drive the scheduler, the
// tweens and the task framework.
// Whoever holds it steps the loop (the SDL runner, or a headless loop). Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "main/installers/scene_installer.hpp"
#include "main/startup/application_context.hpp"
#include "main/startup/application_controller.hpp"
#include "main/startup/logo_controller.hpp"
#include "platform/events/event.hpp"
#include "platform/frame/scene_manager.hpp"
#include "platform/ui/node.hpp"
#include "testers/debug_panel/debug_panel.hpp"

namespace client {

class ClientRoot
{
  public:
    ClientRoot(ClientPlatform platform, platform::ui::Node& host);
    ~ClientRoot();
    ClientRoot(const ClientRoot&) = delete;
    ClientRoot& operator=(const ClientRoot&) = delete;

    // Shows the logo and starts the application.
    void Start();

    bool ReachedMainMenu();
    const std::optional<std::string>& StartupFailure();
    ApplicationContext& Context() { return context_; }
    ApplicationController& Controller() { return controller_; }
    // The text the start-up scenes show.
    std::string StatusText() const;
    // Raised at the first frame after the application has left a game: the renderer's caches hold the board's
    // pictures and texts then, which the main menu does not show.
    platform::events::Event<>& LeftGame() { return leftGame_; }

  private:
    using Hook = decltype(std::declval<platform::frame::FrameLoop&>().AddUpdate({}));

    void RegisterScenes();
    void MakeDebugPanelOnceTheScreensRun();
    bool InGame();
    template <typename State> bool InState();

    ClientPlatform platform_;
    std::shared_ptr<platform::identity::FirebaseService> firebase_;
    std::shared_ptr<StartupMonitor> monitor_;
    platform::frame::SceneManager scenes_;
    platform::ui::Node& gui_;
    gui::UIAnimationProvider animations_;
    ApplicationContext context_;
    ApplicationController controller_;
    std::unique_ptr<LogoController> logo_;
    platform::ui::NodeRef logoStatus_, applicationStatus_;
    std::vector<Hook> hooks_;
    // The testers' panel lives on the Overlay layer, which exists once the view manager has started.
    std::unique_ptr<testers::DebugPanel> debugPanel_;
    bool debugPanelChecked_ = false;
    platform::events::Event<> leftGame_;
    bool wasInGame_ = false;
};

} // namespace client
