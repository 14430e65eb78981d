#pragma once
// Asks the back end to select one of the player's items and applies its answer; a refusal only logs.
#include <memory>

#include "domain/items/game_item_repository.hpp"
#include "domain/tasks/rest_task.hpp"
#include "net/rest/item_server_commands_provider.hpp"
#include "platform/di/container.hpp"

namespace domain {

class SelectGameItemTask final : public RestTask<contract::SelectPlayerItemResponse>
{
  public:
    // How the task service makes it: from the container, taking only what it uses.
    explicit SelectGameItemTask(platform::di::Container& c)
        : RestTask(c.Resolve<app::BuildEnvironment>(), c.Resolve<app::ITaskService>(),
                   c.Resolve<app::ICommandsProvider>()),
          provider_(c.Resolve<net::rest::ItemServerCommandsProvider>()), repository_(c.Resolve<IGameItemRepository>())
    {
    }

    std::shared_ptr<SelectGameItemTask> Setup(contract::Guid playerItemId)
    {
        playerItemId_ = playerItemId;
        return std::static_pointer_cast<SelectGameItemTask>(shared_from_this());
    }

  protected:
    void Send(net::rest::OnServiceResponse<contract::SelectPlayerItemResponse> onResponse,
              net::rest::OnServiceError onError) override
    {
        provider_->SelectGameItem(playerItemId_, std::move(onResponse), std::move(onError));
    }
    void OnServerResponse(const contract::SelectPlayerItemResponse& response) override
    {
        repository_->UpdateItemSelection(response.PlayerItem);
    }

  private:
    std::shared_ptr<net::rest::ItemServerCommandsProvider> provider_;
    std::shared_ptr<IGameItemRepository> repository_;
    contract::Guid playerItemId_;
};

} // namespace domain
