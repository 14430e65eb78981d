#pragma once
// The services the whole client shares: the task framework, then the copying of actor templates, a new command for
// each injection. The command reads the actor templates and the template registry that the screens' installer
// binds and fills.
#include <memory>

#include "app/actors/instantiate_actor_command.hpp"
#include "app/tasks/task_installer.hpp"
#include "platform/di/container.hpp"
#include "platform/ui/template_registry.hpp"

namespace app {

class CommonInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override
    {
        TaskInstaller tasks;
        container.Install(tasks);
        container.BindFactory<IInstantiateActorCommand>([](platform::di::Container& c) {
            return std::make_shared<InstantiateActorCommand>(c.Resolve<ActorTemplates>(),
                                                             c.Resolve<platform::ui::TemplateRegistry>());
        });
    }
};

} // namespace app
