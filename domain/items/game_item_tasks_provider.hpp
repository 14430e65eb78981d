#pragma once
// The avatar picker's way to select an item; the answer reaches the screens as bus commands.
#include "domain/items/select_game_item_task.hpp"
#include "domain/tasks/base_tasks_provider.hpp"

namespace domain {

class GameItemTasksProvider final : public BaseTasksProvider
{
  public:
    using BaseTasksProvider::BaseTasksProvider;

    void SelectGameItem(contract::Guid playerItemId, Action onStart = {}, Action onComplete = {})
    {
        Create<SelectGameItemTask>(std::move(onStart), std::move(onComplete))->Setup(playerItemId)->Invoke(0.0f);
    }
};

} // namespace domain
