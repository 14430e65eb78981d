// Sounds by event key, each clip read once per key from a table, played through an emitter.
#pragma once

#include "gui/board/dice/dice_types.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/routine.hpp"
#include "platform/audio/audio_clip.hpp"

#include <map>
#include <memory>
#include <utility>

namespace gui::dice {

// The clip of an event; the tables of this view answer at once.
template <typename T> class ISoundData
{
  public:
    // Lets an owner that holds a table through a pointer to this base destroy the derived table
    // correctly.
    virtual ~ISoundData() = default;
    virtual platform::audio::AudioClipPtr GetSound(T soundType) const = 0;
};

// The player checks the token before it calls an emitter and then hands the same token on, so
// stopping a clip that has already started is up to the emitter.
class ISoundEmitter
{
  public:
    virtual ~ISoundEmitter() = default;
    virtual void PlaySound(const platform::audio::AudioClipPtr& clip, platform::async::CancellationToken token) = 0;
    virtual void Dispose() = 0;
};

template <typename T> class ISoundPlayer
{
  public:
    virtual ~ISoundPlayer() = default;
    virtual platform::async::Routine PlaySound(T soundType, platform::async::CancellationToken token) = 0;
    virtual platform::async::Routine PlaySound(platform::audio::AudioClipPtr clip,
                                               platform::async::CancellationToken token) = 0;
    virtual void Dispose() = 0;
};

// Both overloads end at the one emitter. The keyed one goes through the table and the cache, the
// other takes the caller's clip as it is and leaves the cache alone.
template <typename T> class SoundPlayer : public ISoundPlayer<T>
{
  public:
    // A player built this way has no table: sounds asked for by key finish silently, while clips
    // passed in directly still play.
    explicit SoundPlayer(std::shared_ptr<ISoundEmitter> soundEmitter) : _soundEmitter(std::move(soundEmitter))
    {
        if (!_soundEmitter) {
            throw ArgumentNullError("soundEmitter", "Can't be null");
        }
    }
    // The emitter is checked first by the other constructor, so when both arguments are null the
    // error names soundEmitter.
    SoundPlayer(std::shared_ptr<const ISoundData<T>> config, std::shared_ptr<ISoundEmitter> soundEmitter)
        : SoundPlayer(std::move(soundEmitter))
    {
        if (!config) {
            throw ArgumentNullError("config", "Can't be null");
        }
        _config = std::move(config);
    }

    platform::async::Routine PlaySound(T soundType, platform::async::CancellationToken token) override
    {
        if (!_config) {
            co_return;
        }
        // Whatever the table returns is kept, an empty clip included, so a later change in the
        // table is not seen for that key. When GetSound throws, nothing is stored and the next
        // call asks again.
        auto it = _clips.find(soundType);
        if (it == _clips.end()) {
            it = _clips.emplace(soundType, _config->GetSound(soundType)).first;
        }
        // Checked after the lookup: a cancelled call still leaves its clip in the cache but does
        // not reach the emitter.
        token.ThrowIfCancellationRequested();
        _soundEmitter->PlaySound(it->second, token);
    }

    // Fails at once, to its caller, when the token is cancelled.
    platform::async::Routine PlaySound(platform::audio::AudioClipPtr clip,
                                       platform::async::CancellationToken token) override
    {
        token.ThrowIfCancellationRequested();
        _soundEmitter->PlaySound(clip, token);
        return Done();
    }

    // The emitter may be shared, so this disposes it for its other holders too; the cached clips
    // stay until the player is destroyed.
    void Dispose() override { _soundEmitter->Dispose(); }

  private:
    // A separate coroutine supplies the finished routine. With co_return in PlaySound itself, that
    // whole function would become a coroutine and its cancellation error would no longer go
    // straight to the caller.
    static platform::async::Routine Done() { co_return; }

    std::shared_ptr<const ISoundData<T>> _config;
    std::shared_ptr<ISoundEmitter> _soundEmitter;
    // Being a map, it needs an ordering on T.
    std::map<T, platform::audio::AudioClipPtr> _clips;
};

class DiceSoundPlayer final : public SoundPlayer<DiceSoundType>
{
  public:
    using SoundPlayer<DiceSoundType>::SoundPlayer;
};

} // namespace gui::dice
