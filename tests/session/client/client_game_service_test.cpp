/*
 * Sends commands over the bus of a CacheWorld and checks what the client game service then holds
 * in its cache, publishes and warns about. Most single commands run through a table of CommandCase
 * entries with one shared body, which starts a game, arranges state, attaches a recorder, acts,
 * and compares the recorded types in order before looking at the state. The free-standing tests
 * cover what the table cannot express: joining and colours, round changes, quitting, unknown ids,
 * and dice throws whose completion depends on time advanced by Tick. The last group asks the
 * yes/no questions, such as whether a culture upgrade or a building is affordable, against
 * hand-built players. The tests that need a game build their own world, so no cache state passes
 * between cases.
 */
#include "platform/events/subscription_list.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <typeindex>

#include "tests/session/client/client_game_fixture.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace session {
namespace {

using namespace session::testing;
using Types = std::vector<std::type_index>;

using Recorder = CommandRecorder<app::PlayerRoundUICmd, app::MyPlayerRoundCompleteUICmd, PlayerResourcesUpdateUICmd,
                                 app::PlayerMilitaryPowerChangedCmd, PlayerRemoveRaidCmd, PlayerPlaceRaidCmd,
                                 app::PlayerVictoryPointsChangedCmd, RazeCityCmd, app::MyDevCardsUpdatedUICmd,
                                 app::PlayerSafeHandUpdateUICmd>;

// Builds one hand entry. Hands are compared as whole vectors in these tests, so the order of the
// entries matters as well as their amounts.
M::ResourceWithAmountModel R(const C::Guid& id, std::int32_t amount)
{
    return {id, amount};
}

// One command (or a short sequence) into a started game: what it publishes, in order, and what it leaves behind.
struct CommandCase
{
    const char* name;
    // May be null when the freshly started game is already the wanted state; the test body checks
    // for that. What it publishes is not recorded.
    std::function<void(CacheWorld&)> arrange;
    // Called without a null check, as is check below, so both must be set in each entry.
    std::function<void(CacheWorld&)> act;
    // Exact sequence with repeats. Only types listed in the Recorder alias can appear here, so an
    // empty list means that none of those were published, not that the bus was silent.
    Types published;
    std::function<void(CacheWorld&, const RecordLog&)> check;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is shown by its
// name instead of a dump of the struct's bytes. It has to stay in the namespace of CommandCase to
// be found.
void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

// Carries no state of its own; the world is a local of the test body and is built anew for each
// parameter.
class CommandTable : public ::testing::TestWithParam<CommandCase>
{
};

// Runs one table entry. The recorder is created after arrange, so only the act step shows up in
// the compared list, and the final warning check applies to every entry: a case that is expected
// to warn does not belong in this table.
TEST_P(CommandTable, UpdatesTheCacheThenPublishes)
{
    const auto& c = GetParam();
    CacheWorld world;
    world.StartGame();
    // Calling an empty std::function would throw std::bad_function_call, so a null arrange is
    // skipped here.
    if (c.arrange) {
        c.arrange(world);
    }
    // Registered after the cache, so nested publications show up in delivery order.
    Recorder recorder(*world.bus);
    c.act(world);
    // Compares order and count, not just presence, so an additional record of a listed type fails
    // the case even when the final state is right.
    EXPECT_EQ(recorder.Types(), c.published);
    c.check(world, recorder);
    // The streamed text is evaluated only when the expectation fails, that is when the list has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(world.log.warnings.empty()) << world.log.warnings.front();
}

// Short keys for the record types that recur in the expected lists below.
const std::type_index kUiResources = typeid(PlayerResourcesUpdateUICmd);
const std::type_index kMilitary = typeid(app::PlayerMilitaryPowerChangedCmd);
const std::type_index kVictory = typeid(app::PlayerVictoryPointsChangedCmd);

// Outcome in which the realm holds, 6 against 5. Two players have a military entry and one is the
// winner with 4 points, which gives the two military records and the single victory record
// expected by the case that sends it.
C::BarbariansLoseDto Lose()
{
    C::BarbariansLoseDto data;
    data.BarbariansStrength = 5;
    data.RealmStrength = 6;
    data.PlayerMilitaries = {{kMe, 1}, {kBot1, 0}};
    data.Winner = C::BarbarianWinnerDto{kMe, 4};
    return data;
}

// Outcome in which the barbarians win. One military entry and two razed cities lead to the
// sequence military, victory, raze, victory: both owners get new points, but only the building
// that exists yields a raze record.
C::BarbariansWinDto Win()
{
    C::BarbariansWinDto data;
    data.BarbariansStrengthAfter = 7;
    data.RealmStrengthAfter = 2;
    data.PlayerMilitaries = {{kBot1, 0}};
    data.RazedCities = {{kBot1, Id(50), 3}, {kBot2, Id(51), 6}}; // bot 2 has no such building
    return data;
}

// Each entry's name becomes part of the test name, so it must be unique and consist of letters,
// digits and underscores. The started game has three players: kMe, the local one, and the two
// bots.
INSTANTIATE_TEST_SUITE_P(
    ClientGameService, CommandTable,
    ::testing::Values(
        CommandCase{"ResourceUpdateReportsOnlyGains",
                    [](CacheWorld& w) {
                        // The hand before the update. Ore starts higher than the amount sent
                        // below, so the difference has one loss among the gains.
                        w.Player(kMe).Resources = {R(kWood, 1), R(kOre, 4)};
                    },
                    [](CacheWorld& w) {
                        // Carries the complete new hand rather than a difference, and in another
                        // order than the stored one.
                        w.Send(PlayerResourcesUpdateCmd(kMe, {R(kOre, 2), R(kWood, 3), R(kClay, 1)}));
                    },
                    {kUiResources},
                    [](CacheWorld& w, const RecordLog& log) {
                        const auto& ui = log.Last<PlayerResourcesUpdateUICmd>();
                        EXPECT_EQ(ui.PlayerId, kMe);
                        // Gains are new minus old amounts: wood 3 - 1 = 2 and clay 1 - 0 = 1. Ore
                        // goes from 4 to 2 and is left out, since a loss is not reported. The
                        // entries keep the order of the command.
                        EXPECT_EQ(ui.AddedResources, (std::vector{R(kWood, 2), R(kClay, 1)}));
                        // The stored hand is replaced as a whole, so it takes on the order of the
                        // command too.
                        EXPECT_EQ(w.Player(kMe).Resources, (std::vector{R(kOre, 2), R(kWood, 3), R(kClay, 1)}));
                    }},
        CommandCase{"TradeIsAResourceUpdate",
                    nullptr,
                    [](CacheWorld& w) { w.Send(PlayerTradeCmd(kBot1, {R(kWheat, 1)})); },
                    {kUiResources},
                    [](CacheWorld& w, const RecordLog& log) {
                        // The bot's hand was empty, so the gain equals the full amount in the
                        // command.
                        EXPECT_EQ(log.Last<PlayerResourcesUpdateUICmd>().AddedResources, std::vector{R(kWheat, 1)});
                        EXPECT_EQ(w.Player(kBot1).Resources, std::vector{R(kWheat, 1)});
                    }},
        CommandCase{"MilitaryUpgrade",
                    nullptr,
                    [](CacheWorld& w) { w.Send(app::PlayerUpgradeMilitaryCmd(kBot1, 2)); },
                    {kMilitary},
                    [](CacheWorld& w, const RecordLog& log) {
                        EXPECT_EQ(w.Player(kBot1).MilitaryPower, 2);
                        EXPECT_EQ(log.Last<app::PlayerMilitaryPowerChangedCmd>().MilitaryPower, 2);
                    }},
        CommandCase{"RaidThatTakesAResourceReplacesTheEarlierOne",
                    [](CacheWorld& w) {
                        w.Player(kBot1).MilitaryPower = 3;
                        // An earlier raid on the other bot. Placing the next one must take it off
                        // first, which is why a removal heads the expected sequence.
                        w.Player(kBot1).Raid = M::RaidModel{Id(60), kBot1, kBot2, {}};
                        w.Player(kMe).Resources = {R(kOre, 2)};
                    },
                    [](CacheWorld& w) {
                        w.Send(RaidPlacedCmd(M::RaidModel{Id(61), kBot1, kMe, kOre}));
                    },
                    // The cache's own handler of the raid record publishes before later receivers get it.
                    {typeid(PlayerRemoveRaidCmd), kUiResources, kUiResources, kMilitary, kUiResources, kUiResources,
                     typeid(PlayerPlaceRaidCmd)},
                    [](CacheWorld& w, const RecordLog& log) {
                        // The removal names the old raid's hex, 60, not that of the raid being
                        // placed.
                        EXPECT_EQ(log.Last<PlayerRemoveRaidCmd>().Raid.HexId, Id(60));
                        const auto& raider = w.Player(kBot1);
                        // Placing a raid costs one military power, 3 - 1 = 2.
                        EXPECT_EQ(raider.MilitaryPower, 2);
                        EXPECT_TRUE(raider.HasTurnRaid);
                        // Stops the check here if the raid is missing, because the next line
                        // dereferences the optional. A fatal assertion leaves just this lambda;
                        // the test body carries on with its warning check.
                        ASSERT_TRUE(raider.Raid);
                        EXPECT_EQ(raider.Raid->HexId, Id(61));
                        // Four resource records go out, yet only one ore changes hands in total:
                        // the raider goes from 0 to 1 and the target from 2 to 1. Applying the
                        // transfer twice would show up in these two lines.
                        EXPECT_EQ(raider.Resources, std::vector{R(kOre, 1)});
                        EXPECT_EQ(w.Player(kMe).Resources, std::vector{R(kOre, 1)});
                        // Index 1 is the first resource record, right after the removal at index
                        // 0. Last would return the final one of the four instead. The reference
                        // form of any_cast throws if the stored type is a different one.
                        EXPECT_EQ(
                            std::any_cast<const PlayerResourcesUpdateUICmd&>(log.received[1].command).AddedResources,
                            std::vector{R(kOre, 1)});
                    }},
        CommandCase{"RaidThatTakesNothingStillCostsAPowerAndReplaces",
                    [](CacheWorld& w) {
                        // One power is just enough, and the result of 0 shows that the cost
                        // applies even when the raid takes nothing.
                        w.Player(kBot1).MilitaryPower = 1;
                        w.Player(kBot1).Raid = M::RaidModel{Id(60), kBot1, kBot2, {}};
                    },
                    [](CacheWorld& w) {
                        // The empty resource id means that nothing is taken, so no resource record
                        // is expected between the removal and the placement.
                        w.Send(RaidPlacedCmd(M::RaidModel{Id(61), kBot1, kMe, {}}));
                    },
                    {typeid(PlayerRemoveRaidCmd), kMilitary, typeid(PlayerPlaceRaidCmd)},
                    [](CacheWorld& w, const RecordLog&) {
                        EXPECT_EQ(w.Player(kBot1).MilitaryPower, 0);
                        EXPECT_EQ(w.Player(kBot1).Raid->HexId, Id(61));
                        EXPECT_TRUE(w.Player(kMe).Resources.empty());
                    }},
        CommandCase{"RaidRemovedByItsTarget",
                    [](CacheWorld& w) {
                        // Here the target pays for the removal: its power falls from 2 to 1, and
                        // the raider's power is not part of the check.
                        w.Player(kMe).MilitaryPower = 2;
                        w.Player(kBot1).Raid = M::RaidModel{Id(60), kBot1, kMe, kOre};
                    },
                    [](CacheWorld& w) { w.Send(app::PlayerRemoveRaidManuallyCmd(Id(60), kBot1, kMe)); },
                    {kMilitary, typeid(PlayerRemoveRaidCmd)},
                    [](CacheWorld& w, const RecordLog& log) {
                        EXPECT_EQ(w.Player(kMe).MilitaryPower, 1);
                        EXPECT_FALSE(w.Player(kBot1).Raid);
                        const auto& removed = log.Last<PlayerRemoveRaidCmd>().Raid;
                        EXPECT_EQ(removed.HexId, Id(60));
                        EXPECT_EQ(removed.SenderId, kBot1);
                        EXPECT_EQ(removed.ReceiverId, kMe);
                        // The stored raid took ore, but the published one has an empty resource
                        // id. Receivers of this record can rely on the hex, sender and receiver
                        // only.
                        EXPECT_TRUE(removed.ReceiveResourceId.IsEmpty());
                    }},
        CommandCase{"BarbarianTrack",
                    nullptr,
                    [](CacheWorld& w) { w.Send(app::BarbariansUpdateCmd(3, 4, 5)); },
                    {},
                    [](CacheWorld& w, const RecordLog&) {
                        // The three numbers are stored as step, barbarian strength and realm
                        // strength, in that order. Different values are sent so that a mix-up
                        // between them would be caught.
                        EXPECT_EQ(w.cache->BarbarianStep(), 3);
                        EXPECT_EQ(w.cache->BarbarianStrength(), 4);
                        EXPECT_EQ(w.cache->RealmStrength(), 5);
                    }},
        CommandCase{"BarbariansRepelled",
                    [](CacheWorld& w) { w.Send(app::BarbariansUpdateCmd(6, 4, 5)); },
                    [](CacheWorld& w) { w.Send(app::BarbariansLoseCmd(Lose())); },
                    {kMilitary, kMilitary, kVictory},
                    [](CacheWorld& w, const RecordLog&) {
                        // The arrange step had moved the track to 6; a repelled attack puts it
                        // back to 0. The strengths below are overwritten with the values of the
                        // outcome, 4 to 5 and 5 to 6.
                        EXPECT_EQ(w.cache->BarbarianStep(), 0);
                        EXPECT_EQ(w.cache->BarbarianStrength(), 5);
                        EXPECT_EQ(w.cache->RealmStrength(), 6);
                        EXPECT_EQ(w.Player(kMe).MilitaryPower, 1);
                        EXPECT_EQ(w.Player(kMe).VictoryPoints, 4);
                    }},
        CommandCase{"BarbariansWinRazeACityToAVillage",
                    [](CacheWorld& w) {
                        // The city that the outcome razes by its id, 50. Without it in the bot's
                        // list no raze record would be published, as happens with the other bot's
                        // entry.
                        w.Player(kBot1).AddBuilding(Piece(Id(50), kBot1, C::BuildingType::City, kCityConfig));
                    },
                    [](CacheWorld& w) { w.Send(app::BarbariansWinCmd(Win())); },
                    {kMilitary, kVictory, typeid(RazeCityCmd), kVictory},
                    [](CacheWorld& w, const RecordLog& log) {
                        EXPECT_EQ(w.cache->BarbarianStrength(), 7);
                        EXPECT_EQ(w.cache->RealmStrength(), 2);
                        // The list still has an entry at the front: razing changes the type and
                        // the configuration id of the building and does not take it away.
                        const auto& building = *w.Player(kBot1).Buildings.front();
                        EXPECT_EQ(building.BuildingType, C::BuildingType::Village);
                        EXPECT_EQ(building.ConfigId, kVillageConfig);
                        // Compares addresses, not contents. The record must refer to the very
                        // object in the player's list, so that receivers see the changed building
                        // and not a copy.
                        EXPECT_EQ(log.Last<RazeCityCmd>().BuildingModel.get(), &building);
                        EXPECT_EQ(w.Player(kBot1).VictoryPoints, 3);
                        // Points are set even though this player's building was not found. The
                        // shared body also requires that the missing building leaves no warning.
                        EXPECT_EQ(w.Player(kBot2).VictoryPoints, 6);
                    }},
        CommandCase{"PortAuthorityWithoutPreviousHolder",
                    nullptr,
                    [](CacheWorld& w) { w.Send(app::PortAuthorityChangedCmd(kBot1, 5, C::Guid{}, 0)); },
                    {kVictory},
                    [](CacheWorld& w, const RecordLog&) { EXPECT_EQ(w.Player(kBot1).VictoryPoints, 5); }},
        CommandCase{"PortAuthorityChangingHands",
                    [](CacheWorld& w) { w.Player(kBot2).VictoryPoints = 6; },
                    [](CacheWorld& w) { w.Send(app::PortAuthorityChangedCmd(kBot1, 5, kBot2, 4)); },
                    {kVictory, kVictory},
                    [](CacheWorld& w, const RecordLog&) {
                        EXPECT_EQ(w.Player(kBot1).VictoryPoints, 5);
                        // The command carries new totals, not differences: the previous holder had
                        // 6 and now has 4, not 6 - 4 = 2. Each of the two players gets a victory
                        // record of its own.
                        EXPECT_EQ(w.Player(kBot2).VictoryPoints, 4);
                    }},
        CommandCase{"CultureUpdateEndsTheLocalCranePrice",
                    [](CacheWorld& w) {
                        auto& mods = w.Player(kMe).DevCardModifiers;
                        // A second kind of modifier, added first, shows that the upgrade takes
                        // away the crane alone and does not empty the list.
                        mods.push_back(std::make_shared<M::DevCardModifierMedicine>());
                        mods.push_back(std::make_shared<M::DevCardModifierCrane>());
                        w.Player(kMe).Resources = {R(kWood, 1), R(kPaper, 5)};
                    },
                    [](CacheWorld& w) {
                        // Unlike a full resource update, this carries one resource with its new
                        // amount. Paper goes from 5 to 2, and wood must stay as it is.
                        w.Send(PlayerCultureUpdatedCmd(kMe, C::BrimholtCultureType::Science, 3, R(kPaper, 2)));
                    },
                    {kUiResources},
                    [](CacheWorld& w, const RecordLog& log) {
                        const auto& me = w.Player(kMe);
                        ASSERT_EQ(me.DevCardModifiers.size(), 1u);
                        EXPECT_EQ(me.DevCardModifiers.front()->Type(), C::DevCardActionType::Medicine);
                        EXPECT_EQ(me.Resources, (std::vector{R(kWood, 1), R(kPaper, 2)}));
                        EXPECT_EQ(me.CultureScience, 3);
                        // The record is published although there is nothing to add: the amount
                        // went down, and losses are left out of the list.
                        EXPECT_TRUE(log.Last<PlayerResourcesUpdateUICmd>().AddedResources.empty());
                    }},
        CommandCase{"CultureUpdateOfAnotherPlayerKeepsMyCrane",
                    [](CacheWorld& w) {
                        w.Player(kMe).DevCardModifiers.push_back(std::make_shared<M::DevCardModifierCrane>());
                    },
                    [](CacheWorld& w) {
                        // The amount is zero and the player is a bot, yet one resource record is
                        // still expected. What must not happen is that the local player's crane is
                        // used up by somebody else's upgrade.
                        w.Send(PlayerCultureUpdatedCmd(kBot1, C::BrimholtCultureType::Politics, 2, R(kCoin, 0)));
                    },
                    {kUiResources},
                    [](CacheWorld& w, const RecordLog&) {
                        EXPECT_EQ(w.Player(kMe).DevCardModifiers.size(), 1u);
                        EXPECT_EQ(w.Player(kBot1).CulturePolitics, 2);
                    }},
        CommandCase{"CardsOfTheLocalPlayerAreAnnounced",
                    nullptr,
                    [](CacheWorld& w) {
                        // Four commands lead to two records: the two for the local player. The
                        // bot's card is added and removed in the cache without an announcement.
                        w.Send(PlayerDevCardAddedCmd(kMe, M::DevCardModel{Id(70), Id(71)}));
                        w.Send(PlayerDevCardAddedCmd(kBot1, M::DevCardModel{Id(72), Id(71)}));
                        w.Send(app::PlayerDevCardRemovedCmd(kMe, Id(99))); // no such card: announced all the same
                        w.Send(app::PlayerDevCardRemovedCmd(kBot1, Id(72)));
                    },
                    {typeid(app::MyDevCardsUpdatedUICmd), typeid(app::MyDevCardsUpdatedUICmd)},
                    [](CacheWorld& w, const RecordLog&) {
                        // Guards front() below. The one card left also shows that the removal with
                        // an unknown id did not take a different card.
                        ASSERT_EQ(w.Player(kMe).DevCards.size(), 1u);
                        EXPECT_EQ(w.Player(kMe).DevCards.front().Id, Id(70));
                        EXPECT_TRUE(w.Player(kBot1).DevCards.empty());
                    }},
        CommandCase{"PortTakesItsResourceFromTheConfiguration",
                    nullptr,
                    [](CacheWorld& w) {
                        // The resource field is left empty on purpose of the lookup: the cache
                        // fills it from the configuration named by kWoolPort, so wool is expected
                        // in the stored port.
                        w.Send(PlayerPortAddedCmd(M::PortModel{Id(80), kWoolPort, kBot2, Id(81), {}}));
                    },
                    {},
                    [](CacheWorld& w, const RecordLog&) {
                        ASSERT_EQ(w.Player(kBot2).Ports.size(), 1u);
                        EXPECT_EQ(w.Player(kBot2).Ports.front().ResourceId, kWool);
                    }},
        CommandCase{"MetropolisReplacedInPlace",
                    nullptr,
                    [](CacheWorld& w) {
                        // The first and third commands name the same culture track. There is one
                        // metropolis per track, so the third replaces the first instead of adding
                        // an entry.
                        w.Send(MetropolisAddedCmd(M::MetropolisModel{kBot1, Id(90), C::BrimholtCultureType::Commerce}));
                        w.Send(MetropolisAddedCmd(M::MetropolisModel{kMe, Id(91), C::BrimholtCultureType::Science}));
                        w.Send(MetropolisAddedCmd(M::MetropolisModel{kMe, Id(92), C::BrimholtCultureType::Commerce}));
                    },
                    {},
                    [](CacheWorld& w, const RecordLog&) {
                        const auto& table = w.cache->Metropolises();
                        ASSERT_EQ(table.size(), 2u);
                        // Commerce is still first, so the replacement keeps its position. Removing
                        // and appending would have moved it behind Science.
                        EXPECT_EQ(table[0].first, C::BrimholtCultureType::Commerce);
                        EXPECT_EQ(table[0].second.BuildingId, Id(92));
                        // The replaced building can no longer be found by its id, while the entry
                        // of the other track is untouched.
                        EXPECT_FALSE(w.cache->GetMetropolisByBuildingId(Id(90)));
                        EXPECT_EQ(w.cache->GetMetropolisByBuildingId(Id(91))->CultureType,
                                  C::BrimholtCultureType::Science);
                        EXPECT_FALSE(w.cache->GetMetropolisByCultureType(C::BrimholtCultureType::Politics));
                    }},
        CommandCase{"SafeHandOnlyOfTheLocalPlayer",
                    nullptr,
                    [](CacheWorld& w) {
                        // The bot's command must change nothing and publish nothing, so the single
                        // record expected belongs to the local player. It is ignored without a
                        // warning, unlike a command for an unknown player.
                        w.Send(app::PlayerSafeHandUpdatedCmd(kBot1, 9));
                        w.Send(app::PlayerSafeHandUpdatedCmd(kMe, 8));
                    },
                    {typeid(app::PlayerSafeHandUpdateUICmd)},
                    [](CacheWorld& w, const RecordLog&) {
                        EXPECT_EQ(w.Player(kMe).SafeHand, 8);
                        EXPECT_EQ(w.Player(kBot1).SafeHand, 0);
                    }},
        CommandCase{"PiecesPlacedAndRemovedByKind",
                    nullptr,
                    [](CacheWorld& w) {
                        w.Send(BuildingPlacedCmd(Piece(Id(100), kBot1, C::BuildingType::Village, kVillageConfig)));
                        w.Send(RoadPlacedCmd(Edge(Id(101), kBot1, kRoadConfig)));
                        w.Send(BridgePlacedCmd(Edge(Id(102), kBot1, kBridgeConfig)));
                        w.Send(BridgePlacedCmd(Edge(Id(103), kBot1, kBridgeConfig)));
                        // A road removal that carries a bridge configuration. The handler picks
                        // the list by the configuration and not by the command's name, so bridge
                        // 102 goes, bridge 103 stays and the road is left alone.
                        w.Send(RoadRemovedCmd(Edge(Id(102), kBot1, kBridgeConfig)));
                    },
                    {},
                    [](CacheWorld& w, const RecordLog&) {
                        const auto& bot = w.Player(kBot1);
                        EXPECT_EQ(bot.Buildings.size(), 1u);
                        ASSERT_EQ(bot.Roads.size(), 1u);
                        ASSERT_EQ(bot.Bridges.size(), 1u);
                        EXPECT_EQ(bot.Bridges.front()->Id, Id(103));
                    }},
        CommandCase{"RemovedRoadByItsConfiguration",
                    [](CacheWorld& w) { w.Send(RoadPlacedCmd(Edge(Id(101), kBot1, kRoadConfig))); },
                    [](CacheWorld& w) { w.Send(RoadRemovedCmd(Edge(Id(101), kBot1, kRoadConfig))); },
                    {},
                    [](CacheWorld& w, const RecordLog&) { EXPECT_TRUE(w.Player(kBot1).Roads.empty()); }},
        CommandCase{"LeavingPlayerIsForgotten",
                    nullptr,
                    [](CacheWorld& w) {
                        C::PlayerGameDto leaving;
                        // Only the id is filled in; that is enough for the cache to find and drop
                        // the player, leaving two of the three.
                        leaving.PlayerId = kBot1;
                        w.Send(app::PlayerLeaveGameCmd(leaving));
                    },
                    {},
                    [](CacheWorld& w, const RecordLog&) {
                        EXPECT_FALSE(w.cache->GetPlayerById(kBot1));
                        EXPECT_EQ(w.cache->Players().size(), 2u);
                    }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Commands naming a player who has not joined change nothing, publish nothing and leave a warning.
TEST(ClientGameServiceTest, TheFirstQuitRequestIsHeldBackAndAskedAgainAtOnce)
{
    CacheWorld w;
    platform::frame::FrameLoop loop;
    // A second service on the world's bus, this time with a frame loop to listen to. The loop is
    // passed by address and declared before the service, so it is destroyed after it.
    auto dependencies = ClientGameServiceDependencies{w.bus, w.metaData, w.user, w.trading, &w.scheduler, {}, &loop};
    ClientGameService service(std::move(dependencies));
    service.Initialize();
    int asked = 0;
    int quits = 0;
    // Counts the requests and leaves the bool it is given untouched, so the holding back is the
    // work of the service and not of this handler.
    auto requests = loop.AddQuitRequestHandler([&](bool&) { ++asked; });
    auto quitSub = loop.AddQuitListener([&] { ++quits; });

    // Nothing advances the loop afterwards, so the request, its refusal and the service's own
    // second request all have to happen inside this one call.
    loop.Quit();
    EXPECT_EQ(asked, 2); // the request held back, and the service's own one
    EXPECT_TRUE(loop.QuitRequested());
    // Two requests but one actual quit: listeners are not told about the request that was held
    // back.
    EXPECT_EQ(quits, 1);
}

TEST(ClientGameServiceTest, CommandsForUnknownPlayersAreIgnoredWithAWarning)
{
    // The string is more than a label. The warning text is searched for it below, so it must match
    // the command name that the service writes into its warning.
    const std::vector<std::pair<const char*, std::function<void(CacheWorld&)>>> commands{
        {"PlayerRoundCmd", [](CacheWorld& w) { w.Round(kStranger); }},
        {"PlayerResourcesUpdateCmd", [](CacheWorld& w) { w.Send(PlayerResourcesUpdateCmd(kStranger, {R(kOre, 1)})); }},
        {"PlayerUpgradeMilitaryCmd", [](CacheWorld& w) { w.Send(app::PlayerUpgradeMilitaryCmd(kStranger, 1)); }},
        {"RaidPlacedCmd",
         [](CacheWorld& w) {
             w.Send(RaidPlacedCmd(M::RaidModel{Id(60), kStranger, kMe, kOre}));
         }},
        {"PlayerRemoveRaidManuallyCmd",
         [](CacheWorld& w) { w.Send(app::PlayerRemoveRaidManuallyCmd(Id(60), kStranger, kMe)); }},
        {"PlayerVictoryPointsChangedCmd",
         [](CacheWorld& w) { w.Send(app::PlayerVictoryPointsChangedCmd(kStranger, 9)); }},
        {"PortAuthorityChangedCmd", [](CacheWorld& w) { w.Send(app::PortAuthorityChangedCmd(kStranger, 9, {}, 0)); }},
        {"PlayerCultureUpdatedCmd",
         [](CacheWorld& w) {
             w.Send(PlayerCultureUpdatedCmd(kStranger, C::BrimholtCultureType::Science, 1, R(kPaper, 1)));
         }},
        {"PlayerDevCardAddedCmd", [](CacheWorld& w) { w.Send(PlayerDevCardAddedCmd(kStranger, M::DevCardModel{})); }},
        {"PlayerPortAddedCmd",
         [](CacheWorld& w) {
             w.Send(PlayerPortAddedCmd(M::PortModel{Id(80), kWoolPort, kStranger, Id(81), {}}));
         }},
        {"BuildingPlacedCmd",
         [](CacheWorld& w) { w.Send(BuildingPlacedCmd(Piece(Id(100), kStranger, C::BuildingType::Village))); }},
        {"RoadRemovedCmd", [](CacheWorld& w) { w.Send(RoadRemovedCmd(Edge(Id(101), kStranger, kRoadConfig))); }},
        {"BarbariansLoseCmd",
         [](CacheWorld& w) {
             // Names the stranger twice, as a military entry and as the winner, so both lookups
             // inside this one handler have to cope with a missing player.
             C::BarbariansLoseDto data;
             data.PlayerMilitaries = {{kStranger, 3}};
             data.Winner = C::BarbarianWinnerDto{kStranger, 3};
             w.Send(app::BarbariansLoseCmd(data));
         }},
    };
    for (const auto& [name, send] : commands) {
        SCOPED_TRACE(name);
        // A new world for each command, so that the first warning examined below belongs to this
        // command and not to an earlier one.
        CacheWorld world;
        world.StartGame();
        Recorder recorder(*world.bus);
        send(world);
        // The recorder also hears the one command sent that is itself a published record.
        EXPECT_EQ(recorder.received.size(), std::string(name) == "PlayerVictoryPointsChangedCmd" ? 1u : 0u);
        EXPECT_EQ(world.cache->Players().size(), 3u);
        // Starting a game does not start a round, so there is no current player, and the round
        // command for the stranger must not create one.
        EXPECT_FALSE(world.cache->CurrentPlayer());
        for (const auto& player : world.cache->Players()) {
            EXPECT_TRUE(player->Resources.empty() && player->Buildings.empty() && player->Ports.empty());
            EXPECT_EQ(player->VictoryPoints, 0);
            EXPECT_EQ(player->MilitaryPower, 0);
        }
        // Asks for at least one warning and not exactly one, since a command may name the unknown
        // player in more than one place. It is fatal because the next line reads the first entry.
        ASSERT_FALSE(world.log.warnings.empty());
        EXPECT_NE(world.log.warnings.front().find(name), std::string::npos) << world.log.warnings.front();
    }
}

TEST(ClientGameServiceTest, UnknownCultureTrackStoresTheResourceAndWarnsInsteadOfFailing)
{
    CacheWorld world;
    world.StartGame();
    Recorder recorder(*world.bus);
    // The value 7 stands for a track the service does not know. The resource is handled as usual,
    // stored and published once, and the level has nowhere to go, which produces the warning.
    EXPECT_NO_THROW(world.Send(PlayerCultureUpdatedCmd(kMe, static_cast<C::BrimholtCultureType>(7), 2, R(kPaper, 1))));
    EXPECT_EQ(world.Player(kMe).Resources, std::vector{R(kPaper, 1)});
    EXPECT_EQ(recorder.Count<PlayerResourcesUpdateUICmd>(), 1u);
    EXPECT_EQ(world.log.warnings.size(), 1u);
}

TEST(ClientGameServiceTest, UnknownConfigurationsDoNotFailTheHandlers)
{
    CacheWorld world;
    world.StartGame();
    // The configuration id 49 is unknown, so the resource cannot be looked up. The port is stored
    // all the same and keeps the ore sent with it.
    world.Send(PlayerPortAddedCmd(M::PortModel{Id(80), Id(49), kBot2, Id(81), kOre}));
    ASSERT_EQ(world.Player(kBot2).Ports.size(), 1u);
    EXPECT_EQ(world.Player(kBot2).Ports.front().ResourceId, kOre);
    world.Send(RoadPlacedCmd(Edge(Id(101), kBot1, kRoadConfig)));
    // Same road id as the line above, but an unknown configuration. The kind of piece cannot be
    // told without it, so nothing is removed and the road count stays at 1.
    world.Send(RoadRemovedCmd(Edge(Id(101), kBot1, Id(49))));
    EXPECT_EQ(world.Player(kBot1).Roads.size(), 1u);
    // One warning for each of the two unknown configurations; placing the road with a known one
    // adds none.
    EXPECT_EQ(world.log.warnings.size(), 2u);
}

TEST(ClientGameServiceTest, JoinKeepsTheFirstRecordAndColoursPlayersAroundTheLocalColour)
{
    CacheWorld world; // palette A B C D, local colour B
    // Sent directly instead of through StartGame, so that the joins below happen one by one and
    // their results can be kept.
    world.Send(app::GameInitializeCmd{});
    const auto me = world.Join(kMe);
    const auto bot1 = world.Join(kBot1);
    const auto bot2 = world.Join(kBot2);
    // The local player gets the user's own colour, B. The others take the rest of the palette in
    // join order, skipping B: A for the first bot and C for the second.
    EXPECT_EQ(me->ColorId, kColorB);
    EXPECT_EQ(bot1->ColorId, kColorA);
    EXPECT_EQ(bot2->ColorId, kColorC);

    const auto again = world.Join(kBot1);
    EXPECT_EQ(world.cache->Players().size(), 3u);
    // Compares the pointers: joining again must leave the first record in place, so that
    // references held elsewhere still point to the live player.
    EXPECT_EQ(world.cache->GetPlayerById(kBot1), bot1);
    EXPECT_EQ(world.cache->Players()[2], bot2); // join order
}

TEST(ClientGameServiceTest, UserWithoutColourGetsARandomPaletteEntryForTheWholeGame)
{
    CacheWorld world;
    world.user->user->ColorId = {};
    // Set before the first join, because the choice must already be fixed when a bot asks for its
    // colour.
    world.randomPick = 0; // colour A
    world.Send(app::GameInitializeCmd{});
    const auto bot1 = world.Join(kBot1); // joins before the local player: A is skipped
    const auto me = world.Join(kMe);
    // Would select D if the choice were made again. The second bot is still expected to get C, the
    // next entry after A and B.
    world.randomPick = 3;
    const auto bot2 = world.Join(kBot2);
    EXPECT_EQ(me->ColorId, kColorA);
    EXPECT_EQ(bot1->ColorId, kColorB);
    EXPECT_EQ(bot2->ColorId, kColorC);
}

// Fills each part of the cache that is looked at below, then sends a second initialise command and
// expects the values of a new game: empty lists, no round, no dice and zero strengths.
TEST(ClientGameServiceTest, GameInitializeStartsAFreshPicture)
{
    CacheWorld world;
    world.StartGame();
    world.Round(kMe);
    world.Dice(kMe, 2, 3);
    world.Send(app::BarbariansUpdateCmd(4, 5, 6));
    world.Send(MetropolisAddedCmd(M::MetropolisModel{kMe, Id(90), C::BrimholtCultureType::Science}));
    // Makes sure that there was something to clear. Without a running move round and rolled dice,
    // the false answers after the reset would prove nothing.
    ASSERT_TRUE(world.cache->CanDoMoveAction());

    world.Send(app::GameInitializeCmd{});
    EXPECT_TRUE(world.cache->Players().empty());
    EXPECT_TRUE(world.cache->Metropolises().empty());
    EXPECT_FALSE(world.cache->CurrentPlayer());
    EXPECT_FALSE(world.cache->IsPlayerMoveRound());
    EXPECT_FALSE(world.cache->IsDiceRolled());
    EXPECT_EQ(world.cache->BarbarianStep(), 0);
    EXPECT_EQ(world.cache->BarbarianStrength(), 0);
    EXPECT_EQ(world.cache->RealmStrength(), 0);
    // The user is still known, but nobody has joined the new game, so there is no record to
    // return.
    EXPECT_FALSE(world.cache->MyPlayer());
}

TEST(ClientGameServiceTest, MyPlayerIdIsTheGlobalUserId)
{
    CacheWorld world;
    world.StartGame();
    EXPECT_EQ(world.cache->MyPlayerId(), kMe);
    EXPECT_EQ(world.cache->MyPlayer(), world.cache->GetPlayerById(kMe));
    // The id is read from the user on each question and not remembered from the start of the game.
    // Once it is gone there is no local player, although the record for kMe is still in the player
    // list.
    world.user->user->GlobalUserId.reset();
    EXPECT_TRUE(world.cache->MyPlayerId().IsEmpty());
    EXPECT_FALSE(world.cache->MyPlayer());
}

TEST(ClientGameServiceTest, RoundStartTakesTheStoredRecordAndEndsMyCardEffectsOnceWhenMyRoundPasses)
{
    CacheWorld world;
    world.StartGame();
    Recorder recorder(*world.bus);
    // A starting value that cannot be a real count here. If the watcher never ran, the comparison
    // with 0 below would fail instead of passing by chance.
    std::size_t modifiersAtRoundUi = 99;
    // A receiver that samples the cache at the moment the round record is delivered. The recorder
    // alone shows the order of records, but not what state the cache was in at that time.
    struct Watch : app::ICommandReceiver<app::PlayerRoundUICmd>
    {
        std::function<void()> onRound;
        void OnCommandReceived(const app::PlayerRoundUICmd&) override { onRound(); }
        bool IsActiveToReceive() override { return true; }
    } watch;
    // Set before the receiver is added: it reports itself active from the start, and calling an
    // empty function would throw.
    watch.onRound = [&] { modifiersAtRoundUi = world.Player(kMe).DevCardModifiers.size(); };
    auto watching = world.bus->AddReceiver(watch);

    world.Round(kMe);
    EXPECT_EQ(world.cache->CurrentPlayer(), world.cache->GetPlayerById(kMe));
    world.Player(kMe).DevCardModifiers.push_back(std::make_shared<M::DevCardModifierMedicine>());
    world.Player(kMe).HasTurnRaid = true;
    world.Round(kMe); // back to the same player: effects stay
    EXPECT_EQ(world.Player(kMe).DevCardModifiers.size(), 1u);
    // Differs from the card effects: the raid mark is cleared by the start of any round tried
    // here, even when the round comes back to the same player.
    EXPECT_FALSE(world.Player(kMe).HasTurnRaid);

    // Drops the records of the first two rounds, so the list below covers just the handover to the
    // bot.
    recorder.received.clear();
    world.Round(kBot1);
    // The end of my round is announced before the new round. The sample taken on the second record
    // is 0, so the card effects are already gone when the round record arrives.
    EXPECT_EQ(recorder.Types(), (Types{typeid(app::MyPlayerRoundCompleteUICmd), typeid(app::PlayerRoundUICmd)}));
    EXPECT_EQ(modifiersAtRoundUi, 0u);
    EXPECT_EQ(recorder.Last<app::PlayerRoundUICmd>().PlayerId, kBot1);
    world.Round(kBot2);
    // Going from one bot to the other ends no round of mine, so the count stays at 1.
    EXPECT_EQ(recorder.Count<app::MyPlayerRoundCompleteUICmd>(), 1u);
    // Ends the subscription while the receiver and the world used by its callback still exist.
    watching.Reset();
}

// Which actions a round and the dice allow.
TEST(ClientGameServiceTest, PlacingAndMoveActionsFollowTheRoundAndTheDice)
{
    struct Case
    {
        C::Guid player;
        C::RoundType type;
        bool diced;
        bool canPlace;
        bool canMove;
    };
    // Placing rounds allow building without dice, a move round allows building and moves only once
    // the dice are rolled, and another player's round allows neither.
    const Case cases[] = {
        {kMe, C::RoundType::VillagePlacing, false, true, false},
        {kMe, C::RoundType::CityPlacing, false, true, false},
        {kMe, C::RoundType::RoadPlacing, false, true, false},
        {kMe, C::RoundType::Move, false, false, false},
        {kMe, C::RoundType::Move, true, true, true},
        {kBot1, C::RoundType::Move, true, false, false},
        {kBot1, C::RoundType::VillagePlacing, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        CacheWorld world;
        world.StartGame();
        // Gives the local player a round with rolled dice first, so the check after the next round
        // start shows that the roll is really cleared and was not just missing.
        world.Round(kMe);
        world.Dice(kMe, 1, 1); // cleared by the next round start
        world.Round(c.player, c.type);
        EXPECT_FALSE(world.cache->IsDiceRolled());
        if (c.diced) {
            world.Dice(c.player, 2, 3);
        }
        EXPECT_EQ(world.cache->IsMyPlayerRound(), c.player == kMe);
        // True for a move round of any player, including the bot's. CanDoMoveAction is the
        // question that also asks whose round it is and whether the dice are rolled.
        EXPECT_EQ(world.cache->IsPlayerMoveRound(), c.type == C::RoundType::Move);
        EXPECT_EQ(world.cache->CanPlaceBuilding(), c.canPlace);
        EXPECT_EQ(world.cache->CanDoMoveAction(), c.canMove);
    }
}

// ---- dice in virtual time ---------------------------------------------------------------------------------------

struct DiceEvents
{
    std::vector<std::string> seen;
    platform::events::SubscriptionList subscriptions;
    void Watch(CacheWorld& world)
    {
        subscriptions.Add(world.cache->AddDicesThrowStarted([this, &world](const DicesThrownCmd& cmd) {
            // The suffix samples the cache during the event: "started 12 rolled" means that the
            // dice already counted as rolled when the start was announced.
            seen.push_back("started " + std::to_string(cmd.DiceThrowModel.Value1 + cmd.DiceThrowModel.Value2) +
                           (world.cache->IsDiceRolled() ? " rolled" : ""));
        }));
        subscriptions.Add(world.cache->AddDicesThrownReset([this, &world](const C::Guid& thrower) {
            // Looks at every player at the time of the event, so a raid that is cleared too late
            // would add " raids" to the entry.
            bool anyRaid = false;
            for (const auto& player : world.cache->Players()) {
                anyRaid = anyRaid || player->Raid.has_value();
            }
            // Only the first bot is told apart, so a test that expects a reset entry has to throw
            // as kBot1.
            seen.push_back(std::string("reset by ") + (thrower == kBot1 ? "bot1" : "?") + (anyRaid ? " raids" : ""));
        }));
        subscriptions.Add(world.cache->AddDicesThrowComplete([this] { seen.push_back("complete"); }));
    }
};

TEST(ClientGameServiceTest, ThrowCompletesAfterTwoSecondsOfGameTimeEachThrowOnItsOwn)
{
    CacheWorld world;
    world.StartGame();
    DiceEvents events;
    events.Watch(world);

    // The sums used here, 12 and 4, are not 7, so no reset entry mixes with the start and
    // completion entries.
    world.Dice(kBot1, 6, 6);
    EXPECT_EQ(events.seen, std::vector<std::string>{"started 12 rolled"});
    world.Tick(1.0f);
    world.Dice(kBot1, 2, 2); // a second throw during the first wait
    world.Tick(0.0f, 5.0f);  // paused game time does not count
    // Game time is now 1.0 + 0.0 + 0.9 = 1.9 s after the first throw. That is short of two
    // seconds, so the list still holds just the two starts.
    world.Tick(0.9f);
    EXPECT_EQ(events.seen.size(), 2u);
    world.Tick(0.2f); // 2.1 s after the first throw
    // Only the first throw is complete: the second was made at 1.0 s and has waited 1.1 s. A
    // shared timer restarted by the second throw would fail here.
    EXPECT_EQ(events.seen.back(), "complete");
    EXPECT_EQ(events.seen.size(), 3u);
    world.Tick(1.0f); // 2.1 s after the second
    EXPECT_EQ(events.seen, (std::vector<std::string>{"started 12 rolled", "started 4 rolled", "complete", "complete"}));
}

TEST(ClientGameServiceTest, ResetSumClearsEveryRaidBeforeTheResetEvent)
{
    // Two different ways to reach 7, and one other sum. The reset depends on the sum and not on
    // particular faces.
    for (const auto& [v1, v2, reset] : {std::tuple{3, 4, true}, std::tuple{6, 6, false}, std::tuple{1, 6, true}}) {
        CacheWorld world;
        world.StartGame();
        DiceEvents events;
        events.Watch(world);
        // Neither raid belongs to the thrower, so the test shows that the reset covers all players
        // and not just the one who rolled.
        world.Player(kMe).Raid = M::RaidModel{Id(60), kMe, kBot1, {}};
        world.Player(kBot2).Raid = M::RaidModel{Id(61), kBot2, kMe, {}};
        world.Dice(kBot1, v1, v2);
        if (reset) {
            // The entry has no " raids" suffix, which means the raids were gone before the event
            // was raised and not merely by the end of the call.
            EXPECT_EQ(events.seen, (std::vector<std::string>{"started 7 rolled", "reset by bot1"}));
            EXPECT_FALSE(world.Player(kMe).Raid || world.Player(kBot2).Raid);
        } else {
            EXPECT_EQ(events.seen.size(), 1u);
            EXPECT_TRUE(world.Player(kMe).Raid && world.Player(kBot2).Raid);
        }
    }
}

TEST(ClientGameServiceTest, PendingThrowWaitEndsWithTheGameAndWithTheService)
{
    CacheWorld world;
    world.StartGame();
    int completes = 0;
    const auto watching = world.cache->AddDicesThrowComplete([&] { ++completes; });
    world.Dice(kMe, 1, 2);
    // Starting a new game must cancel the wait of the throw just made. The tick of 3 s is longer
    // than the two-second wait, so a leftover one would fire.
    world.StartGame();
    world.Tick(3.0f);
    EXPECT_EQ(completes, 0);

    world.Dice(kMe, 1, 2);
    // Destroys the service while a wait is pending. The subscription handle declared above
    // outlives it, and the scheduler goes on being ticked without the service.
    world.cache.reset();
    world.Tick(3.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(world.scheduler.RunningCount(), 0u);
}

// ---- questions ------------------------------------------------------------------------------------------------------

TEST(ClientGameServiceTest, QuestionsAboutALocalPlayerWhoHasNotJoinedAnswerFalse)
{
    // The user is known but just a bot has joined, so each question has to handle a missing local
    // player without dereferencing it.
    CacheWorld world;
    world.Send(app::GameInitializeCmd{});
    world.Join(kBot1);
    EXPECT_FALSE(world.cache->HasCity());
    EXPECT_FALSE(world.cache->HasMetropolis());
    EXPECT_FALSE(world.cache->CanBuild(app::config::BuildingType::Road));
    EXPECT_FALSE(world.cache->CanUpgradeCulture(C::BrimholtCultureType::Science, 0));
    EXPECT_FALSE(world.cache->CanUpgradeMilitary());
    EXPECT_FALSE(world.cache->HasBarracksPrediction());
}

// Who holds the science metropolis before the question is asked. None sends no metropolis command
// at all, and Other stands for the first bot.
enum class Holder { None, Me, Other };

struct CultureCase
{
    const char* name;
    // The local player's science level before the upgrade; the questions are about reaching the
    // level after it.
    std::int32_t level;
    std::int32_t paper;
    // Passed on as the second argument of CanUpgradeCulture and added to the price, so 0 asks for
    // a price one lower than 1 does.
    std::int32_t extra;
    bool crane;
    // Empty means that the player owns no building at all, which is different from owning a
    // village only.
    std::optional<C::BuildingType> myBuilding;
    Holder holder;
    // Science level given to the first bot whenever there is a holder; it matters for the cases
    // where that bot is the holder.
    std::int32_t holderLevel;
    bool expected;
};

void PrintTo(const CultureCase& c, std::ostream* out)
{
    *out << c.name;
}

class CultureLadder : public ::testing::TestWithParam<CultureCase>
{
};

// Sets up one rung of the culture track and asks about the upgrade. The whole state is written
// directly into the player, apart from the metropolis, which goes through its command so that the
// cache's own table is filled.
TEST_P(CultureLadder, CanUpgradeCulture)
{
    const auto& c = GetParam();
    CacheWorld world;
    world.StartGame();
    auto& me = world.Player(kMe);
    me.CultureScience = c.level;
    // The nine wood are there to show that other resources do not count towards the price. As no
    // other commodity is in the hand, the Commerce track must be refused at its price of 0 + 1 =
    // 1, unless a crane lowers it.
    me.Resources = {R(kWood, 9), R(kPaper, c.paper)};
    if (c.crane) {
        auto crane = std::make_shared<M::DevCardModifierCrane>();
        crane->CostReduction = 1;
        me.DevCardModifiers.push_back(crane);
    }
    if (c.myBuilding) {
        me.AddBuilding(Piece(Id(100), kMe, *c.myBuilding));
    }
    if (c.holder != Holder::None) {
        const C::Guid holder = c.holder == Holder::Me ? kMe : kBot1;
        world.Player(kBot1).CultureScience = c.holderLevel;
        world.Send(MetropolisAddedCmd(M::MetropolisModel{holder, Id(101), C::BrimholtCultureType::Science}));
    }
    EXPECT_EQ(world.cache->CanUpgradeCulture(C::BrimholtCultureType::Science, c.extra), c.expected);
    // The other tracks are priced by their own commodity.
    EXPECT_TRUE(c.crane || !world.cache->CanUpgradeCulture(C::BrimholtCultureType::Commerce, 1));
}

// The price is level plus extra, less the crane's reduction: 2 + 1 = 3 paper, or 2 with a crane.
// Up to level 3 a city or a metropolis is enough. For level 4 with the metropolis unclaimed, or
// held by a rival below 4, a real city is needed. The owner of the metropolis, or a player facing
// a rival already at 4, needs no building.
INSTANTIATE_TEST_SUITE_P(
    ClientGameService, CultureLadder,
    ::testing::Values(
        CultureCase{"EnoughCommodityAndACity", 2, 3, 1, false, C::BuildingType::City, Holder::None, 0, true},
        CultureCase{"OneCommodityShort", 2, 2, 1, false, C::BuildingType::City, Holder::None, 0, false},
        CultureCase{"CranePriceOneLower", 2, 2, 1, true, C::BuildingType::City, Holder::None, 0, true},
        CultureCase{"CraneCallWithoutTheExtra", 2, 1, 0, true, C::BuildingType::City, Holder::None, 0, true},
        CultureCase{"MetropolisServesAsACity", 1, 2, 1, false, C::BuildingType::Metropolis, Holder::None, 0, true},
        CultureCase{"OnlyVillages", 2, 9, 1, false, C::BuildingType::Village, Holder::None, 0, false},
        CultureCase{"TopLevelReached", 6, 99, 1, false, C::BuildingType::City, Holder::None, 0, false},
        CultureCase{"MetropolisLevelUnclaimedNeedsACity", 3, 4, 1, false, C::BuildingType::City, Holder::None, 0, true},
        CultureCase{"MetropolisLevelUnclaimedMetropolisIsNoCity", 3, 4, 1, false, C::BuildingType::Metropolis,
                    Holder::None, 0, false},
        CultureCase{"OwnMetropolisNeedsNothingMore", 4, 5, 1, false, std::nullopt, Holder::Me, 0, true},
        CultureCase{"RivalBelowTheNextLevelNeedsMyCity", 3, 4, 1, false, std::nullopt, Holder::Other, 3, false},
        CultureCase{"RivalBelowTheNextLevelWithMyCity", 3, 4, 1, false, C::BuildingType::City, Holder::Other, 3, true},
        CultureCase{"RivalAtTheNextLevelKeepsIt", 3, 4, 1, false, std::nullopt, Holder::Other, 4, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ClientGameServiceTest, MilitaryUpgradeWaitsForBarracksFromPowerThree)
{
    struct Case
    {
        std::int32_t power;
        std::int32_t politics;
        bool fullHand;
        bool prediction;
        bool canUpgrade;
    };
    // One wheat and one wool pay for an upgrade at any power listed. From power 3 on, politics
    // must also have reached 3. The prediction is true while that is missing, as for 3/0 and 3/2,
    // and false at 2/0, where the condition does not apply yet.
    const Case cases[] = {
        {2, 0, true, false, true}, {2, 0, false, false, false}, {3, 0, true, true, false},
        {3, 2, true, true, false}, {3, 3, true, false, true},   {5, 3, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.power << "/" << c.politics << "/" << c.fullHand);
        CacheWorld world;
        world.StartGame();
        auto& me = world.Player(kMe);
        me.MilitaryPower = c.power;
        me.CulturePolitics = c.politics;
        // The short hand has plenty of wheat but no wool, so it fails on the kind of resource and
        // not on the number of cards.
        me.Resources = c.fullHand ? std::vector{R(kWheat, 1), R(kWool, 1)} : std::vector{R(kWheat, 5)};
        EXPECT_EQ(world.cache->HasBarracksPrediction(), c.prediction);
        EXPECT_EQ(world.cache->CanUpgradeMilitary(), c.canUpgrade);
    }
}

TEST(ClientGameServiceTest, CanBuildWithTheHandOrWithAnAutomaticTrade)
{
    struct Case
    {
        const char* name;
        app::config::BuildingType type;
        std::vector<M::ResourceWithAmountModel> hand;
        bool expected;
    };
    // A road costs one wood and one clay. Three spare ore replace the missing clay and two do not.
    // The city lacks two ore, so its trade has to cover two units from the same pile of wool. A
    // type without a cost can be built with an empty hand.
    const Case cases[] = {
        {"exact cost", app::config::BuildingType::Road, {R(kWood, 1), R(kClay, 1)}, true},
        {"nothing", app::config::BuildingType::Road, {}, false},
        {"clay short, three spare ore", app::config::BuildingType::Road, {R(kWood, 1), R(kOre, 3)}, true},
        {"clay short, two spare ore", app::config::BuildingType::Road, {R(kWood, 1), R(kOre, 2)}, false},
        {"city short two ore, eight spare wool",
         app::config::BuildingType::City,
         {R(kWheat, 2), R(kOre, 1), R(kWool, 8)},
         true},
        {"building without a cost", app::config::BuildingType::Metropolis, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CacheWorld world;
        world.StartGame();
        world.Player(kMe).Resources = c.hand;
        EXPECT_EQ(world.cache->CanBuild(c.type), c.expected);
        // Working out the trades must not touch the stored hand, since this is a question that may
        // be asked at any time.
        EXPECT_EQ(world.Player(kMe).Resources, c.hand); // the question changes no hand
    }
}

} // namespace
} // namespace session
