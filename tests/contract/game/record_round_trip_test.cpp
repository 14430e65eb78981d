// Every game-state, statistics, lobby and operation record, filled in every member, survives MessagePack and
// both JSON letter cases unchanged.
#include <gtest/gtest.h>

#include "contract/codec/json.hpp"
#include "contract/codec/msgpack.hpp"
#include "contract/codec/text_form.hpp"
#include "contract/game/board_records.hpp"
#include "contract/game/player_records.hpp"
#include "contract/game/stats_records.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "tests/contract/support/populate.hpp"

namespace contract {
namespace {

// For each listed type the one test fills a record, writes it, reads it back and compares the two.
// It checks writer and reader only against each other, so a change made alike in both passes here.
template <class T> class RecordRoundTrip : public ::testing::Test
{
};

using Records = ::testing::Types<
    HexDto, MapDto, NodeCoordinateDto, RoadCoordinateDto, BuildingDto, RoadDto, PortDto, RaidDto, MetropolisDto,
    PlayerGameItemDto, DevCardDto, PlayerGameDto, GamePlayerJoinDto, GameOptionsDto, GameDto, DiceThrowDto,
    ResourceTradingDto, ResourceMultiTradingDto, AutoTradeOptionDto, PlayerCultureDto, PlayerGameDataDto,
    PlayerResourcesWithAmountDto, ResourcesWithAmountDto, ResourceDiscardsDto, PlayerMilitaryDto, BarbarianRewardDto,
    BarbarianWinnerDto, PlayerBuildingDto, BarbariansLoseDto, BarbariansWinDto, PlayerGameCurrentStatsDto,
    GameCurrentStatsDto, PlayerGameCompleteStatsDto, GameCompleteStatsDto, LobbyPlayerInfoDto, LobbyDto, LobbyStateDto,
    LobbyJoinOperation, LobbyUpdateOptionsOperation, LobbyGetListOperation, PlaceRoadOperation,
    ResourceMultiTradeOperation, PublishCheatOperation, GetAutoTradeDataOperation, UseDevCardOperation>;
TYPED_TEST_SUITE(RecordRoundTrip, Records);

TYPED_TEST(RecordRoundTrip, SurvivesEveryWireUnchanged)
{
    const TypeParam record = testing::Populated<TypeParam>();
    // Guards the checks below: a record equal to its default would survive a reader that fills in
    // nothing.
    EXPECT_NE(record, TypeParam{});
    EXPECT_EQ(read_msgpack<TypeParam>(write_msgpack(record)), record);
    EXPECT_EQ(read_json<TypeParam>(write_json(record)), record);
    // read_json is not told which letter case was used, so it has to recognise both by itself.
    EXPECT_EQ(read_json<TypeParam>(write_json(record, JsonStyle::CamelCase)), record);
    // rfind with position 0 only looks at the start, so this asks whether the text form begins
    // with the record's name.
    EXPECT_EQ(to_text(record).rfind(TypeParam::bh_name(), 0), 0u);
}

} // namespace
} // namespace contract
