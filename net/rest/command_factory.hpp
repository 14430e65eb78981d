#pragma once
// Makes a fresh command for each call; commands are never reused. Main thread only.
#include <memory>
#include <utility>

#include "net/rest/server_command.hpp"

namespace net::rest {

class CommandFactory
{
  public:
    explicit CommandFactory(CommandServices services) : services_(services) {}

    template <class T> std::shared_ptr<T> Create() { return std::make_shared<T>(services_); }
    template <class T, class TRequest> std::shared_ptr<T> Create(TRequest request)
    {
        return std::make_shared<T>(services_, std::move(request));
    }

  private:
    CommandServices services_;
};

} // namespace net::rest
