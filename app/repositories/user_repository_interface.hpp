#pragma once
// The signed-in player as the states, tasks and screens reach it.
#include <memory>

#include "app/storage/user_models.hpp"
#include "contract/value/date_time.hpp"

namespace app::repositories {

class IUserRepository
{
  public:
    virtual ~IUserRepository() = default;

    virtual bool HasUser() = 0;
    // Stores and returns a new default player, created at the given UTC time.
    virtual std::shared_ptr<UserProfileModel> CreateDefaultUser(contract::DateTime creationTime) = 0;
    // The stored player, or null.
    virtual std::shared_ptr<UserProfileModel> GetUser() = 0;
    // Writes "LogPlayer, LocalId = {GlobalUserId}" when a player is stored.
    virtual void LogUser() = 0;
};

} // namespace app::repositories
