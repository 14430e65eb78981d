#pragma once
// Player, options, dice and trade records of a running game.
#include <cstdint>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/enums/brimholt_culture_type.hpp"
#include "contract/game/always_false.hpp"
#include "contract/game/game_types.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/nullable.hpp"

namespace contract {

struct PlayerGameItemDto
{
    Guid ItemConfigId;
    contract::ItemType ItemType{};

    BH_RECORD(PlayerGameItemDto, BH_F(ItemConfigId), BH_F(ItemType));
};

struct DevCardDto
{
    Guid Id;       // the card
    Guid ConfigId; // its card configuration

    BH_RECORD(DevCardDto, BH_F(Id), BH_F(ConfigId));
};

// One player of a game. Position 17 keeps its place only: written as false, a boolean there is read and dropped.
struct PlayerGameDto
{
    Guid PlayerId;
    bool IsBot = false;
    Nullable<std::string> ConnectionId;
    Nullable<std::string> ConfigName; // carried, never used here
    bool IsLeft = false;              // carried, never used here
    std::int32_t OrderIndex = 0;
    Nullable<std::vector<ResourceWithAmountConfigDto>> Resources;
    Nullable<std::vector<DevCardDto>> DevCards;
    Nullable<std::vector<Guid>> ResourcePorts;     // carried, never used here
    Nullable<std::vector<Guid>> ResourceMerchants; // carried, never used here
    Guid ColorId;
    std::int32_t MilitaryPower = 0;
    std::int32_t VictoryPoints = 0;
    Nullable<std::string> PlayerName;
    std::int32_t CultureScience = 0;
    std::int32_t CultureCommerce = 0;
    std::int32_t CulturePolitics = 0;
    AlwaysFalse Reserved; // position 17
    std::int32_t SafeHand = 0;
    Nullable<std::vector<PlayerGameItemDto>> Items;

    BH_RECORD(PlayerGameDto, BH_F(PlayerId), BH_F(IsBot), BH_F(ConnectionId), BH_F(ConfigName), BH_F(IsLeft),
              BH_F(OrderIndex), BH_F(Resources), BH_F(DevCards), BH_F(ResourcePorts), BH_F(ResourceMerchants),
              BH_F(ColorId), BH_F(MilitaryPower), BH_F(VictoryPoints), BH_F(PlayerName), BH_F(CultureScience),
              BH_F(CultureCommerce), BH_F(CulturePolitics), BH_F(Reserved).no_json(), BH_F(SafeHand), BH_F(Items));
};

// A player joining a game, handed to the engine in-process only.
struct GamePlayerJoinDto
{
    Guid PlayerId;
    std::int64_t PlayerLongId = 0; // the client sends 0; the engine does not read it
    bool IsBot = false;
    std::string ConnectionId;
    std::string PlayerName;
    std::vector<PlayerGameItemDto> Items;

    BH_RECORD(GamePlayerJoinDto, BH_F(PlayerId), BH_F(PlayerLongId), BH_F(IsBot), BH_F(ConnectionId), BH_F(PlayerName),
              BH_F(Items));
};

// The options of a game.
struct GameOptionsDto
{
    Guid MapId;
    std::uint32_t MaximumPlayers = 0;
    GameVisibility Visibility{};
    GameMode Mode{};
    contract::TimePerTurn TimePerTurn{};
    std::uint32_t VictoryPoints = 0; // the target that ends the game
    bool EnableMapHints = false;
    bool EnableCharitySevenRolls = false;
    bool EnableStartingResources = false;
    bool EnableRaids = false;
    bool EnableCulture = false;
    bool EnableLuckySevenRaid = false;
    ImmunityType Immunity{};
    std::uint32_t BarbariansDelay = 0;
    std::int64_t MapLongId = 0;

    BH_RECORD(GameOptionsDto, BH_F(MapId), BH_F(MaximumPlayers), BH_F(Visibility), BH_F(Mode), BH_F(TimePerTurn),
              BH_F(VictoryPoints), BH_F(EnableMapHints), BH_F(EnableCharitySevenRolls), BH_F(EnableStartingResources),
              BH_F(EnableRaids), BH_F(EnableCulture), BH_F(EnableLuckySevenRaid), BH_F(Immunity), BH_F(BarbariansDelay),
              BH_F(MapLongId));
};

struct GameDto
{
    Guid Id;

    BH_RECORD(GameDto, BH_F(Id));
};

struct DiceThrowDto
{
    Guid PlayerId; // who threw
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    DiceEventType EventDice{};

    BH_RECORD(DiceThrowDto, BH_F(PlayerId), BH_F(Value1), BH_F(Value2), BH_F(EventDice));
};

// A bank trade: the resource wanted and the cards given, one id per card.
struct ResourceTradingDto
{
    Guid ReceiveResource;
    Nullable<std::vector<Guid>> GiveResources;

    BH_RECORD(ResourceTradingDto, BH_F(ReceiveResource), BH_F(GiveResources));
};

struct ResourceMultiTradingDto
{
    Nullable<std::vector<ResourceWithAmountConfigDto>> ReceiveResources;
    Nullable<std::vector<ResourceWithAmountConfigDto>> GiveResources;

    BH_RECORD(ResourceMultiTradingDto, BH_F(ReceiveResources), BH_F(GiveResources));
};

// One proposal of the automatic trade planner.
struct AutoTradeOptionDto
{
    Nullable<std::vector<ResourceWithAmountConfigDto>> TradedResources;

    BH_RECORD(AutoTradeOptionDto, BH_F(TradedResources));
};

// Records that travel in no message; the mapping and the engine use them. They have no MessagePack form.
struct PlayerCultureDto
{
    std::int32_t Points = 0;
    BrimholtCultureType CultureType{};

    BH_RECORD(PlayerCultureDto, BH_F(Points), BH_F(CultureType));
};

struct PlayerGameDataDto
{
    std::vector<ResourceWithAmountConfigDto> Resources;
    std::vector<DevCardDto> DevCards;
    std::vector<Guid> ResourcePorts;
    std::vector<Guid> ResourceMerchants;
    bool HasBank = false;

    BH_RECORD(PlayerGameDataDto, BH_F(Resources), BH_F(DevCards), BH_F(ResourcePorts), BH_F(ResourceMerchants),
              BH_F(HasBank));
};

struct PlayerResourcesWithAmountDto
{
    Guid PlayerId;
    std::vector<ResourceWithAmountConfigDto> Resources;

    BH_RECORD(PlayerResourcesWithAmountDto, BH_F(PlayerId), BH_F(Resources));
};

struct ResourcesWithAmountDto
{
    std::vector<ResourceWithAmountConfigDto> Resources;

    BH_RECORD(ResourcesWithAmountDto, BH_F(Resources));
};

struct ResourceDiscardsDto
{
    std::vector<ResourceWithAmountConfigDto> DiscardedCards;

    BH_RECORD(ResourceDiscardsDto, BH_F(DiscardedCards));
};

} // namespace contract
