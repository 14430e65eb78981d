#pragma once
// The signed-in state kept in the stored player: which account type signed in, with which identity, and whether
// the player is logged in. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/storage/local_storage_controller.hpp"
#include "domain/user/user_repository_contract.hpp"

namespace domain {

class ILoginRepository
{
  public:
    virtual ~ILoginRepository() = default;
    virtual contract::AccountType GetLoginType() = 0;
    virtual bool IsLoggedIn() = 0;
    // Facebook, AppleId, GoogleId, Email or Firebase.
    virtual bool IsAuthorizedLogin() = 0;
    virtual bool IsFacebookLogin() = 0;
    virtual bool IsFirstLogin() = 0;
    virtual void UpdateLogin(contract::AccountType accountType, std::int64_t playerId, contract::Guid globalPlayerId,
                             const std::string& name, const std::string& email, const std::string& providerId,
                             const std::string& token, std::optional<contract::DateTime> willBeDeletedAt) = 0;
    // Replaces the player by a new default one; answers the login type it had.
    virtual contract::AccountType Logout() = 0;
};

class LoginRepository final : public app::BaseLocalRepository, public ILoginRepository
{
  public:
    LoginRepository(std::shared_ptr<app::ILocalStorageController> localStorage,
                    std::shared_ptr<app::ISessionService> session, std::shared_ptr<app::ICommandsProvider> commands,
                    std::shared_ptr<IUserRepository> users)
        : BaseLocalRepository(std::move(localStorage), std::move(session), std::move(commands)),
          users_(std::move(users))
    {
    }

    contract::AccountType GetLoginType() override;
    bool IsLoggedIn() override;
    bool IsAuthorizedLogin() override;
    bool IsFacebookLogin() override { return GetLoginType() == contract::AccountType::Facebook; }
    bool IsFirstLogin() override;
    void UpdateLogin(contract::AccountType accountType, std::int64_t playerId, contract::Guid globalPlayerId,
                     const std::string& name, const std::string& email, const std::string& providerId,
                     const std::string& token, std::optional<contract::DateTime> willBeDeletedAt) override;
    contract::AccountType Logout() override;

    // The short form: type and id, the e-mail only when one is given.
    void UpdateLogin(contract::AccountType loginType, contract::Guid globalUserId, const std::string& email);

  private:
    std::shared_ptr<app::UserProfileModel> Player();

    std::shared_ptr<IUserRepository> users_;
};

class ILoginService
{
  public:
    virtual ~ILoginService() = default;
    virtual void LoginPlayer(contract::AccountType accountType, std::int64_t playerId, contract::Guid globalPlayerId,
                             const std::string& name, const std::string& email, const std::string& providerId,
                             const std::string& token, std::shared_ptr<app::UserProfileModel> playerData,
                             std::optional<contract::DateTime> willBeDeletedAt) = 0;
};

// Stores a successful sign-in: the login fields on the stored player, then playerData as the player.
class LoginService final : public ILoginService
{
  public:
    LoginService(std::shared_ptr<ILoginRepository> logins, std::shared_ptr<IUserRepository> users)
        : logins_(std::move(logins)), users_(std::move(users))
    {
    }

    void LoginPlayer(contract::AccountType accountType, std::int64_t playerId, contract::Guid globalPlayerId,
                     const std::string& name, const std::string& email, const std::string& providerId,
                     const std::string& token, std::shared_ptr<app::UserProfileModel> playerData,
                     std::optional<contract::DateTime> willBeDeletedAt) override
    {
        logins_->UpdateLogin(accountType, playerId, globalPlayerId, name, email, providerId, token, willBeDeletedAt);
        users_->UpdatePlayer(std::move(playerData));
    }

  private:
    std::shared_ptr<ILoginRepository> logins_;
    std::shared_ptr<IUserRepository> users_;
};

} // namespace domain
