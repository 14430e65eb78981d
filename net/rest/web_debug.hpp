#pragma once
// The REST client's log writer (group "Server"). A line written on a worker thread is handed to the main thread
// through the dispatcher and written at the next frame.
#include <string>

#include "net/rest/thread_dispatcher.hpp"

namespace net::rest {

class WebDebug
{
  public:
    explicit WebDebug(ThreadDispatcher& dispatcher);

    void Info(const std::string& message) const;
    void Warning(const std::string& message) const;

  private:
    void Write(bool warning, std::string message) const;

    ThreadDispatcher& dispatcher_;
};

} // namespace net::rest
