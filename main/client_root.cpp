/*
 * Holds the client together around one frame loop. The constructor fills in optional platform
 * services, builds the GUI node, hands the installers to the dependency context and hooks itself
 * to the loop; Start then loads the logo scene and lets the logo controller carry on. From there
 * the update hook drives the scheduler, the tweens and the context, and compares the application's
 * state with that of the previous frame to notice a game being left. Questions about the state are
 * answered from the container's state machine, and with false until the container is installed.
 */
#include "main/client_root.hpp"

#include "app/essentials/disposable.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "main/installers/application_installer.hpp"
#include "main/installers/screens_installer.hpp"
#include "main/startup/scene_ids.hpp"
#include "main/states/app_state_machine.hpp"
#include "main/states/game_state.hpp"
#include "main/states/main_menu_state.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace client {

namespace {

using namespace platform::ui;

const Color Backdrop = Color::FromRgb(0x1f4e79);
const Color Title = Color::FromRgb(0xf2b705);
const Color Label = Color::FromRgb(0xf2f2f2);

// Only the tweens, the input and the clipboard have a fallback. The loop and the scheduler are
// dereferenced in the constructor and the console when a line is logged, so the caller must supply
// those.
ClientPlatform WithDefaults(ClientPlatform platform)
{
    if (!platform.Tweens) {
        platform.Tweens = std::make_shared<platform::tween::TweenManager>();
    }
    if (!platform.Input) {
        platform.Input = std::make_shared<platform::input::InputState>();
    }
    if (!platform.Clipboard) {
        platform.Clipboard = std::make_shared<platform::input::MemoryClipboard>();
    }
    return platform;
}

// Above the scenes, so that the screens cover the start-up's backdrop.
Node& CreateGui(platform::frame::SceneManager& scenes)
{
    Node& guiRoot = scenes.PersistentRoot().CreateChild("GUI");
    guiRoot.Stretch();
    return guiRoot;
}

// The application's installer stands last, because while installing it already resolves the build
// environment and checks which bindings exist.
std::vector<std::unique_ptr<platform::di::IInstaller>>
Installers(const ClientPlatform& platform, std::shared_ptr<platform::identity::FirebaseService> firebase,
           std::shared_ptr<StartupMonitor> monitor, Node& guiRoot, gui::UIAnimationProvider& animations,
           IApplicationController& controller)
{
    std::vector<std::unique_ptr<platform::di::IInstaller>> installers;
    installers.push_back(std::make_unique<SceneInstaller>(platform, std::move(firebase), std::move(monitor)));
    auto screens =
        std::make_unique<ScreensInstaller>(guiRoot, animations, *platform.Tweens, platform.Input, platform.Clipboard,
                                           platform.PictureOf, platform.Assets, platform.ScreenDpi);
    screens->SetPictureDownloads(platform.Sprites, platform.PictureCache);
    installers.push_back(std::move(screens));
    installers.push_back(std::make_unique<ApplicationInstaller>(platform.Assets, &controller));
    return installers;
}

// A full-screen backdrop with the title and one line of status; returns the status line's node.
NodeRef BuildStartupScreen(Node& root, const std::string& status)
{
    root.AddComponent<Image>(Backdrop);
    Node& title = root.CreateChild("title");
    title.Stretch();
    title.AddComponent<Text>("Brimholt", FontSpec{96, true}, Title).SetAlignment(Alignment::MiddleCenter);
    Node& line = root.CreateChild("status");
    line.Stretch(0, 0, 0, 48);
    auto& text = line.AddComponent<Text>(status, FontSpec{32, false}, Label);
    text.SetAlignment(Alignment::LowerCenter);
    return line.Ref();
}

} // namespace

// Members are initialised in the order the header declares them, not in the order written here.
// platform_ comes first since the others read it, and animations_ before context_, which takes a
// reference to it. controller_ is built after context_, so the installers may store its address
// but must not call it yet. Reordering the declarations would break this.
ClientRoot::ClientRoot(ClientPlatform platform, Node& host)
    : platform_(WithDefaults(std::move(platform))),
      firebase_(std::make_shared<platform::identity::FirebaseService>(
          platform_.Identity, [console = platform_.Console](const std::string& line) { console->Log(line); })),
      monitor_(std::make_shared<StartupMonitor>()), scenes_(host), gui_(CreateGui(scenes_)),
      context_(Installers(platform_, firebase_, monitor_, gui_, animations_, controller_)), controller_(context_)
{
    auto& loop = *platform_.Loop;
    auto& scheduler = *platform_.Scheduler;
    hooks_.push_back(loop.AddUpdate([this, &scheduler](const platform::frame::FrameTime& time) {
        scheduler.Tick(time);
        platform_.Tweens->Tick(time.deltaTime, time.unscaledDeltaTime);
        context_.Update(static_cast<float>(time.deltaTime));
        if (!debugPanelChecked_) {
            MakeDebugPanelOnceTheScreensRun();
        }
        const bool inGame = InGame();
        // Only a change from true to false raises the event, so it comes once for each game left.
        // wasInGame_ starts as false, so start-up raises nothing. The check follows the context's
        // update, so a state change made there is seen in the same frame.
        if (wasInGame_ && !inGame) {
            leftGame_.Raise();
        }
        wasInGame_ = inGame;
    }));
    hooks_.push_back(loop.AddFixedUpdate([&scheduler](const platform::frame::FrameTime& time) {
        scheduler.FixedTick(static_cast<float>(time.deltaTime));
    }));
    hooks_.push_back(loop.AddLateUpdate([&scheduler](const platform::frame::FrameTime&) { scheduler.LateTick(); }));
    RegisterScenes();
}

// The frame hooks are subscriptions: they leave the loop with hooks_. The screens' mediators hold services of the
// container, so the GUI goes first, and before it the tweens still running on it.
ClientRoot::~ClientRoot()
{
    platform_.Tweens->KillAll();
    // The panel was built on the view manager's layers, so it is released while their nodes still
    // exist.
    debugPanel_.reset();
    gui_.Destroy();
}

// Called from the update hook each frame until the panel has been dealt with; an early return
// simply means another try in the next frame.
void ClientRoot::MakeDebugPanelOnceTheScreensRun()
{
    if (!context_.IsInstalled()) {
        return;
    }
    auto& root = context_.Root();
    const auto manager = root.Resolve<gui::IUIViewManager>();
    // A manager that does not implement IInitializable has nothing to wait for and counts as
    // started.
    if (const auto started = std::dynamic_pointer_cast<app::IInitializable>(manager);
        started && !started->IsInitialized()) {
        return;
    }
    // Set before the panel is made, so that a null result is not tried again in later frames.
    debugPanelChecked_ = true;
    // The console's window stands above everything; its corner button under the popups, which dim and cover it.
    debugPanel_ = testers::MakeDebugPanel(
        *root.Resolve<app::BuildEnvironment>(), manager->GetLayout(gui::UIViewGroup::Overlay),
        root.Resolve<platform::console::DebugConsole>(), platform_.Input, &manager->GetLayout(gui::UIViewGroup::Popup));
}

// Only registers the builders; the nodes are made when a scene is loaded. Each builder keeps a
// reference to its status line, which StatusText reads later.
void ClientRoot::RegisterScenes()
{
    scenes_.Register(SceneId::Logo, [this](Node& root) { logoStatus_ = BuildStartupScreen(root, "Starting"); });
    scenes_.Register(SceneId::Application,
                     [this](Node& root) { applicationStatus_ = BuildStartupScreen(root, "Loading"); });
}

void ClientRoot::Start()
{
    scenes_.Load(SceneId::Logo);
    logo_ = std::make_unique<LogoController>(
        scenes_, *firebase_, [this] { return &controller_; }, *monitor_,
        [this](const std::string&) {
            // The logo's line may no longer exist when the failure arrives; then no text is
            // changed, and the failure is still available from StartupFailure.
            if (auto* node = logoStatus_.Get()) {
                node->GetComponent<Text>()->SetText("Start-up failed");
            }
        });
    logo_->Start();
}

std::string ClientRoot::StatusText() const
{
    // The application scene's line is asked first, so it wins if both exist. With just the logo
    // built, the answer is "Starting"; with neither, an empty string.
    for (const auto* ref : {&applicationStatus_, &logoStatus_}) {
        if (const auto* node = ref->Get()) {
            return node->GetComponent<Text>()->GetText();
        }
    }
    return {};
}

template <typename State> bool ClientRoot::InState()
{
    if (!context_.IsInstalled()) {
        return false;
    }
    const auto machine =
        std::dynamic_pointer_cast<BaseStateMachine>(context_.Root().Resolve<app::states::IAppStateMachine>());
    // A machine without a current state gives false, since a dynamic_cast of a null pointer yields
    // null.
    return machine && dynamic_cast<const State*>(machine->CurrentState()) != nullptr;
}

bool ClientRoot::ReachedMainMenu()
{
    return InState<MainMenuState>();
}

bool ClientRoot::InGame()
{
    return InState<GameState>();
}

const std::optional<std::string>& ClientRoot::StartupFailure()
{
    return monitor_->Failure();
}

} // namespace client
