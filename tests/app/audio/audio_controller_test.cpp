// The audio front and its manager against a fake source layer, driven by a hand-ticked clock.
#include "app/audio/audio_controller.hpp"
#include "app/audio/audio_installer.hpp"
#include "app/audio/audio_manager.hpp"
#include "app/logging/log_utility.hpp"
#include "tests/app/logging/log_capture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace app::audio;
using platform::audio::AudioClip;
using platform::audio::AudioClipPtr;

// Time in seconds, shared by reference with the fakes so that each recorded play carries the
// moment it happened. AudioWorld::Advance is what moves it.
struct Clock
{
    double now = 0;
};

// Keeps the state a real source would have and records every start with its time. Nothing ends by
// itself: a clip counts as playing until Stop, whatever its length.
class FakeSource final : public platform::audio::IAudioSource
{
  public:
    FakeSource(float volume, const Clock& clock) : volume_(volume), clock_(clock) {}

    void Play() override
    {
        paused_ = false;
        // Without a clip nothing starts and nothing is recorded. Calling Play on a source that
        // already plays adds another entry, which is how the cases detect an unwanted restart.
        playing_ = clip_ != nullptr;
        if (playing_) {
            plays.push_back({clip_, clock_.now});
        }
    }
    // Leaves the clip and the playing flag alone, so one-shots can overlap and never show up in
    // IsPlaying.
    void PlayOneShot(const AudioClipPtr& clip) override { oneShots.push_back({clip, clock_.now}); }
    // Only the pause flag changes. UnPause therefore resumes the same run without a new entry in
    // plays.
    void Pause() override { paused_ = true; }
    void UnPause() override { paused_ = false; }
    void Stop() override { playing_ = paused_ = false; }
    // Muting has no part in this: a muted source still counts as playing.
    bool IsPlaying() const override { return playing_ && !paused_; }
    void SetClip(AudioClipPtr clip) override { clip_ = std::move(clip); }
    const AudioClipPtr& Clip() const override { return clip_; }
    void SetMute(bool mute) override { mute_ = mute; }
    bool Mute() const override { return mute_; }
    void SetLoop(bool loop) override { loop_ = loop; }
    bool Loop() const override { return loop_; }
    void SetVolume(float volume) override { volume_ = volume; }
    float Volume() const override { return volume_; }

    struct Played
    {
        AudioClipPtr clip;
        double at;
    };
    std::vector<Played> plays;
    std::vector<Played> oneShots;

  private:
    AudioClipPtr clip_;
    float volume_;
    // Held by reference, so the clock has to outlive the source.
    const Clock& clock_;
    bool mute_ = false;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

// Hands out fake sources and keeps a share of each, so a case can look inside them after the
// manager has received them.
class FakeSystem final : public platform::audio::IAudioSystem
{
  public:
    explicit FakeSystem(const Clock& clock) : clock_(clock) {}

    std::shared_ptr<platform::audio::IAudioSource> CreateSource(float volume) override
    {
        sources.push_back(std::make_shared<FakeSource>(volume, clock_));
        return sources.back();
    }
    AudioClipPtr LoadClip(const std::filesystem::path& file) override
    {
        return std::make_shared<AudioClip>(file.stem().string(), 1.0f);
    }
    // Sources are stopped before the event is raised, so a handler finds silent sources. Music
    // that plays after a reset must have been started again by a handler. The event is raised
    // inside the call, so no tick is needed to see the result.
    void Reset() override
    {
        ++resets;
        for (auto& source : sources) {
            source->Stop();
        }
        changed_.Raise();
    }
    platform::events::Subscription SubscribeConfigurationChanged(std::function<void()> handler) override
    {
        return changed_.Subscribe(std::move(handler));
    }

    // Filled in the order of the CreateSource calls. The accessors in AudioWorld index by that
    // order, so a change in the manager's creation order has to be followed there.
    std::vector<std::shared_ptr<FakeSource>> sources; // music, sound, looped sound, stoppable sound
    int resets = 0;

  private:
    const Clock& clock_;
    platform::events::Event<> changed_;
};

// Returns the same model on each call and ignores updates. A case changes the flags directly in
// the model, before the controller reads them.
class FakeSettings final : public app::ISettingsRepository
{
  public:
    std::shared_ptr<app::UserLocalSettingsModel> GetLocalSettings() override { return settings; }
    void UpdateLanguageCode(const std::string&) override {}
    std::optional<app::UserSettingsModel> GetSettings() override { return std::nullopt; }
    void UpdateLocalSettings(std::shared_ptr<app::UserLocalSettingsModel>) override {}
    void UpdateMusic(bool) override {}
    void UpdateSound(bool) override {}
    std::shared_ptr<app::UserLocalSettingsModel> settings = std::make_shared<app::UserLocalSettingsModel>();
};

constexpr float MusicVolume = 0.6f;
// One eighth is exact in binary, so the summed times carry no rounding error. It is also the
// tolerance the cases allow on start times, since events can only happen on a tick.
constexpr double Step = 0.125;

// Real controller, manager, scheduler and tweens on top of the fake sources. The clock is declared
// before the system that refers to it. Members are destroyed in reverse, so the controller and
// manager go before the system and tweens they were built with.
struct AudioWorld
{
    AudioWorld()
    {
        settings->settings->IsMusicEnabled = true;
        settings->settings->IsSoundEnabled = true;
        // The picker replaces chance with the last index: for two candidates it returns 1, the
        // second one. The first volume is the one the music cases expect at full level.
        manager = std::make_shared<AudioManager>(system, tweens, AudioManager::Volumes{MusicVolume, 1.0f, 0.8f, 1.0f},
                                                 [this](int count) { return count - 1; });
        for (const char* key : {"music_main_theme", "music_gameplay", "sfx_a", "sfx_b"}) {
            // The clips are kept so that a case can compare pointers and know exactly which one
            // was played.
            clips[key] = std::make_shared<AudioClip>(key, 1.0f);
            manager->AddTrack(key, clips[key]);
        }
        controller = std::make_shared<AudioController>(settings, manager, scheduler);
    }

    // Moves time in whole steps, rounding up: Advance(1.25) makes 10 ticks, Advance(0.3) makes 3.
    // The small margin prevents an extra tick when the sum lands on the target. The clock moves
    // first, so whatever starts during a tick is stamped with the time at its end.
    void Advance(double seconds)
    {
        for (double done = 0; done + 1e-9 < seconds; done += Step) {
            clock.now += Step;
            platform::frame::FrameTime time;
            time.deltaTime = time.unscaledDeltaTime = Step;
            scheduler->Tick(time);
            tweens.Tick(Step, Step);
        }
    }

    // at() throws instead of reading past the end if fewer sources were created.
    FakeSource& Music() { return *system.sources.at(0); }
    FakeSource& Sound() { return *system.sources.at(1); }
    FakeSource& Stoppable() { return *system.sources.at(3); }

    Clock clock;
    FakeSystem system{clock};
    platform::tween::TweenManager tweens;
    std::shared_ptr<platform::async::Scheduler> scheduler = std::make_shared<platform::async::Scheduler>();
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<AudioManager> manager;
    std::shared_ptr<AudioController> controller;
    std::map<std::string, AudioClipPtr> clips;
};

struct AudioCase
{
    const char* name;
    std::function<void(AudioWorld&)> run;
};

// Each row receives a fresh world with the clock at 0, so the times in the checks are absolute.
// Initialize is left to the rows because one of them tests what happens without it.
const AudioCase Cases[] = {
    {"ContinueIfEqualsKeepsThePlayingTrack",
     [](AudioWorld& w) {
         w.controller->Initialize();
         w.controller->PlayMusic("music_main_theme", false);
         w.Advance(3);
         ASSERT_EQ(w.Music().plays.size(), 1u);
         w.controller->PlayMusic("music_main_theme", true);
         // Longer than the two-second fade-out, so a restart that was wrongly scheduled would have
         // shown up as a second play.
         w.Advance(3);
         EXPECT_EQ(w.Music().plays.size(), 1u);
         EXPECT_FLOAT_EQ(w.Music().Volume(), MusicVolume);
         EXPECT_TRUE(w.Music().Loop());
     }},
    {"WithoutContinueTheTrackFadesOutOverTwoSecondsAndInOverOneAndAHalf",
     [](AudioWorld& w) {
         w.controller->Initialize();
         w.controller->PlayMusic("music_main_theme", false);
         w.Advance(3);
         // Requested at 3 s with the same key. The fade-out runs to about 5 s, the track starts
         // again there, and the fade-in ends at about 6.5 s.
         w.controller->PlayMusic("music_main_theme", false);
         w.Advance(1);
         EXPECT_EQ(w.Music().plays.size(), 1u);
         EXPECT_GT(w.Music().Volume(), 0.0f);
         EXPECT_LT(w.Music().Volume(), MusicVolume);
         // Now at 5.25 s, one tick or more past the expected restart at 5 s.
         w.Advance(1.25);
         ASSERT_EQ(w.Music().plays.size(), 2u);
         EXPECT_NEAR(w.Music().plays[1].at, 5.0, Step + 1e-9);
         // At 5.75 s about half of the fade-in is done, so the volume is still below full. The
         // next advance reaches 7 s, after its end.
         w.Advance(0.5);
         EXPECT_LT(w.Music().Volume(), MusicVolume);
         w.Advance(1.25);
         EXPECT_FLOAT_EQ(w.Music().Volume(), MusicVolume);
         EXPECT_TRUE(w.Music().IsPlaying());
     }},
    {"AKeyWithoutATrackFadesTheMusicOutToSilence",
     [](AudioWorld& w) {
         w.controller->Initialize();
         w.controller->PlayMusic("music_main_theme", false);
         w.Advance(2);
         // Asking to continue does not help here: the unknown key differs from the playing one, so
         // the music fades out and no second start follows.
         w.controller->PlayMusic("music_nowhere", true);
         w.Advance(5);
         EXPECT_FALSE(w.Music().IsPlaying());
         EXPECT_EQ(w.Music().plays.size(), 1u);
     }},
    {"MusicSwitchedOffStillStartsTheTrackMutedAndSwitchingOnIsHeardAtOnce",
     [](AudioWorld& w) {
         w.settings->settings->IsMusicEnabled = false;
         w.controller->Initialize();
         // The stored setting is applied by Initialize as a mute, not as a stop. The track keeps
         // running silently, so switching music on only has to unmute it.
         EXPECT_TRUE(w.Music().Mute());
         EXPECT_FALSE(w.controller->IsMusicEnabled());
         w.controller->PlayMusic("music_gameplay", false);
         w.Advance(2);
         EXPECT_TRUE(w.Music().IsPlaying());
         w.controller->SetMusicEnabled(true);
         EXPECT_FALSE(w.Music().Mute());
         EXPECT_TRUE(w.Music().IsPlaying());
     }},
    {"OneShotsOverlapAndLeaveTheSourceClipAlone",
     [](AudioWorld& w) {
         w.controller->Initialize();
         w.controller->PlaySound("sfx_a");
         w.controller->PlaySound("sfx_a");
         w.controller->PlaySound("sfx_unknown");
         // Three requests but two plays: the unknown key is dropped without an error.
         ASSERT_EQ(w.Sound().oneShots.size(), 2u);
         EXPECT_EQ(w.Sound().oneShots[1].clip, w.clips["sfx_a"]);
         EXPECT_EQ(w.Sound().Clip(), nullptr);
     }},
    {"StopSoundStopsOnlyItsOwnStoppableSound",
     [](AudioWorld& w) {
         w.controller->Initialize();
         w.controller->PlayStoppableSound("sfx_a");
         // A key other than the one playing must leave the stoppable source running.
         w.controller->StopSound("sfx_b");
         EXPECT_TRUE(w.Stoppable().IsPlaying());
         w.controller->StopSound("sfx_a");
         EXPECT_FALSE(w.Stoppable().IsPlaying());
     }},
    {"LoopedSoundPlaysThreeTimesHalfASecondApart",
     [](AudioWorld& w) {
         w.controller->Initialize();
         // Three plays, no delay, half a second apart: about 0, 0.5 and 1 s. Advancing to 4 s
         // leaves ample room for a surplus fourth play to appear.
         w.controller->PlayLoopedSound("sfx_b", 3, 0, 0.5f);
         w.Advance(4);
         ASSERT_EQ(w.Sound().oneShots.size(), 3u);
         for (std::size_t i = 0; i < 3; ++i) {
             EXPECT_NEAR(w.Sound().oneShots[i].at, 0.5 * static_cast<double>(i), Step + 1e-9) << i;
         }
     }},
    {"LoopedSoundWaitsItsDelayAndNonPositiveCountsPlayNothing",
     [](AudioWorld& w) {
         w.controller->Initialize();
         w.controller->PlayLoopedSound("sfx_b", 0, 0, 0.5f);
         w.controller->PlayLoopedSound("sfx_b", -2, 0, 0.5f);
         // The only request with a positive count. Its single play comes after the one-second
         // delay, and the two before it must add nothing.
         w.controller->PlayLoopedSound("sfx_a", 1, 1.0f, 0.5f);
         w.Advance(3);
         ASSERT_EQ(w.Sound().oneShots.size(), 1u);
         EXPECT_NEAR(w.Sound().oneShots[0].at, 1.0, Step + 1e-9);
     }},
    {"SoundIsEnabledWhileOneSoundSourceIsUnmuted",
     [](AudioWorld& w) {
         w.settings->settings->IsSoundEnabled = false;
         w.controller->Initialize();
         EXPECT_FALSE(w.controller->IsSoundEnabled());
         // Unmutes the looped source alone, past the controller. One unmuted sound source is
         // enough for the answer to turn true, so the flag is read from the sources rather than
         // stored.
         w.system.sources[2]->SetMute(false);
         EXPECT_TRUE(w.controller->IsSoundEnabled());
         w.controller->SetSoundEnabled(true);
         EXPECT_TRUE(w.controller->IsSoundEnabled());
         EXPECT_FALSE(w.Stoppable().Mute());
     }},
    {"RequestsBeforeInitializeHaveNoEffectButResetAudio",
     [](AudioWorld& w) {
         // Set to off so that LoadSettings would mute the music if it took effect too early. Both
         // queries below must still answer true.
         w.settings->settings->IsMusicEnabled = false;
         w.controller->LoadSettings();
         w.controller->SetMusicEnabled(false);
         w.controller->SetSoundEnabled(false);
         w.controller->PlayMusic("music_main_theme", false);
         w.controller->PlaySound("sfx_a");
         w.controller->PlayStoppableSound("sfx_a");
         w.controller->PlayLoopedSound("sfx_a", 2, 0, 0.1f);
         w.controller->PlayRandomSound({"sfx_a"});
         w.controller->FadeMusicVolume(0.1f);
         w.Advance(3);
         EXPECT_TRUE(w.controller->IsMusicEnabled());
         EXPECT_TRUE(w.controller->IsSoundEnabled());
         for (const auto& source : w.system.sources) {
             EXPECT_TRUE(source->plays.empty());
             EXPECT_TRUE(source->oneShots.empty());
         }
         EXPECT_FLOAT_EQ(w.Music().Volume(), MusicVolume);
         // The one request that gets through before Initialize. It reaches the system but does not
         // make the controller initialized.
         w.controller->ResetAudio();
         EXPECT_EQ(w.system.resets, 1);
         EXPECT_FALSE(w.controller->IsInitialized());
     }},
    {"ResetAudioResumesPlayingMusicOnceTheOutputIsBack",
     [](AudioWorld& w) {
         w.controller->Initialize();
         w.controller->PlayMusic("music_main_theme", false);
         w.Advance(2);
         w.controller->ResetAudio();
         // The first start plus the resume. The count is already right without an Advance because
         // the resume happens within the reset itself.
         EXPECT_EQ(w.Music().plays.size(), 2u);
         EXPECT_TRUE(w.Music().IsPlaying());
         w.controller->ResetAudio(); // the first notice unsubscribed: one resume per reset
         // One start and two resumes. A subscription left over from the first reset would resume
         // twice and make it four.
         EXPECT_EQ(w.Music().plays.size(), 3u);
     }},
    {"PauseAndUnpauseKeepTheTrack",
     [](AudioWorld& w) {
         w.controller->Initialize();
         w.controller->PlayMusic("music_gameplay", false);
         w.controller->SetMusicPaused(true);
         EXPECT_FALSE(w.Music().IsPlaying());
         w.controller->SetMusicPaused(false);
         EXPECT_TRUE(w.Music().IsPlaying());
         // Resuming goes through UnPause, so the track carries on from where it was and no new
         // start is recorded.
         EXPECT_EQ(w.Music().plays.size(), 1u);
     }},
    {"RandomSoundPicksAPositionAndAnEmptyChoiceOnlyWarns",
     [](AudioWorld& w) {
         std::vector<std::string> lines;
         bh_test::CaptureLog(lines);
         w.controller->Initialize();
         w.controller->PlayRandomSound({});
         w.controller->PlayRandomSound({"sfx_a", "sfx_b"});
         // Ends the capture before the first ASSERT, which leaves the lambda on failure and takes
         // the local lines with it.
         app::LogUtility::Reset();
         ASSERT_EQ(w.Sound().oneShots.size(), 1u);
         // The fixed picker returns 2 - 1 = 1, the second key. The empty list gave one log line
         // and no sound.
         EXPECT_EQ(w.Sound().oneShots[0].clip, w.clips["sfx_b"]);
         ASSERT_EQ(lines.size(), 1u);
         EXPECT_NE(lines[0].find("PlaySoundRandom"), std::string::npos);
     }},
    {"FadeAndResetOfTheMusicVolume",
     [](AudioWorld& w) {
         w.controller->Initialize();
         w.controller->PlayMusic("music_main_theme", false);
         // Lets the opening fade-in finish, so that the volume changes below come from the calls
         // under test alone.
         w.Advance(2);
         w.controller->FadeMusicVolume(0.2f);
         w.Advance(1.5);
         EXPECT_FLOAT_EQ(w.Music().Volume(), 0.2f);
         w.manager->ResetMusicVolume();
         w.Advance(0.75);
         EXPECT_FLOAT_EQ(w.Music().Volume(), MusicVolume);
     }},
};

class AudioEdgeCases : public testing::TestWithParam<AudioCase>
{
};

// Runs one row of the table in a world of its own, so no row depends on the order of the others.
TEST_P(AudioEdgeCases, Behave)
{
    AudioWorld world;
    GetParam().run(world);
}

// The row name becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Audio, AudioEdgeCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<AudioCase>& row) { return std::string(row.param.name); });

TEST(AudioTrack, RequiresANameAndAClipAndReadsAsText)
{
    const auto clip = std::make_shared<AudioClip>("c", 1.0f);
    // Each row has one bad argument and expects that argument's name as the whole message.
    const struct
    {
        std::string name;
        AudioClipPtr clip;
        const char* error;
    } bad[] = {{"", clip, "name"}, {"sfx_a", nullptr, "clip"}};
    for (const auto& row : bad) {
        try {
            AudioTrack track(row.name, row.clip);
            ADD_FAILURE() << row.error;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), row.error);
        }
    }
    EXPECT_EQ(AudioTrack("music_gameplay", clip, "Brimholt Band").ToString(),
              "Brimholt Band - music_gameplay, Has clip file");
}

TEST(AudioInstaller, FillsTheTracksAndBindsOneControllerAndStopsAtAnAssetWithoutAClip)
{
    AudioWorld world;
    auto clip = std::make_shared<AudioClip>("sfx_new", 1.0f);
    AudioAsset good;
    good.Key = "sfx_new";
    good.Clip = clip;
    platform::di::Container container;
    container.BindInstance<app::ISettingsRepository>(world.settings);
    container.BindInstance<platform::async::Scheduler>(world.scheduler);
    AudioInstaller installer(std::make_shared<AudioAssetStorage>(std::vector<AudioAsset>{good}), world.manager);
    container.Install(installer);
    auto controller = container.Resolve<IAudioController>();
    // Equal pointers show that the container keeps one controller instead of building one for each
    // Resolve.
    EXPECT_EQ(controller, container.Resolve<IAudioController>());
    controller->Initialize();
    controller->PlayStoppableSound("sfx_new");
    // The clip arrives at the source only if the installer has added the asset to the manager as a
    // track, since the world itself never registers sfx_new.
    EXPECT_EQ(world.Stoppable().Clip(), clip);

    // Clip stays null. Installing has to throw the same type of exception that AudioTrack throws
    // for a missing clip.
    AudioAsset empty;
    empty.Key = "sfx_empty";
    platform::di::Container other;
    AudioInstaller failing(std::make_shared<AudioAssetStorage>(std::vector<AudioAsset>{empty}), world.manager);
    EXPECT_THROW(other.Install(failing), std::invalid_argument);
}

} // namespace
