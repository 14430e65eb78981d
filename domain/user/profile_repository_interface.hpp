#pragma once
// Profile changes the back end confirmed: each is applied to the stored player, saved and announced on the bus.
// Other players' profiles are cached for the run.
#include <string>

#include "app/storage/user_models.hpp"
#include "contract/profile/profile_records.hpp"
#include "contract/value/guid.hpp"

namespace domain {

class IProfileRepository
{
  public:
    virtual ~IProfileRepository() = default;

    virtual void UpdateProfile(const contract::PlayerProfileDto& profile) = 0;
    virtual void UpdateName(const std::string& name) = 0;
    virtual void UpdateEmail(const std::string& email) = 0;
    virtual void UpdateCity(const std::string& city) = 0;
    virtual void UpdateColor(contract::Guid colorId) = 0;
    // Stores the id's hyphenated lower-case text as the country code and announces the id itself.
    virtual void UpdateCountryCode(contract::Guid countryId) = 0;
    // Replaces that player's cached entry, or appends one; announces nothing.
    virtual app::AnotherPlayerProfileModel
    UpdateAnotherPlayerProfile(const contract::AnotherPlayerProfileDto& profile) = 0;
};

} // namespace domain
