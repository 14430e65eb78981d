#pragma once
// Registers a screen from the composition root: the mediator class under its key (one instance, made on first
// request), the view's template under the address "views/<the key's ViewName>", and the view interface bound to
// that template; and the bus messages the screen answers while the GUI runs (the message that opens it, mostly),
// heard from the view service's start on. The registry lives as long as the container and refers to it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "app/actors/instantiate_actor_command.hpp"
#include "app/bus/commands_provider.hpp"
#include "app/views/view_key.hpp"
#include "app/views/view_payload.hpp"
#include "gui/framework/view_mediator_factory.hpp"
#include "platform/di/container.hpp"
#include "platform/events/subscription.hpp"
#include "platform/ui/template_registry.hpp"

namespace gui {

struct RegisteredView
{
    std::string_view name; // the key's ViewName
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
    // The receivers refer to the registry.
    ViewRegistry(const ViewRegistry&) = delete;
    ViewRegistry& operator=(const ViewRegistry&) = delete;

    template <app::views::NamedViewKey TMediatorKey, class TViewInterface, class TMediator>
    void Register(platform::ui::TemplateRegistry::Builder layout,
                  std::function<std::shared_ptr<TMediator>(platform::di::Container&)> make)
    {
        static_assert(std::is_base_of_v<TMediatorKey, TMediator>);
        static_assert(std::is_same_v<typename TMediator::Payload, typename TMediatorKey::PayloadType>,
                      "a mediator is set up from the payload of the key it is registered under");
        const std::string address = "views/" + std::string(TMediatorKey::ViewName);
        templates_.Register(address, std::move(layout));
        actors_.Bind<TViewInterface>(address);
        container_.BindSingle<TMediatorKey>(
            [make = std::move(make)](platform::di::Container& c) { return std::shared_ptr<TMediatorKey>(make(c)); });
        factory_.Register<TMediatorKey>();
        registered_.push_back(RegisteredView{TMediatorKey::ViewName, typeid(TMediatorKey),
                                             app::views::ViewPayload::For<TMediatorKey>({})});
    }

    // A bus message a registered screen answers, heard once Listen has run; handle resolves what it needs (the view
    // service to open the screen with) from the container.
    template <class TCommand> void Receive(std::function<void(const TCommand&, platform::di::Container&)> handle)
    {
        starts_.push_back([this, handle = std::move(handle)] {
            auto receiver = std::make_unique<Receiver<TCommand>>(
                [this, handle](const TCommand& command) { handle(command, container_); });
            platform::events::Subscription subscription = bus_->AddReceiver(*receiver);
            listening_.push_back(Listening{std::move(receiver), std::move(subscription)});
        });
        if (bus_ != nullptr) {
            starts_.back()();
        }
    }

    // Starts every registered message's receiver on the bus, and those registered later as they come; once.
    void Listen(app::ICommandsProvider& bus)
    {
        if (bus_ != nullptr) {
            return;
        }
        bus_ = &bus;
        for (const auto& start : starts_) {
            start();
        }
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
    template <class TCommand> class Receiver final : public app::ICommandReceiver<TCommand>
    {
      public:
        explicit Receiver(std::function<void(const TCommand&)> handle) : handle_(std::move(handle)) {}
        void OnCommandReceived(const TCommand& command) override { handle_(command); }
        bool IsActiveToReceive() override { return true; }

      private:
        std::function<void(const TCommand&)> handle_;
    };

    struct Listening
    {
        std::unique_ptr<app::ReceiverBase> receiver;
        platform::events::Subscription subscription; // dropped before its receiver
    };

    platform::di::Container& container_;
    platform::ui::TemplateRegistry& templates_;
    app::ActorTemplates& actors_;
    ViewMediatorFactory& factory_;
    std::vector<RegisteredView> registered_;
    std::vector<std::function<void()>> starts_;
    app::ICommandsProvider* bus_ = nullptr;
    std::vector<Listening> listening_;
};

} // namespace gui
