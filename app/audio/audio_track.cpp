/*
 * Builds a track that has a name and a clip, and describes it as text.
 */
#include "app/audio/audio_track.hpp"

#include <stdexcept>

namespace app::audio {

AudioTrack::AudioTrack(std::string name, platform::audio::AudioClipPtr clip, std::optional<std::string> performers)
    : name_(std::move(name)), performers_(std::move(performers)), clip_(std::move(clip))
{
    // Checks the members, since the parameters have already been moved from.
    if (name_.empty()) {
        throw std::invalid_argument("name");
    }
    if (!clip_) {
        throw std::invalid_argument("clip");
    }
}

std::string AudioTrack::ToString() const
{
    return performers_.value_or("") + " - " + name_ + ", " + (clip_ ? "Has clip file" : "No clip file");
}

} // namespace app::audio
