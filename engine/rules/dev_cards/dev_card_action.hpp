/*
 * Plays development cards through two tables keyed by card kind, one of plays and one of checks,
 * both filled by Initialize, which must come first. Use looks up the play, runs the check if the
 * kind has one, and calls the play, which reads its payload and works on the state through the
 * game services. The result pairs the state to go on with and whether the card was used. Some
 * cards finish later: they leave a modifier on the player, and the building side asks for it and
 * reports back when the piece is added.
 */
#pragma once

#include "engine/core/services/dev_card_action_interface.hpp"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace contract {
// A declaration is enough here, as the class holds only a pointer to it. Sources that read the
// configuration include its header.
struct BrimholtConfigDto;
}

namespace BrimholtGameplay::Core {
class IEventBrimholtService;
class IBrimholtConfigService;
class IBrimholtLogger;
} // namespace BrimholtGameplay::Core

namespace BrimholtGameplay {

// These are held through shared_ptr, which accepts an incomplete type in a member declaration. A
// source that calls one of them has to include that interface.
class IRandomLogic;
class ICultureLogic;
class IPlayersLogic;
class IBuildingLogic;
class IRaidLogic;
class IBarbariansLogic;
class IResourcesLogic;
class IDevCardLogic;
class IDiceLogic;

// The play of every card kind, the checks some kinds have, and the modifiers cards leave on a player.
// A card's check runs before its play: a card that fails it is not used and the warning gives the reason.
class DevCardAction final : public IDevCardAction
{
  public:
    using UseDevCardActionDelegate =
        std::function<StateUsed(DevCardAction&, StatePtr, Models::GamePlayerModel&, const Payload&)>;
    using CanUseDevCardActionDelegate =
        std::function<bool(DevCardAction&, StatePtr, Models::GamePlayerModel&, std::string&)>;

    // The dice numbers the Inventor may swap.
    static constexpr std::array<int, 6> AssignedDiceNumbers{3, 4, 5, 9, 10, 11};

    // Fetches the services and fills both tables.
    void Initialize(Core::IBrimholtLogicProvider& provider) override;

    // The player must belong to the given state, since plays change it in place as well as through
    // the services.
    StateUsed Use(StatePtr state, Models::GamePlayerModel& player, DevCardActionType actionType,
                  const Payload& payload) override;
    // Can be asked without playing the card. True means only that the kind's check did not object;
    // the play may still refuse once it sees the payload.
    bool CanUse(StatePtr state, Models::GamePlayerModel& player, DevCardActionType actionType, std::string& reason);
    static bool PlayerHasDevCardModifier(DevCardActionType type, const Models::GamePlayerModel& currentPlayer);

    // Free roads of the Diplomat and Road cards, and the Medicine city.
    bool HasFreeRoadForDiplomat(StatePtr state, const Guid& playerId);
    // True from the moment the Diplomat's piece is removed until RoadAddedForDiplomat is called.
    static bool IsWaitRoadForDiplomat(const Models::GamePlayerModel& player);
    StatePtr RoadAddedForDiplomat(StatePtr state, Models::GamePlayerModel& player);
    bool HasFreeRoadForRoadModifier(StatePtr state, const Guid& playerId);
    // True until two roads have been counted, so it still holds after the first one.
    static bool IsWaitRoadForRoad(const Models::GamePlayerModel& player);
    // To be called once per free road: each call uses up one of the two.
    StatePtr RoadAddedForRoad(StatePtr state, Models::GamePlayerModel& player);
    // Empty when the usual price applies, so callers must test the result before using it.
    std::optional<ResourceConfigAmountList> GetResourcesForBuildingMedicine(BuildingType buildingType,
                                                                            const Models::GamePlayerModel& player);
    // To be called after the city is built; until then the modifier, and with it the card's price,
    // remains.
    StatePtr BuildingAddedMedicine(StatePtr state, Models::GamePlayerModel& player);

    // Cards against other players.
    StateUsed UseSiege(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    // A check has no payload parameter, so it can judge only the state and the player. Conditions
    // on the player's choice belong in the play.
    bool CanUseSiege(StatePtr state, Models::GamePlayerModel& currentPlayer, std::string& reason);
    StateUsed UseBishop(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseDeserter(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseVandal(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseRaze(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseSpy(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    bool CanUseSpy(StatePtr state, Models::GamePlayerModel& currentPlayer, std::string& reason);
    StateUsed UseWedding(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    bool CanUseWedding(StatePtr state, Models::GamePlayerModel& currentPlayer, std::string& reason);
    StateUsed UseFamine(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseTraitor(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);

    // Resources and trade.
    StateUsed UseCommercialHarbor(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    // This check, like those of Merchant Fleet, Irrigation, Mining and Military, answers true in
    // all cases.
    bool CanUseCommercialHarbor(StatePtr state, Models::GamePlayerModel& currentPlayer, std::string& reason);
    StateUsed UseMasterMerchant(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    // Fills the reason when nobody is ahead of the player; Use puts that text in its warning.
    bool CanUseMasterMerchant(StatePtr state, Models::GamePlayerModel& currentPlayer, std::string& reason);
    StateUsed UseMerchant(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseMerchantFleet(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    bool CanUseMerchantFleet(StatePtr state, Models::GamePlayerModel& currentPlayer, std::string& reason);
    StateUsed UseResourceMonopoly(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseCommodityMonopoly(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UsePlenty(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseIrrigation(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    bool CanUseIrrigation(StatePtr state, Models::GamePlayerModel& currentPlayer, std::string& reason);
    StateUsed UseMining(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    bool CanUseMining(StatePtr state, Models::GamePlayerModel& currentPlayer, std::string& reason);
    StateUsed UseExcavation(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseForestry(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseBorderCollie(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);

    // Progress, building and military.
    StateUsed UseAlchemist(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseCrane(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseInventor(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseMedicine(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UsePrinter(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseMilitary(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    bool CanUseMilitary(StatePtr state, Models::GamePlayerModel& currentPlayer, std::string& reason);
    // Runs the same steps as UsePrinter: one victory point, with the payload ignored.
    StateUsed UseConstitution(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseRoad(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    StateUsed UseDiplomat(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);

  private:
    // Works for resources and commodities alike, as the id in the payload says what is collected.
    StateUsed UseMonopoly(StatePtr state, Models::GamePlayerModel& currentPlayer, const Payload& payloadJson);
    // The resource type is a catalogue type number, not an id.
    StateUsed Harvest(StatePtr state, Models::GamePlayerModel& currentPlayer, int resourceType);
    void SendHand(const StatePtr& state, const Models::GamePlayerModel& player);
    // The price of the Medicine city: two units of type 4 and one of type 5.
    ResourceConfigAmountList GetResources() const;
    // With commodity true it accepts only commodities, with false only plain resources.
    bool IsResourceOfKind(const Guid& resourceId, bool commodity) const;
    static bool PlayerHasVillage(const Models::GamePlayerModel& player);
    // The type picks the list to search, so an id of a road is not found when the type says
    // bridge.
    bool PieceOnBoard(const Models::BrimholtStateModel& state, const Guid& pieceId, BuildingType buildingType) const;
    // Removes the road or bridge the payload names; false, and the state untouched, when it names none on the board.
    bool RemoveChosenEdgePiece(StatePtr& state, const Payload& payloadJson);

    Core::IBrimholtLogicProvider* provider_ = nullptr;
    std::shared_ptr<IRandomLogic> random_;
    std::shared_ptr<ICultureLogic> culture_;
    std::shared_ptr<Core::IBrimholtConfigService> configService_;
    std::shared_ptr<IPlayersLogic> players_;
    std::shared_ptr<IBuildingLogic> building_;
    std::shared_ptr<IRaidLogic> raids_;
    std::shared_ptr<IBarbariansLogic> barbarians_;
    std::shared_ptr<Core::IEventBrimholtService> events_;
    // Hands are changed through this service. Its calls return a state, which the plays must carry
    // on with.
    std::shared_ptr<IResourcesLogic> resources_;
    std::shared_ptr<Core::IBrimholtLogger> logger_;
    std::shared_ptr<IDevCardLogic> devCards_;
    std::shared_ptr<IDiceLogic> dice_;
    // Not owned. It points at the object that configService_ returned, and is null until
    // Initialize.
    const contract::BrimholtConfigDto* config_ = nullptr;

    // Entries take the object as their first argument, which is why Use passes *this.
    std::map<DevCardActionType, UseDevCardActionDelegate> _useActionByType;
    // Holds fewer kinds than the table of plays; a missing entry means the kind has no check, not
    // that it is barred.
    std::map<DevCardActionType, CanUseDevCardActionDelegate> _canUseActionByType;
};

} // namespace BrimholtGameplay
