/*
 * Checks that the pool runs what it accepts, in order on one thread, and that a full queue refuses
 * more. Destroying the pool or WaitUntilIdle is the point after which results may be read.
 * Counters and locks are declared before the pool, so they outlive its threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <thread>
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
            // The index is captured by value, because the item may run after the loop has moved
            // on.
            pool.Submit([&, i] {
                std::lock_guard lock(mutex);
                order.push_back(i);
            });
        }
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(WorkerPool, ABoundedQueueRefusesPastItsBoundAndIdleWaitsForEveryItem)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started{0}, ran{0};
    std::set<std::thread::id> threads;
    std::mutex mutex;
    platform::async::WorkerPool pool(1, 2, [&] {
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    // The first item holds the one thread; two more wait in the queue, which then holds its bound.
    ASSERT_TRUE(pool.Submit([&] {
        started = 1;
        released.wait();
        ++ran;
    }));
    // Waits until the thread has taken the first item. If it were still queued, it would use one
    // of the two places and the second Submit below would be refused.
    while (started == 0) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(pool.Submit([&] { ++ran; }));
    EXPECT_TRUE(pool.Submit([&] { ++ran; }));
    // Adds 100 so that a refused item that ran anyway could not be mistaken for one of the three
    // accepted.
    EXPECT_FALSE(pool.Submit([&] { ran += 100; }));
    release.set_value();
    pool.WaitUntilIdle();
    EXPECT_EQ(ran.load(), 3);
    EXPECT_TRUE(pool.Submit([&] { ++ran; }));
    pool.WaitUntilIdle();
    EXPECT_EQ(ran.load(), 4);
    std::lock_guard lock(mutex);
    EXPECT_EQ(threads.size(), 1u); // the start hook ran on the pool's one thread
}

} // namespace
