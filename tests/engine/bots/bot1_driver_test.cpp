// The turn driver and the priority ladder: what a step plays, what it schedules next, and that a failing
// step still ends the turn.

#include "tests/engine/bots/support/bot_world.hpp"

#include <gtest/gtest.h>

namespace BrimholtBotTest {
namespace {

using namespace Triggers::Delay::Bot;
using namespace Triggers::Delay::Bot::B1;

// Feeds each scheduled step back to the bot until the turn ends or the limit is reached.
int RunTurn(BotWorld& w, Bot1Logic& bot, int limit = 100)
{
    // The queue doubles as the turn's history: this loop reads its newest entry and removes
    // nothing, so the tests can inspect every step afterwards. A step that schedules nothing would
    // therefore be replayed until the limit stops it. The returned count leaves out the closing
    // BotCompleteRound.
    int steps = 0;
    while (steps < limit && !w.scheduler->queue.empty()) {
        auto next = w.scheduler->queue.back().trigger;
        // BotCompleteRound belongs to the game, not the bot. Passing it on would be handled as an
        // unknown trigger, log an error and queue another completion.
        if (typeid(*next) == typeid(BotCompleteRound)) {
            break;
        }
        w.state = bot.ProcessBotAction(w.state, *next);
        ++steps;
    }
    return steps;
}

// Wraps a hand-written action list in the shared, immutable form a Bot1ActionTrigger carries, so a
// test can start in the middle of a turn without going through the priority planning.
std::shared_ptr<const Bot1OrderedActions> Sequence(Bot1ActionList actions)
{
    return std::make_shared<const Bot1OrderedActions>(Bot1OrderedActions::Of(std::move(actions)));
}

TEST(Bot1Driver, ATurnWithNothingToDoThrowsTheDiceAndEnds)
{
    BotWorld w;
    auto bot = MakeBot(w);
    bot->ProcessRound(w.state, w.bot);
    EXPECT_EQ(w.dice->throws, 1);
    // Comparing the whole list shows that the round step ends the turn by itself: with nothing
    // playable it queues no action step and no further planning pass first.
    EXPECT_EQ(w.ScheduledTypes(), std::vector<std::type_index>{typeid(BotCompleteRound)});
    EXPECT_EQ(w.scheduler->queue[0].delay, BotStepDelay);
}

TEST(Bot1Driver, AtMostTenSequencesArePlayedInATurn)
{
    BotWorld w;
    w.culture->maxLevel = 99; // the fake never raises a level, so science stays on offer
    w.Hand(w.bot, {{Paper, 50}});
    auto bot = MakeBot(w);
    bot->ProcessRound(w.state, w.bot);
    // The twenty action steps and ten planning steps counted below make thirty, well under the
    // default limit of 100. The loop therefore stops on BotCompleteRound, and it is the bot's own
    // cap that ends the turn, not the helper's.
    RunTurn(w, *bot);
    EXPECT_EQ(w.culture->upgraded.size(), 10u);
    ASSERT_FALSE(w.scheduler->queue.empty());
    EXPECT_EQ(typeid(*w.scheduler->queue.back().trigger), typeid(BotCompleteRound));
    // Each pass is one action step and one step finding the sequence used up.
    const auto types = w.ScheduledTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), std::type_index(typeid(Bot1ActionTrigger))), 20);
    EXPECT_EQ(std::count(types.begin(), types.end(),
                         std::type_index(typeid(Bot1ProcessPlayableActionsBasedOnPriorityTrigger))),
              10);
}

TEST(Bot1Driver, ASequenceIsPlayedFrontToBackCarryingThePassCount)
{
    BotWorld w;
    w.players->militaryAvailable = true;
    auto bot = MakeBot(w);
    // Copied before the first step runs, because the record is changed in place and a later read
    // would already include the gains.
    const auto power = w.Bot().MilitaryPower;
    Bot1ActionTrigger start(w.bot,
                            Sequence({std::make_shared<Bot1MilitaryAction>(), std::make_shared<Bot1MilitaryAction>(),
                                      std::make_shared<Bot1MilitaryAction>()}),
                            4);
    // This direct call plays the first of the three actions. The three steps of RunTurn then play
    // the second, play the third, and find the sequence empty. A fourth step would run the
    // planning trigger and add entries the exact list below does not expect.
    w.state = bot->ProcessBotAction(w.state, start);
    RunTurn(w, *bot, 3);
    EXPECT_EQ(w.Bot().MilitaryPower, power + 3);
    ASSERT_EQ(w.ScheduledTypes(), (std::vector<std::type_index>{
                                      typeid(Bot1ActionTrigger), typeid(Bot1ActionTrigger), typeid(Bot1ActionTrigger),
                                      typeid(Bot1ProcessPlayableActionsBasedOnPriorityTrigger)}));
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& step = dynamic_cast<const Bot1ActionTrigger&>(*w.scheduler->queue[i].trigger);
        EXPECT_EQ(step.ProcessedTimes, 4);
        // Every follow-up trigger carries what remains after the action just played, so the sizes
        // run 2, 1, 0. The empty one is still queued, and processing it is what leads back to
        // planning.
        EXPECT_EQ(step.BestAction->Actions->size(), 2 - i);
    }
    // The pass count given to the first trigger comes out unchanged at the end of the sequence.
    // Playing single actions does not use up the turn's allowance of passes.
    EXPECT_EQ(w.Last<Bot1ProcessPlayableActionsBasedOnPriorityTrigger>().ProcessedCount, 4);
}

// Neither a card action nor an upgrade that reports false may stall the sequence: the driver moves
// on to the next action and finally back to planning, without treating either as an error.
TEST(Bot1Driver, CardActionsPassAndARefusedUpgradeStillCounts)
{
    BotWorld w;
    w.culture->upgradeSucceeds = false;
    auto bot = MakeBot(w);
    auto culture = std::make_shared<Bot1CultureAction>();
    culture->CultureType = BrimholtCultureType::Commerce;
    struct CardAction final : IBot1Action
    {
        explicit CardAction(Bot1ActionType t) : type(t) {}
        Bot1ActionType ActionType() const override { return type; }
        Bot1ActionType type;
    };
    Bot1ActionTrigger start(w.bot,
                            Sequence({std::make_shared<CardAction>(Bot1ActionType::DevCard),
                                      std::make_shared<CardAction>(Bot1ActionType::DiscardDevCard), culture}),
                            1);
    const auto before = w.state;
    w.state = bot->ProcessBotAction(w.state, start);
    // The first card was played by the direct call above, so three steps cover the second card,
    // the culture upgrade and the empty sequence.
    RunTurn(w, *bot, 3);
    EXPECT_EQ(w.state, before);
    // The fake records the attempt even though it refuses it, so this entry proves the upgrade was
    // asked for exactly once and not retried.
    EXPECT_EQ(w.culture->upgraded, std::vector<BrimholtCultureType>{BrimholtCultureType::Commerce});
    EXPECT_EQ(typeid(*w.scheduler->queue.back().trigger), typeid(Bot1ProcessPlayableActionsBasedOnPriorityTrigger));
    EXPECT_TRUE(w.logger->Messages("ERROR").empty());
}

// A failing step is logged and ends the turn, instead of leaving the game waiting for a bot.
TEST(Bot1Driver, AFailingStepEndsTheTurn)
{
    struct Case
    {
        const char* name;
        std::function<void(BotWorld&, Bot1Logic&)> step;
        const char* message;
        // Null means the exception text is not checked, for a case where only the logged message
        // and the end of the turn matter.
        const char* error;
    };
    const std::vector<Case> cases{
        {"unknown trigger",
         [](BotWorld& w, Bot1Logic& bot) { bot.ProcessBotAction(w.state, BaseBotDelayTrigger(w.bot)); },
         "Error while processing bot action", "Unknown trigger type"},
        {"completion handed to the bot",
         [](BotWorld& w, Bot1Logic& bot) { bot.ProcessBotAction(w.state, BotCompleteRound(w.bot)); },
         "Error while processing bot action", "Unknown trigger type"},
        {"unknown action",
         [](BotWorld& w, Bot1Logic& bot) {
             // ResourceCheck is a valid enum value but not an action the driver can play, so it
             // reaches the unknown-action branch.
             struct Check final : IBot1Action
             {
                 Bot1ActionType ActionType() const override { return Bot1ActionType::ResourceCheck; }
             };
             bot.ProcessBotAction(w.state, Bot1ActionTrigger(w.bot, Sequence({std::make_shared<Check>()}), 1));
         },
         "Error while processing bot action", "Unknown action type"},
        {"dice",
         [](BotWorld& w, Bot1Logic& bot) {
             w.dice->fails = true;
             bot.ProcessRound(w.state, w.bot);
         },
         "Error while processing bot round", "dice fell off the table"},
        {"unknown player in a pass",
         [](BotWorld& w, Bot1Logic& bot) {
             // No player with this id was added to the world, so the pass fails while working with
             // the player rather than on the trigger type.
             bot.ProcessBotAction(w.state, Bot1ProcessPlayableActionsBasedOnPriorityTrigger(Id(0xEE, 1), 2));
         },
         "Error while processing bot action", nullptr},
    };
    for (const auto& c : cases) {
        BotWorld w;
        auto bot = MakeBot(w);
        c.step(w, *bot);
        // A single entry means the failing step queued the completion once and left no follow-up
        // step beside it, which would otherwise go on playing after the turn had ended.
        EXPECT_EQ(w.ScheduledTypes(), std::vector<std::type_index>{typeid(BotCompleteRound)}) << c.name;
        // This has to be an ASSERT: the check below reads the last log line, which does not exist
        // if nothing was logged.
        ASSERT_EQ(w.logger->Count("ERROR", c.message), 1) << c.name;
        if (c.error != nullptr) {
            EXPECT_EQ(w.logger->lines.back().exception, c.error) << c.name;
        }
    }
}

// The record is stored in place, so a step broken half-way must put back what it had changed.
TEST(Bot1Driver, AStepThatFailsHalfWayLeavesTheRecordAsItWas)
{
    auto culture = std::make_shared<Bot1CultureAction>();
    culture->CultureType = BrimholtCultureType::Commerce;
    const std::vector<std::pair<const char*, std::function<void(BotWorld&, Bot1Logic&)>>> cases{
        {"action",
         [&](BotWorld& w, Bot1Logic& bot) {
             w.culture->failsHalfWay = true;
             bot.ProcessBotAction(w.state, Bot1ActionTrigger(w.bot, Sequence({culture}), 1));
         }},
        {"round",
         [](BotWorld& w, Bot1Logic& bot) {
             w.dice->fails = true;
             bot.ProcessRound(w.state, w.bot);
         }},
    };
    for (const auto& [name, step] : cases) {
        BotWorld w;
        auto bot = MakeBot(w);
        // This keeps the handle, not a copy of the contents. As the record is changed in place,
        // the same handle would compare equal even after a half-finished change, so the round and
        // the military power are saved separately as values.
        const auto stored = w.state;
        const auto round = w.state->CurrentRound;
        const auto power = w.Bot().MilitaryPower;
        step(w, *bot);
        EXPECT_EQ(w.state, stored) << name;
        EXPECT_EQ(w.state->CurrentRound, round) << name;
        EXPECT_EQ(w.Bot().MilitaryPower, power) << name;
        EXPECT_EQ(w.ScheduledTypes(), std::vector<std::type_index>{typeid(BotCompleteRound)}) << name;
    }
}

// The set-up phases store what the set-up step hands back: a building that breaks half-way stores nothing of it,
// and the set-up goes on without it.
TEST(Bot1Driver, ASetUpBuildingThatFailsHalfWayLeavesTheRecordAsItWas)
{
    for (const bool village : {true, false}) {
        BotWorld w;
        w.building->placesByConfig[BuildingConfig(village ? BuildingType::Village : BuildingType::City)] = {
            w.AddCorner(6)};
        w.building->failsHalfWay = true;
        auto bot = MakeBot(w);
        const auto round = w.state->CurrentRound;
        const auto points = w.Bot().VictoryPoints;
        // The checks below read the returned record, since that is what the set-up phase goes on
        // to store.
        const auto returned =
            village ? bot->ProcessVillageSetup(w.state, w.bot) : bot->ProcessCitySetup(w.state, w.bot);
        // One recorded attempt shows that the failure happened while building. Without it the test
        // would also pass if the bot had found no place and skipped the building.
        ASSERT_EQ(w.building->placed.size(), 1u) << village;
        EXPECT_EQ(returned->CurrentRound, round) << village;
        EXPECT_EQ(returned->GetPlayerById(w.bot).VictoryPoints, points) << village;
        EXPECT_EQ(w.logger->Count("ERROR", "Error while processing bot setup"), 1) << village;
        // No road step is queued, because there is no new building for a road to start from. The
        // phase goes straight to its own completion trigger.
        EXPECT_EQ(w.ScheduledTypes(),
                  std::vector<std::type_index>{village ? typeid(Bot1CompleteVillageSetupTrigger)
                                                       : typeid(Bot1CompletePlayerCitySetupTrigger)})
            << village;
    }
}

// ---- set-up -------------------------------------------------------------------------------------------------

TEST(Bot1Driver, SetUpPlacesFreeOnTheHeaviestCornerThenItsRoad)
{
    // Both phases share the same placement rules and differ in the building type and in the
    // trigger that completes them, so one body checks both.
    for (const bool village : {true, false}) {
        BotWorld w;
        auto light = w.AddCorner(3);
        auto heavy = w.AddCorner(8);
        auto beside = w.AddCorner(5);
        // The corner weighing 3 is listed before the one weighing 8, so simply taking the first
        // place offered would fail the test.
        w.building->placesByConfig[BuildingConfig(village ? BuildingType::Village : BuildingType::City)] = {light,
                                                                                                            heavy};
        auto edge = w.AddRoadPlace(heavy, beside);
        w.building->roadPlaces = {edge};
        auto bot = MakeBot(w);
        village ? bot->ProcessVillageSetup(w.state, w.bot) : bot->ProcessCitySetup(w.state, w.bot);
        ASSERT_EQ(w.building->placed.size(), 1u);
        EXPECT_EQ(w.building->placed[0].corner, heavy.get());
        EXPECT_EQ(w.building->placed[0].config, BuildingConfig(village ? BuildingType::Village : BuildingType::City));
        EXPECT_TRUE(w.building->placed[0].free);
        const auto& road = w.Last<Bot1InitialRoadSetupTrigger>();
        EXPECT_EQ(road.Position, heavy);
        // The road step is common to both phases. This flag tells it which completion trigger to
        // queue once the road is laid, as the branches at the end check.
        EXPECT_EQ(road.IsVillage, village);

        bot->ProcessBotAction(w.state, road);
        ASSERT_EQ(w.building->roads.size(), 1u);
        EXPECT_EQ(w.building->roads[0], std::make_pair(static_cast<const RoadCoordinateModel*>(edge.get()), true));
        if (village) {
            EXPECT_EQ(typeid(*w.scheduler->queue.back().trigger), typeid(Bot1CompleteVillageSetupTrigger));
        } else {
            EXPECT_EQ(typeid(*w.scheduler->queue.back().trigger), typeid(Bot1CompletePlayerCitySetupTrigger));
        }
    }
}

TEST(Bot1Driver, SetUpWithNowhereToBuildMovesOn)
{
    BotWorld w;
    auto bot = MakeBot(w);
    bot->ProcessVillageSetup(w.state, w.bot);
    EXPECT_TRUE(w.building->placed.empty());
    EXPECT_EQ(w.ScheduledTypes(), std::vector<std::type_index>{typeid(Bot1CompleteVillageSetupTrigger)});

    // A building without a road place beside it: the set-up completes without a road.
    auto corner = w.AddCorner(4);
    w.building->placesByConfig[BuildingConfig(BuildingType::City)] = {corner};
    bot->ProcessCitySetup(w.state, w.bot);
    bot->ProcessBotAction(w.state, w.Last<Bot1InitialRoadSetupTrigger>());
    EXPECT_TRUE(w.building->roads.empty());
    EXPECT_EQ(typeid(*w.scheduler->queue.back().trigger), typeid(Bot1CompletePlayerCitySetupTrigger));
    // Finding no place for a building or a road is a normal outcome, not a failure, so nothing is
    // logged as an error.
    EXPECT_TRUE(w.logger->Messages("ERROR").empty());
}

TEST(Bot1Driver, AMetropolisGoesOnTheSameCityWhateverTheTrack)
{
    BotWorld w;
    auto bot = MakeBot(w);
    bot->PlaceMetropolis(w.state, w.bot, BrimholtCultureType::Science);
    // Without a city of its own the bot places nothing, and the call simply returns.
    EXPECT_TRUE(w.building->placed.empty());
    auto city = w.AddCorner(2);
    w.Give(w.bot, BuildingType::City, city);
    // All three calls run on one world, so the bot has to pick the same city again after a
    // placement there has already been recorded.
    for (auto track : {BrimholtCultureType::Science, BrimholtCultureType::Commerce, BrimholtCultureType::Politics}) {
        bot->PlaceMetropolis(w.state, w.bot, track);
    }
    ASSERT_EQ(w.building->placed.size(), 3u);
    for (const auto& placed : w.building->placed) {
        EXPECT_EQ(placed.corner, city.get());
        EXPECT_EQ(placed.config, BuildingConfig(BuildingType::Metropolis));
        EXPECT_TRUE(placed.free);
    }
}

// ---- priorities ---------------------------------------------------------------------------------------------

TEST(Bot1Priorities, TheLadderMilitaryCityRoadRaidVillage)
{
    // City and village aims share one action type and differ in the subtype, so they need the cast
    // to be told apart. Other priorities are named by their type.
    auto kind = [](const Bot1ActionPriority& p) {
        const auto* b = dynamic_cast<const BuildingActionPriority*>(&p);
        return b == nullptr ? std::string(ToString(p.type)) : b->subType == BuildingType::City ? "City" : "Village";
    };
    // One world is built up through the whole test, so each check inherits the earlier settings.
    // That is what proves the order: a higher rung has to win while the conditions of a lower one
    // still hold.
    BotWorld w;
    const Guid rival = Id(0xA1, 1);
    w.AddPlayer(rival);
    auto bot = MakeBot(w);
    w.building->placesByConfig[BuildingConfig(BuildingType::Village)] = {w.AddCorner(1)};
    EXPECT_EQ(kind(*bot->CalculatePriority(w.state, w.bot)), "Village");

    // A city is affordable, but only a rival has a village: no city aim.
    w.resources->affordableBuildings.insert(BuildingConfig(BuildingType::City));
    w.Give(rival, BuildingType::Village, w.AddCorner(1));
    EXPECT_EQ(kind(*bot->CalculatePriority(w.state, w.bot)), "Village");
    w.Give(w.bot, BuildingType::Village, w.AddCorner(1));
    EXPECT_EQ(kind(*bot->CalculatePriority(w.state, w.bot)), "City");

    // Military comes first: weak, can pay, and the realm below the barbarians.
    w.Give(w.bot, BuildingType::City, w.AddCorner(1));
    // The city is still affordable and the bot still owns a village, so the city aim remains
    // possible here and military has to outrank it.
    w.resources->militaryAffordable = true;
    w.barbarians->barbarians = 3;
    EXPECT_EQ(kind(*bot->CalculatePriority(w.state, w.bot)), "Military");

    // Military and city are both switched off, while the village place stays. With a military
    // power of 2 the raid now wins over the village.
    w.resources->militaryAffordable = false;
    w.resources->affordableBuildings.clear();
    w.Bot().MilitaryPower = 2;
    w.barbarians->barbarians = 0;
    EXPECT_EQ(kind(*bot->CalculatePriority(w.state, w.bot)), "Raid");
    // No village place: road, whatever the raid test says.
    w.building->placesByConfig.clear();
    // The military power is still 2, as it was when the raid won, so losing the village place
    // alone is enough to put the road ahead of it.
    EXPECT_EQ(kind(*bot->CalculatePriority(w.state, w.bot)), "Road");
}

TEST(Bot1Priorities, CultureFollowsTheAimAndATradeComesLast)
{
    BotWorld w;
    w.Hand(w.bot, {{Paper, 1}});
    w.culture->maxLevel = 99;
    auto bot = MakeBot(w);
    // Aim village, with a place and the means: [village], then culture asked without trades.
    w.building->placesByConfig[BuildingConfig(BuildingType::Village)] = {w.AddCorner(1)};
    w.building->villageAffordable = true;
    // Every trade is allowed here on purpose. If culture were planning with trades it could do so,
    // so the single action in its sequence below shows that it was asked without them.
    w.trading->canTrade = [](const ResourceAmountList&, bool) { return true; };
    auto list = bot->GetPlayableActionsBasedOnPriority(w.state, w.bot);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Actions->front()->ActionType(), Bot1ActionType::Building);
    EXPECT_EQ(list[1].Actions->size(), 1u); // science held, nothing traded for
    EXPECT_EQ(w.logger->lines.back().args, (Core::LogArgs{std::string("Building")}));

    // Aim village without a sequence (cannot pay, the trade check says no for the whole village) but a
    // trade towards it exists unit by unit: culture is asked without trades, and the trade comes last.
    w.building->villageAffordable = false;
    // The check receives the needed resources and a flag for culture. Requiring exactly one entry
    // refuses the village's full cost but accepts its resources one at a time, and the flag keeps
    // culture trades out.
    w.trading->canTrade = [](const ResourceAmountList& need, bool culture) { return !culture && need.size() == 1; };
    list = bot->GetPlayableActionsBasedOnPriority(w.state, w.bot);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Actions->back()->ActionType(), Bot1ActionType::Culture);
    EXPECT_EQ(list[0].Actions->size(), 1u);
    EXPECT_EQ(list[1].Actions->size(), 4u);
    // The sequence towards the village opens with a trade and stands after culture, so an upgrade
    // that can be paid from the hand is preferred to trading for the aim.
    EXPECT_EQ(list[1].Actions->front()->ActionType(), Bot1ActionType::Trade);

    // Nothing towards the aim (a road with no place) and no trade: culture may plan trades of its own.
    w.building->placesByConfig.clear();
    // The reverse of the previous rule: trades are possible for culture and refused for everything
    // else, so neither the aim nor a trade towards it yields a sequence.
    w.trading->canTrade = [](const ResourceAmountList&, bool culture) { return culture; };
    list = bot->GetPlayableActionsBasedOnPriority(w.state, w.bot);
    // In both earlier cases culture supplied one sequence. Once it may trade, it supplies all
    // three.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Actions->size(), 2u); // politics: trade, then upgrade
}

} // namespace
} // namespace BrimholtBotTest
