#include "platform/async/background_work.hpp"

#include "platform/async/worker_pool.hpp"

namespace platform::async {

BackgroundWork::BackgroundWork(MainThreadDispatcher& dispatcher, std::size_t threads)
    : dispatcher_(dispatcher), alive_(std::make_shared<bool>(true)), workers_(std::make_unique<WorkerPool>(threads))
{
}

BackgroundWork::~BackgroundWork()
{
    *alive_ = false;
    workers_.reset();
}

void BackgroundWork::Run(Job job)
{
    std::weak_ptr<bool> alive = alive_;
    auto& dispatcher = dispatcher_;
    workers_->Submit([alive, &dispatcher, job = std::move(job)] {
        Answer answer = job();
        dispatcher.Post([alive, answer = std::move(answer)] {
            // Read on the main thread, where the owner is destroyed: it cannot go while the answer runs.
            if (auto flag = alive.lock(); flag && *flag && answer) {
                answer();
            }
        });
    });
}

} // namespace platform::async
