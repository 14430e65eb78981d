/*
 * Finds the maker stored for a key and runs it on the container, throwing for an unknown key.
 */
#include "gui/framework/view_mediator_factory.hpp"

namespace gui {

MediatorHandle ViewMediatorFactory::Create(std::type_index key)
{
    auto it = makers_.find(key);
    if (it == makers_.end()) {
        throw platform::di::ResolutionError(std::string("No binding for type: ") + key.name());
    }
    return it->second(container_);
}

} // namespace gui
