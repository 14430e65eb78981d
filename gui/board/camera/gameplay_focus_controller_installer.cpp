/*
 * Registers one camera controller in the container, reachable by its own type and by its
 * interface. The settings are loaded during installation, while the controller is put together
 * inside the factory, from whichever outputs and input bindings are present. The frame hook
 * updates the pointer input before it ticks the controller, so each tick works with that frame's
 * input.
 */
#include "gui/board/camera/gameplay_focus_controller_installer.hpp"

#include "app/input/input_manager.hpp"
#include "gui/board/dice/haptic_feedback_provider.hpp"
#include "gui/board/dice/scene_object_sound_emitter.hpp"

namespace gui::camera {

namespace {

class GameAutoFocusSoundPlayer final : public dice::SoundPlayer<GameAutoFocusType>
{
  public:
    using dice::SoundPlayer<GameAutoFocusType>::SoundPlayer;
};

class GameAutoFocusHapticPlayer final : public dice::HapticSequencePlayer<GameAutoFocusType>
{
  public:
    using dice::HapticSequencePlayer<GameAutoFocusType>::HapticSequencePlayer;
};

} // namespace

void GameplayFocusControllerInstaller::InstallBindings(platform::di::Container& container)
{
    if (install_.tweens == nullptr) {
        throw std::invalid_argument("The camera needs the frame's tweens");
    }
    // Loaded here and not in the factory, so a bad settings file fails InstallBindings itself and
    // not a later resolve.
    std::shared_ptr<const IGameplayFocusSettings> settings =
        LoadGameplayFocusSettings(platform::assets::TextAssetStore(install_.assetsRoot / ""));
    // The factory works on its own copy of install_ and doesn't need the installer to stay alive.
    // The plain pointers in that copy are still borrowed, so the loop, scheduler, tweens and sound
    // object must outlive the controller.
    container.BindSingle<GameplayFocusController>([install = install_, settings](platform::di::Container& c) {
        GameplayFocusController::Outputs outputs;
        outputs.Scheduler = install.scheduler;
        outputs.Clips = install.clipOf;
        if (install.audio && install.soundObject && install.clipOf) {
            outputs.SoundPlayer = std::make_shared<GameAutoFocusSoundPlayer>(
                std::make_shared<dice::SceneObjectSoundEmitter>(*install.soundObject, install.audio));
        }
        if (install.haptics && install.scheduler) {
            outputs.HapticPlayer = std::make_shared<GameAutoFocusHapticPlayer>(
                *install.scheduler, std::make_shared<dice::HapticFeedbackProvider>(install.haptics));
        }
        auto controller = std::make_shared<GameplayFocusController>(settings, *install.tweens, std::move(outputs));
        // Without this binding the controller has no input, and SetControlElement then builds no
        // machine.
        if (c.HasBinding<app::input::IInput>()) {
            controller->SetInput(c.Resolve<app::input::IInput>());
        }
        if (install.loop) {
            std::shared_ptr<app::input::InputManager> inputs;
            if (c.HasBinding<app::input::InputManager>()) {
                inputs = c.Resolve<app::input::InputManager>();
            }
            // The controller owns the hook's subscription; a strong pointer in the hook would let
            // the two keep each other alive. The input manager has no such tie to the hook and is
            // captured strongly.
            std::weak_ptr<GameplayFocusController> weak = controller;
            controller->SetFrameHook(install.loop->AddUpdate([weak, inputs](const platform::frame::FrameTime&) {
                if (inputs) {
                    inputs->Update();
                }
                if (auto self = weak.lock()) {
                    self->Tick();
                }
            }));
        }
        return controller;
    });
    container.BindAlias<IGameplayFocusController, GameplayFocusController>();
}

} // namespace gui::camera
