#pragma once
// The threads that derive e-mail codes' keys, apart from the server's: a derivation takes tens of milliseconds of a
// core, and on the server's threads it would hold up every REST answer and hub message behind it. The threads run
// at a lower priority than the server's, and the queue is bounded, so a flood of derivations is refused rather than
// left to grow. Thread-safe.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace backend::auth {

class DerivationPool
{
  public:
    DerivationPool(int threads, std::size_t maxQueued);
    // Runs what is queued, then joins.
    ~DerivationPool();
    DerivationPool(const DerivationPool&) = delete;
    DerivationPool& operator=(const DerivationPool&) = delete;

    // Queues the job; false, and the job dropped, when the queue holds its bound already.
    bool TrySubmit(std::function<void()> job);
    // Returns once no job is queued or running.
    void WaitUntilIdle();

  private:
    void Serve();

    std::size_t maxQueued_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace backend::auth
