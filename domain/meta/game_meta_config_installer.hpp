#pragma once
#include "platform/di/container.hpp"

namespace domain {

// The configuration's repository and service, one instance each.
class GameMetaConfigInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace domain
