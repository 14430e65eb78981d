/*
 * Exercises the lookups and changes on a player: resources, pieces, culture levels, state flags,
 * merchants, ports, cards and items. Several lookups have effects or rules that their names do not
 * show: asking for a resource adds it, and finding a building by corner depends on the order of
 * comparison. Short tests on finding a player in the state and on merging traded resources follow
 * at the end.
 */
#include "engine/core/models/models.hpp"

#include <gtest/gtest.h>

namespace BrimholtGameplay::Models {
namespace {

TEST(GamePlayerModel, AskingForAResourceAddsItAtZero)
{
    GamePlayerModel player;
    const Guid wood = NewGuid();
    // GetResource returns a reference into the hand and adds an entry at 0 when there is none, so
    // even a read can make Resources longer. The second lookup finds that entry and adds no other.
    EXPECT_EQ(player.GetResource(wood).Amount, 0);
    EXPECT_EQ(player.Resources.size(), 1u);
    player.GetResource(wood).Amount = 4;
    EXPECT_EQ(player.GetResource(wood).Amount, 4);
    EXPECT_EQ(player.Resources.size(), 1u);
}

TEST(GamePlayerModel, ResourceArithmetic)
{
    GamePlayerModel player;
    const Guid ore = NewGuid(), wool = NewGuid();
    player.AddResource(ore, 3);
    player.RemoveResource(ore, 5);
    // Taking 5 from 3 stops at 0 instead of going to -2.
    EXPECT_EQ(player.GetResource(ore).Amount, 0);
    // Adding has no such floor: a negative amount takes the hand from 0 to -2.
    player.AddResource(ore, -2);
    EXPECT_EQ(player.GetResource(ore).Amount, -2);
    // Unbounded, but wrapping rather than overflowing.
    player.SetupResource({wool, INT32_MAX});
    player.AddResource(wool, 1);
    // INT32_MAX + 1 wraps round to INT32_MIN. Plain signed addition would be undefined behaviour
    // here, so the arithmetic has to be done in a way that wraps.
    EXPECT_EQ(player.GetResource(wool).Amount, INT32_MIN);
    player.RemoveResource(wool, INT32_MIN);
    EXPECT_EQ(player.GetResource(wool).Amount, 0);

    // Replaces the whole hand: the earlier wool entry is gone, and the two ore entries are merged
    // into one of 2 + 3 = 5.
    player.SetupResources(std::vector<ResourceWithAmountModel>{{ore, 2}, {ore, 3}});
    ASSERT_EQ(player.Resources.size(), 1u);
    EXPECT_EQ(player.Resources[0].Amount, 5);
    // Setting the hand up from itself keeps it.
    player.SetupResources(player.Resources);
    // The argument was the very list being rebuilt; emptying it before reading it would have left
    // 0 here.
    EXPECT_EQ(player.GetResource(ore).Amount, 5);
}

TEST(GamePlayerModel, AddingAPieceOfAKnownIdMovesItToTheEnd)
{
    GamePlayerModel player;
    auto first = std::make_shared<RoadModel>();
    first->Id = NewGuid();
    auto second = std::make_shared<RoadModel>();
    second->Id = NewGuid();
    auto again = std::make_shared<RoadModel>();
    again->Id = first->Id;
    player.AddRoad(first);
    player.AddRoad(second);
    // Has the id of first, which is therefore dropped and not kept beside it. The order goes from
    // first, second to second, again.
    player.AddRoad(again);
    ASSERT_EQ(player.Roads.size(), 2u);
    EXPECT_EQ(player.Roads[0], second);
    EXPECT_EQ(player.Roads[1], again);
    player.RemoveRoadById(second->Id);
    // Removing an id that the player does not have changes nothing.
    player.RemoveRoadById(NewGuid());
    EXPECT_EQ(player.Roads.size(), 1u);
}

TEST(GamePlayerModel, CultureThresholds)
{
    struct Case
    {
        std::int32_t level;
        bool has;
    };
    // The two levels on either side of the limit: 2 is not enough and 3 is, for all three tracks.
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        GamePlayerModel player;
        player.CultureCommerce = c.level;
        player.CultureScience = c.level;
        player.CulturePolitics = c.level;
        EXPECT_EQ(player.HasBank(), c.has) << c.level;
        EXPECT_EQ(player.HasAqueduct(), c.has) << c.level;
        EXPECT_EQ(player.HasBarracks(), c.has) << c.level;
    }
    GamePlayerModel player;
    player.CulturePolitics = 5;
    EXPECT_EQ(player.GetCultureLevel(BrimholtCultureType::Politics), 5);
    // The value 3 is not one of the tracks, and the lookup throws instead of returning a level for
    // it.
    EXPECT_THROW(player.GetCultureLevel(static_cast<BrimholtCultureType>(3)), std::out_of_range);
}

TEST(GamePlayerModel, StateFlags)
{
    GamePlayerModel player;
    EXPECT_TRUE(player.HasState(GamePlayerState::Normal));
    player.AddState(GamePlayerState::DiscardCardsAwaited);
    player.AddState(GamePlayerState::AFK);
    EXPECT_TRUE(player.HasState(GamePlayerState::DiscardCardsAwaited));
    // Normal is still reported while other flags are set, so asking for it does not tell whether
    // the player is free of them.
    EXPECT_TRUE(player.HasState(GamePlayerState::Normal));
    player.RemoveState(GamePlayerState::DiscardCardsAwaited);
    EXPECT_FALSE(player.HasState(GamePlayerState::DiscardCardsAwaited));
    EXPECT_TRUE(player.HasState(GamePlayerState::AFK));
}

TEST(GamePlayerModel, MerchantAndModifierLookups)
{
    GamePlayerModel player;
    const Guid grain = NewGuid(), brick = NewGuid();
    EXPECT_FALSE(player.HasMerchantForResource(grain));
    auto fleet = std::make_shared<DevCardModifierMerchantFleet>();
    fleet->ResourceId = grain;
    // Comes before the fleet so that the search has to pass over a modifier of another kind.
    player.DevCardModifiers.push_back(std::make_shared<DevCardModifierCrane>());
    player.DevCardModifiers.push_back(fleet);
    EXPECT_TRUE(player.HasMerchantForResource(grain));
    EXPECT_FALSE(player.HasMerchantForResource(brick));
    player.Merchant = MerchantModel{NewGuid(), brick};
    // A merchant on the board and a fleet modifier each count on their own; brick comes from the
    // one and grain from the other.
    EXPECT_TRUE(player.HasMerchantForResource(brick));
    EXPECT_EQ(player.GetDevCardModifier(DevCardActionType::MerchantFleet), fleet);
    // A kind the player does not hold gives null, so callers have to check the result.
    EXPECT_EQ(player.GetDevCardModifier(DevCardActionType::Road), nullptr);
    player.Ports.push_back(PortModel{NewGuid(), NewGuid(), player.PlayerId, NewGuid(), brick});
    EXPECT_TRUE(player.HasPortForResource(brick));
    EXPECT_FALSE(player.HasPortForResource(grain));
}

// SameCorner is a subset test, so the side each corner stands on decides the result. This test
// fixes that the building's corner is on the left and the requested one on the right.
TEST(GamePlayerModel, BuildingByCoordinatePutsTheBuildingsCornerOnTheLeft)
{
    const Guid t1 = NewGuid(), t2 = NewGuid();
    auto own = std::make_shared<NodeCoordinateModel>();
    own->AttachedHexes = {{NodeDirectionType::Top, t1}};
    auto full = std::make_shared<NodeCoordinateModel>();
    full->AttachedHexes = {{NodeDirectionType::Top, t1}, {NodeDirectionType::BottomLeft, t2}};
    auto building = std::make_shared<BuildingModel>();
    building->NodeCoordinate = own;
    GamePlayerModel player;
    player.AddBuilding(building);
    EXPECT_EQ(player.GetBuildingByCoordinate(own), building);
    // The building names only t1, which the fuller corner also has, so it is found.
    EXPECT_EQ(player.GetBuildingByCoordinate(full), building);

    building->NodeCoordinate = full;
    // Now the building names t1 and t2 while the request has only t1, so the same two corners no
    // longer match.
    EXPECT_EQ(player.GetBuildingByCoordinate(own), nullptr);
    EXPECT_EQ(player.GetBuildingByCoordinate(nullptr), nullptr);
}

TEST(GamePlayerModel, DevCardsByIdAndItemsByType)
{
    GamePlayerModel player;
    const Guid card = NewGuid();
    player.DevCards.push_back(DevCardModel{card, NewGuid(), 1, true, 0});
    ASSERT_NE(player.GetDevCardById(card), nullptr);
    // Removal hands back the card that was taken out, and an empty optional when the id is not
    // there, as the next line shows.
    EXPECT_EQ(player.RemoveDevCard(card)->Id, card);
    EXPECT_FALSE(player.RemoveDevCard(card).has_value());
    EXPECT_EQ(player.GetDevCardById(card), nullptr);

    player.Items.push_back({NewGuid(), ItemType::Dice});
    EXPECT_NE(player.GetItemByType(ItemType::Dice), nullptr);
    EXPECT_EQ(player.GetItemByType(ItemType::Building), nullptr);
}

TEST(BrimholtStateModel, UnknownPlayerIsADataError)
{
    BrimholtStateModel state;
    state.Players.emplace_back().PlayerId = NewGuid();
    // Compares addresses: the call returns a reference to the player inside the state, so changes
    // through it reach the record.
    EXPECT_EQ(&state.GetPlayerById(state.Players[0].PlayerId), &state.Players[0]);
    try {
        state.GetPlayerById(ParseGuid("11111111-2222-4333-8444-555555555555"));
        FAIL() << "expected an error";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "Player with id: 11111111-2222-4333-8444-555555555555 not found!");
    }
}

TEST(AutoTradeOption, AddTradedMergesById)
{
    AutoTradeOption option;
    const Guid wood = NewGuid();
    option.AddTraded(wood, 2);
    option.AddTraded(NewGuid(), 1);
    option.AddTraded(wood, 3);
    ASSERT_EQ(option.TradedResources.size(), 2u);
    // The two entries for wood add up to 2 + 3 = 5, and the other resource keeps its own entry.
    EXPECT_EQ(option.TradedResources[0].Amount, 5);
}

} // namespace
} // namespace BrimholtGameplay::Models
