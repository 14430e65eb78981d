/*
 * Declares the rules for players' resource cards: gains from throws, set-up and tile counts,
 * payments, trades and random losses. A throw travels from ThrownDices through
 * ThrownDicesForPlayer, once per player, which collects the yield in Gains and passes the rows to
 * AddResourcesToPlayer. ThrownDices carries on with the StatePtr that each step returns, and other
 * callers should do the same. The services and the configuration pointer start out null and are
 * shared by the methods, so Initialize has to come before any rule.
 */
#pragma once

#include "engine/core/services/resources_logic_interface.hpp"

#include <map>
#include <memory>

namespace contract {
// Forward declarations are enough here, because the header names these types only through
// references, pointers and shared_ptr. A source file that looks inside one includes its full
// definition.
struct BrimholtConfigDto;
struct ResourceConfigDto;
} // namespace contract

namespace BrimholtGameplay::Core {
class IEventBrimholtService;
class IBrimholtConfigService;
class IBrimholtLogger;
} // namespace BrimholtGameplay::Core

namespace BrimholtGameplay::Models::Map {
struct HexModel;
}

namespace BrimholtGameplay {

class IPlayersLogic;
class IRandomLogic;
class IStatsLogic;
class ICardDiscardLogic;
class IDevCardLogic;
class BoardIndex;

// Every change to a hand. Paying and giving stop at 0; bank trades are refused unless the player holds
// what he gives (the warning "Trade refused"); production runs here on a throw.
class ResourcesLogic final : public IResourcesLogic
{
  public:
    // Sum of the two number dice that is the roll of seven.
    static constexpr int ResetDicesValue = 7;
    // Bounds of one row of a multi trade.
    static constexpr int MinTradeAmount = 1;
    static constexpr int MaxTradeAmount = 99;

    void Initialize(Core::IBrimholtLogicProvider& provider) override;

    bool EnoughForBuilding(StatePtr state, const Guid& playerId, const Guid& buildingConfigId) override;
    StatePtr PurchaseBuilding(StatePtr state, const Guid& playerId, const Guid& buildingConfigId) override;
    // Runs production for all players after the special steps of a seven, so one call handles the
    // whole throw.
    StatePtr ThrownDices(StatePtr state, const Models::Dice::DiceThrowModel& diceThrowModel) override;
    StatePtr ResourceTrade(StatePtr state, const contract::ResourceTradingDto& resourceTrading) override;
    StatePtr ResourceMultiTrade(StatePtr state, const contract::ResourceMultiTradingDto& resourceTrading) override;
    StatePtr RemoveResourcesFromPlayer(StatePtr state, Models::GamePlayerModel& player,
                                       const ResourceConfigAmountList& resources) override;
    StatePtr AddRandomResourceToPlayer(StatePtr state, const Guid& playerId) override;
    // Pays for the tiles around the given corner at the village rate, without looking up what
    // stands there.
    StatePtr AddCityPlacingResourcesToPlayer(StatePtr state, const Guid& playerId,
                                             const Models::Coordinates::NodeCoordinateModel& coordinates) override;
    bool AvailableUpgradeMilitary(StatePtr state, const Guid& playerId) override;
    StatePtr UpgradeMilitary(StatePtr state, const Guid& playerId) override;
    StatePtr RemoveRandomResourcesFromPlayer(StatePtr state, Models::GamePlayerModel& player, int count) override;
    Guid RemoveRandomResourceFromPlayer(StatePtr state, Models::GamePlayerModel& player) override;
    // Leaves the hand alone when the type has no resource, the resource has no terrain, or no
    // building touches such a tile.
    StatePtr AddResourcesByTilesCountToPlayer(StatePtr state, Models::GamePlayerModel& player, int resourceType,
                                              int multiplier) override;
    StatePtr AddResourcesToPlayer(StatePtr state, Models::GamePlayerModel& player,
                                  const ResourceConfigAmountList& resources, bool needEvent) override;
    StatePtr StealRandomResources(StatePtr state, Models::GamePlayerModel& playerFrom,
                                  Models::GamePlayerModel& playerTo, int count) override;
    ResourceAmountList GetMilitaryUpgradeResources(StatePtr state, const Guid& playerId) override;
    bool EnoughResources(const Models::Resources::ResourcesWithAmountModel& resources, StatePtr state,
                         const Guid& playerId) override;

    // Overload for callers that hold only the player's id, such as
    // AddCityPlacingResourcesToPlayer.
    StatePtr AddResourcesToPlayer(StatePtr state, const Guid& playerId, const ResourceConfigAmountList& resources,
                                  bool needEvent);

  private:
    // The gains of one player's production, summed per resource in order of first meeting.
    class Gains;

    ResourceConfigAmountList CostOf(StatePtr state, const Guid& playerId, const Guid& buildingConfigId);
    const contract::ResourceConfigDto& GetRandomResource();
    // Returns a pointer into the configuration, or null if no resource has the type. It must not
    // outlive the configuration.
    const contract::ResourceConfigDto* GetResourceConfigByType(int resourceType) const;
    // Returns the empty Guid when no terrain matches, so callers test for that before comparing
    // tiles.
    Guid GetTileConfigIdByResourceId(const Guid& resourceId) const;
    void SendHand(const Models::BrimholtStateModel& state, const Models::GamePlayerModel& player);
    void SendTrade(const Models::BrimholtStateModel& state, const Models::GamePlayerModel& player);
    bool TradeAllowed(const Models::GamePlayerModel& player, const contract::ResourceTradingDto& trade) const;
    bool MultiTradeAllowed(const Models::GamePlayerModel& player, const contract::ResourceMultiTradingDto& trade) const;
    StatePtr CompleteTrade(StatePtr state, const Guid& playerId);
    StatePtr ThrownDicesForPlayer(StatePtr state, int diceValue, const Guid& playerId);
    // Adds to gains rather than replacing them, so one Gains object can gather several tiles and
    // buildings.
    void GetProductionResourcesByBuildingType(Gains& gains, BuildingType buildingType, const Guid& tileConfigId);
    // Throws when the id is not on the board; callers filter out empty ids first.
    const Models::Map::HexModel& TileOf(const BoardIndex& index, const Guid& tileId) const;
    bool IsCatalogueResource(const Guid& id) const;
    // A resource or commodity of the configuration; the random placeholder is none.
    bool IsReceivable(const Guid& id) const;

    Core::IBrimholtLogicProvider* provider_ = nullptr;
    std::shared_ptr<Core::IBrimholtConfigService> configService_;
    std::shared_ptr<Core::IEventBrimholtService> events_;
    std::shared_ptr<IPlayersLogic> players_;
    std::shared_ptr<IRandomLogic> random_;
    std::shared_ptr<IStatsLogic> stats_;
    std::shared_ptr<ICardDiscardLogic> discards_;
    std::shared_ptr<IDevCardLogic> devCards_;
    std::shared_ptr<Core::IBrimholtLogger> logger_;
    // Not owned. The lookups by type and by resource dereference it without a null check, so it
    // must be set before they are called.
    const contract::BrimholtConfigDto* config_ = nullptr;
};

} // namespace BrimholtGameplay
