#pragma once
// The two halves of a sign-in: a register provider establishes who the player is (an account), a login-request
// provider turns the account into the back end's login request. Both are asynchronous routines that hand their
// result through the reference they are given; the caller awaits them at once, so the reference outlives them.
#include <memory>
#include <optional>
#include <utility>

#include "domain/login/auth_user.hpp"
#include "domain/login/device_facts.hpp"
#include "net/rest/api_commands.hpp"
#include "net/rest/base_server_commands_provider.hpp"
#include "net/rest/login_request.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/routine.hpp"

namespace domain {

using platform::async::CancellationToken;
using platform::async::Routine;

class IRegisterProvider
{
  public:
    virtual ~IRegisterProvider() = default;
    // Sets account to a fresh identity-provider sign-in, or fails with an error.
    virtual Routine RegisterAsync(CancellationToken token, AuthUserPtr& account) = 0;
};

class ILoginRequestProvider
{
  public:
    virtual ~ILoginRequestProvider() = default;
    // Sets request to the login request of the account; left empty when none can be made.
    virtual Routine CreateLoginRequestAsync(AuthUserPtr account, CancellationToken token,
                                            std::optional<net::rest::LoginRequest>& request) = 0;
};

class IAuthenticationProvider : public IRegisterProvider, public ILoginRequestProvider
{
  public:
    virtual void Logout(contract::LogoutRequest request,
                        net::rest::OnServiceResponse<contract::BaseResponse> onResponse,
                        net::rest::OnServiceError onError) = 0;
};

// One register provider and one login-request provider, given at construction.
class AuthenticationProvider final : public net::rest::BaseServerCommandsProvider, public IAuthenticationProvider
{
  public:
    AuthenticationProvider(net::rest::CommandFactory& factory, std::unique_ptr<IRegisterProvider> registerProvider,
                           std::unique_ptr<ILoginRequestProvider> requestProvider)
        : BaseServerCommandsProvider(factory), register_(std::move(registerProvider)),
          request_(std::move(requestProvider))
    {
    }

    Routine RegisterAsync(CancellationToken token, AuthUserPtr& account) override
    {
        return register_->RegisterAsync(std::move(token), account);
    }
    Routine CreateLoginRequestAsync(AuthUserPtr account, CancellationToken token,
                                    std::optional<net::rest::LoginRequest>& request) override
    {
        return request_->CreateLoginRequestAsync(std::move(account), std::move(token), request);
    }
    void Logout(contract::LogoutRequest request, net::rest::OnServiceResponse<contract::BaseResponse> onResponse,
                net::rest::OnServiceError onError) override
    {
        Execute<net::rest::LogoutCommand>(std::move(request), std::move(onResponse), std::move(onError));
    }

  private:
    std::unique_ptr<IRegisterProvider> register_;
    std::unique_ptr<ILoginRequestProvider> request_;
};

// Base of the login-request providers: the request's device fields.
class LoginRequestProvider : public ILoginRequestProvider
{
  public:
    explicit LoginRequestProvider(std::shared_ptr<DeviceFacts> device) : device_(std::move(device)) {}

    static contract::ClientPlatformType GetPlatform() { return contract::ClientPlatformType::Android; }

  protected:
    template <typename TRequest> TRequest CreateBaseRequest() const
    {
        TRequest request;
        request.DeviceId = device_->DeviceId();
        request.ClientPlatformType = GetPlatform();
        request.LanguageCode = device_->LanguageCode();
        request.ClientVersion = device_->ClientVersion();
        return request;
    }

  private:
    std::shared_ptr<DeviceFacts> device_;
};

} // namespace domain
