#pragma once
// The account an identity provider hands to the login step: e-mail, user id and the identity token (a secret).
// Its three kinds differ only in where the values come from.
#include <memory>
#include <string>

#include "app/storage/user_models.hpp"
#include "platform/identity/identity_auth.hpp"

namespace domain {

class IAuthUser
{
  public:
    virtual ~IAuthUser() = default;
    const std::string& Email() const { return email_; }
    const std::string& UserId() const { return userId_; }
    const std::string& Token() const { return token_; }

  protected:
    IAuthUser(std::string email, std::string userId, std::string token)
        : email_(std::move(email)), userId_(std::move(userId)), token_(std::move(token))
    {
    }

  private:
    std::string email_;
    std::string userId_;
    std::string token_;
};

class AuthDefaultUser final : public IAuthUser
{
  public:
    AuthDefaultUser(std::string userId, std::string email, std::string token)
        : IAuthUser(std::move(email), std::move(userId), std::move(token))
    {
    }
};

class AuthFirebaseUser final : public IAuthUser
{
  public:
    AuthFirebaseUser(const platform::identity::IdentityUser& user, std::string token)
        : IAuthUser(user.Email, user.UserId, std::move(token))
    {
    }
};

class AuthPlayerModelUser final : public IAuthUser
{
  public:
    explicit AuthPlayerModelUser(const app::UserProfileModel& player)
        : IAuthUser(player.Email, player.ProviderId, player.Token)
    {
    }
};

using AuthUserPtr = std::shared_ptr<const IAuthUser>;

} // namespace domain
