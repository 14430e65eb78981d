// The shared contract types the engine's models use, gathered in one place and named inside
// BrimholtGameplay too. Until the contract library carries them, the stand-ins below keep the
// contract's names, members and values, so switching to the real records changes no user.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace contract {

// A 16-byte identifier; the empty value (all zero) means "none".
class Guid
{
public:
    std::array<std::uint8_t, 16> Bytes{};

    friend bool operator==(const Guid&, const Guid&) = default;
    friend auto operator<=>(const Guid&, const Guid&) = default;
};

enum class NodeDirectionType : int { Top = 0, TopLeft = 1, TopRight = 2, Bottom = 3, BottomLeft = 4, BottomRight = 5 };

enum class HexDirection : int { TopRight = 0, Right = 1, BottomRight = 2, BottomLeft = 3, Left = 4, TopLeft = 5 };

enum class BrimholtCultureType : int { Science = 0, Commerce = 1, Politics = 2 };

enum class DiceEventType : int { Science = 0, Commerce = 1, Politics = 2, Barbarian = 3 };

enum class GamePlayerState : int { Normal = 0, DiscardCardsAwaited = 2, AFK = 4 };

enum class ItemType : int { Undefined = 0, PlayerAvatar = 1, PlayerAvatarFrame = 2, Building = 3, Dice = 4 };

enum class TimePerTurn : int {
    OneMinute = 60,
    OneAndHalfMinute = 90,
    OneDay = 86400,
    TwoDays = 172800,
    ThreeDays = 259200,
    FiveDays = 432000
};

enum class GameMode : int { Normal = 1, Ranked = 2 };

enum class GameVisibility : int { Public = 1, Private = 2 };

enum class ImmunityType : int { Off = 0, VP3 = 3, VP5 = 5, VP10 = 10, VP15 = 15, VP20 = 20, Always = 1000 };

enum class DevCardActionType : int {
    CommercialHarbor = 1,
    MasterMerchant = 2,
    Merchant = 3,
    MerchantFleet = 4,
    ResourceMonopoly = 5,
    CommodityMonopoly = 6,
    Alchemist = 7,
    Crane = 8,
    Inventor = 9,
    Irrigation = 10,
    Medicine = 11,
    Mining = 12,
    Printer = 13,
    Road = 14,
    Military = 15,
    Siege = 16,
    Bishop = 17,
    Constitution = 18,
    Deserter = 19,
    Vandal = 20,
    Diplomat = 21,
    Raze = 22,
    Spy = 23,
    Wedding = 24,
    Excavation = 25,
    Forestry = 26,
    Plenty = 27,
    Famine = 28,
    BorderCollie = 29,
    Traitor = 30
};

struct ResourceWithAmountConfigDto
{
    Guid ResourceId{};
    std::int32_t Amount = 0;
};

struct GameOptionsDto
{
    Guid MapId{};
    std::uint32_t MaximumPlayers = 0;
    GameVisibility Visibility{};
    GameMode Mode{};
    contract::TimePerTurn TimePerTurn{};
    std::uint32_t VictoryPoints = 0;
    bool EnableMapHints = false;
    bool EnableCharitySevenRolls = false;
    bool EnableStartingResources = false;
    bool EnableRaids = false;
    bool EnableCulture = false;
    bool EnableLuckySevenRaid = false;
    ImmunityType Immunity{};
    std::uint32_t BarbariansDelay = 0;
    std::int64_t MapLongId = 0;
};

} // namespace contract

namespace BrimholtGameplay {

using Guid = contract::Guid;
using BrimholtCultureType = contract::BrimholtCultureType;
using DevCardActionType = contract::DevCardActionType;
using DiceEventType = contract::DiceEventType;
using GameMode = contract::GameMode;
using GameOptionsDto = contract::GameOptionsDto;
using GamePlayerState = contract::GamePlayerState;
using GameVisibility = contract::GameVisibility;
using HexDirection = contract::HexDirection;
using ImmunityType = contract::ImmunityType;
using ItemType = contract::ItemType;
using NodeDirectionType = contract::NodeDirectionType;
using ResourceWithAmountConfigDto = contract::ResourceWithAmountConfigDto;
using TimePerTurn = contract::TimePerTurn;

} // namespace BrimholtGameplay
