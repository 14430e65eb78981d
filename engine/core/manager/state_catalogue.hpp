#pragma once

#include "engine/core/services/logic_provider.hpp"
#include "engine/core/states/state.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace BrimholtGameplay::Core {

// One factory per phase class, asking the provider for the phase's services in the order its constructor
// takes them, and the phase class of each phase value.
class StateCatalogue
{
  public:
    using Factory = std::function<std::unique_ptr<States::IState>(IBrimholtLogicProvider&)>;

    struct Row
    {
        std::string name;
        Factory factory;
    };

    void Register(std::type_index stateClass, std::string name, std::optional<States::BrimholtStateType> value,
                  Factory factory);

    // The row of a phase class; a class without a row fails with std::out_of_range.
    const Row& Get(std::type_index stateClass) const;
    // The phase class of a phase value, or none (the value None has no class).
    std::optional<std::type_index> ClassOf(States::BrimholtStateType value) const;

    // The six phases of a game (defined with the phases).
    static StateCatalogue Defaults();

    template <class TState, class Factory_>
    void Register(std::string name, std::optional<States::BrimholtStateType> value, Factory_ factory)
    {
        Register(typeid(TState), std::move(name), value, Factory(std::move(factory)));
    }

  private:
    std::unordered_map<std::type_index, Row> _rows;
    std::unordered_map<int, std::type_index> _classes;
};

} // namespace BrimholtGameplay::Core
