/*
 * Keeps the one player record in local storage. Each write ends in a persistent save, and the
 * profile update loads the stored record first so that it changes that record instead of replacing
 * it.
 */
#include "domain/user/user_repository.hpp"

#include "domain/settings/settings_repository.hpp"
#include "domain/user/user_profile_dto_mapper.hpp"

namespace domain {

std::shared_ptr<app::UserProfileModel> UserRepository::CreateDefaultUser(contract::DateTime)
{
    // The first start time is the start-up step's to set, not the creation's.
    auto user = std::make_shared<app::UserProfileModel>();
    user->Application = app::UserApplicationModel{};
    user->Settings = app::UserSettingsModel{};
    localStorage_->SavePlayer(user, true);
    localStorage_->SaveUserLocalSettings(SettingsRepository::MakeDefaultLocalSettings());
    return user;
}

void UserRepository::LogUser()
{
    // Without a stored player nothing is logged; a player without a GlobalUserId is logged with an
    // empty id.
    if (const auto user = localStorage_->LoadPlayer()) {
        Log("LogPlayer, LocalId = " + (user->GlobalUserId ? user->GlobalUserId->ToString() : std::string()));
    }
}

void UserRepository::UpdatePlayer(const contract::PlayerProfileDto& profile)
{
    auto player = localStorage_->LoadPlayer();
    if (!player) {
        player = std::make_shared<app::UserProfileModel>();
    }
    // Mapping onto the loaded object keeps whatever the mapper leaves alone, and readers already
    // holding that object see the new values.
    UserProfileDtoMapper::Map(profile, *player);
    localStorage_->SavePlayer(player, true);
}

void UserRepository::UpdatePlayer(std::shared_ptr<app::UserProfileModel> player)
{
    localStorage_->SavePlayer(std::move(player), true);
}

} // namespace domain
