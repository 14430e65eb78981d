#pragma once
// What a game operation returns: a one-shot result that completes once the request has been handed on, or fails
// with the error that stopped it. Local operations complete before they return; hub operations complete when the
// hub has answered. Main thread only.
#include <exception>
#include <utility>
#include <variant>

#include "platform/async/completion_source.hpp"

namespace session {

using GameTask = platform::async::CompletionSource<std::monostate>;

inline GameTask CompletedTask()
{
    GameTask task;
    task.TrySetResult();
    return task;
}

inline GameTask FailedTask(std::exception_ptr error)
{
    GameTask task;
    task.TrySetException(std::move(error));
    return task;
}

// Runs a synchronous step; its exception becomes the task's failure instead of unwinding the caller.
template <typename Step> GameTask RunAsTask(Step&& step)
{
    try {
        std::forward<Step>(step)();
    } catch (...) {
        return FailedTask(std::current_exception());
    }
    return CompletedTask();
}

// The failure of a task that has completed, or null (also while it runs).
std::exception_ptr FailureOf(const GameTask& task);

} // namespace session
