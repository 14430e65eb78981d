#pragma once
// Copies of actor templates. Each actor interface is bound to the address of the template that carries it
// (ActorTemplates), once without an id and under any number of ids; Execute copies that template anew and returns
// the copy's actor. The template itself never changes. An interface or id without a binding fails with the
// container's resolution error.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "app/actors/actor.hpp"
#include "platform/ui/node.hpp"
#include "platform/ui/template_registry.hpp"

namespace app {

class ActorTemplates
{
  public:
    // Binding one interface (or one interface under one id) twice is a wiring mistake and fails.
    template <class T> void Bind(std::string address) { Bind(typeid(T), std::nullopt, std::move(address)); }
    template <class T> void Bind(std::string instanceId, std::string address)
    {
        Bind(typeid(T), std::move(instanceId), std::move(address));
    }
    // By id when one is given (an empty text is an id too), else the binding without an id.
    const std::string& AddressOf(std::type_index actor, const std::optional<std::string>& instanceId = {}) const;
    bool Has(std::type_index actor) const { return addresses_.count({actor, std::nullopt}) != 0; }

  private:
    using Key = std::pair<std::type_index, std::optional<std::string>>;
    void Bind(std::type_index actor, std::optional<std::string> instanceId, std::string address);
    std::map<Key, std::string> addresses_;
};

// A copy made without a parent: the caller owns its object until it gives it a place.
template <class T> struct ActorCopy
{
    std::unique_ptr<platform::ui::Node> object;
    T* actor = nullptr;
};

class IInstantiateActorCommand
{
  public:
    virtual ~IInstantiateActorCommand() = default;

    template <class T> ActorCopy<T> Execute(const std::optional<std::string>& instanceId = {})
    {
        ActorCopy<T> copy{Copy(typeid(T), instanceId), nullptr};
        copy.actor = &ActorOf<T>(*copy.object);
        return copy;
    }
    // The copy becomes the parent's last child. With worldPositionStays it keeps the place on screen it has
    // without a parent (its own transform over the whole screen), else its own local transform.
    template <class T>
    T& Execute(platform::ui::Node& parent, bool worldPositionStays, const std::optional<std::string>& instanceId = {})
    {
        auto copy = Execute<T>(instanceId);
        Place(std::move(copy.object), parent, worldPositionStays);
        return *copy.actor;
    }
    template <class T>
    T& Execute(IActor& parent, bool worldPositionStays, const std::optional<std::string>& instanceId = {})
    {
        return Execute<T>(parent.Transform(), worldPositionStays, instanceId);
    }

  protected:
    virtual std::unique_ptr<platform::ui::Node> Copy(std::type_index actor,
                                                     const std::optional<std::string>& instanceId) = 0;

  private:
    template <class T> static T& ActorOf(platform::ui::Node& copy)
    {
        for (const auto& component : copy.Components()) {
            if (auto* actor = dynamic_cast<T*>(component.get())) {
                return *actor;
            }
        }
        throw NoActor(typeid(T));
    }
    static void Place(std::unique_ptr<platform::ui::Node> copy, platform::ui::Node& parent, bool worldPositionStays);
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
    std::unique_ptr<platform::ui::Node> Copy(std::type_index actor,
                                             const std::optional<std::string>& instanceId) override;

  private:
    std::shared_ptr<ActorTemplates> templates_;
    std::shared_ptr<platform::ui::TemplateRegistry> registry_;
};

} // namespace app
