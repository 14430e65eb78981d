#pragma once
// Shows the errors of hub operations to the player, one message popup at a time; errors that arrive while one is
// open wait in arrival order. A screen may take one error kind for itself with an external handler. The state
// lasts for the application's life. Main thread only.
//
// Once a game is over, the back end has let it go: an action the player sent as it ended is refused because the
// game no longer exists. That refusal is no news beside the result on screen, so it is logged, not shown, until the
// next game begins.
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

class ClientErrorService final : public IClientErrorService,
                                 public app::ICommandReceiver<app::OperationResultCmd>,
                                 public app::ICommandReceiver<app::GameCompleteCmd>,
                                 public app::ICommandReceiver<app::GameInitializeCmd>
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
    void OnCommandReceived(const app::GameCompleteCmd&) override { gameOver_ = true; }
    void OnCommandReceived(const app::GameInitializeCmd&) override { gameOver_ = false; }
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
    bool gameOver_ = false;
    platform::events::Subscription receiving_;
};

} // namespace session
