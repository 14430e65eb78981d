// Every sound key has a cue and a rendered clip, and the cues sound different from each other.
#include "app/audio/audio_asset_storage.hpp"
#include "app/audio/audio_clip_keys.hpp"
#include "platform/audio/cue_synth.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace app::audio;

// The cue table comes from the source tree, while the clips checked further down come from the
// build tree.
platform::audio::CueTable ReadCues()
{
    std::ifstream in(std::filesystem::path(BH_SOURCE_DIR) / "assets/sounds/cues.json");
    std::stringstream text;
    text << in.rdbuf();
    return platform::audio::ParseCueTable(text.str());
}

// Checks that clip files exist without decoding them. No source is ever played here, so
// CreateSource can hand back null.
class FileCheckingSystem final : public platform::audio::IAudioSystem
{
  public:
    std::shared_ptr<platform::audio::IAudioSource> CreateSource(float) override { return nullptr; }
    platform::audio::AudioClipPtr LoadClip(const std::filesystem::path& file) override
    {
        if (!std::filesystem::exists(file)) {
            throw platform::audio::AudioError("missing " + file.string());
        }
        // The clip takes its name from the file stem, so sfx_a.wav would become "sfx_a". The
        // Name() check below relies on this to show that each key got its own file.
        return std::make_shared<platform::audio::AudioClip>(file.stem().string(), 1.0f);
    }
    void Reset() override {}
    platform::events::Subscription SubscribeConfigurationChanged(std::function<void()>) override { return {}; }
};

TEST(AudioClipKeys, EveryKeyHasADistinctCueAndARenderedClip)
{
    std::set<std::string> keys(AudioClipKeys::All.begin(), AudioClipKeys::All.end());
    // Counts distinct keys, so adding or removing a key means changing this number too.
    ASSERT_EQ(keys.size(), 52u);
    const auto table = ReadCues();
    std::set<std::string> cued;
    std::set<std::vector<std::int16_t>> sounds;
    for (const auto& cue : table.cues) {
        cued.insert(cue.key);
        // rfind with position 0 is a prefix test. The comparison works both ways: a looping sfx_
        // cue fails just as a music_ cue that does not loop.
        EXPECT_EQ(cue.loop, cue.key.rfind("music_", 0) == 0) << cue.key << ": music loops, sounds do not";
        const auto samples = platform::audio::RenderCue(cue, table.sampleRate);
        // insert reports false when an identical sample vector is already there, so two cues pass
        // if they differ in a single sample or in length.
        EXPECT_TRUE(sounds.insert(samples).second) << cue.key << " sounds like another cue";
        const auto peak = *std::max_element(samples.begin(), samples.end());
        EXPECT_GT(peak, 0) << cue.key;
        // Integer division gives 16383, so the highest allowed peak is 16382.
        EXPECT_LT(peak, 32767 / 2) << cue.key << " is not a quiet cue";
    }
    // Set equality catches both a key without a cue and a cue whose key is not listed.
    EXPECT_EQ(cued, keys);
    for (const auto& key : keys) {
        EXPECT_TRUE(key.rfind("music_", 0) == 0 || key.rfind("sfx_", 0) == 0) << key;
    }

    FileCheckingSystem system;
    const auto storage = AudioAssetStorage::Load(system, std::filesystem::path(BH_BINARY_DIR) / "sounds");
    for (const auto& key : keys) {
        EXPECT_EQ(storage.GetAudio(key)->Name(), key);
    }
    // Caught by hand rather than with EXPECT_THROW because the message is compared as well.
    try {
        storage.GetAudio("sfx_nowhere");
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "No asset found for key: sfx_nowhere");
    }
}

TEST(CueTable, RefusesCuesThatCannotPlay)
{
    const char* bad[] = {
        R"({"Cues":[{"Key":"sfx_a","Notes":[]}]})",
        R"({"Cues":[{"Key":"sfx_a","Notes":[[0,-1,440]]}]})",
        R"({"Cues":[{"Key":"sfx_a","Wave":"saw","Notes":[[0,1,440]]}]})",
        R"({"Cues":[{"Key":"music_a","Loop":true,"Notes":[[0,1,440]]}]})",
        R"({"Cues":[{"Key":"sfx_a","Volume":3,"Notes":[[0,1,440]]}]})",
        R"({"SampleRate":10,"Cues":[]})",
    };
    for (const char* text : bad) {
        // Any standard exception will do, since the rows may fail at different stages of parsing.
        EXPECT_THROW(platform::audio::ParseCueTable(text), std::exception) << text;
    }
}

} // namespace
