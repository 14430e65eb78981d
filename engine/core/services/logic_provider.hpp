#pragma once

#include "engine/core/services/logic.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace BrimholtGameplay::Triggers {
class BaseTrigger;
}

namespace BrimholtGameplay::Core {

// What a service sees of the engine: other services by key, and the way to hand a trigger to the
// current phase. Every call runs to its end before it returns.
class IBrimholtLogicProvider
{
  public:
    virtual ~IBrimholtLogicProvider() = default;

    // The service registered or created under the key, created and initialised on its first request.
    virtual std::shared_ptr<ILogic> GetLogicByKey(std::type_index key) = 0;

    // Delivers the trigger to the current phase; returns when its handler has completed.
    virtual void TriggerAsync(const Triggers::BaseTrigger& trigger) = 0;

    // The service for T, looked up under T itself.
    template <class T> std::shared_ptr<T> GetLogic() { return GetLogicAs<T>(typeid(T)); }

    // The service registered under another key (a class key) seen as T.
    template <class T> std::shared_ptr<T> GetLogicAs(std::type_index key)
    {
        auto logic = GetLogicByKey(key);
        auto typed = std::dynamic_pointer_cast<T>(logic);
        if (!typed) {
            throw std::bad_cast();
        }
        return typed;
    }
};

} // namespace BrimholtGameplay::Core
