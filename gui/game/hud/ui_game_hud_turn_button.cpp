#include "gui/game/hud/ui_game_hud_turn_button.hpp"

namespace gui::hud {

UITimerReverseTurn* UIGameHudTurnButton::Timer() const
{
    platform::ui::Node* node = turnTimer.Get();
    return node != nullptr ? node->GetComponent<UITimerReverseTurn>() : nullptr;
}

void UIGameHudTurnButton::SetupTimeLocalization(std::string day, std::string hour, std::string minute,
                                                std::string second)
{
    if (auto* timer = Timer()) {
        timer->SetupTimeLocalization(std::move(day), std::move(hour), std::move(minute), std::move(second));
    }
}

void UIGameHudTurnButton::StopTimer()
{
    if (auto* timer = Timer()) {
        timer->Stop();
    }
}

void UIGameHudTurnButton::SetTimer(double seconds)
{
    if (auto* timer = Timer()) {
        timer->Restart(seconds);
    }
}

void UIGameHudTurnButton::DoStateTransition(platform::ui::SelectionState state, bool instant)
{
    UIButtonWithStates::DoStateTransition(state, instant);
    if (auto* timer = Timer()) {
        timer->SetColor(state == platform::ui::SelectionState::Disabled ? disabledColor : normalColor);
    }
}

std::unique_ptr<platform::ui::Component> UIGameHudTurnButton::Clone() const
{
    auto copy = std::make_unique<UIGameHudTurnButton>(*this);
    copy->OnClick().Clear();
    return copy;
}

void UIGameHudTurnButton::RemapReferences(const platform::ui::CloneMap& map)
{
    UIButtonWithStates::RemapReferences(map);
    turnTimer = Remap(turnTimer, map);
}

} // namespace gui::hud
