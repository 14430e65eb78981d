#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/async/worker_pool.hpp"

namespace {

TEST(WorkerPool, RunsEveryQueuedItemBeforeItIsDestroyed)
{
    std::atomic<int> ran{0};
    {
        platform::async::WorkerPool pool(3);
        for (int i = 0; i < 100; ++i) {
            EXPECT_TRUE(pool.Submit([&] { ran.fetch_add(1); }));
        }
    }
    EXPECT_EQ(ran.load(), 100);
}

TEST(WorkerPool, OneThreadRunsItemsOldestFirst)
{
    std::mutex mutex;
    std::vector<int> order;
    {
        platform::async::WorkerPool pool(1);
        for (int i = 0; i < 10; ++i) {
            pool.Submit([&, i] {
                std::lock_guard lock(mutex);
                order.push_back(i);
            });
        }
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

} // namespace
