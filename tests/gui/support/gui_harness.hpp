#pragma once
// A headless GUI for tests: a canvas of the given size with the real view manager, view service and message popup
// wired by the GUI installer, over a real bus, a real client game cache and fakes (audio, game controller, user,
// lobby). Frames are ticked by hand: tweens, the canvas update (where the back key is read) and the layout.
#include <memory>

#include "gui/framework/animation/ui_transition_animation_service.hpp"
#include "gui/framework/ui_installer.hpp"
#include "gui/framework/ui_mediator.hpp"
#include "gui/framework/ui_view_service.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/di/container.hpp"
#include "platform/input/input_state.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "session/client/client_game_service.hpp"
#include "tests/gui/support/gui_fakes.hpp"

namespace BrimholtGameplay {
class TradingLogic;
}
namespace session {
class BrimholtConfigService;
}

namespace bh_test {

// The main-menu strings of the assets, so that labels read as a player sees them.
void LoadStringTables();

class GuiHarness
{
  public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit GuiHarness(platform::ui::Vec2 screen = {1920, 1080});
    virtual ~GuiHarness();
    GuiHarness(const GuiHarness&) = delete;
    GuiHarness& operator=(const GuiHarness&) = delete;

    platform::ui::Canvas canvas;
    platform::tween::TweenManager tweens;
    gui::UIAnimationProvider animations;
    std::shared_ptr<platform::input::InputState> input = std::make_shared<platform::input::InputState>();
    std::shared_ptr<app::CommandsProvider> bus = std::make_shared<app::CommandsProvider>();
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<FakeGameController> gameController = std::make_shared<FakeGameController>();
    std::shared_ptr<SignedInUser> user = std::make_shared<SignedInUser>();
    std::shared_ptr<LobbyResetCounter> lobby = std::make_shared<LobbyResetCounter>();
    platform::async::Scheduler scheduler;
    std::shared_ptr<session::BrimholtConfigService> config;
    std::shared_ptr<BrimholtGameplay::TradingLogic> trading;
    std::shared_ptr<session::ClientGameService> clientGame;
    platform::di::Container container;

    gui::UIViewManager& Manager() { return installer_->ViewManager(); }
    gui::ViewRegistry& Registry() { return installer_->Registry(); }
    std::shared_ptr<gui::ViewService> Views() { return container.Resolve<gui::ViewService>(); }
    platform::ui::Node& GuiRoot() { return *guiRoot_; }

    void Frame(double seconds = FrameSeconds);
    // Frames until no tween runs (at most maxFrames); returns how many ran.
    int RunUntilIdle(int maxFrames = 600);
    // One frame with the back key down.
    void PressBack();
    // The view of a key's mediator once it was made, as its layout's root object.
    template <class Key> platform::ui::Node* ViewObject()
    {
        auto& mediator = dynamic_cast<gui::UIMediatorBase&>(Manager().GetMediatorByKey(typeid(Key)));
        return mediator.BaseView() ? &mediator.BaseView()->Transform() : nullptr;
    }

  private:
    platform::ui::Node* guiRoot_ = nullptr;
    std::unique_ptr<gui::UIInstaller> installer_;
};

} // namespace bh_test
