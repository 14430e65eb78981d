#pragma once
// The event numberings other than the union tag: EventType (what a record reports, receivers dispatch on it) and
// BrimholtRoomEventType (what the rules engine passes beside an event to its host).
#include <cstdint>

#include "contract/codec/record.hpp"
#include "contract/events/event_table.hpp"

namespace contract {

#define BH_EVENT_TYPE_MEMBER(tag, Record, TypeName, code, Room) TypeName = code,
#define BH_EVENT_TYPE_NAME(tag, Record, TypeName, code, Room) TypeName,

// Codes 0 to 65; Cheat (38) belongs to no record and is never reported.
enum class EventType : std::int32_t { BH_EVENT_TABLE(BH_EVENT_TYPE_MEMBER) Cheat = 38 };
// Through one more macro so that the table is expanded before the names are taken as text.
#define BH_EXPANDED_ENUM_NAMES(...) BH_ENUM_NAMES(__VA_ARGS__)
BH_EXPANDED_ENUM_NAMES(EventType, BH_EVENT_TABLE(BH_EVENT_TYPE_NAME) Cheat)

#undef BH_EVENT_TYPE_MEMBER
#undef BH_EVENT_TYPE_NAME
#undef BH_EXPANDED_ENUM_NAMES

// A numbering of its own; there are no values 0, 5, 6 and 11. DevCardsUpdated and LogMessage are never sent.
enum class BrimholtRoomEventType : std::int32_t {
    DiceThrow = 1,
    MapBuilt = 2,
    BuildingPlaced = 3,
    RoadPlaced = 4,
    GameInitialize = 7,
    GameComplete = 8,
    PlayerRound = 9,
    PlayerJoinGame = 10,
    AvailableRoads = 12,
    AvailableHouses = 13,
    UpgradeMilitary = 14,
    SetupRaid = 15,
    AvailableRaidPlaces = 16,
    BarbariansUpdate = 17,
    BarbariansLose = 18,
    BarbariansWin = 19,
    PlayerVictoryPointsChanged = 20,
    MetropolisAdded = 21,
    AvailableMetropolis = 22,
    DevCardsUpdated = 23,
    ResourcesUpdated = 24,
    PlayerCultureUpdated = 25,
    PlayerDevCardAdded = 26,
    PlayerPortAdded = 27,
    LogMessage = 28,
    PrepareDiceThrow = 29,
    DiscardCards = 30,
    PlayerTrade = 31,
    RemovedRaidManually = 32,
    PlayerRaidedPlaces = 33,
    PlayerDisabled = 34,
    PlayerOnline = 35,
    GameStarted = 36,
    IslandExplored = 37,
    PlayerLongestRouteChanged = 38,
    GameLongestRouteChanged = 39,
    PlayerAutoTrade = 40,
    AvailableWalls = 41,
    PlayerSafeHandUpdated = 42,
    BuildingRemoved = 43,
    DevCardUsed = 44,
    GameStats = 45,
    PlayerDevCardRemoved = 46,
    AvailableBuildings = 47,
    AvailableRoadsAndBridges = 48,
    RoadRemoved = 49,
    PlayerStateAfk = 50,
};
BH_ENUM_NAMES(BrimholtRoomEventType, DiceThrow, MapBuilt, BuildingPlaced, RoadPlaced, GameInitialize, GameComplete,
              PlayerRound, PlayerJoinGame, AvailableRoads, AvailableHouses, UpgradeMilitary, SetupRaid,
              AvailableRaidPlaces, BarbariansUpdate, BarbariansLose, BarbariansWin, PlayerVictoryPointsChanged,
              MetropolisAdded, AvailableMetropolis, DevCardsUpdated, ResourcesUpdated, PlayerCultureUpdated,
              PlayerDevCardAdded, PlayerPortAdded, LogMessage, PrepareDiceThrow, DiscardCards, PlayerTrade,
              RemovedRaidManually, PlayerRaidedPlaces, PlayerDisabled, PlayerOnline, GameStarted, IslandExplored,
              PlayerLongestRouteChanged, GameLongestRouteChanged, PlayerAutoTrade, AvailableWalls,
              PlayerSafeHandUpdated, BuildingRemoved, DevCardUsed, GameStats, PlayerDevCardRemoved, AvailableBuildings,
              AvailableRoadsAndBridges, RoadRemoved, PlayerStateAfk)

// The level of a game log message.
enum class LogMessageType : std::int32_t { Message = 0, Warning = 1, Error = 2 };
BH_ENUM_NAMES(LogMessageType, Message, Warning, Error)

} // namespace contract
