#pragma once
// A receiver implements ICommandReceiver<T> once per command type it handles, directly or through a base class.
// Every ICommandReceiver<T> of an object records itself in the object's one shared ReceiverBase (a virtual base),
// so the bus learns the object's complete set of handled types from that list when the object registers.
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace app {

class ReceiverBase
{
  public:
    struct Slot
    {
        std::type_index type;
        void* receiver; // the ICommandReceiver<T> part of the object, for T = type
    };

    ReceiverBase() = default;
    // A copy would carry slots that point into the original.
    ReceiverBase(const ReceiverBase&) = delete;
    ReceiverBase& operator=(const ReceiverBase&) = delete;

    const std::vector<Slot>& HandledCommandTypes() const { return slots_; }

    virtual ~ReceiverBase() = default;

  private:
    template <typename T> friend class ICommandReceiver;
    std::vector<Slot> slots_;
};

template <typename T> class ICommandReceiver : public virtual ReceiverBase
{
  public:
    virtual void OnCommandReceived(const T& command) = 0;
    // Asked at the moment of delivery, after the earlier receivers have handled the command.
    virtual bool IsActiveToReceive() = 0;

  protected:
    ICommandReceiver() { ReceiverBase::slots_.push_back(Slot{typeid(T), static_cast<void*>(this)}); }
};

} // namespace app
