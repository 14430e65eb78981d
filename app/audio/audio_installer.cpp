/*
 * Registers the clips as tracks first and binds afterwards, so an asset that AddTrack rejects
 * throws before the container has received either binding.
 */
#include "app/audio/audio_installer.hpp"

#include "app/audio/audio_controller.hpp"

namespace app::audio {

AudioInstaller::AudioInstaller(std::shared_ptr<const AudioAssetStorage> storage, std::shared_ptr<AudioManager> manager)
    : storage_(std::move(storage)), manager_(std::move(manager))
{
}

void AudioInstaller::InstallBindings(platform::di::Container& container)
{
    for (const auto& asset : storage_->Assets()) {
        manager_->AddTrack(asset.Key, asset.Clip);
    }
    container.BindInstance<IAudioManager>(manager_);
    // The controller gets its manager by resolving the interface bound just above, so both share
    // the one instance filled here.
    container.BindSingle<IAudioController>([](platform::di::Container& c) {
        return std::make_shared<AudioController>(c.Resolve<ISettingsRepository>(), c.Resolve<IAudioManager>(),
                                                 c.Resolve<platform::async::Scheduler>());
    });
}

} // namespace app::audio
