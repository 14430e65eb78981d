#pragma once
// The one application-wide context: the root container and the installers that filled it, in installation order.
// The composition root (main) makes it once and hands references down; nothing reaches it through a global.
#include <memory>
#include <vector>

#include "platform/di/container.hpp"

namespace platform::di {

class Context
{
  public:
    Context() = default;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Runs the installer now and keeps it for the context's lifetime (installers may hold settings assets).
    void Install(std::unique_ptr<IInstaller> installer)
    {
        installer->InstallBindings(container_);
        installers_.push_back(std::move(installer));
    }

    Container& Root() { return container_; }

  private:
    // Declared first so that it is destroyed last: bound objects may still refer to installer data.
    std::vector<std::unique_ptr<IInstaller>> installers_;
    Container container_;
};

} // namespace platform::di
