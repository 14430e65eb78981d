#pragma once
// The one hand-off from worker threads to the main thread. A worker (network I/O, a parser) posts a callback;
// the scheduler runs every posted callback on the main thread at the start of its next frame, in posting order.
// Post is the only member that may be called off the main thread.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace platform::async {

class MainThreadDispatcher
{
  public:
    // Thread-safe.
    void Post(std::function<void()> callback);
    // Called, from the posting thread, by the first post after a drain: the main thread may be resting between
    // frames. It must itself be safe from any thread.
    void SetWake(void (*wake)()) { wake_.store(wake); }

    // Main thread: runs what was posted before the call; callbacks posted meanwhile wait for the next drain.
    void Drain();

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
    std::vector<std::function<void()>> running_;
    std::atomic<void (*)()> wake_{nullptr};
};

} // namespace platform::async
