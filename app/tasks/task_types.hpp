#pragma once
#include <cstdint>
#include <functional>

namespace app {

enum class TaskState : std::int16_t {
    None = 0,
    Started = 1,
    Running = 2,
    Stopped = 3,
    Completed = 4,
};

enum class TaskExecutionType : std::int16_t {
    None = 0,
    OneShot = 1,   // executed at once by the task service, outside the state machine
    Scheduled = 2, // handed to the task manager
};

class TaskBase;
using TaskCallback = std::function<void(TaskBase& task)>;

} // namespace app
