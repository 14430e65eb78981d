// The small records held by the game record and its players.
#pragma once

#include "engine/core/models/contract_types.hpp"
#include "engine/core/models/resources/resource_types.hpp"

#include "contract/value/flat_map.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace BrimholtGameplay::Models {

// The game phase.
enum class BrimholtStateType : int {
    None = 0,
    Initialize = 1,
    AwaitingPlayers = 2,
    InitialVillageBuilding = 3,
    InitialCityBuilding = 4,
    PlayerRound = 5,
    PrepairGame = 6
};

namespace Experience {

// Victory points by source.
struct PlayerExperienceModel
{
    std::int32_t ConstantPoints = 0;
    std::int32_t MetropolisPoints = 0;
    std::int32_t LongestRoutePoints = 0;
    std::int32_t PortAuthorityPoints = 0;
    std::int32_t MerchantTokenPoints = 0;
};

} // namespace Experience

namespace Dice {

struct DiceThrowModel
{
    Guid PlayerId{};
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    DiceEventType EventDice{};
};

} // namespace Dice

namespace Culture {

struct PlayerCultureModel
{
    std::int32_t Points = 0;
    BrimholtCultureType CultureType{};
};

struct PlayerWaitMetropolisModel
{
    BrimholtCultureType CultureType{};
    Guid PlayerId{};
};

} // namespace Culture

namespace Trading {

struct ResourceTradingModel
{
    Guid ReceiveResource{};
    // One element per card given.
    std::vector<Guid> GiveResources;
};

struct ResourceMultiTradingModel
{
    std::vector<Resources::ResourceWithAmountModel> ReceiveResources;
    std::vector<Resources::ResourceWithAmountModel> GiveResources;
};

struct AutoTradeOption
{
    std::vector<Resources::ResourceWithAmountModel> TradedResources;

    // Grows the entry of that resource, or appends one.
    void AddTraded(const Guid& resourceId, std::int32_t amount);

    friend bool operator==(const AutoTradeOption&, const AutoTradeOption&) = default;
};

struct AutoTradePossibilities
{
    // Empty in a new record.
    std::vector<Resources::ResourceWithAmountModel> MissingResources;
    std::vector<AutoTradeOption> TradeOptions;
};

} // namespace Trading

struct PortModel
{
    Guid Id{};
    Guid ConfigId{};
    Guid OwnerId{};
    Guid HexId{};
    Guid ResourceId{};
};

struct MerchantModel
{
    Guid HexId{};
    Guid ResourceId{};
};

struct RaidModel
{
    Guid HexId{};
    Guid SenderId{};
    Guid ReceiverId{};
    Guid ReceiveResourceId{};
};

struct PlayerGameItemModel
{
    Guid ItemConfigId{};
    BrimholtGameplay::ItemType ItemType{};
};

struct PlayerStatsModel
{
    Guid PlayerId{};
    std::int32_t TradesCount = 0;
    std::int32_t Raids = 0;
    std::int32_t Raided = 0;
    std::int32_t Discards = 0;
    std::int32_t SelfSevenRolls = 0;
    std::int32_t DevCards = 0;
    // How often each dice sum was thrown, in the order the sums first came up.
    contract::FlatMap<std::int32_t, std::int32_t> DiceThrowsStats;
    std::vector<ResourceWithAmountConfigDto> TotalCollectedResources;
};

struct StatsModel
{
    std::vector<PlayerStatsModel> PlayerStats;
};

struct RoundModel
{
    std::vector<Guid> PlayersMoved;
};

class PlayerDiscardCardsModel
{
  public:
    explicit PlayerDiscardCardsModel(const Guid& playerId) : playerId_(playerId) {}
    const Guid& PlayerId() const noexcept { return playerId_; }

  private:
    Guid playerId_;
};

// One entry of the client's game lists; the engine does not use it.
struct GameInfoModel
{
    Guid GameId{};
    Guid MapId{};
    std::string MapName;
    bool IsRanked = false;
    std::int32_t VictoryPoints = 0;
    BrimholtGameplay::TimePerTurn TimePerTurn{};
    bool IsActive = false;
    std::int32_t CurrentMaxVictoryPoints = 0;
    std::int32_t CurrentTimeInSeconds = 0;
};

} // namespace BrimholtGameplay::Models
