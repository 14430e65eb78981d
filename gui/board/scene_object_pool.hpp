// Views made from a template and reused: a view is parked (inactive, under the parking container) while released.
#pragma once

#include "platform/pool/object_pool.hpp"
#include "platform/ui/node.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace gui::board {

template <typename T> class SceneObjectPool
{
  public:
    // The template stays with its owner; the pool clones it under the parking container.
    void Initialize(const platform::ui::Node& viewTemplate, platform::ui::Node& parking,
                    std::function<void(T&)> onInitialize = {})
    {
        template_ = &viewTemplate;
        parking_ = &parking;
        parkingLife_ = parking.Ref();
        typename platform::pool::ObjectPool<T*>::Steps steps;
        steps.create = [this, init = std::move(onInitialize)]() -> T* {
            platform::ui::Node& node = parking_->AddChild(template_->Clone());
            T* view = node.GetComponent<T>();
            if (view == nullptr) {
                node.Destroy();
                throw std::logic_error("The view template has no view component.");
            }
            node.SetActive(true);
            if (init) {
                init(*view);
            }
            return view;
        };
        steps.onGet = [](T* view) { view->Owner().SetActive(true); };
        steps.onRelease = [this](T* view) {
            view->Owner().SetParent(*parking_, false);
            view->Owner().SetActive(false);
        };
        // Released views live under the parking container: once it is gone, so are they.
        steps.onDestroy = [this](T* view) {
            if (parkingLife_) {
                view->Owner().Destroy();
            }
        };
        pool_.emplace(std::move(steps), true, 10, 10000);
    }

    T& Get() { return *Pool().Get(); }
    // Releasing a view that is already parked is refused with std::logic_error.
    void Release(T& view) { Pool().Release(&view); }
    std::size_t CountInactive() const { return pool_ ? pool_->CountInactive() : 0; }

  private:
    platform::pool::ObjectPool<T*>& Pool()
    {
        if (!pool_) {
            throw std::logic_error("The view pool is used before Initialize.");
        }
        return *pool_;
    }

    const platform::ui::Node* template_ = nullptr;
    platform::ui::Node* parking_ = nullptr;
    platform::ui::NodeRef parkingLife_;
    std::optional<platform::pool::ObjectPool<T*>> pool_;
};

} // namespace gui::board
