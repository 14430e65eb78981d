#pragma once
// Registers a screen's row of the view table from the composition root: the mediator class under its key (one
// instance, made on first request), the view's template under the address "views/<view class>", and the view
// interface bound to that template. A view class without a row fails with std::out_of_range.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "app/actors/instantiate_actor_command.hpp"
#include "app/views/view_key.hpp"
#include "app/views/view_payload.hpp"
#include "gui/framework/view_mediator_factory.hpp"
#include "gui/framework/view_storage_provider.hpp"
#include "platform/di/container.hpp"
#include "platform/ui/template_registry.hpp"

namespace gui {

struct RegisteredView
{
    const ViewStorageModel* row;
    std::type_index mediatorKey;
    app::views::ViewPayload blankPayload; // a default payload of the key's type
};

class ViewRegistry
{
  public:
    ViewRegistry(platform::di::Container& container, platform::ui::TemplateRegistry& templates,
                 app::ActorTemplates& actors, ViewMediatorFactory& factory)
        : container_(container), templates_(templates), actors_(actors), factory_(factory)
    {
    }

    template <app::views::ViewKeyType TMediatorKey, class TViewInterface, class TMediator>
    void Register(std::string_view viewClass, platform::ui::TemplateRegistry::Builder layout,
                  std::function<std::shared_ptr<TMediator>(platform::di::Container&)> make)
    {
        static_assert(std::is_base_of_v<TMediatorKey, TMediator>);
        static_assert(std::is_same_v<typename TMediator::Payload, typename TMediatorKey::PayloadType>,
                      "a mediator is set up from the payload of the key it is registered under");
        const ViewStorageModel& row = ViewStorageProvider::Row(viewClass);
        const std::string address = "views/" + std::string(viewClass);
        templates_.Register(address, std::move(layout));
        actors_.Bind<TViewInterface>(address);
        container_.BindSingle<TMediatorKey>(
            [make = std::move(make)](platform::di::Container& c) { return std::shared_ptr<TMediatorKey>(make(c)); });
        factory_.Register<TMediatorKey>();
        registered_.push_back(
            RegisteredView{&row, typeid(TMediatorKey), app::views::ViewPayload::For<TMediatorKey>({})});
    }

    const std::vector<RegisteredView>& Registered() const { return registered_; }
    bool Has(std::type_index mediatorKey) const
    {
        for (const auto& view : registered_) {
            if (view.mediatorKey == mediatorKey) {
                return true;
            }
        }
        return false;
    }

  private:
    platform::di::Container& container_;
    platform::ui::TemplateRegistry& templates_;
    app::ActorTemplates& actors_;
    ViewMediatorFactory& factory_;
    std::vector<RegisteredView> registered_;
};

} // namespace gui
