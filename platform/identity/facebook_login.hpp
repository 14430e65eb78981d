// Facebook login: a login object signs in (a saved sign-in with user information answers at once) and then holds
// the access token of its saved sign-in; it signs out without revoking. A platform without it says so and answers
// every sign-in with a failure, sending nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::identity {

struct FacebookUserInfo
{
    std::string Id;
    std::string Name;
    std::string Email;
};

class IFacebookLoginObject
{
  public:
    using OnSignIn = std::function<void(bool success, std::string error, FacebookUserInfo user)>;

    virtual ~IFacebookLoginObject() = default;
    virtual void SignIn(OnSignIn onSignIn) = 0;
    // The access token of the saved sign-in (a secret), if any.
    virtual std::optional<std::string> SavedAccessToken() const = 0;
    virtual void SignOut() = 0;
};

class IFacebookLogin
{
  public:
    virtual ~IFacebookLogin() = default;
    virtual bool IsAvailable() const = 0;
    // A new login object with the component's default settings.
    virtual std::shared_ptr<IFacebookLoginObject> NewLogin() = 0;
};

class UnavailableFacebookLogin final : public IFacebookLogin
{
  public:
    bool IsAvailable() const override { return false; }
    std::shared_ptr<IFacebookLoginObject> NewLogin() override;
};

} // namespace platform::identity
