/*
 * Turns the result of a barbarian raid into a model for the view, with a sound for a loss or a
 * win, and keeps the dice hidden while the popup is up. Activation cancels a pending return of the
 * dice and hides them; the completed hide starts a delayed routine that shows them again.
 * shownAgain_ holds the cancellation source of that routine and displayDices_ its handle, so that
 * a new showing or the destructor can end the wait.
 */
#include "gui/game/barbarians_raid_popup/barbarians_raid_popup_mediator.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"

namespace gui {

// The routine uses this object after its delay, so it must not outlive the mediator.
UIBarbariansRaidPopupMediator::~UIBarbariansRaidPopupMediator()
{
    if (scheduler_ && scheduler_->IsRunning(displayDices_)) {
        scheduler_->Stop(displayDices_);
    }
}

void UIBarbariansRaidPopupMediator::Setup(const Payload& result)
{
    // A payload holding neither of the two results plays no sound and leaves the view as it was.
    if (const auto* lose = std::get_if<contract::BarbariansLoseDto>(&result)) {
        Context().audio->PlaySound("sfx_barbarian_attack_lose");
        SetupBarbariansLose(*lose);
    } else if (const auto* win = std::get_if<contract::BarbariansWinDto>(&result)) {
        Context().audio->PlaySound("sfx_barbarian_attack_win");
        SetupBarbariansWin(*win);
    }
}

std::shared_ptr<UIGamePlayerAvatarModel> UIBarbariansRaidPopupMediator::ChipOf(const contract::Guid& playerId) const
{
    auto chip = Context().viewManager->GetPlayerById(playerId);
    if (chip == nullptr) {
        app::LogUtility::LogWarning("UIBarbariansRaidPopupMediator, no player " + playerId.ToString(),
                                    app::ToString(app::LogGroupType::Mediator));
    }
    return chip;
}

template <class Entries> PlayerChips UIBarbariansRaidPopupMediator::ChipsOf(const Entries& entries) const
{
    PlayerChips chips;
    for (const auto& entry : entries) {
        // Players without a chip are left out, so the list can be shorter than the entries: three
        // rewards with one unknown player give two chips.
        if (auto chip = ChipOf(entry.PlayerId)) {
            chips.push_back(std::move(chip));
        }
    }
    return chips;
}

void UIBarbariansRaidPopupMediator::SetupBarbariansLose(const contract::BarbariansLoseDto& result)
{
    UIBarbariansLoseModel model;
    model.BarbarianStrength = result.BarbariansStrength;
    // The realm as it stood against the attack, not as the attack left it.
    model.RealmStrength = result.RealmStrength;
    model.DevCardRewardedPlayers = ChipsOf(result.Rewards);
    // The winner is optional; without one the model keeps its default for the rewarded player.
    if (result.Winner) {
        model.VictoryPointsRewardedPlayer = ChipOf(result.Winner->PlayerId);
    }
    View()->SetupBarbariansLose(model);
}

void UIBarbariansRaidPopupMediator::SetupBarbariansWin(const contract::BarbariansWinDto& result)
{
    UIBarbariansWinModel model;
    model.BarbarianStrength = result.BarbariansStrength;
    model.RealmStrength = result.RealmStrength;
    model.RasedCityPlayers = ChipsOf(result.RazedCities);
    View()->SetupBarbariansWin(model);
}

void UIBarbariansRaidPopupMediator::OnActivationStarted()
{
    UIFullScreenPopupMediator::OnActivationStarted();
    // Cancelled before the dice are hidden, so that a wait left from an earlier hide does not
    // bring them back over this popup.
    CancelDisplayDices();
    Context().commands->PublishCommand(app::DisplayDicesCmd(false));
}

void UIBarbariansRaidPopupMediator::OnDeactivationStarted()
{
    UIFullScreenPopupMediator::OnDeactivationStarted();
    Context().commands->PublishCommand(app::GameHudUnblockedUICmd{});
}

void UIBarbariansRaidPopupMediator::OnDeactivationCompleted()
{
    UIFullScreenPopupMediator::OnDeactivationCompleted();
    // Without a scheduler there is nothing to wait with, so the dice return at once.
    if (scheduler_ == nullptr) {
        Context().commands->PublishCommand(app::DisplayDicesCmd(true));
        return;
    }
    CancelDisplayDices();
    // Each wait gets a new cancellation source, because a cancelled one stays cancelled.
    shownAgain_.emplace();
    displayDices_ = scheduler_->Start(DisplayDicesAfterHide(shownAgain_->Token()));
}

void UIBarbariansRaidPopupMediator::CancelDisplayDices()
{
    // An empty shownAgain_ means there is nothing to cancel, so repeated calls do no harm.
    if (shownAgain_) {
        shownAgain_->Cancel();
        shownAgain_.reset();
    }
}

// The token is taken by value, so the coroutine keeps its own copy after CancelDisplayDices has
// reset the source.
platform::async::Routine
UIBarbariansRaidPopupMediator::DisplayDicesAfterHide(platform::async::CancellationToken shownAgain)
{
    // The delay runs on unscaled time, so a changed game speed does not stretch or shorten it.
    co_await scheduler_->Delay(DisplayDicesDelaySeconds, platform::async::TimeKind::Unscaled, shownAgain);
    Context().commands->PublishCommand(app::DisplayDicesCmd(true));
}

} // namespace gui
