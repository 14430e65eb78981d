#pragma once
// A one-shot completion: the first TrySetResult / TrySetCanceled / TrySetException wins and resumes every awaiter
// on the caller's stack; awaiting a completed source continues at once. Copies share one state. Main thread only.
#include <algorithm>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/async/cancellation.hpp"

namespace platform::async {

template <typename T = std::monostate> class CompletionSource
{
    struct State
    {
        std::optional<T> value;
        std::exception_ptr exception;
        bool done = false;
        std::vector<std::coroutine_handle<>> waiters;
    };

  public:
    CompletionSource() : state_(std::make_shared<State>()) {}

    bool IsCompleted() const { return state_->done; }

    bool TrySetResult(T value = T{})
    {
        if (state_->done) {
            return false;
        }
        state_->value = std::move(value);
        return Finish();
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledError())); }
    bool TrySetException(std::exception_ptr exception)
    {
        if (state_->done) {
            return false;
        }
        state_->exception = std::move(exception);
        return Finish();
    }

    class Awaiter
    {
      public:
        explicit Awaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        Awaiter(Awaiter&& other) noexcept : state_(std::move(other.state_)), handle_(std::exchange(other.handle_, {}))
        {
        }
        // A routine destroyed while it waits leaves the list, also while the result is being handed out.
        ~Awaiter()
        {
            if (handle_ && state_) {
                auto& waiters = state_->waiters;
                waiters.erase(std::remove(waiters.begin(), waiters.end(), handle_), waiters.end());
            }
        }
        bool await_ready() const noexcept { return state_->done; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            handle_ = handle;
            state_->waiters.push_back(handle);
        }
        T await_resume() const
        {
            if (state_->exception) {
                std::rethrow_exception(state_->exception);
            }
            return *state_->value;
        }

      private:
        std::shared_ptr<State> state_;
        std::coroutine_handle<> handle_;
    };
    Awaiter operator co_await() const { return Awaiter(state_); }

  private:
    bool Finish()
    {
        state_->done = true;
        auto keepAlive = state_;
        // One at a time from the live list: a resumed routine may destroy another waiting one.
        while (!keepAlive->waiters.empty()) {
            auto waiter = keepAlive->waiters.front();
            keepAlive->waiters.erase(keepAlive->waiters.begin());
            waiter.resume();
        }
        return true;
    }
    std::shared_ptr<State> state_;
};

} // namespace platform::async
