#pragma once
// The identity providers of the device as the sign-in and the logout reach them: the identity service (through
// the holder filled at start), Facebook login with the one shared login object of the last Facebook sign-in, and
// Google sign-in. Each says whether this device offers it.
#include <functional>
#include <memory>
#include <string>

#include "platform/identity/facebook_login.hpp"
#include "platform/identity/firebase_service.hpp"
#include "platform/identity/google_sign_in.hpp"

namespace domain {

class IdentitySessions
{
  public:
    using Warning = std::function<void(const std::string&)>;

    IdentitySessions(std::shared_ptr<platform::identity::FirebaseService> identity,
                     std::shared_ptr<platform::identity::IFacebookLogin> facebook,
                     std::shared_ptr<platform::identity::IGoogleSignIn> google, Warning warning)
        : Identity(std::move(identity)), Facebook(std::move(facebook)), Google(std::move(google)),
          warning_(std::move(warning))
    {
    }

    // Signs out of each provider that holds a session; a missing identity service is skipped with a warning.
    void SignOutAll()
    {
        if (Identity && Identity->Auth) {
            Identity->Auth->SignOut();
        } else {
            warning_("FirebaseAuth null, can't proceed further!");
        }
        if (FacebookLoginObject) {
            FacebookLoginObject->SignOut();
        }
        if (Google && Google->HasToken()) {
            Google->SignOut();
        }
    }

    std::shared_ptr<platform::identity::FirebaseService> Identity;
    std::shared_ptr<platform::identity::IFacebookLogin> Facebook;
    std::shared_ptr<platform::identity::IGoogleSignIn> Google;
    // Replaced by each Facebook registration.
    std::shared_ptr<platform::identity::IFacebookLoginObject> FacebookLoginObject;

  private:
    Warning warning_;
};

} // namespace domain
