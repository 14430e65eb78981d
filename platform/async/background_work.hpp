#pragma once
// Work for worker threads whose answer comes back to the main thread. Run takes a job; the job runs on one of the
// owner's workers and returns what is to happen on the main thread, which the dispatcher runs at its next drain,
// unless the owner has gone by then. The owner creates and destroys this on the main thread; destroying it waits
// for the jobs already queued (their answers are then dropped).
#include "platform/async/main_thread_dispatcher.hpp"

#include <cstddef>
#include <functional>
#include <memory>

namespace platform::async {

class WorkerPool;

class BackgroundWork
{
  public:
    using Answer = std::function<void()>;
    using Job = std::function<Answer()>;

    BackgroundWork(MainThreadDispatcher& dispatcher, std::size_t threads);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    void Run(Job job);

  private:
    MainThreadDispatcher& dispatcher_;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<WorkerPool> workers_;
};

} // namespace platform::async
