#pragma once

#include "engine/core/services/logic.hpp"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace BrimholtGameplay::Core {

// Which class serves a key: the explicit list a composition root fills, in place of a process-wide
// registry. Each row makes a new, uninitialised instance; the manager caches it per key.
class LogicCatalogue
{
  public:
    using Factory = std::function<std::shared_ptr<ILogic>()>;

    // A row for Key served by a default-constructed Impl; a later row for the same key replaces it.
    template <class Key, class Impl> void Register()
    {
        Register(typeid(Key), [] { return std::static_pointer_cast<ILogic>(std::make_shared<Impl>()); });
    }
    void Register(std::type_index key, Factory factory);

    bool Contains(std::type_index key) const;
    // The factory for the key; a key without a row fails with std::out_of_range.
    const Factory& Get(std::type_index key) const;

    // The rows the engine core serves itself (the logger); the rules and bots libraries add theirs.
    static LogicCatalogue CoreDefaults();

  private:
    std::unordered_map<std::type_index, Factory> _rows;
};

} // namespace BrimholtGameplay::Core
