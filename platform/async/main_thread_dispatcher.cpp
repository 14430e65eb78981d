#include "platform/async/main_thread_dispatcher.hpp"

namespace platform::async {

void MainThreadDispatcher::Post(std::function<void()> callback)
{
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(callback));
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
    for (auto& callback : running_) {
        callback();
    }
    running_.clear();
}

}  // namespace platform::async
