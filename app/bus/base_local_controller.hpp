#pragma once
// Base of the always-on local controllers: publishes on the bus and logs in its group.
#include <memory>
#include <string>

#include "app/bus/commands_provider.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"

namespace app {

class BaseLocalController
{
  public:
    explicit BaseLocalController(std::shared_ptr<ICommandsProvider> commands) : commands_(std::move(commands)) {}
    virtual ~BaseLocalController() = default;

    template <typename T> void PublishCommand(const T& command) { commands_->PublishCommand(command); }

    virtual void Log(const std::string& message) { LogUtility::Log(*this, message, ToString(GetLogGroupType())); }
    virtual LogGroupType GetLogGroupType() const { return LogGroupType::Common; }

  protected:
    std::shared_ptr<ICommandsProvider> commands_;
};

} // namespace app
