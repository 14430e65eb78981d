/*
 * Adapts the user repository to the session's interface: GetUser forwards each call and keeps no
 * copy of the player, and its pointer to const gives the session read access only.
 */
#pragma once
// The game session's narrow view of the stored player.
#include <memory>

#include "app/repositories/user_repository_interface.hpp"
#include "session/client/client_game_service_types.hpp"

namespace domain {

class SignedInUserSource final : public session::ISignedInUserSource
{
  public:
    explicit SignedInUserSource(std::shared_ptr<app::repositories::IUserRepository> users) : users_(std::move(users)) {}
    std::shared_ptr<const app::UserProfileModel> GetUser() const override { return users_->GetUser(); }

  private:
    std::shared_ptr<app::repositories::IUserRepository> users_;
};

} // namespace domain
