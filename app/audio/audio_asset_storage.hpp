#pragma once
// The sounds by key. Load reads the clip of every key of the cue table from the folder the sound generator wrote.
#include "app/essentials/asset_collection.hpp"
#include "platform/audio/audio_system.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace app::audio {

struct AudioAsset : AssetCollectionItem
{
    platform::audio::AudioClipPtr Clip;
};

class AudioAssetStorage : public AssetCollection<AudioAsset>
{
  public:
    using AssetCollection<AudioAsset>::AssetCollection;

    // std::out_of_range "No asset found for key: {key}" for a key that is not there.
    const platform::audio::AudioClipPtr& GetAudio(const std::string& key) const;

    // One asset per key, with the clip "{folder}/{key}.wav"; the audio system's error for a clip it cannot load.
    static AudioAssetStorage Load(platform::audio::IAudioSystem& system, const std::filesystem::path& folder,
                                  const std::vector<std::string>& keys);
    // Every key of AudioClipKeys.
    static AudioAssetStorage Load(platform::audio::IAudioSystem& system, const std::filesystem::path& folder);
};

} // namespace app::audio
