/*
 * Builds objects by running the factory bound to a type, which may call back into the container
 * for its own arguments, and keeps the single ones for reuse.
 */
#include "platform/di/container.hpp"

namespace platform::di {

Container::~Container()
{
    // With the bindings' references dropped first, created_ holds the container's last ones, and
    // popping from the back releases the newest first.
    for (auto& binding : bindings_) {
        binding.second.instance.reset();
    }
    while (!created_.empty()) {
        created_.pop_back();
    }
}

void Container::Add(std::type_index type, bool single, std::function<std::shared_ptr<void>(Container&)> make)
{
    auto [it, inserted] = bindings_.try_emplace(type);
    if (!inserted) {
        throw ResolutionError(std::string("Type is already bound: ") + type.name());
    }
    it->second.single = single;
    it->second.make = std::move(make);
}

std::shared_ptr<void> Container::ResolveRaw(std::type_index type)
{
    auto it = bindings_.find(type);
    if (it == bindings_.end()) {
        throw ResolutionError(std::string("No binding for type: ") + type.name());
    }
    if (it->second.single && it->second.instance) {
        return it->second.instance;
    }
    if (it->second.resolving) {
        throw ResolutionError(std::string("Circular dependency while resolving type: ") + type.name());
    }
    // If A needs B and B needs A, the second request for A finds this set and throws.
    it->second.resolving = true;
    std::shared_ptr<void> object;
    try {
        object = it->second.make(*this);
    } catch (...) {
        bindings_.at(type).resolving = false;
        throw;
    }
    // Look the binding up again: the factory may have resolved (never added) other bindings meanwhile.
    auto& binding = bindings_.at(type);
    binding.resolving = false;
    if (binding.single) {
        binding.instance = object;
        // Single dependencies resolved inside make are already earlier in the list.
        created_.push_back(object);
    }
    return object;
}

} // namespace platform::di
