#pragma once
// A fixed pool of worker threads that run queued work items, oldest first. Work must not touch main-thread state;
// it hands its results over through MainThreadDispatcher or a flag the main thread polls. The queue may be bounded,
// so that a flood of work is refused rather than left to grow. The destructor finishes the items already queued and
// joins the threads.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::async {

class WorkerPool
{
  public:
    // onThreadStart runs first on each worker thread (to lower its priority, say).
    explicit WorkerPool(std::size_t threads = 2, std::size_t maxQueued = std::numeric_limits<std::size_t>::max(),
                        std::function<void()> onThreadStart = {});
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Thread-safe. False, and the item dropped, when the pool is shutting down or already holds maxQueued items
    // waiting.
    bool Submit(std::function<void()> work);
    // Returns once no item is queued or running.
    void WaitUntilIdle();

  private:
    void Run(const std::function<void()>& onThreadStart);

    std::size_t maxQueued_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace platform::async
