// Google sign-in: one sign-in with a callback (subject id and e-mail of the user); afterwards its saved
// authorisation holds a token response with the Google ID token. Sign-out keeps access. A platform without it says
// so and answers every sign-in with a failure, sending nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::identity {

struct GoogleUserInfo
{
    std::string Sub;
    std::string Email;
};

class IGoogleSignIn
{
  public:
    using OnSignIn = std::function<void(bool success, std::string error, GoogleUserInfo user)>;

    virtual ~IGoogleSignIn() = default;
    virtual bool IsAvailable() const = 0;
    virtual void SignIn(OnSignIn onSignIn) = 0;
    // The ID token of the saved authorisation's token response (a secret), if any.
    virtual std::optional<std::string> SavedIdToken() const = 0;
    // Whether a saved authorisation with a token response, or a current token response, is held.
    virtual bool HasToken() const = 0;
    virtual void SignOut() = 0;
};

class UnavailableGoogleSignIn final : public IGoogleSignIn
{
  public:
    bool IsAvailable() const override { return false; }
    void SignIn(OnSignIn onSignIn) override { onSignIn(false, "Google sign-in is not available on this device", {}); }
    std::optional<std::string> SavedIdToken() const override { return std::nullopt; }
    bool HasToken() const override { return false; }
    void SignOut() override {}
};

} // namespace platform::identity
