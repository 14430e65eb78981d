#pragma once
// The logo scene's script: starts the identity service, loads the application scene beside the logo, installs and
// launches the application, and unloads the logo once the application has started. A start-up that fails keeps the
// logo on screen with "Start-up failed"; the error is logged.
#include <functional>
#include <string>

#include "main/startup/application_controller.hpp"
#include "main/startup/startup_monitor.hpp"
#include "platform/frame/scene_manager.hpp"
#include "platform/identity/firebase_service.hpp"

namespace client {

class LogoController
{
  public:
    // showFailure puts the text on the logo.
    LogoController(platform::frame::SceneManager& scenes, platform::identity::FirebaseService& firebase,
                   std::function<IApplicationController*()> findController, StartupMonitor& monitor,
                   std::function<void(const std::string&)> showFailure)
        : scenes_(scenes), firebase_(firebase), findController_(std::move(findController)), monitor_(monitor),
          showFailure_(std::move(showFailure))
    {
    }

    void Start();

  private:
    void OnIdentityReady();
    void Fail(const std::string& error);

    platform::frame::SceneManager& scenes_;
    platform::identity::FirebaseService& firebase_;
    std::function<IApplicationController*()> findController_;
    StartupMonitor& monitor_;
    std::function<void(const std::string&)> showFailure_;
};

} // namespace client
