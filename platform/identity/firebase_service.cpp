/*
 * Runs the service's dependency check and, depending on its status, either fills the shared
 * handles or reports the failure.
 */
#include "platform/identity/firebase_service.hpp"

namespace platform::identity {

void FirebaseService::InitializeFirebase(std::function<void()> onReady,
                                         std::function<void(const std::string&)> onFailed)
{
    // The callback captures this, so the object must outlive the check. On failure App and Auth
    // keep their earlier values.
    service_->CheckAndFixDependencies(
        [this, onReady = std::move(onReady), onFailed = std::move(onFailed)](DependencyStatus status) {
            if (status != DependencyStatus::Available) {
                if (onFailed) {
                    onFailed("Could not resolve all Firebase dependencies: " + ToString(status));
                }
                return;
            }
            // Both handles are set before onReady runs, so it can use them straight away.
            App = service_->DefaultApp();
            Auth = service_->DefaultAuth();
            if (console_) {
                console_("[Firebase] Dependencies resolved!");
            }
            if (onReady) {
                onReady();
            }
        });
}

} // namespace platform::identity
