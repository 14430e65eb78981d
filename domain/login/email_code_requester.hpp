#pragma once
// The request that the back end mail a sign-in code, as the e-mail popup sends it: one answer, the reply or the
// error's message with the failed command's type and endpoint (never its text, which holds the address).
#include <functional>
#include <memory>
#include <string>

#include "contract/rest/signin_requests.hpp"
#include "contract/rest/signin_responses.hpp"
#include "net/rest/authorization_server_commands_provider.hpp"

namespace domain {

class IEmailCodeRequester
{
  public:
    using OnReply = std::function<void(const contract::ConfirmEmailResponse&)>;
    using OnError = std::function<void(const std::string& message, const std::string& command)>;

    virtual ~IEmailCodeRequester() = default;
    virtual void ConfirmEmail(const std::string& email, OnReply onReply, OnError onError) = 0;
};

class EmailCodeRequester final : public IEmailCodeRequester
{
  public:
    explicit EmailCodeRequester(std::shared_ptr<net::rest::AuthorizationServerCommandsProvider> auth)
        : auth_(std::move(auth))
    {
    }
    void ConfirmEmail(const std::string& email, OnReply onReply, OnError onError) override
    {
        contract::ConfirmEmailRequest request;
        request.Email = email;
        auth_->ConfirmEmail(
            std::move(request),
            [onReply](const contract::ConfirmEmailResponseWrapper& reply) { onReply(reply.Response); },
            [onError](const net::rest::ServiceOperationError& error, const net::rest::ICommand& command) {
                const auto& endpoint = command.GetEndpoint();
                onError(error.Message.value_or(""), command.TypeName() + " " + std::string(endpoint.Controller) + "/" +
                                                        std::string(endpoint.Action));
            });
    }

  private:
    std::shared_ptr<net::rest::AuthorizationServerCommandsProvider> auth_;
};

} // namespace domain
