#pragma once
// Hands actions from worker threads to the main thread over the platform's dispatcher queue. Every action queued
// before a frame runs in that frame's update, oldest first, and whatever is still queued runs on quit, so no log
// line is lost.
#include <functional>
#include <thread>

#include "net/rest/persistent_root.hpp"
#include "platform/async/main_thread_dispatcher.hpp"

namespace net::rest {

class ThreadDispatcher
{
  public:
    // Built on the main thread, which it records.
    ThreadDispatcher(platform::async::MainThreadDispatcher& queue, IPersistentRoot& root);
    ~ThreadDispatcher() = default;
    ThreadDispatcher(const ThreadDispatcher&) = delete;
    ThreadDispatcher& operator=(const ThreadDispatcher&) = delete;

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // Any thread. Always queues, also on the main thread.
    void Invoke(std::function<void()> action) { queue_.Post(std::move(action)); }

  private:
    platform::async::MainThreadDispatcher& queue_;
    std::thread::id mainThread_;
    platform::events::Subscription updated_;
    platform::events::Subscription quit_;
};

} // namespace net::rest
