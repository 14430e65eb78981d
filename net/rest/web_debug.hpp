#pragma once
// The REST client's log writer (group "Server"). A line written on a worker thread is handed to the main thread
// through the dispatcher, which runs every posted line at its next drain, so none waits frames behind others.
#include <string>
#include <thread>

#include "platform/async/main_thread_dispatcher.hpp"

namespace net::rest {

class WebDebug
{
  public:
    // Built on the main thread.
    explicit WebDebug(platform::async::MainThreadDispatcher& dispatcher);

    void Info(const std::string& message) const;
    void Warning(const std::string& message) const;

  private:
    void Write(bool warning, std::string message) const;

    platform::async::MainThreadDispatcher& dispatcher_;
    std::thread::id mainThread_;
};

} // namespace net::rest
