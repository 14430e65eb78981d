#pragma once
// Copies of actor templates. Each actor interface is bound to the address of the template that carries it
// (ActorTemplates); Execute copies that template anew under a parent and returns the copy's actor. The template
// itself never changes. An interface without a binding fails with the container's resolution error.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "app/actors/actor.hpp"
#include "platform/ui/node.hpp"
#include "platform/ui/template_registry.hpp"

namespace app {

class ActorTemplates
{
  public:
    // Binding one interface twice is a wiring mistake and fails.
    template <class T> void Bind(std::string address) { Bind(typeid(T), std::move(address)); }
    const std::string& AddressOf(std::type_index actor) const;
    bool Has(std::type_index actor) const { return addresses_.count(actor) != 0; }

  private:
    void Bind(std::type_index actor, std::string address);
    std::map<std::type_index, std::string> addresses_;
};

class IInstantiateActorCommand
{
  public:
    virtual ~IInstantiateActorCommand() = default;

    // The copy is the parent's last child; its actor of type T is returned.
    template <class T> T& Execute(platform::ui::Node& parent, bool worldPositionStays)
    {
        platform::ui::Node& copy = Copy(typeid(T), parent, worldPositionStays);
        for (const auto& component : copy.Components()) {
            if (auto* actor = dynamic_cast<T*>(component.get())) {
                return *actor;
            }
        }
        copy.Destroy();
        throw NoActor(typeid(T));
    }
    template <class T> T& Execute(IActor& parent, bool worldPositionStays)
    {
        return Execute<T>(parent.Transform(), worldPositionStays);
    }

  protected:
    virtual platform::ui::Node& Copy(std::type_index actor, platform::ui::Node& parent, bool worldPositionStays) = 0;
    static std::logic_error NoActor(std::type_index actor);
};

class InstantiateActorCommand final : public IInstantiateActorCommand
{
  public:
    InstantiateActorCommand(std::shared_ptr<ActorTemplates> templates,
                            std::shared_ptr<platform::ui::TemplateRegistry> registry)
        : templates_(std::move(templates)), registry_(std::move(registry))
    {
    }

  protected:
    platform::ui::Node& Copy(std::type_index actor, platform::ui::Node& parent, bool worldPositionStays) override;

  private:
    std::shared_ptr<ActorTemplates> templates_;
    std::shared_ptr<platform::ui::TemplateRegistry> registry_;
};

} // namespace app
