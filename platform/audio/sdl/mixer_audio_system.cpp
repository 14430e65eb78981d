/*
 * Plays clips through SDL2_mixer by dividing its 32 channels: each source takes one of the lowest
 * numbers, and overlapping one-shots use those above. LoadClip wraps a decoded chunk in a clip,
 * and a source gets the chunk back through ChunkOf. The mixer reads that memory while it plays, so
 * sources hold their clips until the channels stop. The shared state records the output format and
 * the number of sources, from which Open rebuilds the same layout on a reset.
 */
#include "platform/audio/sdl/mixer_audio_system.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform::audio {

namespace {

constexpr int MixChannels = 32;
// Channels kept for sources; one-shots use the rest.
constexpr int MaxSources = 8;

class MixerClip final : public AudioClip
{
  public:
    MixerClip(std::string name, float length, Mix_Chunk* chunk) : AudioClip(std::move(name), length), chunk_(chunk) {}
    ~MixerClip() override { Mix_FreeChunk(chunk_); }
    Mix_Chunk* Chunk() const { return chunk_; }

  private:
    Mix_Chunk* chunk_;
};

// Null for an empty pointer or a clip of another kind, which the callers take as nothing to play.
Mix_Chunk* ChunkOf(const AudioClipPtr& clip)
{
    const auto* mixer = dynamic_cast<const MixerClip*>(clip.get());
    return mixer ? mixer->Chunk() : nullptr;
}

int MixVolume(float volume, bool mute)
{
    // Adding a half rounds to the nearest step of 0 to 128: 0.7 gives 89.6 + 0.5 = 90.1, so 90
    // where plain truncation would give 89.
    return mute ? 0 : static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

struct MixerAudioSystem::State
{
    int sources = 0;
    int frequency = 0;
    Uint16 format = 0;
    int outputChannels = 0;
};

namespace {

class MixerSource final : public IAudioSource
{
  public:
    MixerSource(int channel, float volume) : channel_(channel), volume_(std::clamp(volume, 0.0f, 1.0f)) { Apply(); }
    ~MixerSource() override
    {
        // Channels are silenced before the members release their clips. A shot's channel may carry
        // another sound by now, so it is halted only while it still holds the shot's chunk.
        Mix_HaltChannel(channel_);
        for (const auto& shot : oneShots_) {
            if (Mix_GetChunk(shot.channel) == ChunkOf(shot.clip)) {
                Mix_HaltChannel(shot.channel);
            }
        }
    }

    void Play() override
    {
        paused_ = false;
        Mix_HaltChannel(channel_);
        if (Mix_Chunk* chunk = ChunkOf(clip_)) {
            Apply();
            // -1 repeats without end and 0 plays once; a later SetLoop counts from the next Play.
            Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0);
        }
    }

    void PlayOneShot(const AudioClipPtr& clip) override
    {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) {
            return;
        }
        // Ended shots leave the list before the mixer picks a channel: a reused channel given the
        // same clip would make an old entry look alive again.
        Forget();
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) {
            return; // every free channel is busy: the sound is dropped
        }
        Mix_Volume(channel, MixVolume(volume_, mute_));
        oneShots_.push_back({channel, clip});
    }

    void Pause() override
    {
        paused_ = true;
        Mix_Pause(channel_);
    }
    void UnPause() override
    {
        paused_ = false;
        Mix_Resume(channel_);
    }
    void Stop() override
    {
        paused_ = false;
        Mix_HaltChannel(channel_);
    }
    bool IsPlaying() const override
    {
        // Mix_Playing also counts a paused channel as playing, hence the separate flag.
        return !paused_ && Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == ChunkOf(clip_);
    }

    void SetClip(AudioClipPtr clip) override
    {
        // The old sound stops before its clip is released; setting the same clip again lets it
        // play on.
        if (clip != clip_) {
            Mix_HaltChannel(channel_);
        }
        clip_ = std::move(clip);
    }
    const AudioClipPtr& Clip() const override { return clip_; }
    void SetMute(bool mute) override
    {
        mute_ = mute;
        Apply();
    }
    bool Mute() const override { return mute_; }
    void SetLoop(bool loop) override { loop_ = loop; }
    bool Loop() const override { return loop_; }
    void SetVolume(float volume) override
    {
        volume_ = std::clamp(volume, 0.0f, 1.0f);
        Apply();
    }
    float Volume() const override { return volume_; }

  private:
    struct OneShot
    {
        int channel;
        AudioClipPtr clip; // kept alive while it may sound
    };

    // One-shots that ended (or whose channel went to another sound) are no longer ours.
    void Forget()
    {
        std::erase_if(oneShots_, [](const OneShot& shot) {
            return Mix_Playing(shot.channel) == 0 || Mix_GetChunk(shot.channel) != ChunkOf(shot.clip);
        });
    }

    void Apply()
    {
        const int volume = MixVolume(volume_, mute_);
        Mix_Volume(channel_, volume);
        Forget();
        for (const auto& shot : oneShots_) {
            Mix_Volume(shot.channel, volume);
        }
    }

    int channel_;
    AudioClipPtr clip_;
    std::vector<OneShot> oneShots_;
    float volume_;
    bool mute_ = false;
    bool loop_ = false;
    bool paused_ = false;
};

void Open(MixerAudioSystem::State& state)
{
    if (Mix_OpenAudio(state.frequency, state.format, state.outputChannels, 1024) != 0) {
        throw AudioError(std::string("The audio output could not be opened: ") + Mix_GetError());
    }
    Mix_AllocateChannels(MixChannels);
    // Existing sources keep their channel numbers through a reset, so their reservation is
    // repeated here.
    Mix_ReserveChannels(state.sources);
}

} // namespace

MixerAudioSystem::MixerAudioSystem() : state_(std::make_shared<State>())
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw AudioError(std::string("The audio system could not start: ") + SDL_GetError());
    }
    state_->frequency = 44100;
    state_->format = MIX_DEFAULT_FORMAT;
    state_->outputChannels = 2;
    try {
        Open(*state_);
    } catch (...) {
        // No destructor runs for an object whose constructor threw, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw;
    }
    // What the device gave us is what a reset asks for again.
    Mix_QuerySpec(&state_->frequency, &state_->format, &state_->outputChannels);
}

MixerAudioSystem::~MixerAudioSystem()
{
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<IAudioSource> MixerAudioSystem::CreateSource(float volume)
{
    if (state_->sources >= MaxSources) {
        throw AudioError("No mixer channel is left for another audio source");
    }
    // Numbers count up from 0 and are not handed back when a source goes. Reserving at once keeps
    // one-shots off the new channel.
    const int channel = state_->sources++;
    Mix_ReserveChannels(state_->sources);
    return std::make_shared<MixerSource>(channel, volume);
}

AudioClipPtr MixerAudioSystem::LoadClip(const std::filesystem::path& file)
{
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        throw AudioError("The sound \"" + file.string() + "\" could not be loaded: " + Mix_GetError());
    }
    // The mixer converts samples to the output format on loading, so the length follows from that
    // format, not the file's: 16-bit stereo takes 4 bytes a frame, and at 44100 Hz 88200 bytes
    // last 0.5 seconds.
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(state_->format) / 8 * state_->outputChannels;
    const float length = bytesPerFrame > 0 && state_->frequency > 0
                             ? static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * state_->frequency)
                             : 0.0f;
    return std::make_shared<MixerClip>(file.stem().string(), length, chunk);
}

void MixerAudioSystem::Reset()
{
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Open(*state_);
    // Raised last, so handlers can play again on the open output; when Open throws they are not
    // called.
    configurationChanged_.Raise();
}

events::Subscription MixerAudioSystem::SubscribeConfigurationChanged(std::function<void()> handler)
{
    return configurationChanged_.Subscribe(std::move(handler));
}

int MixerAudioSystem::PlayingChannels() const
{
    return Mix_Playing(-1);
}

} // namespace platform::audio
