/*
 * Guards the view manager behind a one-time start: after Initialize, hide requests pass through to
 * the manager, and before it they answer their callback directly, so a caller waiting on a hide is
 * not left hanging.
 */
#include "gui/framework/ui_view_service.hpp"

namespace gui {

void ViewService::Initialize()
{
    if (isInitialized_) {
        return;
    }
    // The manager starts before its avatars are filled and before receivers listen, since a
    // received message may open a view.
    viewManager_->Initialize();
    if (gameMetaDataService_ != nullptr) {
        viewManager_->Avatars().SetupAvatars(gameMetaDataService_->Avatars());
        viewManager_->Avatars().SetupComputerAvatar(gameMetaDataService_->ComputerAvatar());
    }
    registry_.Listen(*commands_);
    // Set last, so a step that throws leaves the service uninitialized and a later call starts
    // over.
    isInitialized_ = true;
}

void ViewService::HideViewByKey(std::type_index view, app::views::ViewCallback onHideComplete, bool forced)
{
    if (!isInitialized_) {
        // Nothing can be shown through a manager that is not running yet, so the view is hidden already.
        if (onHideComplete) {
            onHideComplete();
        }
        return;
    }
    viewManager_->HideViewByKey(view, std::move(onHideComplete), forced);
}

void ViewService::HideAllStackedViews(app::views::ViewCallback onComplete)
{
    if (!isInitialized_) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    viewManager_->HideAllStackedViews(std::move(onComplete));
}

} // namespace gui
