/*
 * Reads and changes the login state kept on the stored player. The queries for login type and
 * logged-in state accept that no player is stored, while the updates and IsFirstLogin go through
 * Player() and throw. Each update changes the player and then saves it; Logout saves a default
 * player in its place.
 */
#include "domain/login/login_repository.hpp"

#include <chrono>
#include <stdexcept>

namespace domain {

using contract::AccountType;

std::shared_ptr<app::UserProfileModel> LoginRepository::Player()
{
    auto player = users_->GetUser();
    if (!player) {
        // The application's start stores one before any sign-in; a missing one is a wiring fault.
        throw std::logic_error("No player is stored");
    }
    return player;
}

AccountType LoginRepository::GetLoginType()
{
    const auto player = users_->GetUser();
    return player ? player->LoginType : AccountType::Undefined;
}

bool LoginRepository::IsLoggedIn()
{
    const auto player = users_->GetUser();
    return player && player->IsLoggedIn;
}

bool LoginRepository::IsAuthorizedLogin()
{
    // The type alone decides, not whether the player is logged in; with no player it is Undefined,
    // which gives false.
    switch (GetLoginType()) {
    case AccountType::Facebook:
    case AccountType::AppleId:
    case AccountType::GoogleId:
    case AccountType::Email:
    case AccountType::Firebase:
        return true;
    default:
        return false;
    }
}

bool LoginRepository::IsFirstLogin()
{
    // Both UpdateLogin overloads raise the counter, so it must be read after the update: 0 becomes
    // 1 and gives true, the next login makes it 2 and gives false.
    return Player()->SessionLoginNumber == 1;
}

void LoginRepository::UpdateLogin(AccountType accountType, std::int64_t playerId, contract::Guid globalPlayerId,
                                  const std::string& name, const std::string& email, const std::string& providerId,
                                  const std::string& token, std::optional<contract::DateTime> willBeDeletedAt)
{
    const auto player = Player();
    player->PlayerId = playerId;
    player->GlobalUserId = globalPlayerId;
    player->IsLoggedIn = true;
    player->LoginType = accountType;
    player->SessionLoginNumber += 1;
    player->Email = email;
    player->Token = token;
    player->Name = name;
    player->ProviderId = providerId;
    // An empty value is stored too and so clears an earlier deletion date.
    player->WillBeDeletedAt = willBeDeletedAt;
    // The clean-up comes first so that the player is written after it; the shorter overload does
    // none.
    localStorage_->CleanupLocalSession();
    localStorage_->SavePlayer(player, true);
}

void LoginRepository::UpdateLogin(AccountType loginType, contract::Guid globalUserId, const std::string& email)
{
    const auto player = Player();
    player->LoginType = loginType;
    player->GlobalUserId = globalUserId;
    player->IsLoggedIn = true;
    player->SessionLoginNumber += 1;
    // An empty address keeps the stored one, whereas the longer overload overwrites it regardless.
    if (!email.empty()) {
        player->Email = email;
    }
    localStorage_->SavePlayer(player, true);
}

AccountType LoginRepository::Logout()
{
    // Taken before the default player is saved, as afterwards the type of the player logging out
    // would be lost.
    const auto type = GetLoginType();
    const auto player = users_->CreateDefaultUser(contract::DateTime::FromTimePoint(std::chrono::system_clock::now()));
    localStorage_->SavePlayer(player, true);
    return type;
}

} // namespace domain
