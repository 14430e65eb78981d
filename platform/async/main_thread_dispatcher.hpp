#pragma once
// The one hand-off from worker threads to the main thread. A worker (network I/O, a parser) posts a callback;
// the scheduler runs every posted callback on the main thread at the start of its next frame, in posting order.
// Post is the only member that may be called off the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace platform::async {

class MainThreadDispatcher
{
  public:
    // Thread-safe.
    void Post(std::function<void()> callback);

    // Main thread: runs what was posted before the call; callbacks posted meanwhile wait for the next drain.
    void Drain();

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
    std::vector<std::function<void()>> running_;
};

} // namespace platform::async
