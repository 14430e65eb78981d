/*
 * Checks that a change of language, music or sound reaches the store, is announced on the command
 * bus and survives a restart. Each case changes settings through the repository or the tasks
 * provider, while AudioProbe and SettingsMessages write into one shared log. That single log is
 * what makes the order of audio switch, storing and announcement visible. After the comparison the
 * domain is restarted and the settings are read back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/commands/ui_commands.hpp"
#include "domain/settings/settings_repository.hpp"
#include "domain/settings/settings_tasks_provider.hpp"
#include "tests/domain/domain_fixture.hpp"

namespace domain {
namespace {

using Log = std::vector<std::string>;

// The audio device as the settings tasks see it: each switch notes what the stored settings held at that moment.
class AudioProbe final : public app::audio::IAudioController
{
  public:
    // The log is held by reference and must outlive the probe. The function is called at each
    // music switch and not here, so it reports the stored value of that moment.
    AudioProbe(Log& log, std::function<bool()> storedMusic) : log_(log), storedMusic_(std::move(storedMusic)) {}
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    bool IsMusicEnabled() const override { return false; }
    bool IsSoundEnabled() const override { return false; }
    void LoadSettings() override {}
    void SetMusicEnabled(bool on) override
    {
        // The stored value in the line proves the order: "audio music off, stored on" can appear
        // only if the device is switched before the new setting is stored.
        log_.push_back(std::string("audio music ") + (on ? "on" : "off") + ", stored " +
                       (storedMusic_() ? "on" : "off"));
    }
    void SetSoundEnabled(bool on) override { log_.push_back(std::string("audio sound ") + (on ? "on" : "off")); }
    void PlayMusic(const std::string&, bool) override {}
    void SetMusicPaused(bool) override {}
    void FadeMusicVolume(float) override {}
    void PlaySound(const std::string&) override {}
    void PlayStoppableSound(const std::string&) override {}
    void StopSound(const std::string&) override {}
    void PlayLoopedSound(const std::string&, int, float, float) override {}
    void PlayRandomSound(const std::vector<std::string>&) override {}
    void ResetAudio() override {}

  private:
    Log& log_;
    std::function<bool()> storedMusic_;
};

// One object listens for all three messages, and a single AddReceiver call subscribes it to each
// of them.
class SettingsMessages final : public app::ICommandReceiver<app::PlayerLanguageChangedMsg>,
                               public app::ICommandReceiver<app::PlayerMusicChangedMsg>,
                               public app::ICommandReceiver<app::PlayerSoundChangedMsg>
{
  public:
    explicit SettingsMessages(Log& log) : log_(log) {}
    void OnCommandReceived(const app::PlayerLanguageChangedMsg&) override { log_.push_back("language changed"); }
    void OnCommandReceived(const app::PlayerMusicChangedMsg& m) override
    {
        log_.push_back(Switch("music", m.IsEnabled));
    }
    void OnCommandReceived(const app::PlayerSoundChangedMsg& m) override
    {
        log_.push_back(Switch("sound", m.IsEnabled));
    }
    // This one override answers for all three receiver bases.
    bool IsActiveToReceive() override { return true; }

  private:
    static std::string Switch(const char* what, bool on) { return std::string(what) + (on ? " on" : " off"); }
    Log& log_;
};

struct SettingsCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ between cases.
    const char* name;
    // Gets both ways of changing a setting: the repository stores and announces only, while the
    // tasks provider also switches the audio device.
    std::function<void(app::ISettingsRepository&, SettingsTasksProvider&)> change;
    // The whole expected log in order, audio lines included, so an extra or repeated message fails
    // the case.
    Log published;
    // What is stored afterwards, and what a restart reads back.
    std::string language;
    bool music;
    bool sound;
};

class SettingsChanges : public ::testing::TestWithParam<SettingsCase>
{
};

TEST_P(SettingsChanges, AreStoredAnnouncedOnceAndKeptOverARestart)
{
    const auto& param = GetParam();
    domain_test::DomainFixture domain("settings");
    Log log;
    // Bound before the first task is asked for, so that the tasks get the probe as their audio
    // device. The lambda looks the repository up only when a switch happens.
    domain.Root().BindInstance<app::audio::IAudioController>(std::make_shared<AudioProbe>(
        log, [&] { return domain.Get<app::ISettingsRepository>()->GetLocalSettings()->IsMusicEnabled; }));
    {
        // The subscription is declared after the receiver and so is destroyed before it, and both
        // are gone before the restart.
        SettingsMessages messages(log);
        const auto subscription = domain.Get<app::ICommandsProvider>()->AddReceiver(messages);
        param.change(*domain.Get<app::ISettingsRepository>(), *domain.Get<SettingsTasksProvider>());
        // Compared before the restart, so nothing that happens there can add to the log.
        EXPECT_EQ(log, param.published);
    }

    // From here on the values come from what was saved, not from the record the change left in
    // memory.
    domain.Restart();
    const auto settings = domain.Get<app::ISettingsRepository>()->GetLocalSettings();
    EXPECT_EQ(settings->LanguageCode, param.language);
    EXPECT_EQ(settings->IsMusicEnabled, param.music);
    EXPECT_EQ(settings->IsSoundEnabled, param.sound);
}

// The second case stores "en", which is also the default, and the change is announced all the
// same. The third stores only music, and language and sound must still read back as their
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsChanges,
    ::testing::Values(
        SettingsCase{"NothingStoredGivesEnglishWithMusicAndSoundOn",
                     [](app::ISettingsRepository&, SettingsTasksProvider&) {},
                     {},
                     "en",
                     true,
                     true},
        SettingsCase{
            "ALanguageCodeInCapitalsIsStoredLowerCased",
            [](app::ISettingsRepository& repository, SettingsTasksProvider&) { repository.UpdateLanguageCode("EN"); },
            {"language changed"},
            "en",
            true,
            true},
        SettingsCase{
            "MusicOffWithNothingStoredKeepsTheOtherDefaults",
            [](app::ISettingsRepository& repository, SettingsTasksProvider&) { repository.UpdateMusic(false); },
            {"music off"},
            "en",
            false,
            true},
        SettingsCase{"AMusicToggleSwitchesTheAudioBeforeItIsStoredAndAnnounced",
                     [](app::ISettingsRepository&, SettingsTasksProvider& tasks) {
                         tasks.ChangeMusicSettings(false);
                         // The second toggle finds "off" stored, which shows that the first was
                         // stored before its call returned. No frame is run in between.
                         tasks.ChangeMusicSettings(true);
                     },
                     {"audio music off, stored on", "music off", "audio music on, stored off", "music on"},
                     "en",
                     true,
                     true},
        SettingsCase{"ASoundToggleRunsInsideTheCallAndNeverCallsItsCompletion",
                     [](app::ISettingsRepository& repository, SettingsTasksProvider& tasks) {
                         // Mixed case is lowered as well: "De" is stored as "de".
                         repository.UpdateLanguageCode("De");
                         // The completion is there only to fail the test if it is ever called.
                         tasks.ChangeSoundSettings(false, [] { ADD_FAILURE() << "one-shot tasks never complete"; });
                     },
                     {"language changed", "audio sound off", "sound off"},
                     "de",
                     true,
                     false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SettingsRepository, WithNothingStoredHandsOutOneDefaultRecordAndNoPlayerSettings)
{
    domain_test::DomainFixture domain("settings-defaults");
    const auto settings = domain.Get<app::ISettingsRepository>();
    // Comparing addresses shows that the defaults are made once and shared, not built anew for
    // each caller.
    EXPECT_EQ(settings->GetLocalSettings().get(), settings->GetLocalSettings().get());
    EXPECT_FALSE(settings->GetSettings().has_value());
}

} // namespace
} // namespace domain
