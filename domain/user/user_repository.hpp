#pragma once
// Creates, stores and hands out the player record. GetUser answers the very object of the session cache, so every
// reader sees a change at once; it reaches the save file with the next persistent save.
#include <memory>

#include "app/storage/local_storage_controller.hpp"
#include "domain/user/user_repository_contract.hpp"

namespace domain {

class UserRepository final : public app::BaseLocalRepository, public IUserRepository
{
  public:
    using BaseLocalRepository::BaseLocalRepository;

    bool HasUser() override { return localStorage_->LoadPlayer() != nullptr; }
    // Every field at its default whatever the time; also resets the device settings to "en", music and sound on.
    std::shared_ptr<app::UserProfileModel> CreateDefaultUser(contract::DateTime creationTime) override;
    std::shared_ptr<app::UserProfileModel> GetUser() override { return localStorage_->LoadPlayer(); }
    void LogUser() override;
    void UpdatePlayer(const contract::PlayerProfileDto& profile) override;
    void UpdatePlayer(std::shared_ptr<app::UserProfileModel> player) override;
};

} // namespace domain
