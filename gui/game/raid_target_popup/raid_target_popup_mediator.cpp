/*
 * Carries a raid choice from the payload to a command. Setup keeps the payload, since its hex and
 * current player are needed again on confirmation, and turns its players into chips. Subscriptions
 * last from the end of activation to the start of deactivation; in between, a chip tap stores the
 * id and enables the button, and the button publishes the command.
 */
#include "gui/game/raid_target_popup/raid_target_popup_mediator.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"

namespace gui {

void UIPlayerRaidSelectionMediator::Setup(const Payload& info)
{
    data_ = info;
    std::vector<PlayerRaidSelectionModel> models;
    models.reserve(data_.Players.size());
    for (const auto& player : data_.Players) {
        if (player == nullptr) {
            // Null players are skipped, so the view may get fewer chips than the payload has
            // entries.
            continue;
        }
        auto chip = Context().viewManager->GetPlayerById(player->PlayerId);
        if (chip == nullptr) {
            // Before the HUD has cached the game's chips: the player alone, in the default colour.
            app::LogUtility::LogWarning("UIPlayerRaidSelectionMediator, no chip of " + player->PlayerId.ToString(),
                                        app::ToString(app::LogGroupType::Mediator));
            chip = std::make_shared<UIGamePlayerAvatarModel>(player);
        }
        models.emplace_back(std::move(chip), player);
    }
    View()->DisplayPlayers(models);
    // Disabled already while the popup flies in, not only once it has arrived.
    View()->UpdateSelectButton(false);
}

void UIPlayerRaidSelectionMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    // Guards against a double subscription, with which one press would publish two commands.
    handlers_.Clear();
    handlers_.Add(View()->SelectPlayer().Subscribe([this] { OnSelectPlayer(); }));
    handlers_.Add(View()->ChangePlayer().Subscribe([this](const contract::Guid& id) { OnChangePlayer(id); }));
    View()->UpdateSelectButton(false);
}

void UIPlayerRaidSelectionMediator::OnDeactivationStarted()
{
    // Dropped before the base class proceeds, so presses during the closing no longer arrive here.
    handlers_.Clear();
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIPlayerRaidSelectionMediator::OnChangePlayer(const contract::Guid& playerId)
{
    currentlySelectedPlayer_ = playerId;
    View()->UpdateSelectButton(true);
}

void UIPlayerRaidSelectionMediator::OnSelectPlayer()
{
    // The optional is dereferenced below, which requires a value.
    if (!currentlySelectedPlayer_) {
        return;
    }
    Context().commands->PublishCommand(
        app::PlayerRaidSelectConfirmationCmd(data_.HexId, data_.CurrentPlayerId, *currentlySelectedPlayer_));
    Context().viewManager->Back();
}

} // namespace gui
