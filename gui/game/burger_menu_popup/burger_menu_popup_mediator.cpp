/*
 * Connects the menu's switches to the stored settings and its surrender button to the command that
 * leaves the game. The switches are wired once in Initialize, after they have been given their
 * stored state. Surrender is wired anew for each showing, from the end of activation to the start
 * of deactivation.
 */
#include "gui/game/burger_menu_popup/burger_menu_popup_mediator.hpp"

#include "app/commands/ui_commands.hpp"

namespace gui {

void UIBurgerMenuPopupMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    const auto local = settingsRepository_->GetLocalSettings();
    IUIBurgerMenuPopupView& view = *View();
    // With no local settings both switches start off.
    view.SetSelectors(local != nullptr && local->IsSoundEnabled, local != nullptr && local->IsMusicEnabled);
    toggles_.Add(view.OnSoundToggleSwitched().Subscribe([this](bool state) { OnSoundToggleSwitched(state); }));
    toggles_.Add(view.OnMusicToggleSwitched().Subscribe([this](bool state) { OnMusicToggleSwitched(state); }));
}

void UIBurgerMenuPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    surrender_ = View()->SurrenderPressed().Subscribe([this] { OnSurrenderPressed(); });
}

void UIBurgerMenuPopupMediator::OnDeactivationStarted()
{
    // Dropped before the base starts the hide, so a press during the closing animation no longer
    // leaves the game.
    surrender_ = {};
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIBurgerMenuPopupMediator::OnSoundToggleSwitched(bool state)
{
    PLayToggleSound();
    settingsTasksProvider_->ChangeSoundSettings(state);
}

void UIBurgerMenuPopupMediator::OnMusicToggleSwitched(bool state)
{
    PLayToggleSound();
    settingsTasksProvider_->ChangeMusicSettings(state);
}

void UIBurgerMenuPopupMediator::OnSurrenderPressed()
{
    Context().commands->PublishCommand(app::ExitGameCmd{});
}

} // namespace gui
