#pragma once
// The in-process command bus. A receiver is registered under every command type it handles; publishing delivers,
// synchronously and on the calling thread, to the receivers registered under exactly the published (static) type,
// in registration order, each asked IsActiveToReceive at that moment. Delivery walks a snapshot, so receivers that
// register during a delivery get only later commands, and receivers removed during a delivery still get it when
// they come later and are still active. A receiver's exception ends the walk and reaches the publisher.
// Main thread only. The bus holds plain references: a receiver unregisters before it is destroyed.
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/bus/base_command.hpp"
#include "app/bus/command_receiver.hpp"

namespace app {

class ICommandsProvider
{
  public:
    virtual ~ICommandsProvider() = default;

    virtual void AddReceiver(ReceiverBase& receiver) = 0;
    virtual void RemoveReceiver(ReceiverBase& receiver) = 0;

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

    // No duplicate check: an object registered twice receives twice.
    void AddReceiver(ReceiverBase& receiver) override;
    // Removes every registration of this very object.
    void RemoveReceiver(ReceiverBase& receiver) override;

    std::size_t ReceiverCount(std::type_index type) const;

  protected:
    void Deliver(std::type_index type, const void* command, IsActiveFn isActive, InvokeFn invoke) override;

  private:
    struct Entry
    {
        const ReceiverBase* owner;
        void* receiver;
    };
    std::unordered_map<std::type_index, std::vector<Entry>> allReceivers_;
    // Snapshots of the deliveries in progress, nested ones stacked on top; reused, so a publish allocates nothing
    // once it has grown.
    std::vector<Entry> snapshots_;
};

} // namespace app
