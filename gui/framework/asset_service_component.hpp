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
    // The service, and what moves its downloads on once a frame (none for one that needs no polling).
    struct Made
    {
        std::shared_ptr<app::assets::IAssetService> service;
        std::function<void()> poll;
    };
    using Maker = std::function<Made()>;

    explicit AssetServiceComponent(Maker make) : state_(std::make_shared<State>(State{std::move(make), {}})) {}

    app::assets::IAssetService& Service()
    {
        if (!state_->made.service) {
            state_->made = state_->make();
        }
        return *state_->made.service;
    }
    bool IsMade() const { return state_->made.service != nullptr; }

    void Update(double /*deltaSeconds*/) override
    {
        if (state_->made.poll) {
            state_->made.poll();
        }
    }
    // Its downloads end with the GUI, before the services they report to.
    void OnDestroy() override { state_->made = {}; }

  private:
    struct State
    {
        Maker make;
        Made made;
    };
    std::shared_ptr<State> state_;
};

} // namespace gui
