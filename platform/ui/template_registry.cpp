/*
 * Keeps a builder per address and hands out clones of the one template it makes. Register only
 * stores the builder; the first Prototype call for an address runs it and keeps the result, and
 * both Instantiate overloads go through Prototype.
 */
#include "platform/ui/template_registry.hpp"

#include <stdexcept>

namespace platform::ui {

void TemplateRegistry::Register(std::string address, Builder builder)
{
    if (!builder) {
        throw std::invalid_argument("Template \"" + address + "\" has no builder");
    }
    if (entries_.find(address) != entries_.end()) {
        throw std::logic_error("A template is already registered under \"" + address + "\"");
    }
    entries_.emplace(std::move(address), Entry{std::move(builder), nullptr});
}

const Node& TemplateRegistry::Prototype(std::string_view address)
{
    auto it = entries_.find(address);
    if (it == entries_.end()) {
        throw std::out_of_range("No template is registered under \"" + std::string(address) + "\"");
    }
    if (!it->second.prototype) {
        it->second.prototype = it->second.builder();
        // A null result leaves the entry unbuilt, so the next request for this address runs the
        // builder again instead of dereferencing null.
        if (!it->second.prototype) {
            throw std::logic_error("Template \"" + std::string(address) + "\" built nothing");
        }
    }
    return *it->second.prototype;
}

std::unique_ptr<Node> TemplateRegistry::Instantiate(std::string_view address)
{
    return Prototype(address).Clone();
}

Node& TemplateRegistry::Instantiate(std::string_view address, Node& parent)
{
    return parent.AddChild(Instantiate(address));
}

} // namespace platform::ui
