#pragma once
// How a mediator receives a bus command: it derives UICommandReceiver<T> once per command type, and the mediator
// base answers IsActiveToReceive for all of them (true from the start of its show to the start of its hide).
#include "app/bus/command_receiver.hpp"

namespace gui {

class ReceiveSwitch
{
  public:
    virtual ~ReceiveSwitch() = default;

  protected:
    bool activeToReceive_ = false;
};

template <class T> class UICommandReceiver : public app::ICommandReceiver<T>, public virtual ReceiveSwitch
{
  public:
    bool IsActiveToReceive() final { return activeToReceive_; }
};

} // namespace gui
