#pragma once
// The pool of the views a screen shows in numbers that change (list rows, chips, board pieces), made from one
// template object of the screen. A view is made under the pool's container and active.
//
// Two ways to release: InPlace views (list rows) stay where they are, inactive, and taking one moves it to the end
// of the container, so views stand in the order they were taken; Parked views (board pieces, which their users
// move about the scene) go back under the container, inactive. Views live as long as their container.
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/pool/object_pool.hpp"
#include "platform/ui/node.hpp"

namespace gui::widgets {

enum class ViewRelease {
    InPlace,
    Parked,
};

template <typename T, ViewRelease Policy = ViewRelease::InPlace> class UIViewPool
{
  public:
    // The template stays with its owner (usually inactive); onCreate runs once for each new view.
    void Initialize(const platform::ui::Node& viewTemplate, platform::ui::Node& container,
                    std::function<void(T&)> onCreate = {})
    {
        template_ = &viewTemplate;
        container_ = &container;
        containerLife_ = container.Ref();
        typename platform::pool::ObjectPool<T*>::Steps steps;
        steps.create = [this, onCreate = std::move(onCreate)]() -> T* {
            platform::ui::Node& node = container_->AddChild(template_->Clone());
            node.SetActive(true);
            T* view = node.GetComponent<T>();
            if (view == nullptr) {
                node.Destroy();
                throw std::logic_error("The view template has no view component.");
            }
            if (onCreate) {
                onCreate(*view);
            }
            return view;
        };
        steps.onGet = [](T* view) {
            view->Owner().SetActive(true);
            if constexpr (Policy == ViewRelease::InPlace) {
                view->Owner().SetAsLastSibling();
            }
        };
        steps.onRelease = [this](T* view) {
            if constexpr (Policy == ViewRelease::Parked) {
                view->Owner().SetParent(*container_, false);
            }
            view->Owner().SetActive(false);
        };
        steps.onDestroy = [this](T* view) {
            if (containerLife_) {
                view->Owner().Destroy();
            }
        };
        pool_.emplace(std::move(steps));
    }
    bool IsInitialized() const { return pool_.has_value(); }

    T& Get() { return *Pool().Get(); }
    // Releasing a view twice is refused with std::logic_error.
    void Release(T& view) { Pool().Release(&view); }
    std::size_t CountAll() const { return pool_ ? pool_->CountAll() : 0; }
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
    platform::ui::Node* container_ = nullptr;
    platform::ui::NodeRef containerLife_;
    std::optional<platform::pool::ObjectPool<T*>> pool_;
};

} // namespace gui::widgets
