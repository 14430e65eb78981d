#pragma once
// The application's own bindings, in this fixed order: the state machine, the bus, the object mapper, the task
// framework, the domain, local storage, the REST client, the testers' panel, the game session, asset loading, and
// the application controller itself. Bindings made before (by the scene installers or a test) keep their place
// where a later owner's binding is optional: the object mapper, local storage and the stand-ins.
#include <filesystem>

#include "main/startup/application_controller.hpp"
#include "platform/di/container.hpp"

namespace client {

class ApplicationInstaller final : public platform::di::IInstaller
{
  public:
    // assets: the folder of the bundled maps and of the assets loaded by address. controller may be null (then it
    // is not bound).
    ApplicationInstaller(std::filesystem::path assets, IApplicationController* controller)
        : assets_(std::move(assets)), controller_(controller)
    {
    }

    void InstallBindings(platform::di::Container& container) override;

  private:
    std::filesystem::path assets_;
    IApplicationController* controller_;
};

} // namespace client
