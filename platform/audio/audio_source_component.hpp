// An audio source tied to a scene object: sounds played "from" the object go through it.
#pragma once

#include "platform/audio/audio_source.hpp"
#include "platform/ui/component.hpp"

#include <memory>

namespace platform::audio {

class AudioSourceComponent final : public ui::Cloneable<AudioSourceComponent>
{
  public:
    explicit AudioSourceComponent(std::shared_ptr<IAudioSource> source) : source_(std::move(source)) {}
    IAudioSource& Source() const { return *source_; }

  private:
    std::shared_ptr<IAudioSource> source_;
};

} // namespace platform::audio
