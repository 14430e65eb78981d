#pragma once
// The device's one player record as the sign-in and the profile reach it: what the states and screens read
// (app's interface) and the two ways a sign-in or a profile reply stores it.
#include <memory>

#include "app/repositories/user_repository_interface.hpp"
#include "contract/profile/profile_records.hpp"

namespace domain {

class IUserRepository : public app::repositories::IUserRepository
{
  public:
    // Maps the back end's profile onto the stored record and saves it persistently.
    virtual void UpdatePlayer(const contract::PlayerProfileDto& profile) = 0;
    // Stores the given record persistently as the player.
    virtual void UpdatePlayer(std::shared_ptr<app::UserProfileModel> player) = 0;
};

} // namespace domain
