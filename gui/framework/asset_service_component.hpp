#pragma once
// The picture download service as a component of the GUI object: the service is made on first use (its HTTP client
// is bound after the screens are installed), polled every frame with the GUI, and goes with the GUI object.
#include <functional>
#include <memory>

#include "app/assets/asset_service.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class AssetServiceComponent final : public platform::ui::Cloneable<AssetServiceComponent>
{
  public:
    using Maker = std::function<std::shared_ptr<app::assets::AssetService>()>;

    explicit AssetServiceComponent(Maker make) : state_(std::make_shared<State>(State{std::move(make), nullptr})) {}

    app::assets::IAssetService& Service()
    {
        if (!state_->service) {
            state_->service = state_->make();
        }
        return *state_->service;
    }
    bool IsMade() const { return state_->service != nullptr; }

    void Update(double /*deltaSeconds*/) override
    {
        if (state_->service) {
            state_->service->Update();
        }
    }
    // Its downloads end with the GUI, before the services they report to.
    void OnDestroy() override { state_->service.reset(); }

  private:
    struct State
    {
        Maker make;
        std::shared_ptr<app::assets::AssetService> service;
    };
    std::shared_ptr<State> state_;
};

} // namespace gui
