// A loaded sound, shared by the sources that play it. The back end that loaded it knows its samples; the rest of
// the client only compares clips and reads their name and length.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace platform::audio {

class AudioClip
{
  public:
    AudioClip(std::string name, float lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

  private:
    std::string name_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace platform::audio
