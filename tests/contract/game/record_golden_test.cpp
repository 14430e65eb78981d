// The bytes of every game-state, statistics, lobby and operation record, filled in every member, against bytes
// kept in record_golden.txt: a position that moves, a header count or a gap that changes, or a member read into
// the wrong place shows here even when writer and reader agree with each other. The MessagePack form is the event
// stream's, the camelCase JSON the hub operations'. BH_WRITE_GOLDEN=1 writes the file anew after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "contract/codec/json.hpp"
#include "contract/codec/msgpack.hpp"
#include "contract/game/board_records.hpp"
#include "contract/game/player_records.hpp"
#include "contract/game/stats_records.hpp"
#include "contract/hub/hub_contracts.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "tests/contract/support/hex.hpp"
#include "tests/contract/support/populate.hpp"

namespace contract {
namespace {

const std::string kGoldenPath = std::string(BH_SOURCE_DIR) + "/tests/contract/game/record_golden.txt";

bool Rewriting()
{
    const char* flag = std::getenv("BH_WRITE_GOLDEN");
    return flag != nullptr && std::string(flag) == "1";
}

// "Type form value" per line; form is msgpack (hex) or json.
std::map<std::string, std::string>& Golden()
{
    static std::map<std::string, std::string> lines = [] {
        std::map<std::string, std::string> read;
        std::ifstream file(kGoldenPath);
        std::string line;
        while (std::getline(file, line)) {
            const auto first = line.find(' ');
            const auto second = line.find(' ', first + 1);
            if (first != std::string::npos && second != std::string::npos) {
                read[line.substr(0, second)] = line.substr(second + 1);
            }
        }
        return read;
    }();
    return lines;
}

void Rewrite()
{
    std::ofstream file(kGoldenPath);
    for (const auto& [key, value] : Golden()) {
        file << key << ' ' << value << '\n';
    }
}

template <class T> class RecordGolden : public ::testing::Test
{
};

using Records =
    ::testing::Types<HexDto, MapDto, NodeCoordinateDto, RoadCoordinateDto, BuildingDto, RoadDto, PortDto, RaidDto,
                     MetropolisDto, PlayerGameItemDto, DevCardDto, PlayerGameDto, GameOptionsDto, GameDto, DiceThrowDto,
                     ResourceTradingDto, ResourceMultiTradingDto, AutoTradeOptionDto, PlayerMilitaryDto,
                     BarbarianRewardDto, BarbarianWinnerDto, PlayerBuildingDto, BarbariansLoseDto, BarbariansWinDto,
                     PlayerGameCurrentStatsDto, GameCurrentStatsDto, PlayerGameCompleteStatsDto, GameCompleteStatsDto,
                     LobbyPlayerInfoDto, LobbyDto, LobbyStateDto, LobbyJoinOperation, LobbyUpdateOptionsOperation,
                     LobbyGetListOperation, PlaceRoadOperation, ResourceMultiTradeOperation, PublishCheatOperation,
                     GetAutoTradeDataOperation, UseDevCardOperation>;
TYPED_TEST_SUITE(RecordGolden, Records);

TYPED_TEST(RecordGolden, WritesAndReadsTheKeptBytes)
{
    const TypeParam record = testing::Populated<TypeParam>();
    const std::string name(TypeParam::bh_name());
    const std::string bytes = testing::ToHex(write_msgpack(record));
    const std::string json = write_json(record, JsonStyle::CamelCase);
    if (Rewriting()) {
        Golden()[name + " msgpack"] = bytes;
        Golden()[name + " json"] = json;
        Rewrite();
        GTEST_SKIP() << "golden bytes written";
    }
    ASSERT_EQ(Golden().count(name + " msgpack"), 1u) << name << " has no golden bytes";
    EXPECT_EQ(bytes, Golden()[name + " msgpack"]);
    EXPECT_EQ(json, Golden()[name + " json"]);
    // Read from the kept bytes, not from this writer's.
    EXPECT_EQ(read_msgpack<TypeParam>(testing::Hex(Golden()[name + " msgpack"])), record);
    EXPECT_EQ(read_json<TypeParam>(Golden()[name + " json"]), record);
}

} // namespace
} // namespace contract
