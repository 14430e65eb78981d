#pragma once
// The GUI's face towards the rest of the client: the view operations of IViewService, forwarded to the view
// manager. Initialize starts the manager and the bus receivers the screens registered (each screen answers the
// message that opens it), and fills the avatar pictures from the game meta data (none without meta data). Inert
// until Initialize; hiding before it completes at once.
#include <memory>

#include "app/bus/commands_provider.hpp"
#include "app/essentials/disposable.hpp"
#include "app/views/view_service.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "gui/framework/view_registry.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace gui {

class ViewService final : public app::views::IViewService, public app::IInitializable
{
  public:
    ViewService(std::shared_ptr<app::ICommandsProvider> commands, std::shared_ptr<IUIViewManager> viewManager,
                ViewRegistry& registry,
                std::shared_ptr<const session::IGameMetaDataService> gameMetaDataService = nullptr)
        : commands_(std::move(commands)), viewManager_(std::move(viewManager)), registry_(registry),
          gameMetaDataService_(std::move(gameMetaDataService))
    {
    }

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    void HideAllStackedViews(app::views::ViewCallback onComplete) override;

  protected:
    std::shared_ptr<void> GetViewByKey(std::type_index view) override { return viewManager_->GetViewByKey(view); }
    void ShowViewByKey(std::type_index view, app::views::ViewCallback onShowComplete, app::views::ViewPayload payload,
                       bool forced) override
    {
        viewManager_->ShowViewByKey(view, std::move(onShowComplete), std::move(payload), forced);
    }
    void HideViewByKey(std::type_index view, app::views::ViewCallback onHideComplete, bool forced) override;
    bool IsViewShownByKey(std::type_index view) const override { return viewManager_->IsViewShownByKey(view); }

  private:
    std::shared_ptr<app::ICommandsProvider> commands_;
    std::shared_ptr<IUIViewManager> viewManager_;
    ViewRegistry& registry_;
    std::shared_ptr<const session::IGameMetaDataService> gameMetaDataService_;
    bool isInitialized_ = false;
};

} // namespace gui
