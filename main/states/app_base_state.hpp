#pragma once
// Base of the application's states: made fresh for every entry with the container, which it resolves its
// collaborators from. Callbacks that may outlive the state hold it weakly.
#include <memory>
#include <typeindex>
#include <vector>

#include "app/states/app_state.hpp"

namespace client {

class BaseState : public virtual app::states::IState, public std::enable_shared_from_this<BaseState>
{
  public:
    const std::vector<std::type_index>& AllowedTransitions() const override
    {
        static const std::vector<std::type_index> none;
        return none;
    }

  protected:
    template <typename Self> std::weak_ptr<Self> WeakSelf(Self*)
    {
        return std::static_pointer_cast<Self>(shared_from_this());
    }
};

} // namespace client
