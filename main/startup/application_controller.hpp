#pragma once
// The application scene's script: installs the dependency root, launches it, and once the application has
// started enters the first state. Also tells the bus when the application is paused or resumed.
#include <functional>
#include <memory>

#include "app/bus/commands_provider.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "main/startup/application_context.hpp"

namespace client {

class IApplicationController
{
  public:
    virtual ~IApplicationController() = default;
    virtual void Install() = 0;
    virtual void Launch(std::function<void()> onLaunched) = 0;
};

class ApplicationController final : public IApplicationController
{
  public:
    explicit ApplicationController(ApplicationContext& context) : context_(context) {}

    void Install() override;
    // Once: onLaunched runs when the application has started, then the start state is entered.
    void Launch(std::function<void()> onLaunched) override;
    bool IsLaunched() const { return isLaunched_; }

    // The pause notice of the platform.
    void OnApplicationPause(bool paused);

  private:
    ApplicationContext& context_;
    std::shared_ptr<app::ICommandsProvider> commands_;
    std::shared_ptr<app::states::IAppStateMachine> stateMachine_;
    bool isLaunched_ = false;
};

} // namespace client
