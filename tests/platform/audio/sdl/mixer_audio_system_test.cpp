// The real mixer on the dummy output: every rendered sound loads and plays, one-shots overlap, and a reset stops
// the output and raises its notice.
#include "platform/audio/cue_synth.hpp"
#include "platform/audio/sdl/mixer_audio_system.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace platform::audio;

TEST(MixerAudioSystem, PlaysEveryRenderedSoundOnTheDummyOutput)
{
    // Must come before the audio system is created, because SDL picks its driver from the
    // environment when audio is initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream in(std::filesystem::path(BH_SOURCE_DIR) / "assets/sounds/cues.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto table = ParseCueTable(text.str());

    MixerAudioSystem system;
    auto music = system.CreateSource(0.5f);
    auto sounds = system.CreateSource(1.0f);
    for (const auto& cue : table.cues) {
        // The sounds are read from the build folder, so they must have been rendered before the
        // test runs. The clip's name is the file name without its extension, which equals the key.
        const auto clip = system.LoadClip(std::filesystem::path(BH_BINARY_DIR) / "sounds" / (cue.key + ".wav"));
        EXPECT_EQ(clip->Name(), cue.key);
        EXPECT_GT(clip->Length(), 0.02f) << cue.key;
        music->SetClip(clip);
        music->SetLoop(cue.loop);
        music->Play();
        EXPECT_TRUE(music->IsPlaying()) << cue.key;
        sounds->PlayOneShot(clip);
        sounds->PlayOneShot(clip);
        // One channel for the music source and two for the one-shots. The count may be higher,
        // because one-shots of earlier cues are not stopped and may still sound.
        EXPECT_GE(system.PlayingChannels(), 3) << cue.key << ": one-shots overlap beside the source";
        EXPECT_EQ(sounds->Clip(), nullptr);
        music->Stop();
        EXPECT_FALSE(music->IsPlaying());
    }

    // The source still holds the last cue's clip, so it can play again without SetClip.
    music->Play();
    music->Pause();
    EXPECT_FALSE(music->IsPlaying());
    music->UnPause();
    EXPECT_TRUE(music->IsPlaying());
    int notices = 0;
    auto subscription = system.SubscribeConfigurationChanged([&] { ++notices; });
    system.Reset();
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(music->IsPlaying());
    music->Play();
    EXPECT_TRUE(music->IsPlaying()) << "sources play again after a reset";

    // The file exists but is JSON, so this tests the decoding failure and not a missing path.
    EXPECT_THROW(system.LoadClip(std::filesystem::path(BH_SOURCE_DIR) / "assets/sounds/cues.json"), AudioError);
}

} // namespace
