/*
 * Passes the turn countdown calls to the timer component on the linked node, and paints that
 * countdown and the button's labels in one shared colour whenever the button's selection state
 * changes.
 */
#include "gui/game/hud/ui_game_hud_turn_button.hpp"

#include "platform/ui/text.hpp"

namespace gui::hud {

UITimerReverseTurn* UIGameHudTurnButton::Timer() const
{
    // Null when no node is linked or the node has no such component; callers here then do nothing.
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
    // Highlighted or pressed states keep normalColor; only Disabled switches.
    const platform::ui::Color color = state == platform::ui::SelectionState::Disabled ? disabledColor : normalColor;
    if (auto* timer = Timer()) {
        timer->SetColor(color);
    }
    for (const auto& label : labels) {
        if (auto* text = label.Get() != nullptr ? label.Get()->GetComponent<platform::ui::Text>() : nullptr) {
            text->SetColor(color);
        }
    }
}

std::unique_ptr<platform::ui::Component> UIGameHudTurnButton::Clone() const
{
    auto copy = std::make_unique<UIGameHudTurnButton>(*this);
    // A copy starts without click listeners, so pressing it never runs the source button's
    // handlers.
    copy->OnClick().Clear();
    return copy;
}

void UIGameHudTurnButton::RemapReferences(const platform::ui::CloneMap& map)
{
    UIButtonWithStates::RemapReferences(map);
    // The copied reference still names the source's timer node until it is mapped to the cloned
    // one.
    turnTimer = Remap(turnTimer, map);
}

} // namespace gui::hud
