#pragma once
// Binds the settings repository, then its tasks provider (also as the screens' interface), as single instances. Needs
// the local storage, the session service, the bus and the task service; the tasks also need the audio controller.
#include "platform/di/container.hpp"

namespace domain {

class SettingsInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace domain
