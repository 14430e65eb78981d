// Cards that advance the player who plays them: Alchemist, Crane, Inventor, Medicine, Printer, Military and
// Constitution.
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/dice_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/rules/dev_cards/card_payloads.hpp"
#include "engine/rules/dev_cards/dev_card_action.hpp"
#include "engine/rules/support/player_rules.hpp"

#include <algorithm>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
namespace Mod = Models::DevCards;

// Both values come from the payload, so they are checked before the dice service sees them: 3 and
// 6 pass, 0 or 7 in either place refuses the card. A refusal hands back the state as it came in.
StateUsed DevCardAction::UseAlchemist(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    const auto dice = DevCards::ReadAlchemist(payloadJson);
    // A die shows 1 to 6; other values are no throw, and after this turn's throw the card is not used.
    if (state->DiceThrownThisTurn || !dice || dice->Value1 < 1 || dice->Value1 > 6 || dice->Value2 < 1 ||
        dice->Value2 > 6) {
        return {state, false};
    }
    state = dice_->ThrowDiceFromAlchemist(state, currentPlayer.PlayerId, dice->Value1, dice->Value2);
    return {state, true};
}

// Upgrades nothing itself: it leaves a discount on the player for a culture upgrade. The loop only
// asks whether at least one track could use that discount now; if none can, the card is refused
// and not spent.
StateUsed DevCardAction::UseCrane(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    if (PlayerHasDevCardModifier(DevCardActionType::Crane, currentPlayer)) {
        return {state, false};
    }
    bool found = false;
    for (const auto type :
         {BrimholtCultureType::Science, BrimholtCultureType::Commerce, BrimholtCultureType::Politics}) {
        const int level = currentPlayer.GetCultureLevel(type);
        // The highest step considered is from 5 to 6; a track at 6 or above has nothing left to
        // discount.
        if (level > 5) {
            continue;
        }
        // The holding is compared with level, not level + 1, because the reduction of 1 is already
        // counted. At level 2, 2 units are enough for the step to 3; at level 0 an empty holding
        // passes.
        if (currentPlayer.GetResource(culture_->GetCultureUpgradeResource(type)).Amount < level) {
            continue;
        }
        if (!culture_->CultureUpgradeRulesSatisfied(state, currentPlayer, type, level + 1)) {
            continue;
        }
        found = true;
        break;
    }
    if (!found) {
        return {state, false};
    }
    // The modifier does not record which track passed the test, so the discount is not tied to the
    // one the loop found first.
    auto crane = std::make_shared<Mod::DevCardModifierCrane>();
    crane->CostReduction = 1;
    currentPlayer.DevCardModifiers.push_back(std::move(crane));
    return {state, true};
}

StateUsed DevCardAction::UseInventor(StatePtr state, GamePlayerModel&, const Payload& payloadJson)
{
    const auto tiles = DevCards::ReadInventor(payloadJson);
    if (!tiles) {
        return {state, false};
    }
    // These must stay references: the swap below writes straight into the tiles of the state.
    auto& first = RuleSupport::HexById(*state, tiles->HexId1);
    auto& second = RuleSupport::HexById(*state, tiles->HexId2);
    const auto movable = [](int number) {
        return std::find(AssignedDiceNumbers.begin(), AssignedDiceNumbers.end(), number) != AssignedDiceNumbers.end();
    };
    // Both tiles must carry a listed number. 4 and 10 can be swapped; 4 and 6 cannot, since 6 is
    // not in the list, and neither is the number of a tile without a throw.
    if (!movable(first.AssignedDiceNumber) || !movable(second.AssignedDiceNumber)) {
        return {state, false};
    }
    std::swap(first.AssignedDiceNumber, second.AssignedDiceNumber);
    return {state, true};
}

StateUsed DevCardAction::UseMedicine(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    if (PlayerHasDevCardModifier(DevCardActionType::Medicine, currentPlayer) || !PlayerHasVillage(currentPlayer)) {
        return {state, false};
    }
    // Only a check, nothing is paid here. GetResources is also what
    // GetResourcesForBuildingMedicine quotes as the price, so the test and the later cost stay the
    // same.
    for (const auto& cost : GetResources()) {
        if (RuleSupport::Held(currentPlayer, cost.ResourceId) < cost.Amount) {
            return {state, false};
        }
    }
    // The modifier goes on before the offer is sent, so anything that reads the player's modifiers
    // during that call already finds it.
    currentPlayer.DevCardModifiers.push_back(std::make_shared<Mod::DevCardModifierMedicine>());
    building_->SendAvailableCity(state, false, false);
    return {state, true};
}

StateUsed DevCardAction::UsePrinter(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    // The point is added first and the service is told afterwards, so it works on the new total.
    currentPlayer.VictoryPoints += 1;
    state = players_->UpdateVictoryPoints(state, currentPlayer.PlayerId);
    return {state, true};
}

StateUsed DevCardAction::UseConstitution(StatePtr state, GamePlayerModel& currentPlayer, const Payload& payloadJson)
{
    return UsePrinter(std::move(state), currentPlayer, payloadJson);
}

StateUsed DevCardAction::UseMilitary(StatePtr state, GamePlayerModel& currentPlayer, const Payload&)
{
    // The card raises the military only as a paid upgrade could: within the limit and with the cost in hand.
    if (!players_->AvailableUpgradeMilitary(state, currentPlayer.PlayerId)) {
        return {state, false};
    }
    state = players_->UpgradeMilitary(state, currentPlayer.PlayerId);
    return {state, true};
}

// Passes for everyone. The condition is tested in UseMilitary, so a refusal there comes back as
// not used, without the warning Use logs for a failed check.
bool DevCardAction::CanUseMilitary(StatePtr, GamePlayerModel&, std::string&)
{
    return true;
}

} // namespace BrimholtGameplay
