// The vibration and sound players: sequences on the hand-ticked clock, cancellation, the per-key caches, and the
// emitter's audio source on its scene object.
#include "gui/board/dice/haptic_feedback_provider.hpp"
#include "gui/board/dice/scene_object_sound_emitter.hpp"
#include "platform/graphics/material_renderer.hpp"
#include "tests/gui/board/dice/dice_test_support.hpp"

#include <gtest/gtest.h>

namespace {

using namespace gui::dice;
using bh_test::Clock;
using platform::async::CancellationTokenSource;

// Each pair is a pulse and the pause in milliseconds that follows it: {Light, 100} pulses at once
// and then holds the next step back for 0.1 s. An empty list gives an empty sequence.
HapticSequence Steps(std::initializer_list<std::pair<HapticIntensity, int>> steps)
{
    HapticSequence sequence;
    for (const auto& [intensity, delay] : steps) {
        sequence.push_back(std::make_shared<HapticSequenceData>(intensity, delay));
    }
    return sequence;
}

// A vibration table with steps for Roll alone; another event gets an empty sequence. It counts its
// reads so that a test can tell a cached answer from a fresh one.
struct CountingHaptics final : IHapticData<DiceHapticType>
{
    HapticSequence GetHaptics(DiceHapticType type) const override
    {
        ++reads;
        return type == DiceHapticType::Roll ? Steps({{HapticIntensity::Light, 20}}) : HapticSequence{};
    }
    mutable int reads = 0;
};

// The members are built from top to bottom and each needs the one above: the recorder takes the
// clock's scheduler, the provider takes the recorder's haptics. Reordering them would hand out
// members not yet constructed.
struct HapticFixture : ::testing::Test
{
    Clock clock;
    bh_test::HapticsRecorder recorder{clock.scheduler};
    std::shared_ptr<HapticFeedbackProvider> provider = std::make_shared<HapticFeedbackProvider>(recorder.haptics);

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& pulse : recorder.pulses) {
            lines.push_back(pulse.line);
        }
        return lines;
    }
};

TEST_F(HapticFixture, ASequencePulsesEachStepAfterThePauseBeforeItAndEndsAfterTheLastPause)
{
    DiceHapticSequencePlayer player(clock.scheduler, provider);
    auto outcome = bh_test::Start(
        clock.scheduler,
        player.PlayHaptic(
            Steps({{HapticIntensity::Light, 100}, {HapticIntensity::Medium, 0}, {HapticIntensity::Strong, 250}}), {}));
    // The pauses add up to 100 + 0 + 250 = 350 ms, so half a second lets the whole sequence run
    // out.
    clock.Advance(0.5);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[HAPTICS] light", "[HAPTICS] medium", "[HAPTICS] strong"}));
    ASSERT_EQ(recorder.pulses.size(), 3u);
    EXPECT_NEAR(recorder.pulses[0].at, 0.0, 1e-4);
    // Light goes off at 0 and its 100 ms pause puts medium at 0.1 s; strong follows at the same
    // moment, and its own 250 ms pause moves the end of the task to 0.35 s.
    EXPECT_NEAR(recorder.pulses[1].at, 0.1, 0.011);
    EXPECT_NEAR(recorder.pulses[2].at, recorder.pulses[1].at, 1e-6) << "no pause after the second step";
    EXPECT_EQ(outcome->state, "done");
    EXPECT_NEAR(outcome->endedAt, 0.35, 0.011);
}

TEST_F(HapticFixture, CancellingInAPauseLetsThePauseEndThenStopsBeforeTheNextPulse)
{
    DiceHapticSequencePlayer player(clock.scheduler, provider);
    CancellationTokenSource source;
    auto outcome = bh_test::Start(
        clock.scheduler,
        player.PlayHaptic(Steps({{HapticIntensity::Light, 100}, {HapticIntensity::Strong, 0}}), source.Token()));
    clock.Advance(0.05);
    source.Cancel();
    clock.Advance(0.03);
    EXPECT_EQ(outcome->state, "running") << "the pause does not take the token";
    // Takes the clock to 0.18 s, past the end of the light step's pause. The task must have ended
    // at 0.1 s, where that pause ran out, and not at 0.05 s, where the token was cancelled.
    clock.Advance(0.1);
    EXPECT_EQ(outcome->state, "cancelled");
    EXPECT_NEAR(outcome->endedAt, 0.1, 0.011);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[HAPTICS] light"}));
}

TEST_F(HapticFixture, ThePulseOfEachIntensityAndNoneForAnUnknownOneOrACancelledToken)
{
    struct Case
    {
        int intensity;
        bool cancelled;
        std::vector<std::string> lines;
    };
    const Case cases[] = {{0, false, {"[HAPTICS] light"}},
                          {1, false, {"[HAPTICS] medium"}},
                          {2, false, {"[HAPTICS] strong"}},
                          {3, false, {}},
                          {2, true, {}}};
    for (const auto& c : cases) {
        // The recorder belongs to the fixture and lives through the loop; without clearing it, the
        // second case would see light and medium.
        recorder.pulses.clear();
        CancellationTokenSource source;
        if (c.cancelled) {
            source.Cancel();
        }
        // The clock is not advanced, so a single pulse has to finish within Start. A cancelled
        // token also ends in done here, while the sequence player above ends in cancelled.
        auto outcome = bh_test::Start(clock.scheduler,
                                      provider->PlayHaptic(static_cast<HapticIntensity>(c.intensity), source.Token()));
        EXPECT_EQ(outcome->state, "done") << c.intensity;
        EXPECT_EQ(Lines(), c.lines) << c.intensity;
    }
}

TEST_F(HapticFixture, AnEventIsReadFromItsTableOnceAndAPlayerWithoutATablePlaysNothing)
{
    auto table = std::make_shared<CountingHaptics>();
    DiceHapticSequencePlayer player(clock.scheduler, provider, table);
    bh_test::Start(clock.scheduler, player.PlayHaptic(DiceHapticType::Roll, {}));
    clock.Advance(0.05);
    bh_test::Start(clock.scheduler, player.PlayHaptic(DiceHapticType::Roll, {}));
    clock.Advance(0.05);
    // Two plays and two pulses, yet one read: the second play takes its steps from what the player
    // kept.
    EXPECT_EQ(table->reads, 1);
    EXPECT_EQ(recorder.pulses.size(), 2u);

    DiceHapticSequencePlayer bare(clock.scheduler, provider);
    // The event has nowhere to be looked up, and the player still finishes at once without an
    // error. The pulse count stays at the 2 from before.
    EXPECT_EQ(bh_test::Start(clock.scheduler, bare.PlayHaptic(DiceHapticType::Roll, {}))->state, "done");
    EXPECT_EQ(recorder.pulses.size(), 2u);
}

// The list audio->sources shows whether an emitter had the audio system make a source: it stays
// empty when the object's own source is used and when a play is refused.
struct SoundFixture : ::testing::Test
{
    Clock clock;
    std::shared_ptr<bh_test::FakeAudioSystem> audio = std::make_shared<bh_test::FakeAudioSystem>();
    platform::ui::Node root{"root"};
    platform::audio::AudioClipPtr clip = std::make_shared<platform::audio::AudioClip>("sfx_dice_roll", 0.4f);
};

TEST_F(SoundFixture, AnEmitterOnAnObjectWithASourceUsesItAndLeavesItInPlace)
{
    auto source = std::make_shared<bh_test::FakeSource>();
    platform::ui::Node& object = root.CreateChild("speaker");
    object.AddComponent<platform::audio::AudioSourceComponent>(source);
    SceneObjectSoundEmitter emitter(object, audio);
    emitter.PlaySound(clip, {});
    EXPECT_TRUE(source->playing);
    EXPECT_EQ(source->clip, clip);
    EXPECT_TRUE(audio->sources.empty());
    emitter.Dispose();
    EXPECT_NE(object.GetComponent<platform::audio::AudioSourceComponent>(), nullptr);
}

TEST_F(SoundFixture, AnEmitterThatAddedTheSourceTakesOffOnlyThatSourceAndTheObjectStays)
{
    platform::ui::Node& object = root.CreateChild("speaker");
    // A component unrelated to sound, there to show that Dispose takes off the source and not
    // everything on the object.
    object.AddComponent<platform::graphics::MaterialRenderer>();
    SceneObjectSoundEmitter emitter(object, audio);
    CancellationTokenSource source;
    emitter.PlaySound(clip, source.Token());
    ASSERT_EQ(audio->sources.size(), 1u);
    EXPECT_TRUE(audio->sources[0]->playing);
    source.Cancel();
    EXPECT_FALSE(audio->sources[0]->playing) << "cancelling stops the sound";

    emitter.Dispose();
    EXPECT_EQ(root.ChildCount(), 1u);
    EXPECT_EQ(object.GetComponent<platform::audio::AudioSourceComponent>(), nullptr);
    EXPECT_NE(object.GetComponent<platform::graphics::MaterialRenderer>(), nullptr);
}

TEST_F(SoundFixture, TheEmitterAndPlayersRefuseWhatIsMissingOrCancelled)
{
    platform::ui::Node& object = root.CreateChild("speaker");
    auto emitter = std::make_shared<SceneObjectSoundEmitter>(object, audio);
    // Caught by hand because the parameter name and the full message are checked too, which
    // EXPECT_THROW would not give.
    try {
        emitter->PlaySound(nullptr, {});
        FAIL() << "a missing clip plays";
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "clip");
        EXPECT_STREQ(error.what(), "Clip can't be null to be played (Parameter 'clip')");
    }
    struct Case
    {
        std::function<void()> make;
        std::string param;
    };
    // With both arguments null the emitter is reported, so it is checked ahead of the table. Only
    // a valid emitter brings the config error out.
    const Case constructors[] = {
        {[&] { DiceSoundPlayer(nullptr); }, "soundEmitter"},
        {[&] { DiceSoundPlayer(nullptr, nullptr); }, "soundEmitter"},
        {[&] { DiceSoundPlayer(nullptr, emitter); }, "config"},
    };
    for (const auto& c : constructors) {
        try {
            c.make();
            ADD_FAILURE() << c.param;
        } catch (const ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), c.param);
            EXPECT_STREQ(error.what(), ("Can't be null (Parameter '" + c.param + "')").c_str());
        }
    }
    DiceSoundPlayer player(emitter);
    CancellationTokenSource cancelled;
    cancelled.Cancel();
    // This overload throws straight from the call; the one that takes an event reports a cancelled
    // token through its task.
    EXPECT_THROW((void)player.PlaySound(clip, cancelled.Token()), platform::async::OperationCanceledError);
    // Covers the null clip above as well: neither building the emitter nor a refused play may make
    // a source.
    EXPECT_TRUE(audio->sources.empty());
}

TEST_F(SoundFixture, AnEventsClipIsReadOnceAndAMissingClipFaultsTheTask)
{
    struct Table final : ISoundData<DiceSoundType>
    {
        platform::audio::AudioClipPtr GetSound(DiceSoundType type) const override
        {
            ++reads;
            return type == DiceSoundType::Roll ? clip : nullptr;
        }
        platform::audio::AudioClipPtr clip;
        mutable int reads = 0;
    };
    auto table = std::make_shared<Table>();
    // The local struct cannot reach the fixture's members, so the clip is handed to the table.
    table->clip = clip;
    platform::ui::Node& object = root.CreateChild("speaker");
    DiceSoundPlayer player(table, std::make_shared<SceneObjectSoundEmitter>(object, audio));
    EXPECT_EQ(bh_test::Start(clock.scheduler, player.PlaySound(DiceSoundType::Roll, {}))->state, "done");
    EXPECT_EQ(bh_test::Start(clock.scheduler, player.PlaySound(DiceSoundType::Roll, {}))->state, "done");
    EXPECT_EQ(table->reads, 1);
    // The table has no clip for Hit. The emitter's error arrives as the state of the task and is
    // not thrown at the caller.
    EXPECT_EQ(bh_test::Start(clock.scheduler, player.PlaySound(DiceSoundType::Hit, {}))->state,
              "failed: Clip can't be null to be played (Parameter 'clip')");
    CancellationTokenSource cancelled;
    cancelled.Cancel();
    // Roll's clip is already cached here, and the cancelled token still has to win over it.
    EXPECT_EQ(bh_test::Start(clock.scheduler, player.PlaySound(DiceSoundType::Roll, cancelled.Token()))->state,
              "cancelled");
}

} // namespace
