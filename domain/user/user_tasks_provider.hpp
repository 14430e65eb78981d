#pragma once
// The player's account deletion and its cancellation through the back end. Each changes the stored record in
// memory only (it reaches the save file with the next persistent save) and announces itself once.
#include <memory>

#include "domain/tasks/base_tasks_provider.hpp"

namespace domain {

class UserTasksProvider final : public BaseTasksProvider
{
  public:
    using BaseTasksProvider::BaseTasksProvider;

    void DeletePlayer();
    void CancelAccountDeletion();
};

} // namespace domain
