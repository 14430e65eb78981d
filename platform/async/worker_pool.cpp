/*
 * Runs submitted items on threads that share one queue. The mutex guards queue_, running_ and
 * stopping_; wake_ tells workers of new items or shutdown, and idle_ tells waiters that all work
 * is done. Each worker unlocks while it runs an item, so items run in parallel and may call Submit
 * themselves.
 */
#include "platform/async/worker_pool.hpp"

namespace platform::async {

WorkerPool::WorkerPool(std::size_t threads, std::size_t maxQueued, std::function<void()> onThreadStart)
    : maxQueued_(maxQueued)
{
    threads = threads == 0 ? 1 : threads;
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) {
        threads_.emplace_back([this, onThreadStart] { Run(onThreadStart); });
    }
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a worker about to sleep cannot miss the notification.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) {
        thread.join();
    }
}

bool WorkerPool::Submit(std::function<void()> work)
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || queue_.size() >= maxQueued_) {
            return false;
        }
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
    return true;
}

void WorkerPool::WaitUntilIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

void WorkerPool::Run(const std::function<void()>& onThreadStart)
{
    if (onThreadStart) {
        onThreadStart();
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // An empty queue here implies stopping_, so queued items are drained before a worker
        // leaves.
        if (queue_.empty()) {
            return; // stopping, and nothing left
        }
        auto work = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        lock.unlock();
        work();
        // Released before the count drops, so that whoever waits for idleness finds nothing of the item held.
        work = nullptr;
        lock.lock();
        --running_;
        if (queue_.empty() && running_ == 0) {
            idle_.notify_all();
        }
    }
}

} // namespace platform::async
