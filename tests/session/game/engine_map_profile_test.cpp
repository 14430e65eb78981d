/*
 * Tests the mapper that turns contract records into engine models and back. Round trips show that
 * values survive, that each mapping builds fresh objects and that the source stays unchanged; the
 * last test covers an absent list and a pair that was never registered.
 */
#include "session/game/engine_map_profile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "contract/game/board_records.hpp"
#include "contract/game/player_records.hpp"
#include "engine/core/models/models.hpp"

namespace session {
namespace {

namespace C = contract;
namespace M = BrimholtGameplay::Models;

const C::Guid kTile = C::Guid::Parse("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
const C::Guid kPiece = C::Guid::Parse("ffffffff-0000-4000-8000-123456789abc");

// Builds the same value on each call, so a fresh one can serve as the expected state of an earlier
// record.
C::BuildingDto Building()
{
    C::BuildingDto building;
    building.Id = kPiece;
    C::NodeCoordinateDto corner;
    // One attached tile is enough to make the corner more than an empty object, so losing it would
    // break the round trip below.
    corner.AttachedHexes.try_emplace(C::NodeDirectionType::Top, kTile);
    building.NodeCoordinate = corner;
    return building;
}

TEST(EngineMapProfile, PairsConvertBothWaysIntoNewObjectsAndLeaveTheSourceAsItWas)
{
    const auto mapper = MakeEngineMapper();
    const C::BuildingDto record = Building();
    const auto piece = mapper->Map<std::shared_ptr<M::BuildingModel>>(record);
    ASSERT_TRUE(piece && piece->NodeCoordinate);
    EXPECT_EQ(piece->Id, kPiece);
    EXPECT_EQ(record, Building());

    // Two pieces from one record share no corner object: changing one leaves the other.
    const auto other = mapper->Map<std::shared_ptr<M::BuildingModel>>(record);
    // These are shared pointers, so the check is on identity: equal contents, but two separate
    // corners.
    EXPECT_NE(piece->NodeCoordinate, other->NodeCoordinate);
    const auto back = mapper->Map<C::BuildingDto>(piece);
    EXPECT_EQ(back, record);

    const std::vector<M::ResourceWithAmountModel> hand{{kTile, 2}, {kPiece, 5}};
    // Element pairs are enough for whole lists; the second entry is checked to show that order and
    // values hold.
    const auto listed = mapper->Map<std::vector<C::ResourceWithAmountConfigDto>>(hand);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1].ResourceId, kPiece);
    EXPECT_EQ(listed[1].Amount, 5);
    EXPECT_EQ(mapper->Map<std::vector<M::ResourceWithAmountModel>>(listed).size(), 2u);
}

TEST(EngineMapProfile, AnAbsentListMapsAsAnEmptyOneAndAMissingPairIsNamed)
{
    const auto mapper = MakeEngineMapper();
    // Absent differs from empty in the contract, but the engine side has a plain vector, so both
    // end up as no elements.
    const auto absent = C::Nullable<std::vector<C::RoadCoordinateDto>>::Absent();
    EXPECT_TRUE(mapper->Map<std::vector<M::RoadCoordinateModel>>(absent).empty());

    // A mapper with no pairs registered must throw for any request instead of returning a default
    // model.
    const app::Mapper empty;
    const app::IMapper& none = empty;
    EXPECT_THROW((void)none.Map<M::RaidModel>(C::RaidDto{}), app::MappingError);
}

} // namespace
} // namespace session
