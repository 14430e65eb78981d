/*
 * Moves callbacks between threads through two vectors: Post appends to one under the mutex, and
 * Drain swaps it with the empty other and runs that batch unlocked, so a callback may itself call
 * Post.
 */
#include "platform/async/main_thread_dispatcher.hpp"

namespace platform::async {

void MainThreadDispatcher::Post(std::function<void()> callback)
{
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        first = queued_.empty();
        queued_.push_back(std::move(callback));
    }
    // Three posts between drains give one wake, called after the lock is released.
    if (first) {
        if (auto* wake = wake_.load()) {
            wake();
        }
    }
}

void MainThreadDispatcher::Drain()
{
    {
        std::lock_guard lock(mutex_);
        if (queued_.empty()) {
            return;
        }
        running_.swap(queued_);
    }
    std::size_t next = 0;
    try {
        while (next < running_.size()) {
            auto& callback = running_[next++];
            callback();
        }
    } catch (...) {
        // Keep what has not run yet, ahead of anything posted meanwhile, and let the frame see the error.
        {
            std::lock_guard lock(mutex_);
            // The index moved on before the call, so the callback that threw is not repeated: if
            // the second of five throws, the last three go back.
            queued_.insert(queued_.begin(), std::make_move_iterator(running_.begin() + static_cast<long>(next)),
                           std::make_move_iterator(running_.end()));
        }
        running_.clear();
        throw;
    }
    running_.clear();
}

} // namespace platform::async
