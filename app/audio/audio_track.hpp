#pragma once
// One playable track: its key, who performs it (may be absent) and its clip.
#include "platform/audio/audio_clip.hpp"

#include <optional>
#include <string>

namespace app::audio {

class AudioTrack
{
  public:
    // std::invalid_argument naming "name" or "clip" when one is missing.
    AudioTrack(std::string name, platform::audio::AudioClipPtr clip, std::optional<std::string> performers = {});

    const std::string& Name() const { return name_; }
    const std::optional<std::string>& Performers() const { return performers_; }
    const platform::audio::AudioClipPtr& Clip() const { return clip_; }

    // "{performers} - {name}, Has clip file" (or "No clip file").
    std::string ToString() const;

  private:
    std::string name_;
    std::optional<std::string> performers_;
    platform::audio::AudioClipPtr clip_;
};

} // namespace app::audio
