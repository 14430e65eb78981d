// The Facebook SDK as the mobile sign-in reaches it: initialisation (with a completion and a callback of the game's
// visibility while the SDK shows its own windows), app activation, the logged-in state with the current access
// token, login with read permissions and graph requests. Answers come on the main thread. A platform without the SDK
// says so: it is never initialised, and every login and graph request fails at once, sending nothing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::identity {

struct FacebookSdkLoginResult
{
    bool Cancelled = false;
    std::string Error;
    // Secrets: the OpenID token (when a nonce was given) and the access token of the login.
    std::string IdToken;
    std::string AccessToken;
};

struct FacebookGraphResult
{
    bool Cancelled = false;
    std::string Error;
    std::map<std::string, std::string> ResultDictionary;
};

class IFacebookSdk
{
  public:
    using OnLogin = std::function<void(FacebookSdkLoginResult)>;
    using OnGraph = std::function<void(FacebookGraphResult)>;

    virtual ~IFacebookSdk() = default;
    virtual bool IsAvailable() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onVisibility) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    // The current access token (a secret), if any.
    virtual std::optional<std::string> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, OnLogin onLogin) = 0;
    // A GET request of the graph API, such as "/me?fields=id,email".
    virtual void GraphGet(const std::string& query, OnGraph onGraph) = 0;
};

class UnavailableFacebookSdk final : public IFacebookSdk
{
  public:
    static constexpr const char* Unavailable = "The Facebook SDK is not available on this device";

    bool IsAvailable() const override { return false; }
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()>, std::function<void(bool)>) override {}
    void ActivateApp() override {}
    bool IsLoggedIn() const override { return false; }
    std::optional<std::string> CurrentAccessToken() const override { return std::nullopt; }
    void LogInWithReadPermissions(const std::vector<std::string>&, OnLogin onLogin) override
    {
        onLogin({false, Unavailable, {}, {}});
    }
    void GraphGet(const std::string&, OnGraph onGraph) override { onGraph({false, Unavailable, {}}); }
};

} // namespace platform::identity
