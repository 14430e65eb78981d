#pragma once
// Makes the mediator of a view key by asking the container for the key's binding. Only keys registered here (by
// the view registry) can be made by key; any other fails with the container's resolution error.
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "gui/framework/ui_mediator_interface.hpp"
#include "platform/di/container.hpp"

namespace gui {

// A mediator seen both as a mediator and as its key's type.
struct MediatorHandle
{
    std::shared_ptr<IUIMediator> mediator;
    std::shared_ptr<void> asKey;
};

class IViewMediatorFactory
{
  public:
    virtual ~IViewMediatorFactory() = default;
    virtual MediatorHandle Create(std::type_index key) = 0;
};

class ViewMediatorFactory final : public IViewMediatorFactory
{
  public:
    explicit ViewMediatorFactory(platform::di::Container& container) : container_(container) {}

    template <class TKey> void Register()
    {
        makers_[typeid(TKey)] = [](platform::di::Container& c) {
            std::shared_ptr<TKey> key = c.Resolve<TKey>();
            auto mediator = std::dynamic_pointer_cast<IUIMediator>(key);
            if (!mediator) {
                throw platform::di::ResolutionError(std::string("Not a mediator: ") + typeid(TKey).name());
            }
            return MediatorHandle{std::move(mediator), std::shared_ptr<void>(key)};
        };
    }

    MediatorHandle Create(std::type_index key) override;

  private:
    platform::di::Container& container_;
    std::map<std::type_index, std::function<MediatorHandle(platform::di::Container&)>> makers_;
};

} // namespace gui
