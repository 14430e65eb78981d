#pragma once
// Starts several routines together and awaits them all: each runs up to its first wait at once, in order, and the
// awaiting routine resumes when the last has ended. The first failure other than a cancellation is rethrown;
// failing that, a cancellation of any of them. Destroying the awaiting routine destroys those still running.
#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

#include "platform/async/cancellation.hpp"
#include "platform/async/routine.hpp"

namespace platform::async {

namespace detail {

struct WhenAllState
{
    std::size_t left = 0;
    std::coroutine_handle<> parent;
    std::exception_ptr failure;
    bool cancelled = false;
};

// One tracked routine: it tells the shared state when it ends, from its final suspension, so the awaiting
// routine may destroy it as soon as it is resumed.
class WhenAllTask
{
  public:
    struct promise_type
    {
        WhenAllState* state = nullptr;
        WhenAllTask get_return_object() { return WhenAllTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) noexcept
            {
                WhenAllState& s = *handle.promise().state;
                if (--s.left == 0 && s.parent) {
                    return std::exchange(s.parent, {});
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit WhenAllTask(Handle handle) : handle_(handle) {}
    WhenAllTask(WhenAllTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    WhenAllTask& operator=(WhenAllTask&&) = delete;
    WhenAllTask(const WhenAllTask&) = delete;
    WhenAllTask& operator=(const WhenAllTask&) = delete;
    ~WhenAllTask()
    {
        if (handle_) {
            handle_.destroy();
        }
    }
    void Start(WhenAllState& state)
    {
        handle_.promise().state = &state;
        handle_.resume();
    }

  private:
    Handle handle_;
};

inline WhenAllTask Track(Routine routine, WhenAllState& state)
{
    try {
        co_await routine;
    } catch (const OperationCanceledError&) {
        state.cancelled = true;
    } catch (...) {
        if (!state.failure) {
            state.failure = std::current_exception();
        }
    }
}

struct WhenAllAwaiter
{
    WhenAllState& state;
    bool await_ready() const noexcept { return state.left == 0; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { state.parent = handle; }
    void await_resume() const noexcept {}
};

} // namespace detail

inline Routine WhenAll(std::vector<Routine> routines)
{
    detail::WhenAllState state;
    state.left = routines.size();
    std::vector<detail::WhenAllTask> tasks;
    tasks.reserve(routines.size());
    for (auto& routine : routines) {
        tasks.push_back(detail::Track(std::move(routine), state));
    }
    for (auto& task : tasks) {
        task.Start(state);
    }
    co_await detail::WhenAllAwaiter{state};
    if (state.failure) {
        std::rethrow_exception(state.failure);
    }
    if (state.cancelled) {
        throw OperationCanceledError();
    }
}

} // namespace platform::async
