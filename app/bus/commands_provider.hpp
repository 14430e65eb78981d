#pragma once
// The in-process command bus. A receiver is registered under every command type it handles; publishing delivers,
// synchronously and on the calling thread, to the receivers registered under exactly the published (static) type,
// in registration order, each asked IsActiveToReceive at that moment. Delivery walks a snapshot, so receivers that
// register during a delivery get only later commands. A receiver's exception ends the walk and reaches the publisher.
// Registering returns the Subscription that unregisters; the bus holds plain references, so the receiver keeps it
// no longer than itself. Dropped during a delivery, it is not delivered to any more, since the receiver may be gone.
// Main thread only.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/bus/base_command.hpp"
#include "app/bus/command_receiver.hpp"
#include "platform/events/subscription.hpp"

namespace app {

class ICommandsProvider
{
  public:
    virtual ~ICommandsProvider() = default;

    // Under every command type the receiver handles; dropping the subscription removes exactly this registration.
    virtual platform::events::Subscription AddReceiver(ReceiverBase& receiver) = 0;

    template <typename T> void PublishCommand(const T& command)
    {
        static_assert(std::is_base_of_v<BaseCommand, T>, "only command records travel on the bus");
        Deliver(typeid(T), &command, &IsActive<T>, &Invoke<T>);
    }

  protected:
    using IsActiveFn = bool (*)(void* receiver);
    using InvokeFn = void (*)(void* receiver, const void* command);
    virtual void Deliver(std::type_index type, const void* command, IsActiveFn isActive, InvokeFn invoke) = 0;

  private:
    template <typename T> static bool IsActive(void* receiver)
    {
        return static_cast<ICommandReceiver<T>*>(receiver)->IsActiveToReceive();
    }
    template <typename T> static void Invoke(void* receiver, const void* command)
    {
        static_cast<ICommandReceiver<T>*>(receiver)->OnCommandReceived(*static_cast<const T*>(command));
    }
};

class CommandsProvider final : public ICommandsProvider
{
  public:
    CommandsProvider();

    // No duplicate check: an object registered twice receives twice, until both subscriptions are dropped.
    platform::events::Subscription AddReceiver(ReceiverBase& receiver) override;

    std::size_t ReceiverCount(std::type_index type) const;

  protected:
    void Deliver(std::type_index type, const void* command, IsActiveFn isActive, InvokeFn invoke) override;

  private:
    struct Entry
    {
        std::uint64_t registration;
        void* receiver;
    };
    struct Registry final : platform::events::ISubscriptionSource
    {
        std::unordered_map<std::type_index, std::vector<Entry>> allReceivers;
        // Snapshots of the deliveries in progress, nested ones stacked on top; reused, so a publish allocates
        // nothing once it has grown.
        std::vector<Entry> snapshots;
        // Registrations dropped while a delivery is in progress: skipped by the snapshots until the walk ends.
        std::vector<std::uint64_t> droppedWhileDelivering;
        std::uint64_t lastRegistration = 0;
        int delivering = 0;

        void Unsubscribe(std::uint64_t registration) override;
        bool Dropped(std::uint64_t registration) const;
    };
    std::shared_ptr<Registry> registry_ = std::make_shared<Registry>();
};

} // namespace app
