#pragma once
// The end-turn button: a button with states that carries the turn countdown; its label and countdown take the
// disabled colour only while the button is disabled, each colour readable on the face it stands on.
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/hud/ui_timer_reverse_turn.hpp"

namespace gui::hud {

class UIGameHudTurnButton final : public UIButtonWithStates
{
  public:
    platform::ui::Color normalColor{1, 1, 1, 1};
    platform::ui::Color disabledColor{1, 1, 1, 0.4f};
    platform::ui::NodeRef turnTimer; // an object with a UITimerReverseTurn

    void SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second);
    void StopTimer();
    void SetTimer(double seconds);
    UITimerReverseTurn* Timer() const;

    void DoStateTransition(platform::ui::SelectionState state, bool instant) override;
    std::unique_ptr<platform::ui::Component> Clone() const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

} // namespace gui::hud
