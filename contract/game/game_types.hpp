#pragma once
// Enumerations of the game-state records. Values are the back end's numbers; a number without a member is carried
// unchanged (readers never check it against the members).
#include <cstdint>

#include "contract/codec/record.hpp"

namespace contract {

enum class GameMode : std::int32_t { Normal = 1, Ranked = 2 };
BH_ENUM_NAMES(GameMode, Normal, Ranked)

enum class GameVisibility : std::int32_t { Public = 1, Private = 2 };
BH_ENUM_NAMES(GameVisibility, Public, Private)

// The length of a turn in seconds.
enum class TimePerTurn : std::int32_t {
    OneMinute = 60,
    OneAndHalfMinute = 90,
    OneDay = 86400,
    TwoDays = 172800,
    ThreeDays = 259200,
    FiveDays = 432000,
};
BH_ENUM_NAMES(TimePerTurn, OneMinute, OneAndHalfMinute, OneDay, TwoDays, ThreeDays, FiveDays)

// The raid-immunity level in victory points.
enum class ImmunityType : std::int32_t { Off = 0, VP3 = 3, VP5 = 5, VP10 = 10, VP15 = 15, VP20 = 20, Always = 1000 };
BH_ENUM_NAMES(ImmunityType, Off, VP3, VP5, VP10, VP15, VP20, Always)

// Bit flags.
enum class GamePlayerState : std::int32_t { Normal = 0, DiscardCardsAwaited = 2, AFK = 4 };
BH_ENUM_NAMES(GamePlayerState, Normal, DiscardCardsAwaited, AFK)

constexpr GamePlayerState operator|(GamePlayerState a, GamePlayerState b)
{
    return static_cast<GamePlayerState>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr GamePlayerState operator&(GamePlayerState a, GamePlayerState b)
{
    return static_cast<GamePlayerState>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr GamePlayerState operator~(GamePlayerState a)
{
    return static_cast<GamePlayerState>(~static_cast<std::int32_t>(a));
}
constexpr bool HasFlag(GamePlayerState state, GamePlayerState flag)
{
    return (state & flag) == flag;
}

// The faces of the event die.
enum class DiceEventType : std::int32_t { Science = 0, Commerce = 1, Politics = 2, Barbarian = 3 };
BH_ENUM_NAMES(DiceEventType, Science, Commerce, Politics, Barbarian)

// The kind of a cosmetic item.
enum class ItemType : std::int32_t { Undefined = 0, PlayerAvatar = 1, PlayerAvatarFrame = 2, Building = 3, Dice = 4 };
BH_ENUM_NAMES(ItemType, Undefined, PlayerAvatar, PlayerAvatarFrame, Building, Dice)

// What the player whose round begins is to do.
enum class RoundType : std::int32_t { VillagePlacing = 0, CityPlacing = 1, RoadPlacing = 2, Move = 3 };
BH_ENUM_NAMES(RoundType, VillagePlacing, CityPlacing, RoadPlacing, Move)

// A tile's six neighbours, the index into its six neighbour ids: upper right and upper left in the row above,
// right and left in the same row, lower right and lower left in the row below.
enum class HexDirection : std::int32_t {
    TopRight = 0,
    Right = 1,
    BottomRight = 2,
    BottomLeft = 3,
    Left = 4,
    TopLeft = 5
};
BH_ENUM_NAMES(HexDirection, TopRight, Right, BottomRight, BottomLeft, Left, TopLeft)

// A tile's six corners: the keys of a corner's attached tiles.
enum class NodeDirectionType : std::int32_t {
    Top = 0,
    TopLeft = 1,
    TopRight = 2,
    Bottom = 3,
    BottomLeft = 4,
    BottomRight = 5
};
BH_ENUM_NAMES(NodeDirectionType, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight)

} // namespace contract
