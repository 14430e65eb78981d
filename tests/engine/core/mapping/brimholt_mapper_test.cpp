/*
 * Converts engine models to contract records and back through Map and pins which members survive
 * each direction. A typical case fills a model with values a new one would not have, sends it out
 * and back, and compares, so a default in the result means the member was dropped rather than
 * never set. Maps that come in from a record are also checked: a record broken in one place has to
 * end in an InvalidMapError. The tests on pieces show that mapping builds new corner objects,
 * equal by their tiles but not shared.
 */
#include "engine/core/board/board_errors.hpp"
#include "engine/core/board/grid_factory.hpp"
#include "engine/core/board/node_factory.hpp"
#include "engine/core/mapping/brimholt_mapper.hpp"

#include <gtest/gtest.h>

namespace BrimholtGameplay::Mapping {
namespace {

using D = NodeDirectionType;

// Builds a 4 x 3 map from the grid factory, so its tiles and their links are consistent, and then
// fills in the map's own members. MapGuidId is new on each call, so two calls never give the same
// map.
M::MapModel SmallMap()
{
    Board::GridGenerationSettings settings{4, 3};
    M::MapModel map = Board::GridFactory{}.Generate(settings);
    map.MapGuidId = NewGuid();
    map.MapId = 77;
    map.Name = "Coast";
    map.Description = "Three rows";
    map.MaxPlayers = 4;
    map.VictoryPoints = 13;
    // The generated tiles and these two sizes have to describe the same grid. The oversized case
    // below changes only SizeX and expects "size 1000 x 3", where the 3 comes from SizeY here.
    map.SizeX = 4;
    map.SizeY = 3;
    return map;
}

TEST(BrimholtMapper, MapThroughMapDtoKeepsTheSharedMembersOnly)
{
    const M::MapModel map = SmallMap();
    const BrimholtMapper mapper;
    const auto dto = mapper.Map<C::MapDto>(map);
    // The source map has a MapGuidId, so an empty Id shows that this record does not carry the
    // identity.
    EXPECT_TRUE(dto.Id.IsEmpty());
    EXPECT_EQ(dto.Name, "Coast");
    ASSERT_EQ(dto.Hexes.size(), map.Hexes.size());
    // The record keeps its neighbours in a list of free length, unlike the model's fixed array, so
    // the count of six has to be checked.
    EXPECT_EQ(dto.Hexes[5].Neighbors.size(), 6u);

    const auto back = mapper.Map<M::MapModel>(dto);
    EXPECT_TRUE(back.MapGuidId.IsEmpty());
    // The map went out with MapId 77 and 13 victory points; both come back as 0 because MapDto has
    // no place for them, while the size and the player count survive.
    EXPECT_EQ(back.MapId, 0);
    EXPECT_TRUE(back.Description.empty());
    EXPECT_EQ(back.VictoryPoints, 0);
    EXPECT_EQ(back.MaxPlayers, 4);
    EXPECT_EQ(back.SizeX, 4);
    EXPECT_EQ(back.SizeY, 3);
    ASSERT_EQ(back.Hexes.size(), map.Hexes.size());
    // Compares by index, so the order of the tiles is part of what the mapping has to keep.
    for (std::size_t i = 0; i < map.Hexes.size(); ++i) {
        EXPECT_EQ(back.Hexes[i].Id, map.Hexes[i].Id);
        EXPECT_EQ(back.Hexes[i].Position, map.Hexes[i].Position);
        EXPECT_EQ(back.Hexes[i].Neighbors, map.Hexes[i].Neighbors);
    }
}

// Counterpart of the test above: the details record does bring the ids, the description and the
// victory points back.
TEST(BrimholtMapper, MapDetailsCarryTheMapsIdentity)
{
    const M::MapModel map = SmallMap();
    auto details = Map<C::GameMapDetailsDto>(map);
    EXPECT_EQ(details.MapType, C::MapType::Undefined);
    EXPECT_TRUE(details.AvatarUrl.empty());
    EXPECT_FALSE(details.PlayerId.has_value());
    // Fills in members that belong to the record and not to the model, to show that a record
    // carrying them is still accepted on the way back.
    details.Hexes[0].IsFirstBuildingAllowed = true;
    details.AvatarUrl = "avatar";
    const auto back = Map<M::MapModel>(details);
    EXPECT_EQ(back.MapGuidId, map.MapGuidId);
    EXPECT_EQ(back.MapId, 77);
    EXPECT_EQ(back.Description, "Three rows");
    EXPECT_EQ(back.VictoryPoints, 13);
    EXPECT_EQ(back.Hexes.size(), map.Hexes.size());
}

TEST(BrimholtMapper, TileWithAPortAndARaid)
{
    M::HexModel hex(2, 1);
    hex.IsWater = false;
    hex.PortConfigId = NewGuid();
    hex.AssignedNeighbor = NewGuid();
    hex.HasRaid = true;
    hex.IsImmune = true;
    hex.AssignedDiceNumber = 9;
    hex.FogOfWar = true;
    const auto dto = Map<C::HexDto>(hex);
    // The tile has a port, yet the mapper leaves IsPort false. The port travels in PortConfigId
    // alone, and HasPort() is true again after the way back.
    EXPECT_FALSE(dto.IsPort);
    EXPECT_EQ(dto.PortConfigId, hex.PortConfigId);
    EXPECT_EQ(dto.AssignedNeighbor, hex.AssignedNeighbor);
    EXPECT_EQ(dto.Position.X, 2.0f);
    EXPECT_EQ(dto.Position.Y, 1.0f);
    const auto back = Map<M::HexModel>(dto);
    EXPECT_TRUE(back.HasPort());
    // Both flags were true on the tile that went out. They do not travel, so a tile read from a
    // record starts without a raid and without immunity.
    EXPECT_FALSE(back.HasRaid);
    EXPECT_FALSE(back.IsImmune);
    EXPECT_EQ(back.AssignedDiceNumber, 9);
    EXPECT_TRUE(back.FogOfWar);
    EXPECT_FALSE(Map<C::HexConfigDto>(hex).IsFirstBuildingAllowed);
}

// Each case takes a valid map record, breaks one thing and expects the mapper to refuse it with a
// reason that names what is wrong.
TEST(BrimholtMapper, MapsFromOutsideAreCheckedOnTheWayIn)
{
    struct Case
    {
        const char* name;
        std::function<void(C::MapDto&)> breakIt;
        // Only a part of the error text, so the wording around it may change without breaking the
        // case.
        const char* reason;
    };
    // The one-way link writes tile 6 into a slot of tile 0 and leaves tile 6 alone, so the two
    // sides no longer agree. The slot cases cover both a list one short of six and an empty one.
    const Case cases[] = {
        {"five slots", [](C::MapDto& m) { m.Hexes[0].Neighbors.pop_back(); }, "has 5 neighbour slots instead of 6"},
        {"no slots", [](C::MapDto& m) { m.Hexes[3].Neighbors.clear(); }, "has 0 neighbour slots"},
        {"one-way link", [](C::MapDto& m) { m.Hexes[0].Neighbors[4] = m.Hexes[6].Id; }, "disagree on their link"},
        {"number 40", [](C::MapDto& m) { m.Hexes[1].AssignedDiceNumber = 40; }, "has the number 40"},
        {"oversized", [](C::MapDto& m) { m.SizeX = 1000; }, "size 1000 x 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case keeps one case's damage out of the next, which would
        // otherwise be refused for the wrong reason.
        auto dto = Map<C::MapDto>(SmallMap());
        c.breakIt(dto);
        try {
            (void)Map<M::MapModel>(dto);
            // Reached only when Map returns without throwing. ADD_FAILURE records the failure and
            // lets the loop go on to the remaining cases, where FAIL would leave the test.
            ADD_FAILURE() << "accepted";
        } catch (const Board::InvalidMapError& error) {
            const std::string text = error.what();
            // With a start position of 0, rfind can match at index 0 only, so this asks whether
            // the text begins with the prefix.
            EXPECT_EQ(text.rfind("Invalid map: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
    }
    auto details = Map<C::GameMapDetailsDto>(SmallMap());
    // Two tiles with one Id. Using the details record here shows that its way in is checked as
    // well as that of MapDto.
    details.Hexes[2].Id = details.Hexes[1].Id;
    EXPECT_THROW(Map<M::MapModel>(details), Board::InvalidMapError);
}

TEST(BrimholtMapper, PiecesGetCornersOfTheirOwn)
{
    const Guid t1 = NewGuid(), t2 = NewGuid(), t3 = NewGuid();
    auto corner = std::make_shared<M::NodeCoordinateModel>();
    // The first corner names three tiles and the second just one, so the two ends of the road can
    // be told apart in the record.
    corner->AttachedHexes = {{D::Top, t1}, {D::BottomLeft, t2}, {D::BottomRight, t3}};
    corner->AttachedNodes = {NewGuid()};
    auto other = std::make_shared<M::NodeCoordinateModel>();
    other->AttachedHexes = {{D::Bottom, t1}};

    M::RoadModel road;
    road.Id = NewGuid();
    road.ConfigId = NewGuid();
    road.OwnerId = NewGuid();
    road.BuildingType = contract::BuildingType::Road;
    road.RoadCoordinateModel = std::make_shared<M::RoadCoordinateModel>(M::RoadCoordinateModel{5, corner, other});
    const auto dto = Map<C::RoadDto>(road);
    EXPECT_EQ(dto.Id, road.Id);
    EXPECT_EQ(dto.OwnerId, road.OwnerId);
    EXPECT_EQ(dto.RoadCoordinateModel.Node1.AttachedHexes,
              (std::map<D, Guid>{{D::Top, t1}, {D::BottomLeft, t2}, {D::BottomRight, t3}}));
    EXPECT_EQ(dto.RoadCoordinateModel.Node2.AttachedHexes.size(), 1u);

    const auto back = Map<M::RoadModel>(dto);
    // The road went out as Road; a different kind coming back shows that the record does not hold
    // it.
    EXPECT_EQ(back.BuildingType, contract::BuildingType::Village); // the receiver sets it from the configuration
    EXPECT_EQ(back.RoadCoordinateModel->Id, 0);
    // The corner's node ids are lost, but the next check still holds because corners are compared
    // by their tile pairs and not by their nodes.
    EXPECT_TRUE(back.RoadCoordinateModel->Node1->AttachedNodes.empty());
    EXPECT_TRUE(SameCorner(back.RoadCoordinateModel->Node1, corner));

    // Two buildings made from records on one corner hold two corner objects.
    C::BuildingDto building;
    building.NodeCoordinate = Map<C::NodeCoordinateDto>(*corner);
    const auto pieces = Map<std::vector<std::shared_ptr<M::BuildingModel>>>(std::vector{building, building});
    ASSERT_EQ(pieces.size(), 2u);
    // Compares the pointers, so this is about separate objects; the line after it compares the
    // values. Code that needs one shared corner has to join the pieces to the board's corners
    // itself.
    EXPECT_NE(pieces[0]->NodeCoordinate, pieces[1]->NodeCoordinate);
    EXPECT_TRUE(SameCorner(pieces[0]->NodeCoordinate, pieces[1]->NodeCoordinate));

    // A piece without a corner gives a record with an empty one.
    EXPECT_TRUE(Map<C::BuildingDto>(M::BuildingModel{}).NodeCoordinate.AttachedHexes.empty());
}

TEST(BrimholtMapper, CornerRecordsNamingTooManyTilesAreRefused)
{
    C::NodeCoordinateDto dto;
    // The keys 0 to 6 are distinct, so the map really ends up with seven entries; a repeated key
    // would overwrite an earlier one.
    for (int d = 0; d < 7; ++d) {
        dto.AttachedHexes[static_cast<D>(d)] = NewGuid();
    }
    EXPECT_THROW(Map<M::NodeCoordinateModel>(dto), std::invalid_argument);
}

// Fills the player widely, including members the record has no place for, and then checks three
// groups: values that return, card values that are lost, and model members that fall back to those
// of a new player.
TEST(BrimholtMapper, PlayersCarryTheRecordsMembersOnly)
{
    M::GamePlayerModel player;
    player.PlayerId = NewGuid();
    player.SafeHand = 9;
    player.PlayerName = "Ada";
    player.IsBot = true;
    player.ConnectionId = "c-1";
    player.OrderIndex = 1;
    player.Resources = {{NewGuid(), 3}};
    player.CultureScience = 1;
    player.CultureCommerce = 2;
    player.CulturePolitics = 3;
    // The amounts and the flag differ from those of a new card, so the 0 and false expected after
    // the way back mean that they were dropped.
    player.DevCards = {{NewGuid(), NewGuid(), 4, true, 1}};
    player.ColorId = NewGuid();
    player.MilitaryPower = 5;
    player.VictoryPoints = 6;
    player.Items = {{NewGuid(), ItemType::Dice}};
    player.LongestRoute = 7;
    player.Raid = M::RaidModel{};
    player.Disabled = true;
    player.AddState(GamePlayerState::AFK);
    player.Buildings.push_back(std::make_shared<M::BuildingModel>());
    player.DevCardModifiers.push_back(std::make_shared<M::DevCardModifierDiplomat>());

    const auto dto = Map<C::PlayerGameDto>(player);
    EXPECT_TRUE(dto.ConfigName.empty());
    EXPECT_FALSE(dto.IsLeft);
    EXPECT_TRUE(dto.ResourcePorts.empty() && dto.ResourceMerchants.empty());
    EXPECT_EQ(dto.Resources.at(0).Amount, 3);
    EXPECT_EQ(dto.DevCards.at(0).Id, player.DevCards[0].Id);
    EXPECT_EQ(dto.Items.at(0).ItemType, ItemType::Dice);

    const auto back = Map<M::GamePlayerModel>(dto);
    EXPECT_EQ(back.PlayerId, player.PlayerId);
    EXPECT_EQ(back.SafeHand, 9);
    EXPECT_EQ(back.PlayerName, "Ada");
    EXPECT_TRUE(back.IsBot);
    EXPECT_EQ(back.ConnectionId, "c-1");
    EXPECT_EQ(back.OrderIndex, 1);
    EXPECT_EQ(back.Resources, player.Resources);
    // The levels 1, 2 and 3 add up to 6, so a track that came back as 0 would lower the sum.
    EXPECT_EQ(back.CultureScience + back.CultureCommerce + back.CulturePolitics, 6);
    EXPECT_EQ(back.ColorId, player.ColorId);
    EXPECT_EQ(back.MilitaryPower, 5);
    EXPECT_EQ(back.VictoryPoints, 6);
    // Card values from the configuration are not carried.
    EXPECT_EQ(back.DevCards.at(0).QuantityInDeck, 0);
    EXPECT_FALSE(back.DevCards.at(0).CountTowardsHandSize);
    // Model-only members keep their creation values.
    EXPECT_EQ(back.LongestRoute, 0);
    EXPECT_TRUE(back.Buildings.empty() && back.DevCardModifiers.empty() && back.Ports.empty());
    EXPECT_FALSE(back.Raid.has_value() || back.Merchant.has_value() || back.Disabled);
    EXPECT_EQ(back.PlayerState, GamePlayerState::Normal);
}

TEST(BrimholtMapper, SmallRecordsRoundTrip)
{
    const Guid a = NewGuid(), b = NewGuid(), c = NewGuid(), d = NewGuid();

    // The id b appears twice on purpose: the given resources are a list in which repeats and order
    // count, not a set.
    M::ResourceTradingModel trade{a, {b, b, c}};
    const auto tradeBack = Map<M::ResourceTradingModel>(Map<C::ResourceTradingDto>(trade));
    EXPECT_EQ(tradeBack.ReceiveResource, a);
    EXPECT_EQ(tradeBack.GiveResources, trade.GiveResources);

    M::DiceThrowModel dice{a, 3, 4, DiceEventType::Politics};
    const auto diceBack = Map<M::DiceThrowModel>(Map<C::DiceThrowDto>(dice));
    EXPECT_EQ(diceBack.Value1 + diceBack.Value2, 7);
    EXPECT_EQ(diceBack.EventDice, DiceEventType::Politics);

    M::ResourcesWithAmountModel bundle{{{a, 1}, {b, 2}}};
    EXPECT_EQ(Map<M::ResourcesWithAmountModel>(Map<C::ResourcesWithAmountDto>(bundle)).Resources, bundle.Resources);

    M::RaidModel raid{a, b, c, d};
    const auto raidBack = Map<M::RaidModel>(Map<C::RaidDto>(raid));
    EXPECT_EQ(raidBack.HexId, a);
    EXPECT_EQ(raidBack.ReceiveResourceId, d);

    M::PlayerCultureModel culture{4, BrimholtCultureType::Commerce};
    EXPECT_EQ(Map<M::PlayerCultureModel>(Map<C::PlayerCultureDto>(culture)).Points, 4);

    // The last value is the ResourceId. It is a new id, so finding it empty after the way back
    // shows that it was dropped and has to be filled in again by whoever needs it.
    M::PortModel port{a, b, c, d, NewGuid()};
    const auto portBack = Map<M::PortModel>(Map<C::PortDto>(port));
    EXPECT_EQ(portBack.HexId, d);
    EXPECT_TRUE(portBack.ResourceId.IsEmpty()); // model only

    M::MetropolisModel metropolis{a, b, BrimholtCultureType::Science};
    const auto metropolisBack = Map<M::MetropolisModel>(Map<C::MetropolisDto>(metropolis));
    EXPECT_EQ(metropolisBack.BuildingId, b);

    M::AutoTradeOption option;
    option.AddTraded(a, 2);
    // Compares the whole option through its equality operator, including the amount of 2.
    EXPECT_EQ(Map<M::AutoTradeOption>(Map<C::AutoTradeOptionDto>(option)), option);

    const auto items =
        Map<std::vector<C::PlayerGameItemDto>>(std::vector<M::PlayerGameItemModel>{{a, ItemType::Building}});
    EXPECT_EQ(items.at(0).ItemConfigId, a);
}

} // namespace
} // namespace BrimholtGameplay::Mapping
