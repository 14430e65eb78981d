/*
 * Extends the shared game entry and its player places with victory points, a countdown and colours
 * that tell playable games from waiting ones. Setup lets the base class fill the entry first, then
 * picks the state from the game and restarts the countdown. Node references may be empty, in which
 * case that part is skipped. When an entry is cloned, RemapReferences points them at the clone's
 * own nodes.
 */
#include "gui/meta/my_games_popup/ui_my_game_view.hpp"

#include <fmt/format.h>

#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/framework/widgets/ui_timer_reverse.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

void UIMyGamePlayerView::Setup(std::shared_ptr<const UIGamePlayerAvatarModel> model)
{
    // The points are read before the model is moved into the base call, after which the pointer is
    // empty. A missing model, or one without a player, counts as 0 points.
    const int points = model != nullptr && model->Model() != nullptr ? model->Model()->VictoryPoints : 0;
    UISelectGamePlayerView::Setup(std::move(model));
    if (platform::ui::Node* node = victoryPointsText.Get()) {
        node->GetComponent<platform::ui::Text>()->SetText(std::to_string(points));
    }
}

void UIMyGamePlayerView::RemapReferences(const platform::ui::CloneMap& map)
{
    UISelectGamePlayerView::RemapReferences(map);
    // A clone starts with a copy of the source's reference; without this step its points would be
    // written into the source's text.
    victoryPointsText = Remap(victoryPointsText, map);
}

void UIMyGameView::Setup(const BrimholtGameplay::Models::GameInfoModel& game, GameSelectedCallback onGameSelected)
{
    UISelectGameView::Setup(game, std::move(onGameSelected));
    // The state is set on both branches because an entry may be set up again for another game and
    // must not keep the old colours.
    if (game.IsActive) {
        SetActiveState();
    } else {
        SetWaitingState();
    }
    if (platform::ui::Node* node = countdown.Get()) {
        // The countdown restarts in either state, from the seconds the game reports.
        node->GetComponent<UITimerReverse>()->Restart(game.CurrentTimeInSeconds);
    }
}

void UIMyGameView::SetupVictoryPoints(const BrimholtGameplay::Models::GameInfoModel& game)
{
    // The leading player's points against the target: 7 reached of 10 gives "7/10".
    SetText(victoryPointsText, fmt::format("{0}/{1}", game.CurrentMaxVictoryPoints, game.VictoryPoints));
}

void UIMyGameView::SetActiveState()
{
    SetState(activeColor, activeBackgroundColor, true);
}

void UIMyGameView::SetWaitingState()
{
    SetState(waitingColor, waitingBackgroundColor, false);
}

void UIMyGameView::SetState(platform::ui::Color color, platform::ui::Color background, bool interactable)
{
    // Recorded even when the entry has no button, so IsActive() follows the last state set and not
    // the widgets present.
    isActive_ = interactable;
    if (platform::ui::Node* node = timeBackground.Get()) {
        node->GetComponent<platform::ui::Image>()->SetColor(background);
    }
    if (platform::ui::Node* node = timeIcon.Get()) {
        node->GetComponent<platform::ui::Image>()->SetColor(color);
    }
    if (platform::ui::Node* node = timeText.Get()) {
        node->GetComponent<platform::ui::Text>()->SetColor(color);
    }
    if (platform::ui::Node* node = countdown.Get()) {
        node->GetComponent<UITimerReverse>()->SetColor(color);
    }
    if (platform::ui::Node* node = selectGameButton.Get()) {
        node->GetComponent<UIButtonWithStates>()->SetInteractable(interactable);
    }
}

void UIMyGameView::SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second)
{
    if (platform::ui::Node* node = countdown.Get()) {
        node->GetComponent<UITimerReverse>()->SetupTimeLocalization(std::move(day), std::move(hour), std::move(minute),
                                                                    std::move(second));
    }
}

void UIMyGameView::RemapReferences(const platform::ui::CloneMap& map)
{
    UISelectGameView::RemapReferences(map);
    // Only the references declared in this class are listed; the inherited ones are left to the
    // base call above. A new NodeRef member has to be added here, or clones keep pointing at the
    // source's node.
    for (auto* ref : {&timeBackground, &timeIcon, &countdown}) {
        *ref = Remap(*ref, map);
    }
}

} // namespace gui
