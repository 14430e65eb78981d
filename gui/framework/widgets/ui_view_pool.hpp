#pragma once
// The pool of the views a screen shows in numbers that change (list rows, chips, separator lines), made from one
// template object of the screen. A view is made under its layout area and active; taking one activates it and
// moves it to the end of the area, so views stand in the order they were taken; releasing deactivates it where it
// is. Views live as long as their area.
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/pool/object_pool.hpp"
#include "platform/ui/node.hpp"

namespace gui::widgets {

template <typename T> class UIViewPool
{
  public:
    // The template stays with its owner (usually inactive); onCreate runs once for each new view.
    void Initialize(const platform::ui::Node& viewTemplate, platform::ui::Node& root,
                    std::function<void(T&)> onCreate = {})
    {
        template_ = &viewTemplate;
        root_ = &root;
        rootLife_ = root.Ref();
        typename platform::pool::ObjectPool<T*>::Steps steps;
        steps.create = [this, onCreate = std::move(onCreate)]() -> T* {
            platform::ui::Node& node = root_->AddChild(template_->Clone());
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
            view->Owner().SetAsLastSibling();
        };
        steps.onRelease = [](T* view) { view->Owner().SetActive(false); };
        steps.onDestroy = [this](T* view) {
            if (rootLife_) {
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
    platform::ui::Node* root_ = nullptr;
    platform::ui::NodeRef rootLife_;
    std::optional<platform::pool::ObjectPool<T*>> pool_;
};

} // namespace gui::widgets
