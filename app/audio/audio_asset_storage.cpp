/*
 * Loads one WAV file per key from a folder into a storage and hands the clips out by key. The Load
 * without a key list passes all of AudioClipKeys to the other one.
 */
#include "app/audio/audio_asset_storage.hpp"

#include "app/audio/audio_clip_keys.hpp"

#include <stdexcept>

namespace app::audio {

const platform::audio::AudioClipPtr& AudioAssetStorage::GetAudio(const std::string& key) const
{
    const AudioAsset* asset = GetAssetByKey(key);
    if (asset == nullptr) {
        throw std::out_of_range("No asset found for key: " + key);
    }
    // A reference into the stored asset, so it must not outlive the storage; copy the pointer to
    // keep the clip.
    return asset->Clip;
}

AudioAssetStorage AudioAssetStorage::Load(platform::audio::IAudioSystem& system, const std::filesystem::path& folder,
                                          const std::vector<std::string>& keys)
{
    std::vector<AudioAsset> assets;
    assets.reserve(keys.size());
    for (const auto& key : keys) {
        AudioAsset asset;
        asset.Key = key;
        // The key 'click' loads 'click.wav' from the folder.
        asset.Clip = system.LoadClip(folder / (key + ".wav"));
        assets.push_back(std::move(asset));
    }
    return AudioAssetStorage(std::move(assets));
}

AudioAssetStorage AudioAssetStorage::Load(platform::audio::IAudioSystem& system, const std::filesystem::path& folder)
{
    return Load(system, folder, std::vector<std::string>(AudioClipKeys::All.begin(), AudioClipKeys::All.end()));
}

} // namespace app::audio
