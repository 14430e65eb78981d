#pragma once
// A frame-stepped routine: a C++20 coroutine that awaits the scheduler's waits (next frame, n frames, seconds of
// scaled or unscaled time, next fixed or late update), completion sources and other routines. It does nothing until
// it is started on the scheduler (Scheduler::Start) or awaited by another routine, and then runs on the caller's
// stack up to its first wait.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform::async {

class Scheduler;

class [[nodiscard]] Routine
{
  public:
    struct promise_type
    {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;
        Scheduler* owner = nullptr; // set for a routine started on the scheduler
        std::uint64_t id = 0;
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return handle_ && handle_.promise().done; }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it to its end, then resumes the awaiter; its exception passes to the awaiter.
    struct Awaiter
    {
        Handle child;
        bool await_ready() const noexcept { return !child || child.promise().done; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
        {
            child.promise().continuation = awaiting;
            return child;
        }
        void await_resume() const
        {
            if (child && child.promise().exception) {
                std::rethrow_exception(child.promise().exception);
            }
        }
    };
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

  private:
    void Reset()
    {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

} // namespace platform::async
