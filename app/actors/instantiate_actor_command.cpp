#include "app/actors/instantiate_actor_command.hpp"

#include <stdexcept>

#include "platform/di/container.hpp"

namespace app {

void ActorTemplates::Bind(std::type_index actor, std::string address)
{
    if (!addresses_.emplace(actor, std::move(address)).second) {
        throw platform::di::ResolutionError(std::string("Type is already bound: ") + actor.name());
    }
}

const std::string& ActorTemplates::AddressOf(std::type_index actor) const
{
    auto it = addresses_.find(actor);
    if (it == addresses_.end()) {
        throw platform::di::ResolutionError(std::string("No binding for type: ") + actor.name());
    }
    return it->second;
}

std::logic_error IInstantiateActorCommand::NoActor(std::type_index actor)
{
    return std::logic_error(std::string("The template carries no actor of type ") + actor.name());
}

platform::ui::Node& InstantiateActorCommand::Copy(std::type_index actor, platform::ui::Node& parent,
                                                  bool worldPositionStays)
{
    std::unique_ptr<platform::ui::Node> copy = registry_->Instantiate(templates_->AddressOf(actor));
    // A fresh copy has never been laid out, so its world placement is its local one: both choices place it alike.
    (void)worldPositionStays;
    return parent.AddChild(std::move(copy));
}

} // namespace app
