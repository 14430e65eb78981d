/*
 * Turns the game's statistics record into row models in placement order and hands them, with the
 * dice counts and the local user, to the view.
 */
#include "gui/game/in_game_stats_popup/ui_in_game_stats_popup_mediator.hpp"

#include "gui/game/stats/placement_order.hpp"

namespace gui {

void UIInGameStatsPopupMediator::Setup(const Payload& data)
{
    if (!data.Stats.empty()) {
        SetupView(data);
    }
}

void UIInGameStatsPopupMediator::SetupView(const contract::GameCurrentStatsDto& data)
{
    std::vector<stats::PlayerGameCurrentStatsModel> models;
    for (const contract::PlayerGameCurrentStatsDto& entry : stats::ByPlacement(data.Stats)) {
        models.emplace_back(entry, Context().viewManager->GetPlayerById(entry.PlayerId));
    }
    const auto target = services_.lobbyRepository
                            ? static_cast<std::int32_t>(services_.lobbyRepository->GameOptions().VictoryPoints)
                            : 0;
    // Goes in before DisplayDetails, which reads the stored target while it fills each row.
    View()->SetVictoryPointsTarget(target);
    View()->DisplayDetails(models, data.DiceThrowsStats, services_.userRepository->GetUser());
}

} // namespace gui
