// Plays a clip from a scene object, on the audio source the object carries, or on one the emitter adds to it
// (and takes off again when disposed). Playing replaces whatever the source played; cancelling the token stops it.
#pragma once

#include "gui/board/dice/sound_player.hpp"
#include "platform/audio/audio_source_component.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/ui/node.hpp"

#include <memory>
#include <vector>

namespace gui::dice {

class SceneObjectSoundEmitter final : public ISoundEmitter
{
  public:
    // The audio system makes the source the emitter adds to an object without one.
    SceneObjectSoundEmitter(platform::ui::Node& soundObject, std::shared_ptr<platform::audio::IAudioSystem> audio);
    ~SceneObjectSoundEmitter() override = default;
    SceneObjectSoundEmitter(const SceneObjectSoundEmitter&) = delete;
    SceneObjectSoundEmitter& operator=(const SceneObjectSoundEmitter&) = delete;

    void PlaySound(const platform::audio::AudioClipPtr& clip, platform::async::CancellationToken token) override;
    void Dispose() override;

  private:
    platform::ui::NodeRef _soundObject;
    std::shared_ptr<platform::audio::IAudioSystem> audio_;
    platform::audio::AudioSourceComponent* _audioSource = nullptr;
    bool _wasCreated = false;
    std::vector<platform::async::CancellationRegistration> stops_;
};

} // namespace gui::dice
