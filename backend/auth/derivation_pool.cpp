#include "backend/auth/derivation_pool.hpp"

#include <algorithm>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace backend::auth {

namespace {

// Linux applies a nice value to the one thread it names; the serving threads keep theirs.
void LowerThisThreadsPriority()
{
    const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, thread, 10);
}

} // namespace

DerivationPool::DerivationPool(int threads, std::size_t maxQueued) : maxQueued_(maxQueued)
{
    for (int i = 0; i < std::max(1, threads); ++i) {
        threads_.emplace_back([this] { Serve(); });
    }
}

DerivationPool::~DerivationPool()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) {
        thread.join();
    }
}

bool DerivationPool::TrySubmit(std::function<void()> job)
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || queue_.size() >= maxQueued_) {
            return false;
        }
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void DerivationPool::WaitUntilIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

void DerivationPool::Serve()
{
    LowerThisThreadsPriority();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return; // stopping, and nothing left
        }
        auto job = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        lock.unlock();
        try {
            job();
        } catch (...) {
            // A job answers its own failures; one that escapes must not end the process.
        }
        // Released before the count drops, so that whoever waits for idleness finds nothing of the job held.
        job = nullptr;
        lock.lock();
        --running_;
        if (queue_.empty() && running_ == 0) {
            idle_.notify_all();
        }
    }
}

} // namespace backend::auth
