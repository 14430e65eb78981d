#pragma once
#include "platform/di/container.hpp"

namespace domain {

// The item repository and its tasks provider, one instance each.
class GameItemsInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace domain
