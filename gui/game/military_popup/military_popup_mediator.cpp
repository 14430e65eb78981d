/*
 * Turns the game's state into the military popup's model and the view's presses into controller
 * calls. Focused is the one place that computes: it works out the three action flags and the
 * forecast and passes them to the view, and the other entry points call it to refresh. The press
 * handlers check the flags it stored last, so these must be current before a press counts.
 */
#include "gui/game/military_popup/military_popup_mediator.hpp"

#include <algorithm>
#include <limits>

namespace gui {

void UIMilitaryPopupMediator::Setup(const Payload& /*payload*/)
{
    Focused();
}

void UIMilitaryPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    // A second activation would otherwise add a second pair of handlers, and one press would act
    // twice.
    handlers_.Clear();
    handlers_.Add(View()->UpgradePressed().Subscribe([this] { OnUpgradePressed(); }));
    handlers_.Add(View()->RaidPressed().Subscribe([this] { OnRaidPressed(); }));
}

void UIMilitaryPopupMediator::OnDeactivationStarted()
{
    // Dropped before the base starts closing, so presses during the closing no longer arrive.
    handlers_.Clear();
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

std::shared_ptr<UIGamePlayerAvatarModel> UIMilitaryPopupMediator::ChipOf(const session::PlayerPtr& player) const
{
    if (auto cached = Context().viewManager->GetPlayerById(player->PlayerId)) {
        return cached;
    }
    // Before the HUD has cached the game's chips: the player in the colour of the configuration.
    auto chip = std::make_shared<UIGamePlayerAvatarModel>(player);
    // If the colour lookup throws, the chip keeps the colour its constructor gave it and is still
    // shown.
    try {
        chip->Color = meta_->GetPlayerColorById(player->ColorId);
    } catch (const std::exception&) {
    }
    return chip;
}

void UIMilitaryPopupMediator::Focused()
{
    if (View() == nullptr) {
        return;
    }
    const auto me = game_->MyPlayer();
    ResourceAmounts cost;
    for (const auto& entry : meta_->MilitaryUpgradeResources()) {
        cost.push_back({entry.ResourceId, entry.Amount});
    }
    canUpgrade_ = game_->CanUpgradeMilitary();
    canTrade_ = false;
    // A trade is considered only when the upgrade itself is impossible and no barracks prediction
    // exists. The null check stands before *me is read.
    if (!canUpgrade_ && !game_->HasBarracksPrediction() && me != nullptr) {
        canTrade_ = trading_->IsAutoTradePossible(*me, cost);
    }
    UIMilitaryPopupModel model;
    model.BarbarianStep = game_->BarbarianStep();
    model.BarbarianStrength = game_->BarbarianStrength();
    model.RealmStrength = game_->RealmStrength();
    const bool lose = model.RealmStrength < model.BarbarianStrength;
    // The start value loses against any real power. With realm 3 against barbarians 5 the smallest
    // power is sought, so powers 0, 1 and 2 give 0; with 5 against 5 the realm holds and the
    // largest, 2, is sought.
    std::int32_t extreme = lose ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    for (const auto& player : game_->Players()) {
        extreme = lose ? std::min(extreme, player->MilitaryPower) : std::max(extreme, player->MilitaryPower);
    }
    // A second pass, because the extreme is known only after the first. Everyone tied at it is
    // listed, in the order of Players().
    for (const auto& player : game_->Players()) {
        if (player->MilitaryPower == extreme) {
            model.ExpectedOutcomePlayers.push_back(ChipOf(player));
        }
    }
    canRaid_ = me != nullptr && me->MilitaryPower >= 1 && !me->HasTurnRaid;
    model.MyMilitaryPower = me != nullptr ? me->MilitaryPower : 0;
    model.CanMilitaryUpgrade = canUpgrade_;
    model.CanMilitaryTrade = canTrade_;
    model.CanRaid = canRaid_;
    model.RequiredResources = std::move(cost);
    View()->Setup(model, [this](const ResourceAmounts& resources) { OpenAutoTrade(resources); });
}

void UIMilitaryPopupMediator::OnUpgradePressed()
{
    // The view keeps this button pressable without the cost, so the press has to be checked here.
    if (!canUpgrade_) {
        return;
    }
    if (Context().audio) {
        Context().audio->PlaySound("sfx_military_power_increased");
    }
    controller_->UpgradeMilitary();
}

void UIMilitaryPopupMediator::OnRaidPressed()
{
    if (!canRaid_) {
        return;
    }
    if (Context().audio) {
        Context().audio->PlaySound("sfx_carry_a_raid");
    }
    Context().viewManager->Back();
    controller_->GetAvailableRaidPlaces();
}

void UIMilitaryPopupMediator::OpenAutoTrade(const ResourceAmounts& requiredResources)
{
    controller_->GetAutoTradeData(requiredResources);
}

void UIMilitaryPopupMediator::OnCommandReceived(const app::PlayerMilitaryPowerChangedCmd&)
{
    Focused();
}

void UIMilitaryPopupMediator::OnCommandReceived(const session::PlayerResourcesUpdateUICmd& command)
{
    if (command.PlayerId == game_->MyPlayerId()) {
        Focused();
    }
}

void UIMilitaryPopupMediator::OnCommandReceived(const app::BarbariansUpdateCmd& command)
{
    View()->SetRealmStrength(command.RealmStrength);
    View()->SetBarbariansStep(command.BarbariansStep);
    View()->SetBarbariansStrength(command.BarbariansStrength);
    Focused();
}

} // namespace gui
