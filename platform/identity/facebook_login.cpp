/*
 * Supplies the login object for a platform without Facebook login: it calls back with a failure
 * before SignIn returns, holds no token, and has nothing to undo on sign-out.
 */
#include "platform/identity/facebook_login.hpp"

namespace platform::identity {

namespace {

class UnavailableLoginObject final : public IFacebookLoginObject
{
  public:
    void SignIn(OnSignIn onSignIn) override { onSignIn(false, "Facebook login is not available on this device", {}); }
    std::optional<std::string> SavedAccessToken() const override { return std::nullopt; }
    void SignOut() override {}
};

} // namespace

std::shared_ptr<IFacebookLoginObject> UnavailableFacebookLogin::NewLogin()
{
    return std::make_shared<UnavailableLoginObject>();
}

} // namespace platform::identity
