/*
 * Looks up the converter registered for the exact type pair and runs it; an unregistered pair
 * throws before the target is touched.
 */
#include "app/mapper/mapper.hpp"

namespace app {

void Mapper::Convert(std::type_index from, std::type_index to, const void* source, void* target) const
{
    auto it = pairs_.find({from, to});
    if (it == pairs_.end()) {
        throw MappingError(std::string("Missing type map configuration: ") + from.name() + " -> " + to.name());
    }
    it->second(source, target);
}

} // namespace app
