#pragma once
// Shows the errors of hub operations to the player, one message popup at a time; errors that arrive while one is
// open wait in arrival order. A screen may take one error kind for itself with an external handler. The state
// lasts for the application's life. Main thread only.
#include <deque>
#include <map>

#include "app/bus/commands_provider.hpp"
#include "app/commands/game_commands.hpp"
#include "app/views/view_service.hpp"
#include "contract/hub/hub_types.hpp"
#include "platform/events/subscription.hpp"

namespace session {

class IExternalErrorHandler
{
  public:
    virtual ~IExternalErrorHandler() = default;
    virtual void HandleError(contract::OperationErrorType error) = 0;
};

class IClientErrorService
{
  public:
    virtual ~IClientErrorService() = default;
    // Registers the service on the bus.
    virtual void Initialize() = 0;
    // Replaces any handler of the kind. The handler must stay alive until it is removed.
    virtual void AddExternalHandler(contract::OperationErrorType operationErrorType,
                                    IExternalErrorHandler& handler) = 0;
    // Only when this very object is the kind's handler.
    virtual void RemoveExternalHandler(contract::OperationErrorType operationErrorType,
                                       IExternalErrorHandler& handler) = 0;
};

class ClientErrorService final : public IClientErrorService, public app::ICommandReceiver<app::OperationResultCmd>
{
  public:
    ClientErrorService(app::ICommandsProvider& commands, app::views::IViewService& views)
        : commands_(commands), views_(views)
    {
    }
    ~ClientErrorService() override;

    void Initialize() override;
    void AddExternalHandler(contract::OperationErrorType operationErrorType, IExternalErrorHandler& handler) override;
    void RemoveExternalHandler(contract::OperationErrorType operationErrorType,
                               IExternalErrorHandler& handler) override;

    void OnCommandReceived(const app::OperationResultCmd& command) override;
    bool IsActiveToReceive() override { return true; }

    bool IsShowing() const { return isShowed_; }
    std::size_t QueuedCount() const { return queue_.size(); }

  private:
    void ShowPopup(contract::OperationErrorType error);
    void OnPopupClosed();

    app::ICommandsProvider& commands_;
    app::views::IViewService& views_;
    std::map<contract::OperationErrorType, IExternalErrorHandler*> externalHandlers_;
    std::deque<contract::OperationErrorType> queue_;
    bool isShowed_ = false;
    platform::events::Subscription receiving_;
};

} // namespace session
