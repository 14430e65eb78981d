// Every event kind: its union tag, record, event-type code and room event type as the back end numbers them, and a
// populated instance of each through the "Event" envelope and back.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>
#include <type_traits>

#include "contract/codec/msgpack.hpp"
#include "contract/events/realtime_event_response.hpp"
#include "tests/contract/support/hex.hpp"
#include "tests/contract/support/populate.hpp"

namespace contract {
namespace {

using testing::Bytes;

// One row of the expected table. Rows are compared with kEventKinds by position, so both tables
// must list the kinds in the same order, here by rising tag.
struct ExpectedKind
{
    // The number written in front of the event body in the union pair. The sequence has gaps: 102
    // and 201 have no row.
    std::int32_t tag;
    std::string_view record;
    // Not derivable from the record name: LobbyChatEvent goes with "LobbyChatMessage" and
    // AutoTradeDataEvent with "AutoTradePlayer", so both names are spelled out.
    std::string_view typeName;
    // Unique per row and unrelated to the order of the tags: tag 203 has code 0, while tag 0 has
    // code 8.
    std::int32_t code;
    std::int32_t roomEventType; // -1: the engine never sends it
};

// Written out from the back end's table, independently of the code's own table.
constexpr ExpectedKind kExpected[] = {
    {0, "OperationResultEvent", "OperationResult", 8, -1},
    {100, "LobbyLoadedEvent", "LobbyLoaded", 20, -1},
    {101, "LobbyOptionsUpdatedEvent", "LobbyOptionsUpdated", 16, -1},
    {103, "LobbyPlayerReadyStateUpdatedEvent", "LobbyPlayerReadyStateUpdated", 19, -1},
    {104, "LobbyPlayerJoinedEvent", "LobbyPlayerJoined", 17, -1},
    {105, "LobbyPlayerLeftEvent", "LobbyPlayerLeft", 18, -1},
    {106, "LobbyAcceptReadyTimerStartedEvent", "LobbyAcceptReadyTimerStarted", 14, -1},
    {107, "LobbyAcceptReadyTimerAbortedEvent", "LobbyAcceptReadyTimerAborted", 15, -1},
    {108, "LobbyGameInitializingEvent", "LobbyGameInitializing", 22, -1},
    {109, "LobbyListUpdatedEvent", "LobbyListUpdated", 21, -1},
    {110, "LobbyChatEvent", "LobbyChatMessage", 24, -1},
    {111, "LobbyForceExitEvent", "LobbyForceExit", 23, -1},
    {200, "GameChatEvent", "GameChatMessage", 40, -1},
    {202, "AvailableBridgesEvent", "AvailableBridges", 44, 12},
    {203, "AvailableHousesEvent", "AvailableHouses", 0, 13},
    {204, "AvailableRaidPlacesEvent", "AvailableRaidPlaces", 25, 16},
    {205, "AvailableRoadsAndBridgesEvent", "AvailableRoadsAndBridges", 42, 48},
    {206, "AvailableRoadsEvent", "AvailableRoads", 1, 12},
    {207, "BarbariansLoseEvent", "BarbariansLose", 28, 18},
    {208, "BarbariansUpdateEvent", "BarbariansUpdate", 27, 17},
    {209, "BarbariansWinEvent", "BarbariansWin", 29, 19},
    {210, "BridgePlacedEvent", "BridgePlaced", 43, 4},
    {211, "DevCardsUpdatedEvent", "DevCardsUpdated", 31, -1},
    {212, "DiceThrowEvent", "DiceThrow", 3, 1},
    {213, "GameCompleteEvent", "GameComplete", 4, 8},
    {214, "GameConfigEvent", "GameConfig", 5, -1},
    {215, "GameInitializeEvent", "GameInitialize", 6, 7},
    {216, "LogMessageEvent", "LogMessage", 39, -1},
    {217, "MapBuiltEvent", "MapBuilt", 7, 2},
    {218, "MetropolisAddedEvent", "MetropolisAdded", 33, 21},
    {219, "PlaceRaidEvent", "PlaceRaid", 26, 15},
    {220, "PlayerCultureUpdatedEvent", "PlayerCultureUpdated", 32, 25},
    {221, "PlayerDevCardAddedEvent", "PlayerDevCardAdded", 35, 26},
    {222, "PlayerJoinedEvent", "PlayerJoined", 9, 10},
    {223, "PlayerPortAddedEvent", "PlayerPortAdded", 36, 27},
    {224, "PlayerResourcesUpdateEvent", "PlayerResourcesUpdate", 10, 24},
    {225, "PlayerRoundEvent", "PlayerRound", 11, 9},
    {226, "PlayerVictoryPointsChangedEvent", "PlayerVictoryPointsChanged", 30, 20},
    {227, "PortAuthorityChangedEvent", "PortAuthorityChanged", 37, 27},
    {228, "PrepareDiceThrowEvent", "PrepareDiceThrow", 41, 29},
    {229, "ResourcesUpdatedEvent", "ResourcesUpdated", 34, -1},
    {230, "RoadPlacedEvent", "RoadPlaced", 12, 4},
    {231, "UpgradeMilitaryEvent", "UpgradeMilitary", 13, 14},
    {232, "BuildingPlacedEvent", "BuildingPlaced", 2, 3},
    {233, "PlayerDiceSevenRollEvent", "PlayerDiceSevenRoll", 45, 30},
    {234, "PlayerTradeEvent", "PlayerTrade", 46, 31},
    {235, "PlayerDisabledEvent", "PlayerDisabled", 47, 34},
    {236, "PlayerOnlineEvent", "PlayerOnline", 48, 35},
    {237, "PlayerRaidedPlacesEvent", "PlayerRaidedPlaces", 50, 33},
    {238, "GameStartedEvent", "GameStarted", 51, 36},
    {239, "RemovedRaidManuallyEvent", "RemovedRaidManually", 49, 32},
    {240, "PlayerSessionInfoEvent", "PlayerSessionInfo", 52, -1},
    {241, "IslandExploredEvent", "IslandExplored", 53, 37},
    {242, "PlayerLongestRouteChangedEvent", "PlayerLongestRouteChanged", 54, 38},
    {243, "GameLongestRouteChangedEvent", "GameLongestRouteChanged", 55, 39},
    {244, "AutoTradeDataEvent", "AutoTradePlayer", 56, 40},
    {245, "AvailableWallsEvent", "AvailableWalls", 57, 41},
    {246, "PlayerSafeHandUpdatedEvent", "PlayerSafeHandUpdated", 58, 42},
    {247, "BuildingRemovedEvent", "BuildingRemoved", 59, 43},
    {248, "DevCardUsedEvent", "DevCardUsed", 60, 44},
    {249, "GameStatsEvent", "GameStats", 61, 45},
    {250, "PlayerDevCardRemovedEvent", "PlayerDevCardRemoved", 62, 46},
    {251, "AvailableBuildingsEvent", "AvailableBuildings", 63, 47},
    {252, "RoadRemovedEvent", "RoadRemoved", 64, 49},
    {253, "PlayerStateAfkEvent", "PlayerStateAfk", 65, 50},
};

TEST(EventTable, EveryKindHasItsTagRecordCodeAndRoomEventType)
{
    // Must be an ASSERT: the loop indexes both tables with one counter, and a shorter kExpected
    // would be read past its end.
    ASSERT_EQ(std::size(kExpected), kEventKindCount);
    for (std::size_t i = 0; i < kEventKindCount; ++i) {
        const ExpectedKind& expected = kExpected[i];
        const EventKind& kind = kEventKinds[i];
        // Adds the record name to each failure in this pass, since the bare numbers would not tell
        // which row broke.
        SCOPED_TRACE(expected.record);
        EXPECT_EQ(kind.tag, expected.tag);
        EXPECT_EQ(kind.record, expected.record);
        EXPECT_EQ(static_cast<std::int32_t>(kind.type), expected.code);
        EXPECT_EQ(enum_name(kind.type), expected.typeName);
        // A kind without a room event type is mapped to -1 here to match the table's marker. The
        // number itself is not stored in the kind.
        EXPECT_EQ(kind.roomEventType ? static_cast<std::int32_t>(*kind.roomEventType) : -1, expected.roomEventType);

        // The lookup is checked apart from the positional comparison above. It stops on null
        // because the record is read through the pointer next.
        const EventKind* byTag = FindEventKindByTag(expected.tag);
        ASSERT_NE(byTag, nullptr);
        EXPECT_EQ(byTag->record, expected.record);
    }
}

TEST(EventTable, EventTypeRunsFromZeroTo65WithCheatAsTheOneCodeWithoutARecord)
{
    std::set<std::int32_t> codes;
    for (const EventKind& kind : kEventKinds) {
        // insert reports false for a code already in the set, so two kinds sharing a code fail
        // here with the name of the second one.
        EXPECT_TRUE(codes.insert(static_cast<std::int32_t>(kind.type)).second) << kind.record;
    }
    // Code 38 must be missing before it is added by hand below, otherwise the count of 66 would
    // not show that Cheat is the one code without a record.
    EXPECT_EQ(codes.count(38), 0u);
    EXPECT_EQ(enum_name(EventType::Cheat), "Cheat");
    EXPECT_EQ(static_cast<std::int32_t>(EventType::Cheat), 38);
    codes.insert(38);
    // 66 different whole numbers with 0 as the smallest and 65 as the largest leave no gap, so
    // these three checks together prove the range is full.
    EXPECT_EQ(codes.size(), 66u);
    EXPECT_EQ(*codes.begin(), 0);
    EXPECT_EQ(*codes.rbegin(), 65);
}

TEST(EventTable, TagsOutsideTheTableHaveNoKind)
{
    // 102 and 201 are the holes inside the table. 1, 99, 112 and 199 sit at the edges of the
    // unused ranges, 254 follows the last tag, and -1 is below the first.
    for (std::int32_t tag : {102, 201, 1, 99, 112, 199, 254, -1}) {
        EXPECT_EQ(FindEventKindByTag(tag), nullptr) << tag;
    }
}

TEST(EventTable, RecordsSharingARoomEventTypeKeepTheirOwnTagsAndCodes)
{
    // Two events may share a room event type, here 27 for both port events and 4 for bridge and
    // road. A room event type alone therefore does not identify a record, but the tag does.
    EXPECT_EQ(EventTraits<PlayerPortAddedEvent>::kRoomEventType, BrimholtRoomEventType::PlayerPortAdded);
    EXPECT_EQ(EventTraits<PortAuthorityChangedEvent>::kRoomEventType, BrimholtRoomEventType::PlayerPortAdded);
    EXPECT_EQ(EventTraits<BridgePlacedEvent>::kRoomEventType, EventTraits<RoadPlacedEvent>::kRoomEventType);
    EXPECT_NE(EventTraits<BridgePlacedEvent>::kTag, EventTraits<RoadPlacedEvent>::kTag);
    // This kind has code 0, so a zero code has to count as a real type and not as the lack of one.
    EXPECT_EQ(TypeOf(AvailableHousesEvent{}), EventType::AvailableHouses);
    // No row of kExpected uses 22, so the table test does not cover this number and it is pinned
    // here.
    EXPECT_EQ(static_cast<std::int32_t>(BrimholtRoomEventType::AvailableMetropolis), 22);
}

// Not members: a stranger and a class derived from a member. Neither converts to the union, so neither can be
// written in an envelope.
struct NotAnEvent
{
    BH_RECORD(NotAnEvent);
};
// A derived object converts implicitly to its base, so a union taking its members by plain
// conversion would accept this type and slice it down to DiceThrowEvent.
struct DerivedDiceThrowEvent : DiceThrowEvent
{
};
// These are checked while compiling, so a union that starts to accept strangers breaks the build
// before a test runs. The last assertion is the counterpart: without it, the refusals would also
// hold for a union that accepts nothing.
static_assert(!std::is_constructible_v<BaseEvent, NotAnEvent>);
static_assert(!std::is_constructible_v<BaseEvent, DerivedDiceThrowEvent>);
static_assert(!std::is_assignable_v<BaseEvent&, NotAnEvent>);
static_assert(std::is_constructible_v<BaseEvent, DiceThrowEvent>);

// Sends one event kind through encode and decode. It returns void because the ASSERT macros leave
// the function with a plain return.
template <class Event> void ExpectRoundTrip(std::set<std::int32_t>& seen)
{
    SCOPED_TRACE(EventTraits<Event>::kName);
    // Recorded before the first ASSERT, so a kind that fails later still counts as visited and the
    // final count reports only kinds that were not reached.
    seen.insert(EventTraits<Event>::kTag);
    const Event populated = testing::Populated<Event>();
    // A record without members has a single possible value, so a populated one equals a default
    // one and the check inside would fail for it.
    if constexpr (RecordLayout<Event>::kHeader > 0) {
        EXPECT_NE(populated, Event{}); // the filler reached its members
    }
    RealtimeEventResponse envelope;
    envelope.Data = populated;
    envelope.EventSendingTime = testing::Populated<DateTimeOffset>();
    const Bytes bytes = envelope.Encode();

    // Envelope, union pair, the tag in its five-byte form.
    const auto tag = static_cast<std::uint32_t>(EventTraits<Event>::kTag);
    // 0x92 opens an array of two, first for the envelope and then for the tag and body. 0xd2
    // announces a signed 32-bit number, high byte first, so tag 238 ends in 00 00 00 ee.
    const Bytes head = {0x92,
                        0x92,
                        0xd2,
                        static_cast<std::uint8_t>(tag >> 24),
                        static_cast<std::uint8_t>(tag >> 16),
                        static_cast<std::uint8_t>(tag >> 8),
                        static_cast<std::uint8_t>(tag)};
    // Guards the next line, which would step past the end of a message shorter than seven bytes.
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 7), head);

    const auto decoded = RealtimeEventResponse::Decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_TRUE(decoded->Data.template holds<Event>());
    EXPECT_EQ(*decoded->Data.template get_if<Event>(), *envelope.Data.template get_if<Event>());
    EXPECT_EQ(TypeOf(decoded->Data), EventTraits<Event>::kType);
    EXPECT_EQ(decoded->EventSendingTime, envelope.EventSendingTime);
    // Encoding again catches differences that comparing records can miss, such as the order of map
    // entries.
    EXPECT_EQ(decoded->Encode(), bytes);
}

// The pointer is never read. Its type lets the compiler deduce the list of cases, and the fold
// then runs one round trip per case in the order of the union.
template <class... Cases>
void ExpectRoundTrips(const Union<"SharedModule.Multiplayer.Events.BaseEvent", Cases...>*, std::set<std::int32_t>& seen)
{
    (ExpectRoundTrip<typename Cases::type>(seen), ...);
}

TEST(EventTable, EveryPopulatedEventSurvivesTheEnvelope)
{
    std::set<std::int32_t> seen;
    // The cast gives the null pointer the union's type, without which the cases could not be
    // deduced. A case added to BaseEvent is picked up with no change here.
    ExpectRoundTrips(static_cast<const BaseEvent*>(nullptr), seen);
    // seen is a set, so two union cases with the same tag would leave it smaller than the table.
    EXPECT_EQ(seen.size(), kEventKindCount);
}

} // namespace
} // namespace contract
