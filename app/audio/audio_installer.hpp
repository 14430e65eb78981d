#pragma once
// Fills the manager's tracks from the audio assets, then binds the manager and the controller (single instances).
// The controller takes the settings repository and the scheduler from the container.
#include "app/audio/audio_asset_storage.hpp"
#include "app/audio/audio_manager.hpp"
#include "platform/di/container.hpp"

#include <memory>

namespace app::audio {

class AudioInstaller final : public platform::di::IInstaller
{
  public:
    AudioInstaller(std::shared_ptr<const AudioAssetStorage> storage, std::shared_ptr<AudioManager> manager);

    // std::invalid_argument "clip" for an asset without a clip.
    void InstallBindings(platform::di::Container& container) override;

  private:
    std::shared_ptr<const AudioAssetStorage> storage_;
    std::shared_ptr<AudioManager> manager_;
};

} // namespace app::audio
