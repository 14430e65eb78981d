/*
 * Keeps two maps filled by one Register call: phase class to its name and factory, and phase value
 * to phase class, so a value is resolved through ClassOf first and then Get.
 */
#include "engine/core/manager/state_catalogue.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace BrimholtGameplay::Core {

void StateCatalogue::Register(std::type_index stateClass, std::string name,
                              std::optional<States::BrimholtStateType> value, Factory factory)
{
    _rows.insert_or_assign(stateClass, Row{std::move(name), std::move(factory)});
    // A phase registered without a value is reachable by class only, and ClassOf does not return
    // it on account of this call.
    if (value) {
        _classes.insert_or_assign(static_cast<int>(*value), stateClass);
    }
}

const StateCatalogue::Row& StateCatalogue::Get(std::type_index stateClass) const
{
    const auto row = _rows.find(stateClass);
    if (row == _rows.end()) {
        throw std::out_of_range(fmt::format("No phase registered for {}", stateClass.name()));
    }
    return row->second;
}

std::optional<std::type_index> StateCatalogue::ClassOf(States::BrimholtStateType value) const
{
    const auto found = _classes.find(static_cast<int>(value));
    if (found == _classes.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace BrimholtGameplay::Core
