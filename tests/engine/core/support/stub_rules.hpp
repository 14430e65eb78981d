/*
 * Implements the engine's rule-service interfaces with methods that throw NotUsed, naming the
 * interface and the method in the text; Initialize alone does nothing. A test derives from the
 * stub it needs and overrides the operations its scenario reaches; calls through the interface
 * then go to those overrides, and the rest still end in the throw. The stubs keep no state and
 * read none of their arguments, so the order of calls does not matter to them. Fixed answers
 * belong in the derived class, because running the generator again replaces the code here.
 */
#pragma once

// Rule services whose every operation fails with "not used": a fake derives from one and overrides only
// what the phases under test call, so a call nobody expected shows up as an error. Written by
// gen_stub_rules.py from the service interfaces; run it again when they change.

#include "engine/core/models/models.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/bot_logic.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/card_discard_logic_interface.hpp"
#include "engine/core/services/cheat_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/core/services/dice_logic_interface.hpp"
#include "engine/core/services/map_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/raid_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/core/services/trading_logic_interface.hpp"

#include <stdexcept>
#include <string>

namespace BrimholtTest {

using namespace BrimholtGameplay;

// Having its own type lets a test tell an unexpected call from other logic errors. It is still a
// std::exception, so code that catches that base and only logs it will hide the failure unless the
// test checks the log as well.
struct NotUsed : std::logic_error
{
    // The operation ends up in what(): "IDiceLogic::ThrowDice" becomes "IDiceLogic::ThrowDice is
    // not used by this test". Nothing ties the string to the method, so a renamed operation needs
    // its text changed too.
    explicit NotUsed(const std::string& operation) : std::logic_error(operation + " is not used by this test") {}
};

// The class is not final because fakes inherit from it. The override keywords tie its methods to
// the interface: if a signature there changes, the stub stops compiling, and if a pure virtual
// method is added there, the stub is abstract and cannot be created until it has a matching
// method.
class StubPlayersLogic : public BrimholtGameplay::IPlayersLogic
{
  public:
    // Left empty instead of throwing, so setting the service up does not count as an unexpected
    // call. The provider is not stored; a fake that needs other services has to override this and
    // keep what it looks up.
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    StatePtr CreatePlayerAsync(StatePtr, const Guid&, bool, const std::string&, const std::string&,
                               const std::vector<Models::PlayerGameItemModel>&) override
    {
        throw NotUsed("IPlayersLogic::CreatePlayerAsync");
    }
    StatePtr RemovePlayerAsync(StatePtr, const Guid&) override { throw NotUsed("IPlayersLogic::RemovePlayerAsync"); }
    StatePtr SetupPlayersOrderAsync(StatePtr) override { throw NotUsed("IPlayersLogic::SetupPlayersOrderAsync"); }
    // Returns a pointer, so a fake is able to return null, whereas GetCurrentMoveBackwardPlayer
    // below returns a reference and needs a real player that outlives the call. Throwing spares
    // the stub from holding one.
    Models::GamePlayerModel* GetCurrentMovePlayer(StatePtr) override
    {
        throw NotUsed("IPlayersLogic::GetCurrentMovePlayer");
    }
    int GetNumberOfNotMovedPlayers(StatePtr) override { throw NotUsed("IPlayersLogic::GetNumberOfNotMovedPlayers"); }
    StatePtr PlayerMoved(StatePtr) override { throw NotUsed("IPlayersLogic::PlayerMoved"); }
    bool HasNotMovedPlayers(StatePtr) override { throw NotUsed("IPlayersLogic::HasNotMovedPlayers"); }
    StatePtr NewRound(StatePtr) override { throw NotUsed("IPlayersLogic::NewRound"); }
    Models::GamePlayerModel& GetCurrentMoveBackwardPlayer(StatePtr) override
    {
        throw NotUsed("IPlayersLogic::GetCurrentMoveBackwardPlayer");
    }
    StatePtr PlayerBackwardMoved(StatePtr) override { throw NotUsed("IPlayersLogic::PlayerBackwardMoved"); }
    StatePtr AddBuildingToPlayer(StatePtr, const Guid&, BuildingPtr) override
    {
        throw NotUsed("IPlayersLogic::AddBuildingToPlayer");
    }
    StatePtr AddRoadToPlayer(StatePtr, const Guid&, RoadPtr) override
    {
        throw NotUsed("IPlayersLogic::AddRoadToPlayer");
    }
    StatePtr AddBridgeToPlayer(StatePtr, const Guid&, RoadPtr) override
    {
        throw NotUsed("IPlayersLogic::AddBridgeToPlayer");
    }
    // A void operation has no result that could look wrong later, so an empty body would let the
    // call pass unseen; the throw is what makes it visible.
    void ResetDicesThrown(StatePtr) override { throw NotUsed("IPlayersLogic::ResetDicesThrown"); }
    void RemoveRaid(StatePtr, const Guid&) override { throw NotUsed("IPlayersLogic::RemoveRaid"); }
    StatePtr UpdateVictoryPoints(StatePtr, const Guid&) override
    {
        throw NotUsed("IPlayersLogic::UpdateVictoryPoints");
    }
    StatePtr UpgradeMilitaryIfAvailable(StatePtr, const Guid&) override
    {
        throw NotUsed("IPlayersLogic::UpgradeMilitaryIfAvailable");
    }
    // IResourcesLogic has an UpgradeMilitary and an AvailableUpgradeMilitary with the same
    // parameters as the ones in this class. The interface name in the message tells which service
    // was reached, so a failure points to the stub that needs an override.
    StatePtr UpgradeMilitary(StatePtr, const Guid&) override { throw NotUsed("IPlayersLogic::UpgradeMilitary"); }
    StatePtr AddMilitary(StatePtr, const Guid&, bool) override { throw NotUsed("IPlayersLogic::AddMilitary"); }
    StatePtr RemoveMilitary(StatePtr, const Guid&, bool) override { throw NotUsed("IPlayersLogic::RemoveMilitary"); }
    bool AvailableAddMilitary(const Models::GamePlayerModel&) override
    {
        throw NotUsed("IPlayersLogic::AvailableAddMilitary");
    }
    bool AvailableUpgradeMilitary(StatePtr, const Guid&) override
    {
        throw NotUsed("IPlayersLogic::AvailableUpgradeMilitary");
    }
    StatePtr AddDevCard(StatePtr, Models::GamePlayerModel&, const Models::DevCards::DevCardModel&) override
    {
        throw NotUsed("IPlayersLogic::AddDevCard");
    }
    StatePtr RemoveDevCard(StatePtr, Models::GamePlayerModel&, const Guid&) override
    {
        throw NotUsed("IPlayersLogic::RemoveDevCard");
    }
    void SendPlayersToUser(StatePtr, const Guid&) override { throw NotUsed("IPlayersLogic::SendPlayersToUser"); }
    void SendGameStats(StatePtr, const Guid&) override { throw NotUsed("IPlayersLogic::SendGameStats"); }
    void CompleteGame(StatePtr) override { throw NotUsed("IPlayersLogic::CompleteGame"); }
    bool IsGameOver(StatePtr) override { throw NotUsed("IPlayersLogic::IsGameOver"); }
    StatePtr UpdateSafeHand(StatePtr, const Guid&) override { throw NotUsed("IPlayersLogic::UpdateSafeHand"); }
    StatePtr PlayerStateAfk(StatePtr, const Guid&, bool) override { throw NotUsed("IPlayersLogic::PlayerStateAfk"); }
};

// Commands and queries are not linked by any shared data. A fake that overrides PlaceRoad does not
// alter what GetCoordinatesToPlaceRoad or IsRoadAvailableToBuild report, so it has to keep such
// answers in step itself.
class StubBuildingLogic : public BrimholtGameplay::IBuildingLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    StatePtr PlaceBuilding(StatePtr, const Guid&, const Guid&, const Models::Coordinates::NodeCoordinateModel&,
                           bool) override
    {
        throw NotUsed("IBuildingLogic::PlaceBuilding");
    }
    StatePtr PlaceRoad(StatePtr, const Guid&, const Models::Coordinates::RoadCoordinateModel&, bool) override
    {
        throw NotUsed("IBuildingLogic::PlaceRoad");
    }
    StatePtr RemoveRoad(StatePtr, const Models::Building::RoadModel&) override
    {
        throw NotUsed("IBuildingLogic::RemoveRoad");
    }
    StatePtr PlaceBridge(StatePtr, const Guid&, const Models::Coordinates::RoadCoordinateModel&, bool) override
    {
        throw NotUsed("IBuildingLogic::PlaceBridge");
    }
    void SendAvailableRoads(StatePtr, bool) override { throw NotUsed("IBuildingLogic::SendAvailableRoads"); }
    // This name has two overloads. A fake that declares only one hides the other for callers
    // holding the fake's own type, unless it adds a using-declaration; callers going through the
    // interface still reach the stub. Both throw the same text, so the message alone does not show
    // which was called.
    void SendAvailableRoadsAndBridges(StatePtr, Models::GamePlayerModel&) override
    {
        throw NotUsed("IBuildingLogic::SendAvailableRoadsAndBridges");
    }
    void SendAvailableRoadsAndBridges(StatePtr, const Models::Coordinates::NodeCoordinateModel&, bool) override
    {
        throw NotUsed("IBuildingLogic::SendAvailableRoadsAndBridges");
    }
    void SendAvailableVillage(StatePtr, bool, bool) override { throw NotUsed("IBuildingLogic::SendAvailableVillage"); }
    void SendAvailableCity(StatePtr, bool, bool) override { throw NotUsed("IBuildingLogic::SendAvailableCity"); }
    void GetAvailableBuildingPlace(StatePtr, const Guid&) override
    {
        throw NotUsed("IBuildingLogic::GetAvailableBuildingPlace");
    }
    void GetAvailableWallsPlace(StatePtr, const Guid&) override
    {
        throw NotUsed("IBuildingLogic::GetAvailableWallsPlace");
    }
    // An empty list would be a believable answer, a player with no such city, so the stub refuses
    // instead of returning one. The same holds for the other list queries below.
    BuildingList GetPlayerCitiesWithoutWall(StatePtr, Models::GamePlayerModel&) override
    {
        throw NotUsed("IBuildingLogic::GetPlayerCitiesWithoutWall");
    }
    BuildingList GetPlayerCitiesWithWall(StatePtr, Models::GamePlayerModel&) override
    {
        throw NotUsed("IBuildingLogic::GetPlayerCitiesWithWall");
    }
    StatePtr RazeCity(StatePtr, const Guid&, const Guid&) override { throw NotUsed("IBuildingLogic::RazeCity"); }
    void SendAvailableMetropolis(StatePtr, Models::GamePlayerModel&, BrimholtCultureType) override
    {
        throw NotUsed("IBuildingLogic::SendAvailableMetropolis");
    }
    StatePtr DowngradeMetropolisToCity(StatePtr, const Guid&, const Guid&) override
    {
        throw NotUsed("IBuildingLogic::DowngradeMetropolisToCity");
    }
    bool PlayerHasCity(StatePtr, const Guid&) override { throw NotUsed("IBuildingLogic::PlayerHasCity"); }
    bool PlayerHasMetropolis(StatePtr, const Guid&) override { throw NotUsed("IBuildingLogic::PlayerHasMetropolis"); }
    NodeCoordinateList GetCoordinatesToPlaceBuilding(StatePtr, Models::GamePlayerModel&, const Guid&, bool) override
    {
        throw NotUsed("IBuildingLogic::GetCoordinatesToPlaceBuilding");
    }
    RoadCoordinateList GetCoordinatesToPlaceRoad(StatePtr, Models::GamePlayerModel&) override
    {
        throw NotUsed("IBuildingLogic::GetCoordinatesToPlaceRoad");
    }
    bool IsVillageAvailableToBuild(StatePtr, const Guid&) override
    {
        throw NotUsed("IBuildingLogic::IsVillageAvailableToBuild");
    }
    bool IsCityAvailableToBuild(StatePtr, const Guid&) override
    {
        throw NotUsed("IBuildingLogic::IsCityAvailableToBuild");
    }
    bool IsRoadAvailableToBuild(StatePtr, const Guid&) override
    {
        throw NotUsed("IBuildingLogic::IsRoadAvailableToBuild");
    }
    std::vector<Guid> ProducedResources(StatePtr, const contract::BrimholtConfigDto&, const Guid&) override
    {
        throw NotUsed("IBuildingLogic::ProducedResources");
    }
    bool AvailableForBuildNode(StatePtr, const Models::Coordinates::NodeCoordinateModel&, bool) override
    {
        throw NotUsed("IBuildingLogic::AvailableForBuildNode");
    }
    // Both halves of the pair have the same type, so the compiler cannot catch a fake that fills
    // them in the wrong order.
    std::pair<RoadCoordinateList, RoadCoordinateList>
    GetCoordinatesToPlaceBridgeAndRoad(StatePtr, const Models::Coordinates::NodeCoordinateModel&,
                                       Models::GamePlayerModel&) override
    {
        throw NotUsed("IBuildingLogic::GetCoordinatesToPlaceBridgeAndRoad");
    }
    RoadCoordinateList GetCoordinatesToPlaceBridge(StatePtr, Models::GamePlayerModel&) override
    {
        throw NotUsed("IBuildingLogic::GetCoordinatesToPlaceBridge");
    }
    void SendAllBuildingsToPlayer(StatePtr, const Guid&) override
    {
        throw NotUsed("IBuildingLogic::SendAllBuildingsToPlayer");
    }
    void SendAllAvailableBuildingsToPlayer(StatePtr, const Guid&) override
    {
        throw NotUsed("IBuildingLogic::SendAllAvailableBuildingsToPlayer");
    }
    void SendAvailableBuildingsToPlayer(StatePtr, Models::GamePlayerModel&, const NodeCoordinateList&,
                                        BuildingType) override
    {
        throw NotUsed("IBuildingLogic::SendAvailableBuildingsToPlayer");
    }
    bool BuildingHasWall(const Models::Building::BuildingModel&, const Models::GamePlayerModel&) override
    {
        throw NotUsed("IBuildingLogic::BuildingHasWall");
    }
};

// PrepareMap returns a state, while the senders and TryExploreIsland return nothing, so a fake
// that wants to show that the latter were called has to record the calls in a member.
class StubMapLogic : public BrimholtGameplay::IMapLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    StatePtr PrepareMap(StatePtr) override { throw NotUsed("IMapLogic::PrepareMap"); }
    void SendMapToPlayers(StatePtr) override { throw NotUsed("IMapLogic::SendMapToPlayers"); }
    void SendMapToPlayer(StatePtr, const Guid&) override { throw NotUsed("IMapLogic::SendMapToPlayer"); }
    void TryExploreIsland(StatePtr, const Guid&, const Models::Coordinates::NodeCoordinateModel&,
                          Models::BrimholtStateType) override
    {
        throw NotUsed("IMapLogic::TryExploreIsland");
    }
};

// ThrowDice receives no dice values, so a fake that needs a known roll has to fix it inside its
// override, for example 3 and 4. ThrowDiceFromAlchemist is handed two ints instead, which a fake
// can use directly.
class StubDiceLogic : public BrimholtGameplay::IDiceLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    StatePtr ThrowDice(StatePtr, const Guid&) override { throw NotUsed("IDiceLogic::ThrowDice"); }
    StatePtr ThrowDiceFromAlchemist(StatePtr, const Guid&, int, int) override
    {
        throw NotUsed("IDiceLogic::ThrowDiceFromAlchemist");
    }
};

// ThrownDices appears with the same parameters in the culture and resource stubs too. A test whose
// code passes one throw to all three services needs three overrides; with one missing, the
// interface name in the message shows which.
class StubBarbariansLogic : public BrimholtGameplay::IBarbariansLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    StatePtr Reset(StatePtr) override { throw NotUsed("IBarbariansLogic::Reset"); }
    StatePtr ThrownDices(StatePtr, const Models::Dice::DiceThrowModel&) override
    {
        throw NotUsed("IBarbariansLogic::ThrownDices");
    }
    void Update(StatePtr) override { throw NotUsed("IBarbariansLogic::Update"); }
    int GetBarbariansStrength(StatePtr) override { throw NotUsed("IBarbariansLogic::GetBarbariansStrength"); }
    int GetRealmStrength(StatePtr) override { throw NotUsed("IBarbariansLogic::GetRealmStrength"); }
    StatePtr IncreaseBarbarianStep(StatePtr, int) override { throw NotUsed("IBarbariansLogic::IncreaseBarbarianStep"); }
};

// UpgradeCulture and MetropolisPlaced return a BrimholtStateOperation rather than the StatePtr
// that ThrownDices gives, so a fake has to produce that type for them.
class StubCultureLogic : public BrimholtGameplay::ICultureLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    bool AvailableUpgradeCulture(StatePtr, Models::GamePlayerModel&, BrimholtCultureType) override
    {
        throw NotUsed("ICultureLogic::AvailableUpgradeCulture");
    }
    Models::BrimholtStateOperation UpgradeCulture(StatePtr, Models::GamePlayerModel&, BrimholtCultureType) override
    {
        throw NotUsed("ICultureLogic::UpgradeCulture");
    }
    StatePtr ThrownDices(StatePtr, const Models::Dice::DiceThrowModel&) override
    {
        throw NotUsed("ICultureLogic::ThrownDices");
    }
    Models::BrimholtStateOperation MetropolisPlaced(StatePtr, Models::GamePlayerModel&,
                                                    const Models::Map::NodeModel&) override
    {
        throw NotUsed("ICultureLogic::MetropolisPlaced");
    }
    int GetCultureForPlayer(const Models::GamePlayerModel&, BrimholtCultureType) override
    {
        throw NotUsed("ICultureLogic::GetCultureForPlayer");
    }
    int GetMetroAchievementLevel(StatePtr, const Guid&, BrimholtCultureType) override
    {
        throw NotUsed("ICultureLogic::GetMetroAchievementLevel");
    }
    bool CultureUpgradeRulesSatisfied(StatePtr, Models::GamePlayerModel&, BrimholtCultureType, int) override
    {
        throw NotUsed("ICultureLogic::CultureUpgradeRulesSatisfied");
    }
    Guid GetCultureUpgradeResource(BrimholtCultureType) override
    {
        throw NotUsed("ICultureLogic::GetCultureUpgradeResource");
    }
};

// Checking and paying are separate: overriding EnoughForBuilding to say yes still leaves
// PurchaseBuilding throwing, so a test whose code calls both needs both. No amounts are kept in
// the stub.
class StubResourcesLogic : public BrimholtGameplay::IResourcesLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    bool EnoughForBuilding(StatePtr, const Guid&, const Guid&) override
    {
        throw NotUsed("IResourcesLogic::EnoughForBuilding");
    }
    StatePtr PurchaseBuilding(StatePtr, const Guid&, const Guid&) override
    {
        throw NotUsed("IResourcesLogic::PurchaseBuilding");
    }
    StatePtr ThrownDices(StatePtr, const Models::Dice::DiceThrowModel&) override
    {
        throw NotUsed("IResourcesLogic::ThrownDices");
    }
    StatePtr ResourceTrade(StatePtr, const contract::ResourceTradingDto&) override
    {
        throw NotUsed("IResourcesLogic::ResourceTrade");
    }
    StatePtr ResourceMultiTrade(StatePtr, const contract::ResourceMultiTradingDto&) override
    {
        throw NotUsed("IResourcesLogic::ResourceMultiTrade");
    }
    StatePtr RemoveResourcesFromPlayer(StatePtr, Models::GamePlayerModel&, const ResourceConfigAmountList&) override
    {
        throw NotUsed("IResourcesLogic::RemoveResourcesFromPlayer");
    }
    StatePtr AddRandomResourceToPlayer(StatePtr, const Guid&) override
    {
        throw NotUsed("IResourcesLogic::AddRandomResourceToPlayer");
    }
    StatePtr AddCityPlacingResourcesToPlayer(StatePtr, const Guid&,
                                             const Models::Coordinates::NodeCoordinateModel&) override
    {
        throw NotUsed("IResourcesLogic::AddCityPlacingResourcesToPlayer");
    }
    bool AvailableUpgradeMilitary(StatePtr, const Guid&) override
    {
        throw NotUsed("IResourcesLogic::AvailableUpgradeMilitary");
    }
    StatePtr UpgradeMilitary(StatePtr, const Guid&) override { throw NotUsed("IResourcesLogic::UpgradeMilitary"); }
    // This and RemoveRandomResourceFromPlayer below differ by one letter in the name, a trailing
    // int and the result: this returns the state, the other a Guid. Marking the fake's method
    // override makes the compiler reject a mix-up instead of leaving the stub in place.
    StatePtr RemoveRandomResourcesFromPlayer(StatePtr, Models::GamePlayerModel&, int) override
    {
        throw NotUsed("IResourcesLogic::RemoveRandomResourcesFromPlayer");
    }
    Guid RemoveRandomResourceFromPlayer(StatePtr, Models::GamePlayerModel&) override
    {
        throw NotUsed("IResourcesLogic::RemoveRandomResourceFromPlayer");
    }
    StatePtr AddResourcesByTilesCountToPlayer(StatePtr, Models::GamePlayerModel&, int, int) override
    {
        throw NotUsed("IResourcesLogic::AddResourcesByTilesCountToPlayer");
    }
    StatePtr AddResourcesToPlayer(StatePtr, Models::GamePlayerModel&, const ResourceConfigAmountList&, bool) override
    {
        throw NotUsed("IResourcesLogic::AddResourcesToPlayer");
    }
    // Two changeable players of the same type come one after the other, so an exchanged pair
    // compiles unnoticed. A fake that tests the direction can compare the PlayerId values it
    // receives.
    StatePtr StealRandomResources(StatePtr, Models::GamePlayerModel&, Models::GamePlayerModel&, int) override
    {
        throw NotUsed("IResourcesLogic::StealRandomResources");
    }
    ResourceAmountList GetMilitaryUpgradeResources(StatePtr, const Guid&) override
    {
        throw NotUsed("IResourcesLogic::GetMilitaryUpgradeResources");
    }
    bool EnoughResources(const Models::Resources::ResourcesWithAmountModel&, StatePtr, const Guid&) override
    {
        throw NotUsed("IResourcesLogic::EnoughResources");
    }
};

// GetAvailableRaidPlaces is overloaded with different results: the form with only the state
// returns nothing, the one that also takes an id returns a list. A fake that replaces just one
// leaves the other throwing the same text, so a repeated failure can mean the second form was
// called.
class StubRaidLogic : public BrimholtGameplay::IRaidLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    void GetAvailableRaidPlaces(StatePtr) override { throw NotUsed("IRaidLogic::GetAvailableRaidPlaces"); }
    bool AvailableSetRaid(StatePtr, const Guid&) override { throw NotUsed("IRaidLogic::AvailableSetRaid"); }
    StatePtr SetRaid(StatePtr, const Models::RaidModel&) override { throw NotUsed("IRaidLogic::SetRaid"); }
    std::vector<Guid> GetAvailableRaidPlaces(StatePtr, const Guid&) override
    {
        throw NotUsed("IRaidLogic::GetAvailableRaidPlaces");
    }
    StatePtr RemoveRaidManually(StatePtr, const Guid&, const Guid&) override
    {
        throw NotUsed("IRaidLogic::RemoveRaidManually");
    }
    void GetPlayerRaidedPlaces(StatePtr, const Guid&) override { throw NotUsed("IRaidLogic::GetPlayerRaidedPlaces"); }
};

// CheckTradingAbility has three forms, told apart by their argument types at compile time. A fake
// must cover the form its callers pick; overriding one of them does not answer for the other two.
class StubTradingLogic : public BrimholtGameplay::ITradingLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    bool CheckTradingAbility(Models::GamePlayerModel&, const Models::Resources::ResourceWithAmountEnumerable&,
                             int) override
    {
        throw NotUsed("ITradingLogic::CheckTradingAbility");
    }
    bool CheckTradingAbility(Models::GamePlayerModel&, const Models::Resources::ResourceWithAmountModel&, int) override
    {
        throw NotUsed("ITradingLogic::CheckTradingAbility");
    }
    bool CheckTradingAbility(StatePtr, const Guid&, const ResourceAmountList&) override
    {
        throw NotUsed("ITradingLogic::CheckTradingAbility");
    }
    bool CheckTradingPossibility(StatePtr, const Guid&, const ResourceAmountList&, bool) override
    {
        throw NotUsed("ITradingLogic::CheckTradingPossibility");
    }
    // The list is not const here, unlike in the neighbouring operations, so an implementation may
    // change the caller's copy. A test that reads the list after the call depends on whether its
    // fake touches it.
    StatePtr SmartTrade(StatePtr, const Guid&, ResourceAmountList&) override
    {
        throw NotUsed("ITradingLogic::SmartTrade");
    }
    bool IsAutoTradePossible(Models::GamePlayerModel&, const ResourceAmountList&) override
    {
        throw NotUsed("ITradingLogic::IsAutoTradePossible");
    }
    // An empty optional is a valid result of this type, so returning it by default could not be
    // told from an operation nobody set up.
    std::optional<Models::Trading::AutoTradePossibilities> SmartTradePlayer(StatePtr, const Guid&,
                                                                            const ResourceAmountList&) override
    {
        throw NotUsed("ITradingLogic::SmartTradePlayer");
    }
};

// HasFreeRoad is asked with the state and an id, IsWaitRoad with the player model alone. A fake
// that simulates a road card has to keep the two answers consistent itself.
class StubDevCardLogic : public BrimholtGameplay::IDevCardLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    StatePtr UseDevCard(StatePtr, const Guid&, const Guid&, const Payload&) override
    {
        throw NotUsed("IDevCardLogic::UseDevCard");
    }
    StatePtr AddRandomCardToPlayer(StatePtr, Models::GamePlayerModel&) override
    {
        throw NotUsed("IDevCardLogic::AddRandomCardToPlayer");
    }
    StatePtr AddRandomCultureCardToPlayer(StatePtr, Models::GamePlayerModel&, BrimholtCultureType) override
    {
        throw NotUsed("IDevCardLogic::AddRandomCultureCardToPlayer");
    }
    StatePtr AddDevCard(StatePtr, Models::GamePlayerModel&, const Models::DevCards::DevCardModel&) override
    {
        throw NotUsed("IDevCardLogic::AddDevCard");
    }
    bool HasFreeRoad(StatePtr, const Guid&) override { throw NotUsed("IDevCardLogic::HasFreeRoad"); }
    StatePtr BuildingAdded(StatePtr, BuildingType, const Guid&) override
    {
        throw NotUsed("IDevCardLogic::BuildingAdded");
    }
    bool IsWaitRoad(const Models::GamePlayerModel&) override { throw NotUsed("IDevCardLogic::IsWaitRoad"); }
    std::optional<ResourceConfigAmountList> GetResourcesForBuilding(BuildingType,
                                                                    const Models::GamePlayerModel&) override
    {
        throw NotUsed("IDevCardLogic::GetResourcesForBuilding");
    }
};

// TryDiscardRandomResources and TryDiscardRandomResourcesFromPlayer take the same parameter types
// and return the same type, so the name alone separates them. A fake that overrides the wrong one
// still compiles, and the other goes on throwing.
class StubCardDiscardLogic : public BrimholtGameplay::ICardDiscardLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    StatePtr TryDiscardRandomResources(StatePtr, const Guid&) override
    {
        throw NotUsed("ICardDiscardLogic::TryDiscardRandomResources");
    }
    StatePtr DiscardResourcesFromPlayer(StatePtr, const Guid&, const ResourceConfigAmountList&) override
    {
        throw NotUsed("ICardDiscardLogic::DiscardResourcesFromPlayer");
    }
    StatePtr TryDiscardRandomResourcesFromPlayer(StatePtr, const Guid&) override
    {
        throw NotUsed("ICardDiscardLogic::TryDiscardRandomResourcesFromPlayer");
    }
};

// Setup and round steps are separate entry points, so a fake for one of them leaves the others
// throwing, and a scenario that runs on further than intended stops at the next one.
class StubBotLogic : public BrimholtGameplay::IBotLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    StatePtr ProcessVillageSetup(StatePtr, const contract::Guid&) override
    {
        throw NotUsed("IBotLogic::ProcessVillageSetup");
    }
    StatePtr ProcessCitySetup(StatePtr, const contract::Guid&) override
    {
        throw NotUsed("IBotLogic::ProcessCitySetup");
    }
    StatePtr ProcessRound(StatePtr, const contract::Guid&) override { throw NotUsed("IBotLogic::ProcessRound"); }
    // The trigger arrives as a reference to its base type, so this single override receives
    // whatever kind of step is passed; a fake that treats kinds differently has to tell them apart
    // itself.
    StatePtr ProcessBotAction(StatePtr, const Triggers::Delay::Bot::BaseBotDelayTrigger&) override
    {
        throw NotUsed("IBotLogic::ProcessBotAction");
    }
    StatePtr PlaceMetropolis(StatePtr, const contract::Guid&, contract::BrimholtCultureType) override
    {
        throw NotUsed("IBotLogic::PlaceMetropolis");
    }
};

// One operation takes the cheat type as an argument, so a fake that supports some types has to
// decide about the rest; calling the base method for them keeps the NotUsed failure.
class StubCheatLogic : public BrimholtGameplay::ICheatLogic
{
  public:
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
    StatePtr HandleCheat(StatePtr, contract::CheatType, const std::string&) override
    {
        throw NotUsed("ICheatLogic::HandleCheat");
    }
};

} // namespace BrimholtTest
