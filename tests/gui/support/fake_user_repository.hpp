#pragma once
// A user repository holding one signed-in profile a test may edit; it is never asked to persist anything.
#include <memory>

#include "app/repositories/user_repository_interface.hpp"

namespace bh_test {

class FakeUserRepository final : public app::repositories::IUserRepository
{
  public:
    std::shared_ptr<app::UserProfileModel> user = std::make_shared<app::UserProfileModel>();
    bool HasUser() override { return user != nullptr; }
    std::shared_ptr<app::UserProfileModel> CreateDefaultUser(contract::DateTime) override { return user; }
    std::shared_ptr<app::UserProfileModel> GetUser() override { return user; }
    void LogUser() override {}
};

} // namespace bh_test
