/*
 * Chains the start-up steps: identity first, then the application scene, then install and launch,
 * with the logo unloaded by the launch callback. Failures from the identity service and exceptions
 * from the later steps meet in Fail.
 */
#include "main/startup/logo_controller.hpp"

#include <exception>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "main/startup/scene_ids.hpp"

namespace client {

void LogoController::Start()
{
    // Set before the identity service starts, so that a failure reported at once already has its
    // handler.
    monitor_.OnFailed([this](const std::string& error) {
        if (showFailure_) {
            showFailure_(error);
        }
    });
    firebase_.InitializeFirebase([this] { OnIdentityReady(); }, [this](const std::string& error) { Fail(error); });
}

void LogoController::OnIdentityReady()
{
    try {
        // Our scenes build at once: there is no load to poll.
        scenes_.LoadAdditive(SceneId::Application);
        // Looked up only now, after the application scene has been loaded.
        IApplicationController* controller = findController_();
        controller->Install();
        controller->Launch([this] { scenes_.Unload(SceneId::Logo); });
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void LogoController::Fail(const std::string& error)
{
    app::LogUtility::LogError(*this, "Start-up failed: " + error, app::ToString(app::LogGroupType::Common));
    monitor_.Fail(error);
}

} // namespace client
