/*
 * Fills the container with the GUI's services and creates the view manager on the GUI object. Many
 * bindings are factories that run when something resolves them, but the view manager and the
 * registry are built during the call, so the bindings they resolve must come before them. The view
 * service joins both: it takes the manager from the container and the registry from the installer.
 * The message popup is registered last because it needs the finished registry.
 */
#include "gui/framework/ui_installer.hpp"

#include "app/actors/instantiate_actor_command.hpp"
#include "app/utilities/blur_utility.hpp"
#include "app/utilities/camera_utility.hpp"
#include "gui/framework/asset_service_component.hpp"
#include "gui/framework/popup/popup_mediator.hpp"
#include "gui/framework/ui_view_service.hpp"

#include <stdexcept>

namespace gui {

using platform::di::Container;

void UIInstaller::InstallBindings(Container& container)
{
    container.BindSingle<app::ActorTemplates>([](Container&) { return std::make_shared<app::ActorTemplates>(); });
    // A template registry bound beforehand is kept, so templates already in it stay in use.
    if (!container.HasBinding<platform::ui::TemplateRegistry>()) {
        container.BindSingle<platform::ui::TemplateRegistry>(
            [](Container&) { return std::make_shared<platform::ui::TemplateRegistry>(); });
    }
    // Every user gets the one service on the GUI object; a GUI without one (a test's) hands out none, which its
    // users take as no downloads.
    container.BindFactory<app::assets::IAssetService>([root = &guiRoot_](Container&) {
        auto* host = root->GetComponent<AssetServiceComponent>();
        if (host == nullptr) {
            return std::shared_ptr<app::assets::IAssetService>();
        }
        // The empty owner makes this a pointer without ownership: dropping the last copy doesn't
        // delete the service, and a copy doesn't keep it alive either.
        return std::shared_ptr<app::assets::IAssetService>(std::shared_ptr<void>(), &host->Service());
    });
    container.BindSingle<app::CameraUtility>([](Container&) { return std::make_shared<app::CameraUtility>(); });
    container.BindSingle<app::BlurUtility>(
        [](Container& c) { return std::make_shared<app::BlurUtility>(c.Resolve<app::CameraUtility>()); });
    container.BindSingle<ViewMediatorFactory>([](Container& c) { return std::make_shared<ViewMediatorFactory>(c); });
    container.BindAlias<IViewMediatorFactory, ViewMediatorFactory>();

    // Both are copied into the factory now, so sprite assets set after this call don't reach the
    // provider.
    container.BindSingle<ISpriteAssetsProvider>([collection = spriteAssets_, pictures = pictures_](Container&) {
        return std::make_shared<SpriteAssetsProvider>(collection, pictures);
    });

    UIViewManagerScene scene = UIViewManager::CreateLayers(guiRoot_);
    viewManager_ = &guiRoot_.AddComponent<UIViewManager>(container.Resolve<IViewMediatorFactory>(), input_,
                                                         container.Resolve<app::CameraUtility>(),
                                                         container.Resolve<app::BlurUtility>());
    viewManager_->SetScene(std::move(scene));
    viewManager_->Avatars().SetPictureSource(pictures_);
    // The manager lives on the GUI object; the container only refers to it.
    container.BindInstance<IUIViewManager>(std::shared_ptr<IUIViewManager>(std::shared_ptr<void>(), viewManager_));

    // The registry isn't built yet at this point, and the lambda dereferences it when run, so
    // ViewService must not be resolved before the emplace below. When no game meta data is bound,
    // the service gets null for it.
    container.BindSingle<ViewService>([this](Container& c) {
        return std::make_shared<ViewService>(
            c.Resolve<app::ICommandsProvider>(), c.Resolve<IUIViewManager>(), *registry_,
            c.HasBinding<session::IGameMetaDataService>() ? c.Resolve<session::IGameMetaDataService>() : nullptr);
    });
    container.BindAlias<app::views::IViewService, ViewService>();

    registry_.emplace(container, *container.Resolve<platform::ui::TemplateRegistry>(),
                      *container.Resolve<app::ActorTemplates>(), *container.Resolve<ViewMediatorFactory>());
    // The installer lives as long as the container; the container only refers to the table of registered views.
    container.BindInstance<ViewRegistry>(std::shared_ptr<ViewRegistry>(std::shared_ptr<void>(), &*registry_));
    RegisterMessagePopup(*registry_, animations_, tweens_);
}

} // namespace gui
