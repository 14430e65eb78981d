#include "gui/game/island_explorer_popup/island_explorer_popup_mediator.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"

namespace gui {

void UIIslandExplorerPopupMediator::Setup(const Payload& playerId)
{
    // An id the game does not know leaves the chip as it was.
    if (auto chip = Context().viewManager->GetPlayerById(playerId)) {
        View()->DisplayInformation(std::move(chip));
    } else {
        app::LogUtility::LogWarning("UIIslandExplorerPopupMediator, no player " + playerId.ToString(),
                                    app::ToString(app::LogGroupType::Mediator));
    }
}

} // namespace gui
