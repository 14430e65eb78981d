/*
 * Keeps one factory per key in a map; the core's own rows go through the same Register as rows
 * added later, so a later registration can replace the logger.
 */
#include "engine/core/manager/logic_catalogue.hpp"

#include "engine/core/host/simple_console_logger.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace BrimholtGameplay::Core {

void LogicCatalogue::Register(std::type_index key, Factory factory)
{
    _rows.insert_or_assign(key, std::move(factory));
}

bool LogicCatalogue::Contains(std::type_index key) const
{
    return _rows.contains(key);
}

const LogicCatalogue::Factory& LogicCatalogue::Get(std::type_index key) const
{
    const auto row = _rows.find(key);
    if (row == _rows.end()) {
        // key.name() is the implementation's spelling of the type, so the text may be mangled.
        throw std::out_of_range(fmt::format("No logic registered for {}", key.name()));
    }
    return row->second;
}

LogicCatalogue LogicCatalogue::CoreDefaults()
{
    LogicCatalogue catalogue;
    catalogue.Register<IBrimholtLogger, SimpleConsoleLogger>();
    return catalogue;
}

} // namespace BrimholtGameplay::Core
