// The cheats over a small game with the real rule logics: state and events in order, the refusals, the limits.
#include "engine/cheats/cheat_logic.hpp"
#include "engine/cheats/cheat_payload.hpp"
#include "engine/cheats/realm_strength.hpp"

#include "engine/core/mapping/brimholt_mapper.hpp"
#include "engine/core/models/state_copy.hpp"
#include "tests/engine/rules/support/player_rules_fixture.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace BrimholtGameplay::Testing {
namespace {

using contract::CheatType;
using namespace Cheat::Models;
// The two extremes serve as deltas and counts, so that adding one to a count already held would
// leave the int32 range unless the cheat saturates.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Each test sends a cheat through Run, then reads the fixture's state, the events kept in
// rules.events->sent and the count in rules.stores. Cheats that name no player act on A, who is
// the player to move here.
class CheatLogicTest : public PlayerRulesFixture
{
  protected:
    CheatLogicTest()
    {
        rules.Put<Mapping::IBrimholtMapper>(std::make_shared<Mapping::BrimholtMapper>());
        // The three powers differ and add up to 3, with C at zero. Tests that don't set powers
        // themselves build on these numbers.
        A().MilitaryPower = 1;
        B().MilitaryPower = 2;
        C().MilitaryPower = 0;
        cheats.Initialize(rules);
    }

    // The Record constraint keeps string literals out of this overload. A raw JSON payload
    // therefore converts to std::string and takes the overload below, which is how malformed
    // payloads can be sent.
    template <contract::Record R> StatePtr Run(CheatType type, const R& record)
    {
        return Run(type, Cheat::WriteCheat(record));
    }
    // Many tests ignore the returned pointer and look at the fixture's state instead, so a cheat
    // that succeeds has to show its result there.
    StatePtr Run(CheatType type, const std::string& payload) { return cheats.HandleCheat(state, type, payload); }
    // "Name" of each event sent, in order.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> names;
        // The sent list grows over all Run calls of a test. A test that wants the events of one
        // cheat alone clears it first.
        for (const auto& sent : rules.events->sent) {
            names.emplace_back(contract::NameOf(sent.event));
        }
        return names;
    }
    std::vector<int> Powers() { return {A().MilitaryPower, B().MilitaryPower, C().MilitaryPower}; }

    Cheat::CheatLogic cheats;
};

TEST_F(CheatLogicTest, ResourcesFloorAtZeroAndAreSentEvenWhenNothingIsLeft)
{
    Give(A(), Wood, 3);
    Run(CheatType::ModifyResource, ModifyResourceCheat{Wood, -5});
    EXPECT_EQ(Amount(A(), Wood), 0);
    Run(CheatType::ModifyResource, ModifyResourceCheat{Ore, 4});
    EXPECT_EQ(Amount(A(), Ore), 4) << "a configured resource never held is created";
    // Clay was never held, so taking 4 from nothing leaves 0. The cheat still stores and sends,
    // which makes it the third of the three stores and events expected below.
    Run(CheatType::ModifyResource, ModifyResourceCheat{Clay, -4});
    EXPECT_EQ(Amount(A(), Clay), 0);
    EXPECT_EQ(rules.stores, 3);
    EXPECT_EQ(Events(), (std::vector<std::string>(3, "PlayerResourcesUpdateEvent")));
    const auto last = Sent<contract::PlayerResourcesUpdateEvent>().back();
    EXPECT_EQ(last.PlayerId, A().PlayerId);
    // The event carries the whole hand, not just the resource that changed.
    EXPECT_EQ(last.Resources.size(), A().Resources.size());
}

TEST_F(CheatLogicTest, FreeBuildGrantsOnlyWhenSwitchedOn)
{
    // Switched off, the cheat is a complete no-op: no resources, no store and no event.
    Run(CheatType::FreeBuildModeAllowed, FreeBuildModeAllowedCheat{false});
    EXPECT_TRUE(A().Resources.empty());
    EXPECT_EQ(rules.stores, 0);
    EXPECT_TRUE(Events().empty());
    Run(CheatType::FreeBuildModeAllowed, FreeBuildModeAllowedCheat{true});
    Run(CheatType::FreeBuildModeAllowed, FreeBuildModeAllowedCheat{true});
    for (const auto& resource : *rules.config->config.ResourcesConfig->Resources) {
        // The hand was empty, so two grants reaching 2000 mean 1000 of each configured resource
        // per grant. Each grant sends one event for the whole hand rather than one per resource.
        EXPECT_EQ(Amount(A(), resource.Id), 2000);
    }
    EXPECT_EQ(Events(), (std::vector<std::string>(2, "PlayerResourcesUpdateEvent")));
}

TEST_F(CheatLogicTest, VictoryPointsOfTheNamedPlayerNeverEndTheGame)
{
    // B is named although A is to move. 12 points lie beyond the target of ten that the default
    // game uses, yet the host must not be told of a finish; only ChangeGameOutcome ends a game.
    Run(CheatType::ModifyVpCount, ModifyVpCountCheat{12, B().PlayerId});
    EXPECT_EQ(B().VictoryPoints, 12);
    EXPECT_EQ(Events(), std::vector<std::string>{"PlayerVictoryPointsChangedEvent"});
    EXPECT_TRUE(rules.host->finished.empty());
    Run(CheatType::ModifyVpCount, ModifyVpCountCheat{-20, B().PlayerId});
    EXPECT_EQ(B().VictoryPoints, 0);
}

TEST_F(CheatLogicTest, MilitaryPowerFloorsAtZeroThenTheBarbariansAreRefreshed)
{
    A().MilitaryPower = 2;
    Run(CheatType::ModifyMilitaryPower, ModifyMilitaryPowerCheat{-10});
    EXPECT_EQ(A().MilitaryPower, 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"UpgradeMilitaryEvent", "BarbariansUpdateEvent"}));
    // The event reports the power after the floor, 2 - 10 held at 0, and not the raw sum or the
    // delta.
    EXPECT_EQ(Sent<contract::UpgradeMilitaryEvent>()[0].MilitaryPower, 0);
}

// One change of the realm's total, with the powers before and after in the order A, B, C.
struct RealmCase
{
    int delta;
    std::vector<int> before, after;
};

TEST_F(CheatLogicTest, RealmStrengthIsSpreadOverThePlayers)
{
    // Points go round the players one at a time, starting with A. For 4 over {1, 2, 0}, the first
    // round gives {2, 3, 1} and the fourth point goes to A, giving {3, 3, 1}. When lowering,
    // players at zero are skipped: -4 over {1, 3, 2} gives {0, 2, 1}, then B alone pays the last
    // point, giving {0, 1, 1}.
    const std::vector<RealmCase> cases = {
        {4, {1, 2, 0}, {3, 3, 1}}, {-2, {0, 3, 0}, {0, 1, 0}}, {-100, {1, 4, 0}, {0, 0, 0}},
        {0, {1, 2, 0}, {1, 2, 0}}, {2, {5, 5, 5}, {6, 6, 5}},  {-4, {1, 3, 2}, {0, 1, 1}},
    };
    for (const auto& c : cases) {
        A().MilitaryPower = c.before[0];
        B().MilitaryPower = c.before[1];
        C().MilitaryPower = c.before[2];
        rules.events->sent.clear();
        Run(CheatType::ModifyRealmPower, ModifyRealmPowerCheat{c.delta});
        EXPECT_EQ(Powers(), c.after) << c.delta;
        // All three players get an event even when their power stays the same, as with a delta of
        // 0, and the barbarians follow once at the end.
        EXPECT_EQ(Events(), (std::vector<std::string>{"UpgradeMilitaryEvent", "UpgradeMilitaryEvent",
                                                      "UpgradeMilitaryEvent", "BarbariansUpdateEvent"}))
            << c.delta;
    }
}

// The walk one point at a time, as the rules describe it.
std::vector<std::int32_t> WalkPointByPoint(std::vector<std::int32_t> powers, int delta)
{
    std::int64_t total = 0;
    for (const auto p : powers) {
        total += p;
    }
    // The floor at zero lets the loop end: while the total is above the target, some power is
    // still positive and can give a point. For a positive delta, powers must hold at least one
    // entry, or the total could never rise.
    const std::int64_t target = std::max<std::int64_t>(0, total + delta);
    while (total != target) {
        for (auto& p : powers) {
            // The check inside the round stops it partway, so leftover points fall to the earliest
            // entries.
            if (total == target) {
                break;
            }
            if (total < target) {
                ++p;
                ++total;
            } else if (p > 0) {
                --p;
                --total;
            }
        }
    }
    return powers;
}

TEST(RealmStrength, WholePassesEndWhereThePointByPointWalkEnds)
{
    // The realms cover a single player, all zeros, and zeros before, between and after positive
    // powers. The largest total is 13, so a delta of -20 runs every one of them into the floor.
    const std::vector<std::vector<std::int32_t>> realms = {{0},          {3},       {0, 0},    {1, 2, 0},      {0, 3},
                                                           {5, 1, 0, 2}, {2, 2, 2}, {0, 7, 1}, {4, 0, 0, 0, 9}};
    for (const auto& realm : realms) {
        for (int delta = -20; delta <= 20; ++delta) {
            auto passes = realm;
            Cheat::SpreadRealmChange(passes, delta);
            EXPECT_EQ(passes, WalkPointByPoint(realm, delta)) << "delta " << delta << " over " << realm.size();
        }
    }
}

TEST(RealmStrength, HugeChangesAreCheapAndSaturate)
{
    std::vector<std::int32_t> powers{5, 0, 3};
    Cheat::SpreadRealmChange(powers, kMax);
    // The realm holds 8, so kMax - 8 = 2147483639 points fit. Divided by 3 that is 715827879 each
    // with 2 left over, which go to the first two entries. This is why the third has no extra
    // point.
    const std::int32_t each = (kMax - 8) / 3;
    EXPECT_EQ(powers, (std::vector<std::int32_t>{5 + each + 1, each + 1, 3 + each}));
    EXPECT_EQ(std::int64_t{powers[0]} + powers[1] + powers[2], kMax);
    Cheat::SpreadRealmChange(powers, 1);
    EXPECT_EQ(std::int64_t{powers[0]} + powers[1] + powers[2], kMax) << "the realm is full";
    // kMax + kMin is -1, so the first call already empties the realm. The second checks that a
    // huge cut of an all-zero realm also ends at once with zeros.
    Cheat::SpreadRealmChange(powers, kMin);
    Cheat::SpreadRealmChange(powers, kMin);
    EXPECT_EQ(powers, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(CheatLogicTest, DeterminedRollOfASevenWithAScienceFace)
{
    // The fields are the two dice and the event face, where 0 stands for Science.
    Run(CheatType::DeterminedRoll, DeterminedRollCheat{3, 4, 0});
    ASSERT_EQ(state->ThrownDices.size(), 1u);
    const auto& dice = state->ThrownDices.back();
    EXPECT_EQ(dice.PlayerId, A().PlayerId);
    EXPECT_EQ(dice.Value1 + dice.Value2, 7);
    EXPECT_EQ(dice.EventDice, contract::DiceEventType::Science);
    ASSERT_FALSE(Events().empty());
    // Just the last event is pinned, since the roll's own event comes after whatever its
    // consequences send.
    EXPECT_EQ(Events().back(), "DiceThrowEvent");
    const auto thrown = Sent<contract::DiceThrowEvent>().back().Data;
    EXPECT_EQ(thrown.Value1, 3);
    EXPECT_EQ(thrown.Value2, 4);
}

TEST_F(CheatLogicTest, ABarbarianFaceMovesTheTrack)
{
    // Face 3 is the barbarian face. The track moves before the roll is announced, so its event
    // comes first.
    Run(CheatType::DeterminedRoll, DeterminedRollCheat{1, 1, 3});
    EXPECT_EQ(state->BarbarianStep, 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"BarbariansUpdateEvent", "DiceThrowEvent"}));
}

TEST_F(CheatLogicTest, BarbarianStatusMovesWithinTheTrackWithoutAnAttack)
{
    // The step carries over from one pair to the next: 0 + 2 = 2, 2 + 10 stops at 6, 6 + kMax
    // stays at 6, 6 - 1 = 5, and 5 + kMin stops at 0. Reaching 6 sends nothing but the track
    // update, and a delta of 0 still sends it.
    const std::vector<std::pair<int, int>> moves = {{2, 2}, {10, 6}, {kMax, 6}, {-1, 5}, {kMin, 0}, {0, 0}};
    for (const auto& [delta, step] : moves) {
        rules.events->sent.clear();
        Run(CheatType::ModifyBarbarianStatus, ModifyBarbarianStatusCheat{delta});
        EXPECT_EQ(state->BarbarianStep, step) << delta;
        EXPECT_EQ(Events(), std::vector<std::string>{"BarbariansUpdateEvent"}) << delta;
        EXPECT_EQ(Sent<contract::BarbariansUpdateEvent>().back().BarbariansStep, step);
    }
}

TEST_F(CheatLogicTest, AWinAtATargetOfTenGivesTenAndEndsTheGame)
{
    Run(CheatType::ChangeGameOutcome, ChangeGameOutcomeCheat{1});
    EXPECT_EQ(A().VictoryPoints, 10);
    EXPECT_EQ(rules.host->finished.size(), 1u);
}

TEST_F(CheatLogicTest, AWinAtATargetOfThirtyGivesThirtyAndEndsTheGame)
{
    // The points a win gives follow the game's own option, not a fixed ten.
    state->GameOptions->VictoryPoints = 30;
    Run(CheatType::ChangeGameOutcome, ChangeGameOutcomeCheat{1});
    EXPECT_EQ(A().VictoryPoints, 30);
    EXPECT_EQ(rules.host->finished.size(), 1u);
}

TEST_F(CheatLogicTest, ALossGoesToTheFirstOtherPlayerAndOtherOutcomesDoNothing)
{
    // Outcome 0 makes the player to move lose, which is carried out as a win for B, the first
    // player other than A.
    Run(CheatType::ChangeGameOutcome, ChangeGameOutcomeCheat{0});
    EXPECT_EQ(B().VictoryPoints, 10);
    EXPECT_EQ(A().VictoryPoints, 0);
    EXPECT_EQ(rules.host->finished.size(), 1u);
    rules.events->sent.clear();
    // The loss above has already stored, so the later outcomes are measured against this count
    // rather than zero.
    const int stores = rules.stores;
    for (const int outcome : {2, 3, -1, kMin, kMax}) {
        Run(CheatType::ChangeGameOutcome, ChangeGameOutcomeCheat{outcome});
    }
    EXPECT_EQ(rules.stores, stores);
    EXPECT_TRUE(Events().empty());
}

TEST_F(CheatLogicTest, ALossInAGameOfOnePlayerChangesNothing)
{
    // With A alone there is no other player to hand the win to, so the cheat leaves points and
    // stores as they are.
    state->Players.resize(1);
    Run(CheatType::ChangeGameOutcome, ChangeGameOutcomeCheat{0});
    EXPECT_EQ(A().VictoryPoints, 0);
    EXPECT_EQ(rules.stores, 0);
}

TEST_F(CheatLogicTest, CountsSaturateAtTheInt32Limits)
{
    A().GetResource(Wood).Amount = kMax - 1;
    Run(CheatType::ModifyResource, ModifyResourceCheat{Wood, kMax});
    EXPECT_EQ(Amount(A(), Wood), kMax);
    Run(CheatType::ModifyResource, ModifyResourceCheat{Wood, kMin});
    EXPECT_EQ(Amount(A(), Wood), 0);
    Run(CheatType::FreeBuildModeAllowed, FreeBuildModeAllowedCheat{true});
    A().GetResource(Ore).Amount = kMax;
    Run(CheatType::FreeBuildModeAllowed, FreeBuildModeAllowedCheat{true});
    EXPECT_EQ(Amount(A(), Ore), kMax);
    Run(CheatType::ModifyVpCount, ModifyVpCountCheat{kMax, A().PlayerId});
    Run(CheatType::ModifyVpCount, ModifyVpCountCheat{kMax, A().PlayerId});
    EXPECT_EQ(A().VictoryPoints, kMax);
    Run(CheatType::ModifyVpCount, ModifyVpCountCheat{kMin, A().PlayerId});
    EXPECT_EQ(A().VictoryPoints, 0);
    Run(CheatType::ModifyMilitaryPower, ModifyMilitaryPowerCheat{kMax});
    Run(CheatType::ModifyMilitaryPower, ModifyMilitaryPowerCheat{kMax});
    // The limit applies to the sum of the realm: B still holds 2 from the fixture, so A stops at
    // kMax - 2.
    EXPECT_EQ(A().MilitaryPower, kMax - B().MilitaryPower) << "the realm's sum stays an int32";
    Run(CheatType::ModifyMilitaryPower, ModifyMilitaryPowerCheat{kMin});
    EXPECT_EQ(A().MilitaryPower, 0);
    Run(CheatType::ModifyRealmPower, ModifyRealmPowerCheat{kMax});
    Run(CheatType::ModifyRealmPower, ModifyRealmPowerCheat{kMax});
    EXPECT_EQ(std::int64_t{A().MilitaryPower} + B().MilitaryPower + C().MilitaryPower, kMax);
    Run(CheatType::ModifyRealmPower, ModifyRealmPowerCheat{kMin});
    Run(CheatType::ModifyRealmPower, ModifyRealmPowerCheat{kMin});
    Run(CheatType::ModifyRealmPower, ModifyRealmPowerCheat{kMin});
    EXPECT_EQ(Powers(), (std::vector<int>{0, 0, 0}));
}

TEST_F(CheatLogicTest, TopCardsComeOneByOneUpToTheHandLimit)
{
    // A count of 0 is raised to one card.
    Run(CheatType::AddTopDevCardFromDeck, AddTopDevCardFromDeckCheat{0});
    EXPECT_EQ(Events().size(), 1u) << "at least one card is dealt";
    // The hand limit of 5 ends the dealing, however large the count.
    Run(CheatType::AddTopDevCardFromDeck, AddTopDevCardFromDeckCheat{kMax});
    EXPECT_EQ(A().DevCards.size(), 5u);
    const auto events = Events().size();
    Run(CheatType::AddTopDevCardFromDeck, AddTopDevCardFromDeckCheat{3});
    EXPECT_EQ(A().DevCards.size(), 5u) << "a full hand takes no more";
    EXPECT_EQ(Events().size(), events);
}

TEST_F(CheatLogicTest, ACardFromTheDeckGoesToTheNamedPlayerAndAPrinterIsPlayedAtOnce)
{
    Run(CheatType::AddDevCardFromDeck, AddDevCardFromDeckCheat{CardConfig(DevCardActionType::Alchemist), B().PlayerId});
    ASSERT_EQ(B().DevCards.size(), 1u);
    EXPECT_EQ(B().DevCards[0].ConfigId, CardConfig(DevCardActionType::Alchemist));
    EXPECT_EQ(Events(), std::vector<std::string>{"PlayerDevCardAddedEvent"});
    // The printer is played as it arrives, so B's hand still holds just the alchemist, and the
    // points it brings show that it was really played.
    Run(CheatType::AddDevCardFromDeck, AddDevCardFromDeckCheat{CardConfig(DevCardActionType::Printer), B().PlayerId});
    EXPECT_EQ(B().DevCards.size(), 1u) << "the printer leaves the hand as it is played";
    EXPECT_GT(B().VictoryPoints, 0);
}

// Declared ahead because the next test uses it before its definition.
std::string Snapshot(const M::BrimholtStateModel& state);

TEST_F(CheatLogicTest, KindsTheEngineDoesNotCarryOutReturnTheStateUnchanged)
{
    const auto before = Snapshot(*state);
    for (const auto type : {CheatType::ModifyDevCard, CheatType::ModifyTileNumber, CheatType::LockActivePlayer,
                            CheatType::ChangeGameSettings, CheatType::ToggleFpsCounter, static_cast<CheatType>(18),
                            static_cast<CheatType>(99)}) {
        // A payload that would change something, were the kind carried out.
        const auto after = Run(type, R"({"Amount":5,"Count":3,"PlayerId":null})");
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(Snapshot(*after), before) << static_cast<int>(type);
        // The returned state and the fixture's state may be separate objects, so both are
        // compared.
        EXPECT_EQ(Snapshot(*state), before) << static_cast<int>(type);
    }
    EXPECT_EQ(rules.stores, 0);
    EXPECT_TRUE(Events().empty());
}

// What a cheat may change, as text.
std::string Snapshot(const M::BrimholtStateModel& state)
{
    // Formatted rather than "," + std::string&&, which g++ 12 at -O3 reports as an overlapping copy.
    std::string out = fmt::format("{}/{}", state.BarbarianStep, state.ThrownDices.size());
    // Cards, buildings and roads enter as counts only. A cheat that changes something else needs
    // it added here, or the tests comparing snapshots won't notice.
    for (const auto& p : state.Players) {
        out += fmt::format("|{},{},{},{},{},{},{},{}", p.MilitaryPower, p.VictoryPoints, p.DevCards.size(),
                           p.Buildings.size(), p.Roads.size(), p.CultureScience, p.CultureCommerce, p.CulturePolitics);
        for (const auto& r : p.Resources) {
            out += fmt::format(",{}={}", r.ResourceId.ToString(), r.Amount);
        }
    }
    return out;
}

// Each failure leaves the game and the events as they were: the copy and the stores are untouched.
TEST_F(CheatLogicTest, EveryFailureChangesNothing)
{
    // Some wood in hand gives the snapshot a resource that a half-done cheat could alter.
    Give(A(), Wood, 2);
    struct Failure
    {
        CheatType type;
        std::string payload;
        std::string message; // a part of the error's text; empty: any
    };
    const Guid nil{};
    const Guid stranger = TestId(0x90, 77);
    std::vector<Failure> failures = {
        {CheatType::ModifyMilitaryPower, R"({"Delta":"x"})", ""},
        {CheatType::ModifyResource, "null", ""},
        {CheatType::ModifyResource, "", ""},
        {CheatType::ModifyResource, Cheat::WriteCheat(ModifyResourceCheat{TestId(0x50, 99), 3}),
         "Resource config not found with id: "},
        {CheatType::AddDevCardFromDeck,
         Cheat::WriteCheat(AddDevCardFromDeckCheat{CardConfig(DevCardActionType::Alchemist), nil}),
         "Player with id: 00000000-0000-0000-0000-000000000000 not found!"},
        {CheatType::ModifyVpCount, Cheat::WriteCheat(ModifyVpCountCheat{3, stranger}), "Player with id: "},
        {CheatType::AddDevCardFromDeck, Cheat::WriteCheat(AddDevCardFromDeckCheat{TestId(0xDC, 200), A().PlayerId}),
         "Dev card config not found with id: "},
        {CheatType::DeterminedRoll, Cheat::WriteCheat(DeterminedRollCheat{0, 4, 0}), "1 to 6"},
        {CheatType::DeterminedRoll, Cheat::WriteCheat(DeterminedRollCheat{3, 7, 0}), "1 to 6"},
        {CheatType::DeterminedRoll, Cheat::WriteCheat(DeterminedRollCheat{3, 4, 4}), "0 to 3"},
        {CheatType::DeterminedRoll, Cheat::WriteCheat(DeterminedRollCheat{3, 4, 5}), "0 to 3"},
    };
    // These kinds throw, unlike the kinds of the previous test, which quietly return the state
    // unchanged.
    for (const auto type : {CheatType::SetPing, CheatType::SaveBoardState, CheatType::LoadBoardState,
                            CheatType::SetPlayerLevel, CheatType::ModifyXP, CheatType::ModifyCurrency,
                            CheatType::ModifyRP, CheatType::ModifyItems, CheatType::RefreshDailyQuests,
                            CheatType::RefreshWeeklyQuests, CheatType::RefreshMonthlyQuests, CheatType::SkipTime}) {
        failures.push_back({type, "{}", "is not implemented"});
    }
    const auto before = Snapshot(*state);
    for (const auto& f : failures) {
        try {
            Run(f.type, f.payload);
            ADD_FAILURE() << contract::enum_name(f.type) << " " << f.payload << " did not fail";
        } catch (const std::exception& error) {
            // An empty message is found at position 0 of any text, so such a case accepts every
            // std::exception.
            EXPECT_NE(std::string(error.what()).find(f.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(Snapshot(*state), before) << f.payload;
        // Neither the stores nor the events are reset between cases, so each check also covers all
        // the cases before it.
        EXPECT_EQ(rules.stores, 0) << f.payload;
        EXPECT_TRUE(Events().empty()) << f.payload;
    }
}

TEST_F(CheatLogicTest, WithoutAPlayerToMoveTheCheatsThatNeedOneFail)
{
    for (auto& player : state->Players) {
        // Once everyone has moved, no player is left for a cheat to act on.
        player.PlayerMoved = true;
    }
    for (const auto type :
         {CheatType::ModifyResource, CheatType::FreeBuildModeAllowed, CheatType::ModifyMilitaryPower,
          CheatType::DeterminedRoll, CheatType::ChangeGameOutcome, CheatType::AddTopDevCardFromDeck}) {
        // The payloads carry values that would take effect if someone were to move: a free build
        // switched off, or an outcome other than 0 or 1, does nothing anyway.
        const std::string payload = type == CheatType::DeterminedRoll ? R"({"Dice1":1,"Dice2":2})"
                                    : type == CheatType::ModifyResource
                                        ? Cheat::WriteCheat(ModifyResourceCheat{Wood, 1})
                                        : R"({"IsAllowed":true,"Delta":1,"Outcome":1})";
        EXPECT_THROW(Run(type, payload), std::runtime_error) << contract::enum_name(type);
    }
    EXPECT_EQ(rules.stores, 0);
    EXPECT_TRUE(Events().empty());
}

} // namespace
} // namespace BrimholtGameplay::Testing
