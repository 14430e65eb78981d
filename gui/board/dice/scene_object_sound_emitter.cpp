/*
 * Plays clips through an audio source on a scene node, reusing the node's source or adding one. A
 * new clip replaces the one playing, and cancelling the token stops the source. Dispose takes off
 * only a source added here.
 */
#include "gui/board/dice/scene_object_sound_emitter.hpp"

namespace gui::dice {

SceneObjectSoundEmitter::SceneObjectSoundEmitter(platform::ui::Node& soundObject,
                                                 std::shared_ptr<platform::audio::IAudioSystem> audio)
    : _soundObject(soundObject.Ref()), audio_(std::move(audio))
{
}

void SceneObjectSoundEmitter::PlaySound(const platform::audio::AudioClipPtr& clip,
                                        platform::async::CancellationToken token)
{
    // Checked before the token, so a null clip is reported even when the call is already
    // cancelled.
    if (!clip) {
        throw ArgumentNullError("clip", "Clip can't be null to be played");
    }
    token.ThrowIfCancellationRequested();
    platform::ui::Node* object = _soundObject.Get();
    if (!object) {
        return; // the object is gone, and its sound with it
    }
    _audioSource = object->GetComponent<platform::audio::AudioSourceComponent>();
    if (!_audioSource) {
        _audioSource = &object->AddComponent<platform::audio::AudioSourceComponent>(audio_->CreateSource(1.0f));
        _wasCreated = true;
    }
    auto& source = _audioSource->Source();
    source.Stop();
    source.SetClip(clip);
    source.Play();
    // The source may be taken off or replaced later: the stop finds it on the object again.
    if (token.CanBeCanceled()) {
        // The callback holds only the node reference, not this emitter or the source pointer,
        // either of which may be gone when the token fires.
        stops_.push_back(token.Register([ref = _soundObject] {
            if (platform::ui::Node* node = ref.Get()) {
                if (auto* component = node->GetComponent<platform::audio::AudioSourceComponent>()) {
                    component->Source().Stop();
                }
            }
        }));
    }
}

void SceneObjectSoundEmitter::Dispose()
{
    stops_.clear();
    platform::ui::Node* object = _soundObject.Get();
    // A source found on the node belongs to others and stays there.
    if (_wasCreated && object && _audioSource) {
        object->RemoveComponent(*_audioSource);
    }
    _audioSource = nullptr;
    _wasCreated = false;
}

} // namespace gui::dice
