#pragma once
// Stand-ins for the services whose owners have not landed yet, and their bindings, all in this one file: each is
// bound only where nothing else was bound before, and each goes when its owner's own binding arrives.
//   repositories: the lobby's default options;
//   audio: silent, for a root installed without an audio output.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/audio_controller_interface.hpp"
#include "app/repositories/lobby_repository_interface.hpp"
#include "app/views/lobby_reset.hpp"
#include "platform/di/container.hpp"

namespace client {

class StandInLobbyRepository final : public app::repositories::ILobbyRepository, public app::views::ILobbyReset
{
  public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize() override { initialized_ = true; }
    // Two players to ten victory points, culture and raids on.
    contract::GameOptionsDto GameOptions() const override;
    void ResetLobby() override {}

  private:
    bool initialized_ = false;
};

class StandInAudioController final : public app::audio::IAudioController
{
  public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize() override { initialized_ = true; }
    bool IsMusicEnabled() const override { return false; }
    bool IsSoundEnabled() const override { return false; }
    void LoadSettings() override {}
    void SetMusicEnabled(bool) override {}
    void SetSoundEnabled(bool) override {}
    void PlayMusic(const std::string&, bool) override {}
    void SetMusicPaused(bool) override {}
    void FadeMusicVolume(float) override {}
    void PlaySound(const std::string&) override {}
    void PlayStoppableSound(const std::string&) override {}
    void StopSound(const std::string&) override {}
    void PlayLoopedSound(const std::string&, int, float, float) override {}
    void PlayRandomSound(const std::vector<std::string>&) override {}
    void ResetAudio() override {}

  private:
    bool initialized_ = false;
};

// The stand-ins of the domain (step 5 of the application installer) and, last, of
// the audio for a root installed without an output, each bound unless bound already.
void BindDomainStandIns(platform::di::Container& container);
void BindSceneStandIns(platform::di::Container& container);

} // namespace client
