#pragma once
// The profile repository, one instance. Needs the local storage and the bus.
#include "platform/di/container.hpp"

namespace domain {

class UserProfileInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace domain
