#pragma once
// A fixed pool of worker threads that run queued work items, oldest first. Work must not touch main-thread state;
// it hands its results over through MainThreadDispatcher or a flag the main thread polls. The destructor finishes
// the items already queued and joins the threads.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::async {

class WorkerPool
{
  public:
    explicit WorkerPool(std::size_t threads = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Thread-safe. False when the pool is shutting down and will not run the item.
    bool Submit(std::function<void()> work);

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace platform::async
