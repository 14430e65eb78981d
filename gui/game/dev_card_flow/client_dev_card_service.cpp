/*
 * Runs the use of development cards on the client, from the click on a card to the effects of its
 * reported use. UseDevCard ends the flow in progress, gives the new one a fresh id and hands it to
 * the method listed for the card's action type, which gathers a choice and sends it through the
 * controller. The answer comes back as DevCardUsedCmd, which takes the card from its holder and,
 * for the local player, runs the matching reaction. Lasting effects are kept as modifiers on the
 * local player and removed when pieces are placed or the card is cancelled. Initialize must run
 * first, since it fills both tables and registers for the commands.
 */
#include "gui/game/dev_card_flow/client_dev_card_service.hpp"

#include <algorithm>
#include <utility>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/keys/dev_card_popup_keys.hpp"

namespace session {

using contract::DevCardActionType;
namespace M = BrimholtGameplay::Models;

ClientDevCardService::ClientDevCardService(ClientDevCardServiceDependencies dependencies) : d_(std::move(dependencies))
{
}

ClientDevCardService::~ClientDevCardService() = default;

// Can be called again: the tables are simply reassigned and the receiver is added only if none is
// active. Without an Alchemist in the configuration the id stays empty, which switches off the
// offer at round start.
void ClientDevCardService::Initialize()
{
    FillTables();
    if (!receiving_.Active()) {
        receiving_ = d_.Commands->AddReceiver(*this);
    }
    const auto* alchemist = d_.Meta->GetDevCardByActionType(DevCardActionType::Alchemist);
    alchemistConfigId_ = alchemist != nullptr ? alchemist->Id : contract::Guid{};
}

void ClientDevCardService::FillTables()
{
    using T = DevCardActionType;
    using S = ClientDevCardService;
    // A type without an entry, such as Road, is sent at once with no payload. Alchemist must stay
    // listed although its method is empty, or a click would send it without dice values.
    devCardDelegates_ = {
        {T::CommercialHarbor, &S::UseCommercialHarbor},
        {T::MasterMerchant, &S::UseMasterMerchant},
        {T::Merchant, &S::UseMerchant},
        {T::MerchantFleet, &S::UseMerchantFleet},
        {T::ResourceMonopoly, &S::UseResourceMonopoly},
        {T::CommodityMonopoly, &S::UseCommodityMonopoly},
        {T::Alchemist, &S::UseAlchemist},
        {T::Crane, &S::UseCrane},
        {T::Inventor, &S::UseInventor},
        {T::Medicine, &S::UseMedicine},
        {T::Siege, &S::UseSiege},
        {T::Bishop, &S::UseBishop},
        {T::Deserter, &S::UseDeserter},
        {T::Vandal, &S::UseVandal},
        {T::Diplomat, &S::UseDiplomat},
        {T::Raze, &S::UseRaze},
        {T::Spy, &S::UseSpy},
        {T::Plenty, &S::UsePlenty},
    };
    // Types not listed here, such as Spy or Plenty, need no reaction beyond the removal of the
    // card from the hand.
    devCardUsedDelegates_ = {
        {T::Merchant, &S::MerchantUsed},
        {T::MerchantFleet, &S::MerchantFleetUsed},
        {T::ResourceMonopoly, &S::MonopolyUsed},
        {T::CommodityMonopoly, &S::MonopolyUsed},
        {T::Crane, &S::CraneUsed},
        {T::Inventor, &S::InventorUsed},
        {T::Medicine, &S::MedicineUsed},
        {T::Road, &S::RoadUsed},
        {T::Siege, &S::SiegeUsed},
        {T::Bishop, &S::BishopUsed},
        {T::Diplomat, &S::DiplomatUsed},
        {T::Raze, &S::RazeUsed},
    };
}

void ClientDevCardService::UseDevCard(const M::DevCardModel& devCard)
{
    // An unknown card is turned away before EndRunningFlow, so it doesn't disturb a choice that is
    // still open.
    const auto* config = d_.Meta->GetDevCardByGuid(devCard.ConfigId);
    if (config == nullptr) {
        return;
    }
    // Must come before the Flow is built, as it raises flowId_. If the id was 4, the new flow
    // carries 5 while callbacks of the earlier card still carry 4.
    EndRunningFlow();
    currentDevCard_ = devCard;
    const auto flow = devCardDelegates_.find(config->ActionType);
    if (flow == devCardDelegates_.end()) {
        SendEmpty(devCard);
        return;
    }
    (this->*flow->second)(Flow{devCard, flowId_});
}

// Closes whatever the previous card left open: a picker, a choice on the board or a Raze preview.
// With nothing open only the id changes.
void ClientDevCardService::EndRunningFlow()
{
    ++flowId_;
    // The member is emptied before the closer runs, so it can't be called twice.
    if (auto close = std::exchange(closeOpenPicker_, nullptr)) {
        close();
    }
    // The screen is held weakly, so one that has been destroyed in the meantime is skipped.
    if (const auto screen = std::exchange(boardChoice_, {}).lock()) {
        screen->CloseDevCardChoice();
    }
    // A city choice still open belongs to the earlier card.
    if (razeFlow_) {
        razeFlow_.reset();
        if (HasDevCardModifier(DevCardActionType::Raze)) {
            RemoveDevCardModifier(DevCardActionType::Raze);
            if (auto screen = GameScreen()) {
                screen->HideDevCardInfo(DevCardActionType::Raze);
            }
        }
    }
}

void ClientDevCardService::SendEmpty(const M::DevCardModel& card)
{
    d_.Controller->UseDevCard(card.Id, "");
}

// Only a city is affected, and only while Medicine is in effect; other building types can be
// traded for at any time.
bool ClientDevCardService::CanTradeForBuild(contract::BuildingType type) const
{
    return !(type == contract::BuildingType::City && HasDevCardModifier(DevCardActionType::Medicine));
}

std::shared_ptr<M::DevCardModifier> ClientDevCardService::GetDevCardModifier(DevCardActionType type) const
{
    const auto me = d_.Game->MyPlayer();
    return me ? me->GetDevCardModifier(type) : nullptr;
}

bool ClientDevCardService::HasDevCardModifier(DevCardActionType type) const
{
    return GetDevCardModifier(type) != nullptr;
}

// Keeps at most one modifier per type by removing the old one first. The type has to be read
// before the pointer is moved into the list.
void ClientDevCardService::AddDevCardModifier(std::shared_ptr<M::DevCardModifier> modifier)
{
    const auto me = d_.Game->MyPlayer();
    if (!me || !modifier) {
        return;
    }
    RemoveDevCardModifier(modifier->Type());
    me->DevCardModifiers.push_back(std::move(modifier));
}

// Does nothing if no such modifier exists, so callers needn't check. A caller still holding the
// shared pointer keeps the object alive after the erase.
void ClientDevCardService::RemoveDevCardModifier(DevCardActionType type)
{
    const auto me = d_.Game->MyPlayer();
    if (!me) {
        return;
    }
    auto& list = me->DevCardModifiers;
    const auto it = std::find_if(list.begin(), list.end(), [type](const auto& m) { return m && m->Type() == type; });
    if (it != list.end()) {
        list.erase(it);
    }
}

void ClientDevCardService::ShowDevCardsView()
{
    d_.Views->ShowView<IUIDevCardsPopupMediator>();
}

// Turns the exception for an absent screen into a logged warning and null, so callers must test
// the result.
std::shared_ptr<IUIGameScreenMediator> ClientDevCardService::GameScreen() const
{
    try {
        return IUIGameScreenMediator::From(*d_.Views);
    } catch (const std::exception& error) {
        app::LogUtility::LogWarning(std::string("ClientDevCardService, no game screen: ") + error.what(),
                                    app::ToString(app::LogGroupType::Logic));
        return nullptr;
    }
}

std::vector<PlayerPtr> ClientDevCardService::RicherPlayersThanMe() const
{
    std::vector<PlayerPtr> richer;
    const auto me = d_.Game->MyPlayer();
    if (!me) {
        return richer;
    }
    for (const auto& player : d_.Game->Players()) {
        // Strictly more points: with 5 of my own, a player with 5 is left out and one with 6 is
        // included. The order of Players is kept.
        if (player && player->VictoryPoints > me->VictoryPoints) {
            richer.push_back(player);
        }
    }
    return richer;
}

void ClientDevCardService::OnCommandReceived(const app::DevCardUsedCmd& command)
{
    const auto player = d_.Game->GetPlayerById(command.PlayerId);
    if (!player) {
        return;
    }
    // The card is removed for whichever player used it, and before the update is published, so
    // that receivers see the new hand. Reactions below run for the local player only.
    const auto removed = player->RemoveDevCard(command.DevCardId);
    if (command.PlayerId != d_.Game->MyPlayerId()) {
        return;
    }
    d_.Commands->PublishCommand(app::MyDevCardsUpdatedUICmd{});
    // A repeated report finds no card to remove and stops here, so the reaction doesn't run twice.
    if (!removed) {
        return;
    }
    const auto* config = d_.Meta->GetDevCardByGuid(removed->ConfigId);
    if (config == nullptr) {
        return;
    }
    if (const auto reaction = devCardUsedDelegates_.find(config->ActionType); reaction != devCardUsedDelegates_.end()) {
        (this->*reaction->second)(command);
    }
}

void ClientDevCardService::OnCommandReceived(const app::DevCardCanceledUICmd& command)
{
    // Covers cards whose choice is given up. Raze also drops its stored flow, so a later pick has
    // no card to send.
    RemoveDevCardModifier(command.ActionType);
    if (command.ActionType == DevCardActionType::Raze) {
        razeFlow_.reset();
    }
}

// At the start of my own round, offers the Alchemist if one is in my hand. An empty id is ruled
// out first, so it can't match a card by accident.
void ClientDevCardService::OnCommandReceived(const app::PlayerRoundUICmd& command)
{
    const auto me = d_.Game->MyPlayer();
    if (!me || command.PlayerId != me->PlayerId || alchemistConfigId_.IsEmpty()) {
        return;
    }
    const bool holdsAlchemist = std::any_of(me->DevCards.begin(), me->DevCards.end(),
                                            [this](const auto& card) { return card.ConfigId == alchemistConfigId_; });
    if (holdsAlchemist) {
        AlchemistRoundStart();
    }
}

// Ends Medicine: the modifier goes first, then the info panel, and the HUD is released last.
void ClientDevCardService::OnCommandReceived(const BuildingPlacedCmd&)
{
    if (!HasDevCardModifier(DevCardActionType::Medicine)) {
        return;
    }
    RemoveDevCardModifier(DevCardActionType::Medicine);
    if (auto screen = GameScreen()) {
        screen->HideDevCardInfo(DevCardActionType::Medicine);
    }
    d_.Commands->PublishCommand(app::UnavailableBuildingsCmd{});
    d_.Commands->PublishCommand(app::GameHudUnblockedUICmd{});
}

void ClientDevCardService::OnCommandReceived(const RoadPlacedCmd&)
{
    OnRoadOrBridgePlaced();
}

void ClientDevCardService::OnCommandReceived(const BridgePlacedCmd&)
{
    OnRoadOrBridgePlaced();
}

// Roads and bridges count alike for both cards. The two checks are independent, so one placement
// can advance Road and also end Diplomat.
void ClientDevCardService::OnRoadOrBridgePlaced()
{
    // Holding the shared pointer keeps the modifier alive after its removal below. The cast relies
    // on RoadUsed storing a DevCardModifierRoad under this type.
    if (const auto modifier = GetDevCardModifier(DevCardActionType::Road)) {
        auto& road = static_cast<M::DevCardModifierRoad&>(*modifier);
        // A placement that brings the count to 1 blocks the HUD again for the next road; the one
        // that brings it to 2 ends the card.
        if (++road.RoadsCount >= 2) {
            RemoveDevCardModifier(DevCardActionType::Road);
            if (auto screen = GameScreen()) {
                screen->HideDevCardInfo(DevCardActionType::Road);
            }
            d_.Commands->PublishCommand(app::UnavailableBuildingsCmd{});
            d_.Commands->PublishCommand(app::GameHudUnblockedUICmd{});
        } else {
            app::GameHudBlockedUICmd blocked;
            blocked.RemovePreviewsNeeded = false;
            d_.Commands->PublishCommand(blocked);
        }
    }
    if (HasDevCardModifier(DevCardActionType::Diplomat)) {
        RemoveDevCardModifier(DevCardActionType::Diplomat);
        if (auto screen = GameScreen()) {
            screen->HideDevCardInfo(DevCardActionType::Diplomat);
        }
        d_.Commands->PublishCommand(app::UnavailableBuildingsCmd{});
        d_.Commands->PublishCommand(app::GameHudUnblockedUICmd{});
    }
}

} // namespace session
