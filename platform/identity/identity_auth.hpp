// The identity service's authentication: anonymous sign-in, sign-in with and linking of a credential, the current
// user, ID tokens and sign-out. Each operation says whether this platform offers it; one that is not offered answers
// Failed at once and sends nothing anywhere. Results are handed over on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/storage/protected_storage.hpp"

namespace platform::identity {

struct IdentityApp
{
    std::string Name;
};

struct IdentityUser
{
    std::string UserId;
    std::string Email;
    std::string DisplayName;
    std::string ProviderId;
    std::vector<std::string> LinkedProviderIds;
    bool IsValid = true;
};

// A credential of an outside account (a Facebook access token, a Play Games server code...). Secret.
struct IdentityCredential
{
    std::string ProviderId;
    std::string Token;
    std::string IdToken;
    std::string RawNonce;
    bool IsValid() const { return !ProviderId.empty() && (!Token.empty() || !IdToken.empty()); }
};

struct IdentityOutcome
{
    enum class Kind { Succeeded, Cancelled, Failed };
    Kind Result = Kind::Failed;
    std::shared_ptr<IdentityUser> User;
    std::string Error;
    int ErrorCode = 0; // 6: an account exists under different credentials
    // A link refused because the credential belongs to another account; it may carry one to sign in with.
    bool AccountLinkError = false;
    std::optional<IdentityCredential> UpdatedCredential;

    static IdentityOutcome Failure(std::string error, int code = 0)
    {
        IdentityOutcome outcome;
        outcome.Error = std::move(error);
        outcome.ErrorCode = code;
        return outcome;
    }
};

enum class IdentityFeature { AnonymousSignIn, Credentials, Linking };

inline constexpr const char* FacebookProviderId = "facebook.com";
inline constexpr const char* PlayGamesProviderId = "playgames.google.com";

class IdentityAuth
{
  public:
    using OnOutcome = std::function<void(IdentityOutcome)>;
    using OnToken = std::function<void(std::optional<std::string> token, std::string error)>;

    explicit IdentityAuth(std::shared_ptr<IdentityApp> app) : App(std::move(app)) {}
    virtual ~IdentityAuth() = default;

    virtual bool IsAvailable(IdentityFeature feature) const = 0;
    virtual void SignInAnonymously(OnOutcome onOutcome) = 0;
    virtual void SignInWithCredential(const IdentityCredential& credential, OnOutcome onOutcome) = 0;
    virtual void LinkWithCredential(const IdentityUser& user, const IdentityCredential& credential,
                                    OnOutcome onOutcome) = 0;
    virtual std::shared_ptr<IdentityUser> CurrentUser() const = 0;
    virtual void GetIdToken(const IdentityUser& user, bool forceRefresh, OnToken onToken) = 0;
    virtual void SignOut() = 0;
    // Where the signed-in identity is kept across restarts; without it, it lasts for the run.
    virtual void AttachStorage(std::shared_ptr<storage::IProtectedStorage> storage) = 0;

    std::shared_ptr<IdentityApp> App;
};

// The desktop: anonymous sign-in works for real (a random user id, kept in protected storage until sign-out, and a
// fresh random token for each ID-token request); credentials and linking are not offered.
class DesktopIdentityAuth final : public IdentityAuth
{
  public:
    using IdentityAuth::IdentityAuth;

    static constexpr const char* UserIdKey = "IdentityUserId";

    bool IsAvailable(IdentityFeature feature) const override { return feature == IdentityFeature::AnonymousSignIn; }
    void SignInAnonymously(OnOutcome onOutcome) override;
    void SignInWithCredential(const IdentityCredential& credential, OnOutcome onOutcome) override;
    void LinkWithCredential(const IdentityUser& user, const IdentityCredential& credential,
                            OnOutcome onOutcome) override;
    std::shared_ptr<IdentityUser> CurrentUser() const override;
    void GetIdToken(const IdentityUser& user, bool forceRefresh, OnToken onToken) override;
    void SignOut() override;
    void AttachStorage(std::shared_ptr<storage::IProtectedStorage> storage) override;

  private:
    static std::string RandomHex(std::size_t bytes);

    std::shared_ptr<storage::IProtectedStorage> storage_;
    mutable std::shared_ptr<IdentityUser> user_;
};

} // namespace platform::identity
