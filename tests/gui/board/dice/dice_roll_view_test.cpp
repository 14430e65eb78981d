// The dice roll view and its rollers: the wanted faces of a throw, the order of a throw's steps, the roller cache,
// visibility, cancellation, build failures, and the two mends (a die that never rests, faults nobody awaits).
#include "app/logging/log_utility.hpp"
#include "gui/board/dice/dice_event_mapper.hpp"
#include "tests/gui/board/dice/dice_rig.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace gui::dice;
using bh_test::DiceRig;
using bh_test::Throw;
using contract::DiceEventType;
using platform::async::CancellationTokenSource;

TEST(DiceEventMapper, EventsMapOntoTheirFacesAndTheBarbarianOntoOneToThreeAtRandom)
{
    const std::pair<DiceEventType, int> fixed[] = {
        {DiceEventType::Science, 4}, {DiceEventType::Commerce, 5}, {DiceEventType::Politics, 6}};
    for (const auto& [event, face] : fixed) {
        EXPECT_EQ(DiceEventMapper::ToNumber(event), face);
    }
    // The values 9 and -1 stand outside the named events and must take the barbarian's branch.
    for (const auto event : {DiceEventType::Barbarian, static_cast<DiceEventType>(9), static_cast<DiceEventType>(-1)}) {
        std::set<int> seen;
        // With even odds, 200 draws miss a given face with a chance of (2/3)^200, about 6e-36, so
        // the exact set can be demanded. It also rules out a 0 or a 4.
        for (int i = 0; i < 200; ++i) {
            seen.insert(DiceEventMapper::ToNumber(event));
        }
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3})) << static_cast<int>(event);
    }
}

TEST(DiceRollView, AThrowHandsThePhysicsRollerItsFacesInOrderAndSetsTheSwitch)
{
    const std::tuple<int, int, DiceEventType, std::vector<int>> cases[] = {
        {6, 1, DiceEventType::Politics, {6, 1, 6}},
        {2, 5, DiceEventType::Science, {2, 5, 4}},
        {3, 3, DiceEventType::Commerce, {3, 3, 5}},
    };
    DiceRig rig;
    for (const auto& [v1, v2, event, faces] : cases) {
        rig.Roll(Throw(1, v1, v2, event));
        // No frame has been played yet, so the faces and the switch must be in place as soon as
        // the roll starts.
        EXPECT_EQ(rig.roller->WantedFaces(), faces);
        EXPECT_TRUE(rig.roller->Roll());
        rig.PlayToRest();
        rig.Frames(0.6);
    }
}

TEST(DiceRollView, AThrowSoundsVibratesWaitsForRestAndEndsWithTheSlowestDisappearEffect)
{
    // White has no effect, red hides after a delay and the event die has a delay too, so the end
    // of the task is set by the delays and not by the first die to finish.
    DiceRig rig(bh_test::MakeDiceSet(
        {DiceDisappearEffectType::None, DiceDisappearEffectType::DelayHide, DiceDisappearEffectType::Delay}));
    EXPECT_FALSE(rig.CameraOn()) << "hidden until the first throw";
    auto outcome = rig.Roll(Throw(1, 4, 2, DiceEventType::Commerce));
    // Camera, roll sound and first pulse are checked before a frame has passed: all three belong
    // to the start of the throw.
    EXPECT_TRUE(rig.CameraOn());
    EXPECT_EQ(rig.audio->sounds, (std::vector<std::string>{"sfx_dice_roll"}));
    ASSERT_EQ(rig.recorder.pulses.size(), 1u);
    EXPECT_EQ(rig.recorder.pulses[0].line, "[HAPTICS] medium");

    const double settle = rig.PlayToRest();
    EXPECT_EQ(rig.roller->DieAt(0)->TopNumber(), 4);
    EXPECT_EQ(rig.roller->DieAt(1)->TopNumber(), 2);
    EXPECT_EQ(rig.roller->DieAt(2)->TopNumber(), 5);
    // The strong pulse came 50 ms after the medium one, well before rest. The task is still
    // running, because the dice lie still but the delays have only begun.
    EXPECT_EQ(rig.recorder.pulses.size(), 2u);
    EXPECT_EQ(outcome->state, "running");
    // The effects are timed from here. At 1.0 s the red die is still shown, at 2.2 s it is gone,
    // and the task has to end between 1.9 and 2.1 s.
    const float restAt = rig.clock.scheduler.Time();

    rig.Frames(1.0);
    EXPECT_TRUE(rig.Die(1).ActiveSelf());
    rig.Frames(1.2);
    EXPECT_FALSE(rig.Die(1).ActiveSelf()) << "the red die hides 2 s after rest";
    EXPECT_TRUE(rig.Die(0).ActiveSelf());
    rig.Frames(0.2);
    EXPECT_EQ(outcome->state, "done");
    EXPECT_NEAR(outcome->endedAt - restAt, 2.0, 0.1);
    EXPECT_GT(settle, 0.5);
    EXPECT_TRUE(rig.CameraOn()) << "the dice stay until Hide";
    rig.view->Hide();
    EXPECT_FALSE(rig.CameraOn());

    rig.Roll(Throw(1, 1, 1, DiceEventType::Science));
    EXPECT_TRUE(rig.Die(1).ActiveSelf()) << "the next throw brings the hidden die back before it is thrown";
}

TEST(DiceRollView, RollersAreKeptPerThrowerAndDisposedWithTheView)
{
    DiceRig rig(bh_test::MakeDiceSet(
        {DiceDisappearEffectType::None, DiceDisappearEffectType::DelayHide, DiceDisappearEffectType::None}));
    // Throwers 1, 1, 2: the second throw finds player 1's roller again, and player 2's throw adds
    // a second one without dropping the first.
    const struct
    {
        std::uint8_t player;
        std::size_t rollers;
        bool sameAsFirst;
    } steps[] = {{1, 1, true}, {1, 1, true}, {2, 2, false}};
    IDicesRoller* first = nullptr;
    for (const auto& step : steps) {
        rig.Roll(Throw(step.player, 2, 3, DiceEventType::Science));
        first = first ? first : rig.view->CurrentRoller();
        EXPECT_EQ(rig.view->RollerCount(), step.rollers);
        EXPECT_EQ(rig.view->CurrentRoller() == first, step.sameAsFirst);
        rig.PlayToRest();
        // The 2.5 s after rest go past the red die's 2 s delay, so each throw ends with that die
        // hidden, which the last checks depend on.
        rig.Frames(2.5);
    }
    EXPECT_FALSE(rig.Die(1).ActiveSelf());
    rig.view->OnDestroy();
    EXPECT_EQ(rig.view->RollerCount(), 0u);
    EXPECT_TRUE(rig.Die(1).ActiveSelf()) << "a disposed hide effect switches its die back on";
}

TEST(DiceRollView, WithTheOwnersSwitchOffAThrowRunsWholeUnseenAndShowsWhenSwitchedOn)
{
    DiceRig rig;
    // The steps of a throw must not depend on being seen, so the sound, both pulses and the end of
    // the task are expected as usual.
    rig.view->SetDiceActiveExternal(false);
    auto outcome = rig.Roll(Throw(1, 5, 6, DiceEventType::Barbarian));
    EXPECT_FALSE(rig.CameraOn());
    rig.PlayToRest();
    rig.Frames(0.6);
    EXPECT_EQ(outcome->state, "done");
    EXPECT_EQ(rig.audio->sounds.size(), 1u);
    EXPECT_EQ(rig.recorder.pulses.size(), 2u);
    EXPECT_FALSE(rig.CameraOn());
    rig.view->SetDiceActiveExternal(true);
    EXPECT_TRUE(rig.CameraOn());
    // Hide turns off the throw's own switch. Turning the owner's on afterwards must not bring back
    // a throw that was put away.
    rig.view->Hide();
    rig.view->SetDiceActiveExternal(true);
    EXPECT_FALSE(rig.CameraOn()) << "both switches must be on";
}

TEST(DiceRollView, CancellingBeforeTheThrowFailsTheTaskAndLaterEndsItQuietlyLeavingTheDiceShown)
{
    struct Case
    {
        const char* name;
        double cancelAfter; // seconds after the start; negative: cancelled before it
        const char* outcome;
        std::size_t sounds;
        bool thrown;
    };
    // Cancelled beforehand, the throw ends as cancelled with no sound, pulse or physics throw.
    // Cancelled at 0.25 s, 15 frames in, the dice are already thrown and the task ends as done,
    // without the disappear effects.
    const Case cases[] = {{"before", -1, "cancelled", 0, false}, {"in the 500 ms wait", 0.25, "done", 1, true}};
    for (const auto& c : cases) {
        DiceRig rig(bh_test::MakeDiceSet(
            {DiceDisappearEffectType::Dissolve, DiceDisappearEffectType::Dissolve, DiceDisappearEffectType::Dissolve}));
        CancellationTokenSource source;
        if (c.cancelAfter < 0) {
            source.Cancel();
        }
        auto outcome = rig.Roll(Throw(1, 3, 4, DiceEventType::Politics), source.Token());
        if (c.cancelAfter >= 0) {
            rig.Frames(c.cancelAfter);
            source.Cancel();
        }
        // 6 s is longer than the 5 s a restless die is given, so an effect still to come would
        // have had time to show itself.
        rig.Frames(6);
        EXPECT_EQ(outcome->state, c.outcome) << c.name;
        EXPECT_TRUE(rig.CameraOn()) << c.name;
        EXPECT_EQ(rig.audio->sounds.size(), c.sounds) << c.name;
        EXPECT_EQ(rig.recorder.pulses.empty(), !c.thrown) << c.name;
        EXPECT_EQ(rig.roller->LastThrow().has_value(), c.thrown) << c.name;
        // Each load is noted in paths, so an empty list means no dissolve got as far as asking for
        // its material.
        EXPECT_TRUE(rig.resources->paths.empty()) << c.name << ": no disappear effect ran";
        const auto material = rig.Renderer(0).GetMaterial();
        EXPECT_TRUE(!material || material->Shader() == "Dice/Face") << c.name << ": no dissolve copy";
    }
}

TEST(DiceRollView, ARollerThatCannotBeBuiltFailsTheThrowAndNothingIsKept)
{
    struct Case
    {
        const char* name;
        std::function<void(DiceRig&)> spoil;
        std::shared_ptr<const IDiceSetData> set;
        std::string error;
    };
    auto badEvent = bh_test::MakeDiceSet(
        {DiceDisappearEffectType::None, DiceDisappearEffectType::None, static_cast<DiceDisappearEffectType>(7)});
    const Case cases[] = {
        {"two dice", [](DiceRig& rig) { rig.roller->Dice().pop_back(); }, bh_test::MakeDiceSet(),
         "failed: Dices null or not 3"},
        {"no physics roller", [](DiceRig& rig) { rig.root->RemoveComponent(*rig.roller); }, bh_test::MakeDiceSet(),
         "failed: Dices null or not 3"},
        {"event die disappears by 7", [](DiceRig&) {}, badEvent, "failed: Invalid effect type"},
    };
    for (const auto& c : cases) {
        DiceRig rig(c.set);
        // The second case removes the component that rig.roller points to, so from here on the
        // loop looks only at the view and the camera.
        c.spoil(rig);
        // The second attempt shows that the failure left nothing behind: the build is tried again
        // and fails with the same error.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(rig.Roll(Throw(1, 1, 2, DiceEventType::Science))->state, c.error) << c.name;
            EXPECT_EQ(rig.view->RollerCount(), 0u) << c.name;
            EXPECT_EQ(rig.view->CurrentRoller(), nullptr) << c.name;
            EXPECT_FALSE(rig.CameraOn()) << c.name;
        }
    }

    bh_test::Clock clock;
    platform::ui::Node node;
    auto& die = node.CreateChild("die").AddComponent<platform::dice::PhysicsDie>();
    DicesRollerBuilder builder(clock.scheduler, nullptr, nullptr);
    // Through the view, a missing physics roller already fails the count of dice, so the builder
    // is called directly. One die listed three times is enough to pass that count and reach the
    // later check.
    builder.WithDices({&die, &die, &die});
    try {
        builder.Build(bh_test::MakeDiceSet(), nullptr);
        FAIL();
    } catch (const MissingReferenceError& error) {
        EXPECT_STREQ(error.what(), "The physics dice roller is needed to create PredeterminedDicesRoller");
    }
}

TEST(PredeterminedDicesRoller, TheConstructorNamesTheFirstMissingPart)
{
    bh_test::Clock clock;
    auto container = [] { return std::make_unique<DiceEffectContainer>(DiceEffects{}); };
    auto appearences = [] {
        DiceAppearences list;
        list.push_back(std::make_unique<DiceAppearenceDefault>());
        return list;
    };
    auto haptic = std::make_shared<DiceHapticSequencePlayer>(clock.scheduler, nullptr);
    const std::string names[] = {"data", "disappears", "finishRollers", "appearences", "hapticPlayer"};
    // Each round leaves out one part, in the order of the constructor's arguments; round 3 passes
    // an empty list, which counts as missing just like a null. The second and last arguments are
    // null in each round and must not be the ones reported.
    for (std::size_t missing = 0; missing < std::size(names); ++missing) {
        try {
            PredeterminedDicesRoller roller(clock.scheduler, nullptr, missing == 0 ? nullptr : bh_test::MakeDiceSet(),
                                            missing == 1 ? nullptr : container(), missing == 2 ? nullptr : container(),
                                            missing == 3 ? DiceAppearences{} : appearences(),
                                            missing == 4 ? nullptr : haptic, nullptr);
            ADD_FAILURE() << names[missing];
        } catch (const ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), names[missing]);
            EXPECT_STREQ(error.what(), ("Can't be null (Parameter '" + names[missing] + "')").c_str());
        }
    }
}

TEST(DiceRollView, ADieThatNeverRestsIsSnappedAfterFiveSecondsAndTheThrowGoesOn)
{
    DiceRig rig;
    rig.roller->Push({1, {0, 40, 25}, 0.3f});
    auto outcome = rig.Roll(Throw(1, 2, 6, DiceEventType::Science));
    // At 4.5 s the five-second limit is not yet reached and the pushed die still moves; 1.2 s more
    // makes 5.7 s, which leaves about 0.7 s after the snap for the throw to end.
    rig.Frames(4.5);
    EXPECT_FALSE(rig.roller->DieAt(1)->IsAtRest());
    rig.Frames(1.2);
    EXPECT_EQ(outcome->state, "done");
    EXPECT_TRUE(rig.roller->LastThrow()->dice[1].snapped);
    EXPECT_EQ(rig.roller->DieAt(1)->TopNumber(), 6);
}

TEST(DiceRollView, AFaultOfAnEffectNobodyAwaitsIsLogged)
{
    struct FailingHaptics final : IHapticData<DiceHapticType>
    {
        HapticSequence GetHaptics(DiceHapticType) const override { throw std::runtime_error("no vibration table"); }
    };
    // Passes everything through to a real set except the haptics, so the failure comes from the
    // vibration alone.
    struct Set final : IDiceSetData
    {
        std::shared_ptr<const IDiceSetData> inner = bh_test::MakeDiceSet();
        std::shared_ptr<const IDiceData> WhiteDice() const override { return inner->WhiteDice(); }
        std::shared_ptr<const IDiceData> RedDice() const override { return inner->RedDice(); }
        std::shared_ptr<const IDiceData> EventDice() const override { return inner->EventDice(); }
        std::shared_ptr<const ISoundData<DiceSoundType>> Sounds() const override { return inner->Sounds(); }
        std::shared_ptr<const IHapticData<DiceHapticType>> Haptics() const override
        {
            return std::make_shared<FailingHaptics>();
        }
    };
    std::vector<std::string> lines;
    // The log is set up through static calls and so is shared by the tests of this program; the
    // reset clears what earlier ones may have left.
    app::LogUtility::Reset();
    app::LogConfiguration configuration;
    configuration.LogEnabled = true;
    app::LogUtility::Configure(configuration);
    // The sink writes to the local lines by reference and must not be called after the test has
    // returned.
    app::LogUtility::SetConsoleSink([&](app::LogLevel, const std::string& line) { lines.push_back(line); });

    DiceRig rig(std::make_shared<Set>());
    auto outcome = rig.Roll(Throw(1, 1, 2, DiceEventType::Science));
    rig.PlayToRest();
    rig.Frames(0.6);
    // The vibration's error must not reach the throw, which plays out to its normal end and leaves
    // a single log line.
    EXPECT_EQ(outcome->state, "done");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("The dice's roll vibration failed: no vibration table"), std::string::npos) << lines[0];
    app::LogUtility::Reset();
}

} // namespace
