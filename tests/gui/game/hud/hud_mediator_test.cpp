// The HUD's mediator: its gates across rounds, throws and animations, the order of one throw with the pause and the
// roll's end, end turn mid-animation, sevens, barbarian results, sounds, the unraid button, hiding mid-pause, a
// second match, and the decisions on unknown ids.
#include <gtest/gtest.h>

#include "gui/game/culture_popup/culture_popup_types.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_types.hpp"
#include "gui/keys/build_popup_key.hpp"
#include "gui/keys/burger_menu_popup_key.hpp"
#include "gui/keys/card_discard_popup_key.hpp"
#include "gui/keys/chat_popup_key.hpp"
#include "gui/keys/military_popup_key.hpp"
#include "gui/keys/trading_popup_key.hpp"
#include "tests/gui/framework/main_menu/main_menu_world.hpp"
#include "tests/gui/game/hud/hud_rig.hpp"

namespace bh_test {
namespace {

using gui::hud::HudButton;

// Counts the open requests FakeViewManager has recorded for the popup behind this button. The fake
// keeps each request and ignores hides, so 1 means exactly one request since the rig was built,
// not one popup still open. A button with no case here gives 0, so add its case before expecting
// anything of it.
std::size_t Opened(const HudRig& rig, HudButton button)
{
    switch (button) {
    case HudButton::Build:
        return rig.viewManager->Count<gui::IUIBuildPopupMediator>();
    case HudButton::Trade:
        return rig.viewManager->Count<gui::IUITradingMediator>();
    case HudButton::Culture:
        return rig.viewManager->Count<gui::IUICulturePopupMediator>();
    case HudButton::Military:
        return rig.viewManager->Count<gui::IUIMilitaryPopupMediator>();
    case HudButton::Cards:
        return rig.viewManager->Count<gui::IUIDevCardsPopupMediator>();
    default:
        return 0;
    }
}

// Points at which the gates are probed. The test starts my move round first, so each moment is
// reached from there.
enum class Moment { BeforeThrow, DuringRoll, AfterRoll, PlacingRound, NextRound };

struct GateCase
{
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    Moment moment;
    bool gatedOpen; // build, trade, culture and military
};

class HudGates : public ::testing::TestWithParam<GateCase>
{
};

// Every case starts in my move round with no dice thrown, then moves on to its moment. The presses
// come last, so one case runs through all four gates on the same rig.
TEST_P(HudGates, TheFourGatedButtonsWorkOnlyOnceTheRoundsThrowHasBeenShown)
{
    const GateCase c = GetParam();
    HudRig rig;
    rig.Show();
    rig.MyMoveRound();
    switch (c.moment) {
    case Moment::BeforeThrow:
        break;
    // One frame runs but rollEnded stays false, so the fake's roll is still going when the buttons
    // are pressed. The cache already says the dice are rolled by then, so that flag alone must not
    // open the gates.
    case Moment::DuringRoll:
        rig.Throw();
        rig.Frame();
        break;
    case Moment::AfterRoll:
        rig.Throw();
        rig.EndRoll();
        break;
    // The cache is changed before the command goes out, so that whoever reads it while handling
    // the command sees a placing round. It is still my round, and that alone must not open the
    // gates.
    case Moment::PlacingRound:
        rig.game->moveRound = false;
        rig.bus->PublishCommand(app::PlayerRoundUICmd(contract::RoundType::RoadPlacing, Id(1), Soon()));
        break;
    // The throw of the first round was shown to its end, so the gates stood open. A new move round
    // has to shut them again until its own throw has been shown.
    case Moment::NextRound:
        rig.Throw();
        rig.EndRoll();
        rig.MyMoveRound();
        break;
    }
    for (HudButton button : {HudButton::Build, HudButton::Trade, HudButton::Culture, HudButton::Military}) {
        // The count is read straight after the press with no frame between, so the popup must be
        // asked for within the press itself.
        rig.view->Press(button);
        EXPECT_EQ(Opened(rig, button), c.gatedOpen ? 1u : 0u) << static_cast<int>(button);
    }
    // The card hand is never gated here.
    rig.view->Press(HudButton::Cards);
    EXPECT_EQ(Opened(rig, HudButton::Cards), 1u);
}

INSTANTIATE_TEST_SUITE_P(Moments, HudGates,
                         ::testing::Values(GateCase{"BeforeThrow", Moment::BeforeThrow, false},
                                           GateCase{"DuringRoll", Moment::DuringRoll, false},
                                           GateCase{"AfterRoll", Moment::AfterRoll, true},
                                           GateCase{"PlacingRound", Moment::PlacingRound, false},
                                           GateCase{"NextRound", Moment::NextRound, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// Three stages are checked: what happens at once, what waits about a second after the dice are
// prepared, and what waits until the roll ends. Each stage first checks that the next has not come
// early.
TEST(HudThrow, ConsequencesComeInTheOrderOfTheDiceOnScreen)
{
    HudRig rig;
    rig.Show();
    rig.MyMoveRound();
    // The view's log joins the two dice as digits, so 6 and 1 are looked for as "61" below, not as
    // their sum.
    rig.Throw(6, 1);
    EXPECT_TRUE(rig.mediator->IsRollShown());
    rig.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(Id(1), {{Id(70), 1}}));
    rig.bus->PublishCommand(app::PlayerMilitaryPowerChangedCmd(Id(2), 3));
    rig.bus->PublishCommand(app::PlayerVictoryPointsChangedCmd(Id(1), 4));
    // The arguments are the step, the barbarians' strength and the realm's strength: 5, 6 and 2
    // come back as "Step 5", "Barbarians 6" and "Realm 2".
    rig.bus->PublishCommand(app::BarbariansUpdateCmd(5, 6, 2));
    rig.bus->PublishCommand(app::MyDevCardsUpdatedUICmd{});
    rig.bus->PublishCommand(app::BarbariansLoseCmd(contract::BarbariansLoseDto{}));
    // The resources at once, the rest waits.
    EXPECT_TRUE(rig.view->Has("UpdateResources p1 +1 hand 0"));
    EXPECT_FALSE(rig.view->Has("SetMilitaryPower p2 3"));
    // Pause runs one frame more than asked, so this is about 0.95 seconds, still short of the
    // pause. The 0.2 that follows adds about 0.25 and carries the clock to about 1.2 seconds, past
    // it.
    rig.Pause(0.9);
    EXPECT_FALSE(rig.view->Has("SetVictoryPoints p1 4"));
    rig.Pause(0.2);
    for (const char* line : {"SetMilitaryPower p2 3", "SetVictoryPoints p1 4", "Realm 2", "Step 5", "Barbarians 6",
                             "SetDevCardsCount 0"}) {
        EXPECT_TRUE(rig.view->Has(line)) << line;
    }
    // The attack result and the dice log wait for the roll.
    EXPECT_EQ(rig.viewManager->Count<gui::IUIBarbariansRaidPopupMediator>(), 0u);
    EXPECT_FALSE(rig.view->Has("SetDicesThrown 61"));
    rig.EndRoll();
    EXPECT_FALSE(rig.mediator->IsRollShown());
    EXPECT_TRUE(rig.view->Has("SetDicesThrown 61"));
    const auto* raid = rig.viewManager->Last<gui::IUIBarbariansRaidPopupMediator>();
    ASSERT_NE(raid, nullptr);
    // The payload is a variant of the two outcomes, so this checks that the losing record was
    // carried through and not just that a popup opened.
    EXPECT_TRUE(std::holds_alternative<contract::BarbariansLoseDto>(*raid->payload.Get<gui::BarbariansRaidResult>()));
    // The camera shakes once the popup's opening has completed.
    EXPECT_TRUE(rig.focus->shakes.empty());
    // The fake view manager stores the callback and does not run it, so the test plays the end of
    // the popup's opening by hand.
    raid->onComplete();
    ASSERT_EQ(rig.focus->shakes.size(), 1u);
    EXPECT_EQ(rig.focus->shakes[0], gui::camera::GameShakeType::BarbariansAttak);
}

// The two outcomes take the barbarians' strength from different fields. On a loss
// BarbariansStrength is shown, 7 here; on a win it is BarbariansStrengthAfter, so 3 is shown and
// not the 7 also in the record. The realm shows its strength afterwards in both, and the step goes
// back to 0.
TEST(HudThrow, BarbarianResultsSetTheTrackFromTheirRecord)
{
    struct Case
    {
        bool win;
        const char* realm;
        const char* barbarians;
    };
    for (const Case c : {Case{false, "Realm 9", "Barbarians 7"}, Case{true, "Realm 1", "Barbarians 3"}}) {
        HudRig rig;
        rig.Show();
        // The lines written by Show are dropped, so the comparison below covers the result command
        // alone, and its order too.
        rig.view->calls.clear();
        if (c.win) {
            contract::BarbariansWinDto data;
            data.BarbariansStrength = 7;
            data.BarbariansStrengthAfter = 3;
            data.RealmStrengthAfter = 1;
            rig.bus->PublishCommand(app::BarbariansWinCmd(data));
        } else {
            contract::BarbariansLoseDto data;
            data.BarbariansStrength = 7;
            data.RealmStrengthAfter = 9;
            rig.bus->PublishCommand(app::BarbariansLoseCmd(data));
        }
        // No roll is under way, so a single short frame is enough for the result to reach the
        // track.
        rig.Frame();
        const std::vector<std::string> expected = {c.realm, "Step 0", c.barbarians};
        EXPECT_EQ(rig.view->calls, expected);
    }
}

// Ending the turn has to stop the roll without losing its record: the throw is logged as "25", the
// sound plays once and the operation is sent once.
TEST(HudThrow, EndTurnDuringTheAnimationStopsItAndStillLogsTheThrow)
{
    HudRig rig;
    rig.Show();
    rig.MyMoveRound();
    rig.Throw(2, 5);
    rig.Frame();
    // rollEnded is never set in this test, so only a cancelled token can bring the fake's roll to
    // an end. The frames after the press give the cancelled wait time to resume and what follows
    // it time to run.
    rig.view->Press(HudButton::RoundComplete);
    rig.Frame();
    rig.Frame();
    EXPECT_FALSE(rig.mediator->IsRollShown());
    EXPECT_TRUE(rig.view->Has("SetDicesThrown 25"));
    EXPECT_EQ(rig.audio->Count("sfx_end_turn"), 1u);
    EXPECT_EQ(rig.Sent<contract::PlayerRoundCompleteOperation>(), 1u);
}

// A roll that throws must still release the HUD, or IsRollShown would hold for good. The error
// goes to the log, and the throw does not reach the dice log.
TEST(HudThrow, AFailedRollEndsTheRollWithoutALoggedThrow)
{
    HudRig rig;
    rig.Show();
    rig.Throw();
    // Setting this after the throw is in time, because the fake looks at it only when its waiting
    // loop is over.
    rig.view->rollFails = true;
    LogLines log;
    rig.EndRoll();
    EXPECT_FALSE(rig.mediator->IsRollShown());
    EXPECT_FALSE(rig.view->Has("SetDicesThrown 34"));
    EXPECT_TRUE(log.Has("the dice roll failed: no dice roller"));
}

// Only the prepare command is sent, with no dice result, so no animation runs at all. The prepare
// alone opens a roll that results wait on. The second prepare ends the first roll and so frees the
// barbarian popup, while IsRollShown stays true for the second.
TEST(HudThrow, ASecondPrepareEndsTheFirstRollAndWhatWaitedOnIt)
{
    HudRig rig;
    rig.Show();
    rig.bus->PublishCommand(app::PrepareDiceThrowCmd{});
    rig.bus->PublishCommand(app::BarbariansLoseCmd(contract::BarbariansLoseDto{}));
    rig.Frame();
    EXPECT_EQ(rig.viewManager->Count<gui::IUIBarbariansRaidPopupMediator>(), 0u);
    rig.bus->PublishCommand(app::PrepareDiceThrowCmd{});
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(rig.viewManager->Count<gui::IUIBarbariansRaidPopupMediator>(), 1u);
    EXPECT_TRUE(rig.mediator->IsRollShown());
}

// Here the cancelled roll resumes on a later frame, when the second throw is already rolling. Its
// late ending must not count as the end of the second roll: the gates stay shut, the discard keeps
// waiting and "25" is never logged.
TEST(HudThrow, ARollCutShortByTheNextThrowLeavesThatThrowRolling)
{
    HudRig rig;
    rig.Show();
    rig.MyMoveRound();
    rig.Throw(2, 5);
    rig.Frame();
    // The next throw comes while the last one still rolls (the computer's turn went by within a tap).
    rig.Throw(3, 4);
    // The seven belongs to the second throw, 3 and 4, so its discard has to wait for that roll and
    // not for the one cut short.
    rig.bus->PublishCommand(app::PlayerDiceSevenRollCmd(Id(1)));
    rig.Frame();
    rig.Frame();
    EXPECT_TRUE(rig.mediator->IsRollShown()) << "the second roll still shows";
    rig.view->Press(HudButton::Build);
    rig.Frame();
    EXPECT_EQ(rig.viewManager->Count<gui::IUIBuildPopupMediator>(), 0u) << "Build opened mid-dice";
    EXPECT_EQ(rig.viewManager->Count<gui::IUICardDiscardsPopupMediator>(), 0u) << "the discard came before the dice";
    EXPECT_FALSE(rig.view->Has("SetDicesThrown 25")) << "the first throw logged over the second roll";
    // Only now does the second roll finish by itself, so its throw is logged, the roll ends and
    // the waiting discard opens, all from this one ending.
    rig.EndRoll();
    EXPECT_TRUE(rig.view->Has("SetDicesThrown 34"));
    EXPECT_FALSE(rig.mediator->IsRollShown());
    EXPECT_EQ(rig.viewManager->Count<gui::IUICardDiscardsPopupMediator>(), 1u);
}

// The same cut as in the test before, but the cancelled roll resumes inside the cancel and not on
// a later frame. It therefore runs on while the second throw is still being prepared, a moment at
// which no new roll may yet stand in its place.
TEST(HudThrow, ARollCutShortWithinTheNextThrowsCancelLogsNothingOverThatThrow)
{
    HudRig rig;
    rig.Show();
    // Set before the first throw because a roll takes the flag when it starts. The first roll uses
    // it up, so the second is an ordinary one that EndRoll can finish.
    rig.view->cancelResumesAtOnce = true;
    // The computer's throw still rolls when my own throw comes.
    rig.Throw(2, 5);
    rig.Frame();
    // The new round is already mine when the old roll is cut short, so a late log of "25" would
    // look like the throw of my round.
    rig.MyMoveRound();
    rig.Throw(3, 4);
    rig.Frame();
    EXPECT_FALSE(rig.view->Has("SetDicesThrown 25")) << "the cut-short throw logged as if my dice had rested";
    EXPECT_TRUE(rig.mediator->IsRollShown()) << "my roll still shows";
    rig.view->Press(HudButton::Build);
    rig.Frame();
    EXPECT_EQ(rig.viewManager->Count<gui::IUIBuildPopupMediator>(), 0u) << "Build opened mid-dice";
    rig.EndRoll();
    EXPECT_TRUE(rig.view->Has("SetDicesThrown 34"));
    EXPECT_FALSE(rig.mediator->IsRollShown());
}

// The old roll ends by itself here and is not cancelled. My round has begun and Dice is pressed,
// but no new throw has arrived, so the ending must neither log the old dice nor count as my throw
// having been shown.
TEST(HudThrow, ARollEndingBetweenMyDicePressAndMyThrowLogsNothing)
{
    HudRig rig;
    rig.Show();
    // The computer's throw still rolls as my round begins, and I press Dice before my throw comes.
    rig.Throw(2, 5);
    rig.Frame();
    rig.MyMoveRound();
    rig.view->Press(HudButton::Dice);
    rig.EndRoll();
    EXPECT_FALSE(rig.view->Has("SetDicesThrown 25")) << "the last throw's log came back as if my dice had rested";
    rig.Throw(3, 4);
    rig.Frame();
    // This press comes mid-roll and is refused. The count of 1 at the end shows that it is not
    // kept for later either, as it would then be 2 after the second press.
    rig.view->Press(HudButton::Build);
    rig.Frame();
    EXPECT_EQ(rig.viewManager->Count<gui::IUIBuildPopupMediator>(), 0u) << "Build opened mid-dice";
    rig.EndRoll();
    EXPECT_TRUE(rig.view->Has("SetDicesThrown 34"));
    rig.view->Press(HudButton::Build);
    rig.Frame();
    EXPECT_EQ(rig.viewManager->Count<gui::IUIBuildPopupMediator>(), 1u);
}

// Both players get the same throw and the same seven, so only the id in the command differs. The
// discard is mine alone.
TEST(HudThrow, OnlyMySevenOpensTheDiscardAndOnlyOnceTheDiceRest)
{
    for (const bool mine : {true, false}) {
        HudRig rig;
        rig.Show();
        rig.Throw(3, 4);
        rig.bus->PublishCommand(app::PlayerDiceSevenRollCmd(mine ? Id(1) : Id(2)));
        // The whole pause goes by first, which shows that the discard waits for the roll and not
        // just for the pause.
        rig.Pause();
        EXPECT_EQ(rig.viewManager->Count<gui::IUICardDiscardsPopupMediator>(), 0u);
        rig.EndRoll();
        EXPECT_EQ(rig.viewManager->Count<gui::IUICardDiscardsPopupMediator>(), mine ? 1u : 0u) << mine;
    }
}

// The rig leaves moveRound false in all the cases, so the choice between a move and a placing
// setup has to come from the type in the command. For another player the kinds of placing fall
// together into "placing", and only my move round plays the start sound.
TEST(HudRounds, SoundsLabelsAndTheUnraidButtonFollowWhoseRoundItIs)
{
    struct Case
    {
        contract::RoundType type;
        int player;
        const char* setup;
        std::size_t startSounds;
    };
    for (const Case c : {Case{contract::RoundType::Move, 1, "SetupPlayerRound p1", 1},
                         Case{contract::RoundType::VillagePlacing, 1, "SetupVillagePlacing p1", 0},
                         Case{contract::RoundType::CityPlacing, 1, "SetupCityPlacing p1", 0},
                         Case{contract::RoundType::RoadPlacing, 1, "SetupRoadPlacing p1", 0},
                         Case{contract::RoundType::Move, 3, "SetupEnemyRound p3 move", 0},
                         Case{contract::RoundType::CityPlacing, 3, "SetupEnemyRound p3 placing", 0}}) {
        HudRig rig;
        rig.Show();
        rig.view->calls.clear();
        // Players are numbered from 1 and stored from 0, so player 3 sits at index 2. The cache
        // has to name the current player before the command is published.
        rig.game->current = rig.game->players[static_cast<std::size_t>(c.player - 1)];
        rig.bus->PublishCommand(app::PlayerRoundUICmd(c.type, Id(c.player), Soon()));
        EXPECT_TRUE(rig.view->Has(c.setup)) << c.setup;
        // The timer is set before anything else the round changes in the view.
        EXPECT_EQ(rig.view->calls.front(), "SetTimer");
        EXPECT_EQ(rig.audio->Count("sfx_start_turn"), c.startSounds) << c.setup;
        // No one has raided in this rig, so the button is told to hide in my rounds as well as in
        // others'.
        EXPECT_TRUE(rig.view->Has("Unraid 0")) << c.setup;
    }
}

TEST(HudUnraid, ShownForMeWithStrengthAndAnotherPlayersRaidOnOneOfMyTiles)
{
    struct Case
    {
        int power;
        bool raidOnMyTile;
        bool raidForMe;
        bool shown;
    };
    for (const Case c : {Case{1, true, true, true}, Case{0, true, true, false}, Case{2, false, true, false},
                         Case{2, true, false, false}}) {
        HudRig rig;
        auto& me = *rig.game->players[0];
        me.MilitaryPower = c.power;
        auto building = std::make_shared<BrimholtGameplay::Models::Building::BuildingModel>();
        building->NodeCoordinate = std::make_shared<BrimholtGameplay::Models::Coordinates::NodeCoordinateModel>();
        // One building with hex 90 attached is what makes that tile mine; a raid on hex 91 then
        // lies outside my tiles.
        building->NodeCoordinate->AttachedHexes.insert(BrimholtGameplay::NodeDirectionType{}, Id(90));
        me.Buildings.push_back(building);
        BrimholtGameplay::Models::RaidModel raid;
        raid.HexId = c.raidOnMyTile ? Id(90) : Id(91);
        raid.ReceiverId = c.raidForMe ? Id(1) : Id(3);
        // The raid is stored on the raiding player, here player 2, while ReceiverId names the one
        // raided.
        rig.game->players[1]->Raid = raid;
        rig.Show();
        rig.view->calls.clear();
        rig.MyMoveRound();
        EXPECT_TRUE(rig.view->Has(c.shown ? "Unraid 1" : "Unraid 0")) << c.power << c.raidOnMyTile << c.raidForMe;
        // The press sends its operation in every case, also when the view was told to hide the
        // button, so showing it and handling it are separate.
        rig.view->Press(HudButton::Unraid);
        EXPECT_EQ(rig.Sent<contract::GetPlayerRaidedPlacesOperation>(), 1u);
    }
}

// The same three badges come in two fixed orders: culture, military, build at show, and build,
// culture, military after my resources change. Both are compared exactly.
TEST(HudBadges, AreRecomputedAtShowAndAfterMyResourcesInTheirOrder)
{
    HudRig rig;
    rig.game->buildable = {contract::BuildingType::Road};
    rig.game->upgradableCulture = {contract::BrimholtCultureType::Politics};
    rig.Show();
    const auto first = std::find(rig.view->calls.begin(), rig.view->calls.end(), "CanUpgradeCulture 1");
    ASSERT_LE(first + 3, rig.view->calls.end());
    const std::vector<std::string> atShow(first, first + 3);
    EXPECT_EQ(atShow, (std::vector<std::string>{"CanUpgradeCulture 1", "CanUpgradeMilitary 0", "CanBuild 1"}));
    rig.view->calls.clear();
    // The cache changes silently here. The badges keep their old state until a resources command
    // for me makes the HUD ask the cache again.
    rig.game->buildable.clear();
    rig.game->canUpgradeMilitary = true;
    // Another player's resources only write the resource log; none of the badges is computed
    // again.
    rig.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(Id(2), {{Id(70), 2}}));
    EXPECT_EQ(rig.view->calls, std::vector<std::string>{"ShowResourceLog p2 +1"});
    // An empty change still counts as a change of my resources. The list was not cleared in
    // between, so the expected lines begin with the one from player 2.
    rig.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(Id(1), {}));
    EXPECT_EQ(rig.view->calls, (std::vector<std::string>{"ShowResourceLog p2 +1", "UpdateResources p1 +0 hand 0",
                                                         "CanBuild 0", "CanUpgradeCulture 1", "CanUpgradeMilitary 1"}));
}

TEST(HudMilitary, TroubleHoldsWhenTheBarbariansAreStrongerAndNoOneIsWeakerThanMe)
{
    struct Case
    {
        int realm, barbarians, myPower, weakestOther;
        bool trouble;
    };
    for (const Case c :
         {Case{3, 5, 1, 1, true}, Case{3, 5, 2, 1, false}, Case{5, 5, 0, 1, false}, Case{3, 5, 0, 2, true}}) {
        HudRig rig;
        rig.game->realmStrength = c.realm;
        rig.game->barbarianStrength = c.barbarians;
        rig.game->players[0]->MilitaryPower = c.myPower;
        // The others get rising powers from the weakest up. With weakestOther 1, players 2, 3 and
        // 4 get 1, 2 and 3, so just one of them sets the lower bound.
        for (std::size_t i = 1; i < rig.game->players.size(); ++i) {
            rig.game->players[i]->MilitaryPower = c.weakestOther + static_cast<int>(i) - 1;
        }
        rig.Show();
        rig.bus->PublishCommand(app::PlayerMilitaryPowerChangedCmd(Id(1), c.myPower));
        // The power command takes effect only after the pause, so its result is not there to read
        // before this.
        rig.Pause();
        EXPECT_TRUE(rig.view->Has(c.trouble ? "SetMilitaryTrouble 1" : "SetMilitaryTrouble 0"))
            << c.realm << "/" << c.barbarians << " me " << c.myPower;
    }
}

// Two kinds of unknown are covered: a player who is not in the game, since the rig adds ids 1 to
// 4, and achievements missing from the configuration although player 2 is real.
TEST(HudDecisions, UnknownIdsChangeNothingAndWarn)
{
    auto meta = AssetMetaData();
    // Emptied before the rig is built, since the rig hands the configuration to its meta data
    // service in the constructor.
    meta->AchievementsConfigScriptable.Achievements.clear();
    HudRig rig(meta);
    rig.Show();
    LogLines log;
    rig.view->calls.clear();
    rig.bus->PublishCommand(app::PlayerMilitaryPowerChangedCmd(Id(8), 4));
    rig.bus->PublishCommand(app::GameLongestRouteChangedCmd(std::nullopt, Id(2)));
    rig.bus->PublishCommand(app::PortAuthorityChangedCmd(Id(2), 2, {}, 0));
    // Gives the delayed power command its full time, so the empty list below proves that it was
    // ignored and not merely still waiting.
    rig.Pause();
    EXPECT_TRUE(rig.view->calls.empty());
    EXPECT_TRUE(log.Has("military power of an unknown player ignored"));
    EXPECT_TRUE(log.Has("no achievement with id: PlayerLongestRouteChangedEvent"));
    EXPECT_TRUE(log.Has("no achievement with id: PortAuthorityChangedEvent"));
}

// No frame runs between the commands and the check, so each one must reach the view within its own
// publish. Eleven commands give eight lines: the other player's limit, the lost route without a
// new holder and the lack of resources write nothing.
TEST(HudCommands, ImmediateCommandsReachTheViewAsTheyCome)
{
    HudRig rig;
    rig.Show();
    // The HUD reads this through the unreadCount callback, so a value set after Show still counts
    // when the command arrives.
    rig.unread = 5;
    rig.view->calls.clear();
    rig.bus->PublishCommand(app::GameHudBlockedUICmd{});
    rig.bus->PublishCommand(app::GameHudUnblockedUICmd{});
    rig.bus->PublishCommand(app::PlayerSafeHandUpdatedCmd(Id(2), 9)); // another player's limit
    rig.bus->PublishCommand(app::PlayerSafeHandUpdatedCmd(Id(1), 8));
    rig.bus->PublishCommand(app::UnreadCountChangedCmd{});
    rig.bus->PublishCommand(app::DisplayDicesCmd(false));
    rig.bus->PublishCommand(app::GameLongestRouteChangedCmd(Id(2), std::nullopt)); // no new holder
    rig.bus->PublishCommand(app::GameLongestRouteChangedCmd(std::nullopt, Id(3)));
    rig.bus->PublishCommand(app::PortAuthorityChangedCmd(Id(4), 2, {}, 0));
    rig.bus->PublishCommand(app::PlayerStateAfkCmd(Id(2), true));
    rig.bus->PublishCommand(app::NotEnoughResourcesToBuildCmd{});
    EXPECT_EQ(rig.view->calls,
              (std::vector<std::string>{"BlockUI", "UnblockUI", "SetSafeHand 8", "UpdateChatCounter 5",
                                        "DiceViewActive 0", "RoadAchievement p3", "PortAchievement p4", "Afk p2 1"}));
}

// The first two presses send operations and the other two open popups, so the test reads the
// recording controller for the first pair and the view manager for the second.
TEST(HudButtons, EachButtonReachesItsPopupOrOperation)
{
    HudRig rig;
    rig.Show();
    rig.view->Press(HudButton::Dice);
    rig.view->Press(HudButton::MyScores);
    rig.view->Press(HudButton::Chat);
    rig.view->Press(HudButton::Settings);
    EXPECT_EQ(rig.Sent<contract::ThrowDiceOperation>(), 1u);
    EXPECT_EQ(rig.Sent<contract::GetGameStatsDataOperation>(), 1u);
    const auto* chat = rig.viewManager->Last<gui::IUIChatPopupMediator>();
    ASSERT_NE(chat, nullptr);
    // The chat popup is told that it was opened from a game and not from the lobby.
    EXPECT_FALSE(chat->payload.Get<gui::UIChatPopupPayload>()->IsLobby);
    EXPECT_EQ(rig.viewManager->Count<gui::IUIBurgerMenuPopupMediator>(), 1u);
    EXPECT_EQ(rig.audio->Count("sfx_ui_toggle"), 1u);
    // The back key over the bare board opens the menu as well.
    rig.mediator->Back();
    EXPECT_EQ(rig.viewManager->Count<gui::IUIBurgerMenuPopupMediator>(), 2u);
}

TEST(HudButtons, APopupWithoutItsRowOnlyLogs)
{
    HudRig rig;
    // The rig's isRegistered callback compares against this field on each call, so setting it
    // after the rig is built is enough, as long as it comes before the press.
    rig.unregistered = typeid(gui::IUIDevCardsPopupMediator);
    rig.Show();
    LogLines log;
    rig.view->Press(HudButton::Cards);
    // The fake view manager would record any key it is given, so 0 means that the mediator asked
    // about registration first and never made the request.
    EXPECT_EQ(rig.viewManager->Count<gui::IUIDevCardsPopupMediator>(), 0u);
    EXPECT_TRUE(log.Has("The popup is not available yet"));
}

// Two kinds of waiting are left open when the HUD hides: the victory points wait for the pause and
// the barbarian result for the roll. Neither may come through afterwards.
TEST(HudLifecycle, AHideDuringThePauseResumesNothing)
{
    HudRig rig;
    rig.Show();
    rig.bus->PublishCommand(app::PlayerVictoryPointsChangedCmd(Id(1), 4));
    rig.bus->PublishCommand(app::PrepareDiceThrowCmd{});
    rig.bus->PublishCommand(app::BarbariansWinCmd(contract::BarbariansWinDto{}));
    // Half the pause has gone by, so the waits have begun but none is due.
    rig.Pause(0.5);
    rig.Hide();
    rig.bus->PublishCommand(app::PrepareDiceThrowCmd{}); // not received while hidden
    // Longer than what was left of the pause, so anything still alive would have shown itself by
    // now.
    rig.Pause();
    EXPECT_FALSE(rig.view->Has("SetVictoryPoints p1 4"));
    EXPECT_EQ(rig.viewManager->Count<gui::IUIBarbariansRaidPopupMediator>(), 0u);
    // The waiting routines have ended and do not sleep on in the scheduler after the HUD is gone.
    EXPECT_EQ(rig.scheduler.RunningCount(), 0u);
}

// Hide and Show stand for the change of match. The second Show must read the changed cache, here
// three players, and must not add a second set of subscriptions.
TEST(HudLifecycle, TheNextMatchIsSetUpAfreshAndSubscribedOnce)
{
    HudRig rig;
    rig.Show();
    rig.Hide();
    rig.game->players.pop_back();
    rig.view->calls.clear();
    rig.Show();
    EXPECT_TRUE(rig.view->Has("SetPlayers 3"));
    EXPECT_EQ(rig.viewManager->players.size(), 3u);
    EXPECT_TRUE(rig.view->Has("SetGameSettings 13"));
    EXPECT_TRUE(rig.view->Has("SetInitialCurrentPlayerId p1"));
    EXPECT_EQ(rig.view->Count("Initialize 5 3"), 0u); // the view is made once
    rig.view->Press(HudButton::MyScores);
    // Exactly one operation for one press: a subscription left from the first match would send a
    // second one.
    EXPECT_EQ(rig.Sent<contract::GetGameStatsDataOperation>(), 1u);
    rig.Throw();
    // No frame has run, so the roll starts within the throw itself. A doubled subscription would
    // give 2.
    EXPECT_EQ(rig.view->rolls, 1);
}

// Each player stands for one case. Player 1 has no avatar item and player 3 has an unknown one, so
// both get the view's default 501; player 2 has a known avatar and gets 77; player 4 is a computer
// and gets 88.
TEST(HudLifecycle, PlayersGetTheirAvatarPicturesTheComputersOrTheViewsDefaults)
{
    LoadStringTables();
    HudRig rig;
    const auto& avatar = rig.metaData->Avatars().at(2);
    rig.game->players[1]->Items.push_back({avatar.Id, contract::ItemType::PlayerAvatar});
    rig.game->players[2]->Items.push_back({Id(99), contract::ItemType::PlayerAvatar}); // no such avatar
    rig.game->players[3]->IsBot = true; // a computer player without an avatar of its own
    // The rig's own mediator has no picture lookup, so it is dropped before it is ever shown and
    // another one is made on the same bus and fakes.
    rig.mediator.reset();
    gui::hud::GameHudServices services;
    services.metaData = rig.metaData;
    services.controller = rig.controller;
    services.game = rig.game;
    services.users = rig.users;
    services.lobby = rig.lobby;
    services.scheduler = &rig.scheduler;
    // Stands in for the picture store: two known addresses give numbers that differ from each
    // other and from the view's defaults, so each expected icon can have come from one source
    // only.
    services.pictureOf =
        [&avatar, computer = rig.metaData->ComputerAvatar()](const std::string& address) -> platform::ui::SpriteId {
        return address == avatar.Image ? 77 : address == computer ? 88 : platform::ui::NoSprite;
    };
    rig.mediator = std::make_shared<gui::hud::UIGameHudMediator>(
        gui::MediatorContext{rig.bus, rig.actors, rig.viewManager, rig.audio}, std::move(services));
    rig.Show();
    ASSERT_EQ(rig.view->avatars.size(), 4u);
    EXPECT_EQ(rig.view->avatars[0]->AvatarIcon, 501u);
    EXPECT_EQ(rig.view->avatars[1]->AvatarIcon, 77u);
    EXPECT_EQ(rig.view->avatars[2]->AvatarIcon, 501u);
    EXPECT_EQ(rig.view->avatars[3]->AvatarIcon, 88u) << "the computer's own picture";
    // Player 2 has a picture of its own but no frame, so the frame still falls back to the view's
    // default cover.
    EXPECT_EQ(rig.view->avatars[1]->AvatarFrame, 502u);
    EXPECT_TRUE(rig.view->Has("Time dhms"));
}

} // namespace
} // namespace bh_test
