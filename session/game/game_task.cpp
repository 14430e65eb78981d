/*
 * Turns a completed task's stored failure into an exception pointer by calling the awaiter's
 * resume step directly and catching what it throws.
 */
#include "session/game/game_task.hpp"

#include <coroutine>

namespace session {

std::exception_ptr FailureOf(const GameTask& task)
{
    if (!task.IsCompleted()) {
        return nullptr;
    }
    auto awaiter = task.operator co_await();
    try {
        awaiter.await_resume();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace session
