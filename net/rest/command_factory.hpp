#pragma once
// Makes a fresh command for each call; commands are never reused. Main thread only.
#include <memory>
#include <utility>

#include "net/rest/server_command.hpp"

namespace net::rest {

class ITokenRenewal;

class CommandFactory
{
  public:
    // With a renewal, the providers' calls refused because their token expired are renewed and sent once more.
    explicit CommandFactory(CommandServices services, ITokenRenewal* renewal = nullptr)
        : services_(services), renewal_(renewal)
    {
    }

    template <class T> std::shared_ptr<T> Create() { return std::make_shared<T>(services_); }
    template <class T, class TRequest> std::shared_ptr<T> Create(TRequest request)
    {
        return std::make_shared<T>(services_, std::move(request));
    }

    ITokenRenewal* Renewal() const { return renewal_; }

  private:
    CommandServices services_;
    ITokenRenewal* renewal_;
};

} // namespace net::rest
