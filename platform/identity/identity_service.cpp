/*
 * Names the dependency statuses for messages and creates the desktop's application and
 * authentication objects on first use. Both are then kept, so every caller shares one
 * authentication object and with it one signed-in user.
 */
#include "platform/identity/identity_service.hpp"

namespace platform::identity {

std::string ToString(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, which is written as its number.
    return std::to_string(static_cast<int>(status));
}

std::shared_ptr<IdentityApp> DesktopIdentityService::DefaultApp()
{
    if (!app_) {
        app_ = std::make_shared<IdentityApp>(IdentityApp{"[DEFAULT]"});
    }
    return app_;
}

std::shared_ptr<IdentityAuth> DesktopIdentityService::DefaultAuth()
{
    if (!auth_) {
        // Going through DefaultApp makes the app if needed, so the two getters work in either
        // order and share one app.
        auth_ = std::make_shared<DesktopIdentityAuth>(DefaultApp());
    }
    return auth_;
}

} // namespace platform::identity
