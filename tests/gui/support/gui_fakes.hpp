#pragma once
// Fakes of what screens talk to: an audio controller that records the keys it is asked to play, a game controller
// that records the operations it is sent, the signed-in user, and the lobby's reset.
#include <functional>
#include <string>
#include <vector>

#include "app/audio/audio_controller_interface.hpp"
#include "app/views/lobby_reset.hpp"
#include "session/client/client_game_service_types.hpp"
#include "session/game/game_controller.hpp"

namespace bh_test {

class RecordingAudio final : public app::audio::IAudioController
{
  public:
    std::vector<std::string> sounds; // every key asked for, music and sounds alike, in order

    std::size_t Count(const std::string& key) const
    {
        std::size_t n = 0;
        for (const auto& s : sounds) {
            n += s == key ? 1 : 0;
        }
        return n;
    }

    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    bool IsMusicEnabled() const override { return true; }
    bool IsSoundEnabled() const override { return true; }
    void LoadSettings() override {}
    void SetMusicEnabled(bool) override {}
    void SetSoundEnabled(bool) override {}
    void PlayMusic(const std::string& track, bool) override { sounds.push_back(track); }
    void SetMusicPaused(bool) override {}
    void FadeMusicVolume(float) override {}
    void PlaySound(const std::string& sfx) override { sounds.push_back(sfx); }
    void PlayStoppableSound(const std::string& sfx) override { sounds.push_back(sfx); }
    void StopSound(const std::string&) override {}
    void PlayLoopedSound(const std::string& sfx, int, float, float) override { sounds.push_back(sfx); }
    void PlayRandomSound(const std::vector<std::string>& sfx) override
    {
        if (!sfx.empty()) {
            sounds.push_back(sfx.front());
        }
    }
    void ResetAudio() override {}
};

class FakeGameController final : public session::IGameController
{
  public:
    std::vector<session::GameOperation> sent;
    // When set, every operation is still recorded and then fails with it.
    std::exception_ptr failure;
    // When set, called with every operation once it is recorded.
    std::function<void(const session::GameOperation&)> onSend;

    session::GameTask SetConnection(session::GameConnectionType, const session::InitializedGame&) override
    {
        return Done();
    }
    session::GameTask JoinPlayerAsync(const contract::Guid&, bool, const std::string&) override { return Done(); }
    session::GameTask StartGame() override { return Done(); }
    session::GameTask Send(const session::GameOperation& operation) override
    {
        sent.push_back(operation);
        if (onSend) {
            onSend(operation);
        }
        return failure ? session::FailedTask(failure) : Done();
    }
    session::GameTask DisposeAsync() override { return Done(); }
    std::optional<session::GameConnectionType> Connection() const override { return std::nullopt; }

  private:
    static session::GameTask Done()
    {
        session::GameTask task;
        task.TrySetResult();
        return task;
    }
};

class SignedInUser final : public session::ISignedInUserSource
{
  public:
    std::shared_ptr<app::UserProfileModel> user = std::make_shared<app::UserProfileModel>();
    std::shared_ptr<const app::UserProfileModel> GetUser() const override { return user; }
};

class LobbyResetCounter final : public app::views::ILobbyReset
{
  public:
    int resets = 0;
    void ResetLobby() override { ++resets; }
};

} // namespace bh_test
