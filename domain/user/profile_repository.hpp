#pragma once
// Applies confirmed profile changes to the stored player. With no player stored (the start-up always stores one)
// a change is dropped with a warning rather than made up.
#include <functional>
#include <memory>

#include "app/mapper/mapper.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "domain/user/profile_repository_interface.hpp"

namespace domain {

class ProfileRepository final : public app::BaseLocalRepository, public IProfileRepository
{
  public:
    // Its mapper holds the user pairs alone.
    ProfileRepository(std::shared_ptr<app::ILocalStorageController> localStorage,
                      std::shared_ptr<app::ISessionService> session, std::shared_ptr<app::ICommandsProvider> commands);

    void UpdateProfile(const contract::PlayerProfileDto& profile) override;
    void UpdateName(const std::string& name) override;
    void UpdateEmail(const std::string& email) override;
    void UpdateCity(const std::string& city) override;
    void UpdateColor(contract::Guid colorId) override;
    void UpdateCountryCode(contract::Guid countryId) override;
    app::AnotherPlayerProfileModel
    UpdateAnotherPlayerProfile(const contract::AnotherPlayerProfileDto& profile) override;

  private:
    // Loads the stored player, changes and saves it; false when none is stored.
    bool Change(const std::function<void(app::UserProfileModel&)>& change);

    app::Mapper mapper_;
};

} // namespace domain
