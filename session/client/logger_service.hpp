#pragma once
// Writes the engine's game log messages to the engine console at the level their kind asks for, unprefixed and
// unfiltered. Registered from Initialize on, for the application's life.
#include "app/bus/commands_provider.hpp"
#include "app/commands/game_commands.hpp"
#include "platform/events/subscription.hpp"
#include "session/game/engine_console.hpp"

namespace session {

class ILoggerService
{
  public:
    virtual ~ILoggerService() = default;
    virtual void Initialize() = 0;
};

class LoggerService final : public ILoggerService, public app::ICommandReceiver<app::LogMessageCmd>
{
  public:
    LoggerService(app::ICommandsProvider& commands, IEngineConsole& console) : commands_(commands), console_(console) {}
    ~LoggerService() override;

    void Initialize() override;
    void OnCommandReceived(const app::LogMessageCmd& command) override;
    bool IsActiveToReceive() override { return true; }

  private:
    app::ICommandsProvider& commands_;
    IEngineConsole& console_;
    platform::events::Subscription receiving_;
};

} // namespace session
