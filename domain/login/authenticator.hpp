#pragma once
// Runs a sign-in for an account type: the identity provider's half, then the back end's login with the request
// built from the account, then the player stored as signed in. Also shows what a failed login tells the player:
// the localised back-end error, the offline popup with its reconnect loop, or the force-update popup alone. Every
// operation yields false for every failure and never fails with an error, except LoginAsync, which ends with a
// cancellation on a failed or cancelled back-end login. Main thread only; one instance for the application's life.
#include <map>
#include <memory>
#include <optional>

#include "app/bus/commands_provider.hpp"
#include "app/views/view_service.hpp"
#include "domain/login/login_contracts.hpp"
#include "domain/login/login_repository.hpp"
#include "net/rest/authorization_server_commands_provider.hpp"
#include "net/rest/ping_controller_interface.hpp"
#include "net/rest/session_token_store.hpp"

namespace domain {

using ProviderTable = std::map<contract::AccountType, std::shared_ptr<IAuthenticationProvider>>;

class IAuthenticationProviderBuilder
{
  public:
    virtual ~IAuthenticationProviderBuilder() = default;
    // New provider objects on every call; none when the table cannot be made.
    virtual std::optional<ProviderTable> Build() = 0;
};

class IAuthenticator
{
  public:
    virtual ~IAuthenticator() = default;
    // The silent sign-in with an account already known.
    virtual Routine TryReloginAsync(contract::AccountType loginType, AuthUserPtr previousLoginUser,
                                    CancellationToken token, bool& result) = 0;
    // A new sign-in through the account type's identity provider.
    virtual Routine RegisterAsync(contract::AccountType accountType, CancellationToken token, bool& result) = 0;
    virtual Routine LoginAsync(contract::AccountType accountType, AuthUserPtr authUser, CancellationToken token,
                               bool& result) = 0;
};

struct AuthenticatorServices
{
    std::shared_ptr<app::ICommandsProvider> Commands;
    std::shared_ptr<net::rest::AuthorizationServerCommandsProvider> Auth;
    std::shared_ptr<IUserRepository> Users;
    std::shared_ptr<ILoginService> Logins;
    std::shared_ptr<IAuthenticationProviderBuilder> ProvidersBuilder;
    std::shared_ptr<app::views::IViewService> Views;
    std::shared_ptr<net::rest::IPingController> Ping;
    std::shared_ptr<net::rest::SessionTokenStore> Tokens;
};

class Authenticator final : public IAuthenticator
{
  public:
    // Builds the provider table at once: "providersBuilder: Providers can't be null" when there is none.
    explicit Authenticator(AuthenticatorServices services);

    Routine TryReloginAsync(contract::AccountType loginType, AuthUserPtr previousLoginUser, CancellationToken token,
                            bool& result) override;
    Routine RegisterAsync(contract::AccountType accountType, CancellationToken token, bool& result) override;
    Routine LoginAsync(contract::AccountType accountType, AuthUserPtr authUser, CancellationToken token,
                       bool& result) override;

  private:
    std::shared_ptr<app::UserProfileModel> NewPlayer(const contract::BaseLoginResponse& response,
                                                     const IAuthUser& account);
    void ShowError(contract::AccountType accountType, const net::rest::ServiceOperationError& error);
    void ShowOfflinePopUp();
    void OnPopupResult();

    AuthenticatorServices services_;
    ProviderTable providers_;
};

} // namespace domain
