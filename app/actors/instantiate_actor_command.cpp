/*
 * Keeps the table from actor interface and optional id to template address, and makes and places
 * the copies. Copy looks up the address and has the registry instantiate it. The header's Execute
 * then finds the actor among the copy's components and, when a parent is given, hands the node to
 * Place.
 */
#include "app/actors/instantiate_actor_command.hpp"

#include <stdexcept>

#include "platform/di/container.hpp"
#include "platform/ui/component.hpp"

namespace app {

namespace {
// An empty id still prints as an id, so the text tells it apart from a binding without one.
std::string Describe(std::type_index actor, const std::optional<std::string>& instanceId)
{
    return std::string(actor.name()) + (instanceId ? " with id \"" + *instanceId + "\"" : std::string());
}
} // namespace

void ActorTemplates::Bind(std::type_index actor, std::optional<std::string> instanceId, std::string address)
{
    // Built before the emplace, which moves the id away; the error text needs it afterwards.
    const auto described = Describe(actor, instanceId);
    if (!addresses_.emplace(Key{actor, std::move(instanceId)}, std::move(address)).second) {
        throw platform::di::ResolutionError("Type is already bound: " + described);
    }
}

const std::string& ActorTemplates::AddressOf(std::type_index actor, const std::optional<std::string>& instanceId) const
{
    // The id is part of the key, so an unknown id fails and does not fall back to the binding
    // without an id.
    auto it = addresses_.find(Key{actor, instanceId});
    if (it == addresses_.end()) {
        throw platform::di::ResolutionError("No binding for type: " + Describe(actor, instanceId));
    }
    return it->second;
}

std::logic_error IInstantiateActorCommand::NoActor(std::type_index actor)
{
    return std::logic_error(std::string("The template carries no actor of type ") + actor.name());
}

void IInstantiateActorCommand::Place(std::unique_ptr<platform::ui::Node> copy, platform::ui::Node& parent,
                                     bool worldPositionStays)
{
    if (!worldPositionStays) {
        parent.AddChild(std::move(copy));
        return;
    }
    // Without a parent the copy stands on the whole screen at its own transform; it is laid out there once, so
    // that the move keeps that place under the new parent.
    platform::ui::Node world("World");
    world.Stretch();
    platform::ui::Node& placed = world.AddChild(std::move(copy));
    platform::ui::LayoutContext context;
    world.Layout(parent.Root().ScreenRect(), platform::ui::Affine{}, context);
    // The copy has to leave world here: world is a local and ends with this function, while
    // Execute still returns a reference to the copy's actor.
    placed.SetParent(parent, true);
}

std::unique_ptr<platform::ui::Node> InstantiateActorCommand::Copy(std::type_index actor,
                                                                  const std::optional<std::string>& instanceId)
{
    return registry_->Instantiate(templates_->AddressOf(actor, instanceId));
}

} // namespace app
