#pragma once
// The one place that opens and closes screens and popups: a component of the application's GUI object, whose four
// layer objects (Screen, Popup, TopPanel, Overlay, drawn in that order) hold the views. It makes each mediator on
// the first request for its key and keeps it, keeps the back stack of stacked mediators with its focus rules, and
// turns the back key (read each frame once initialised) into one back step. Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "app/essentials/disposable.hpp"
#include "app/utilities/blur_utility.hpp"
#include "app/utilities/camera_utility.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "gui/framework/view_mediator_factory.hpp"
#include "platform/input/input_state.hpp"
#include "platform/ui/component.hpp"

namespace gui {

// The designer-set parts of the manager: layer objects, the GUI camera and the blur material.
struct UIViewManagerScene
{
    platform::ui::Node* layoutScreen = nullptr;
    platform::ui::Node* layoutPopup = nullptr;
    platform::ui::Node* layoutTopPanel = nullptr;
    platform::ui::Node* layoutOverlay = nullptr;
    std::shared_ptr<platform::render::ICamera> camera;
    std::shared_ptr<platform::graphics::Material> blurMaterial;
};

class UIViewManager final : public platform::ui::Cloneable<UIViewManager>,
                            public IUIViewManager,
                            public app::IInitializable
{
  public:
    UIViewManager(std::shared_ptr<IViewMediatorFactory> factory,
                  std::shared_ptr<const platform::input::InputState> input, std::shared_ptr<app::CameraUtility> cameras,
                  std::shared_ptr<app::BlurUtility> blur)
        : factory_(std::move(factory)), input_(std::move(input)), cameras_(std::move(cameras)), blur_(std::move(blur))
    {
    }

    // Four full-size layer objects under parent, in drawing order.
    static UIViewManagerScene CreateLayers(platform::ui::Node& parent);
    void SetScene(UIViewManagerScene scene) { scene_ = std::move(scene); }

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;

    platform::ui::Node& GetLayout(UIViewGroup group) override;
    void HideAllStackedViews(ViewCallback onComplete) override;
    void Back() override;
    void AddViewToLayout(platform::ui::Node& transform, UIViewGroup group) override;

    std::shared_ptr<void> GetViewByKey(std::type_index key) override;
    IUIMediator& GetMediatorByKey(std::type_index key) override;
    void ShowViewByKey(std::type_index key, ViewCallback onComplete, app::views::ViewPayload payload,
                       bool forced) override;
    void HideViewByKey(std::type_index key, ViewCallback onComplete, bool forced) override;
    bool IsViewShownByKey(std::type_index key) const override;
    void SetMyPlayer(std::shared_ptr<const UIPlayerAvatarModel> model) override { myPlayer_ = std::move(model); }
    std::shared_ptr<const UIPlayerAvatarModel> MyPlayer() const override { return myPlayer_; }
    void SetPlayers(const std::vector<std::shared_ptr<UIGamePlayerAvatarModel>>& players) override;
    std::shared_ptr<UIGamePlayerAvatarModel> GetPlayerById(const contract::Guid& playerId) const override;
    UIViewManagerProvider& Avatars() override { return avatars_; }

    // The back stack, bottom first.
    const std::vector<IUIMediator*>& StackedViews() const { return stackedViews_; }

    void Update(double deltaSeconds) override;

  private:
    std::shared_ptr<const UIPlayerAvatarModel> myPlayer_;
    std::map<contract::Guid, std::shared_ptr<UIGamePlayerAvatarModel>> players_;
    UIViewManagerProvider avatars_;
    struct Made
    {
        std::type_index key;
        MediatorHandle handle;
    };
    Made* Find(std::type_index key);
    const Made* Find(std::type_index key) const;
    Made& GetOrMake(std::type_index key);

    std::shared_ptr<IViewMediatorFactory> factory_;
    std::shared_ptr<const platform::input::InputState> input_;
    std::shared_ptr<app::CameraUtility> cameras_;
    std::shared_ptr<app::BlurUtility> blur_;
    UIViewManagerScene scene_;
    std::map<UIViewGroup, platform::ui::NodeRef> layouts_;
    std::vector<Made> existViews_; // in the order they were made
    std::vector<IUIMediator*> stackedViews_;
    bool isInitialized_ = false;
};

} // namespace gui
