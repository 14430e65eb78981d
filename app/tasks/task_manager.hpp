/*
 * Schedule numbers a task and queues it, Update registers and starts it, and a task found finished
 * during the walk waits in the removal list until the next Update. The manager's shared pointers
 * keep a task alive through all of this. Membership is judged by id, not by pointer.
 */
#pragma once
// Starts queued tasks, ticks started ones once per frame and retires finished ones. Every list change is queued
// and applied at the start of the next Update, so the registered list is never changed while it is walked; a frame
// in which nothing is added or finished allocates nothing.
#include <cstdint>
#include <memory>

#include "app/essentials/better_list.hpp"
#include "app/essentials/disposable.hpp"
#include "app/tasks/task_base.hpp"

namespace app {

template <typename TTask> class TaskManager : public IUpdatable
{
  public:
    using Ptr = std::shared_ptr<TTask>;

    void Schedule(const Ptr& task)
    {
        if (!task) {
            return;
        }
        // Ids start at 1, as 0 is the default of a task that was never scheduled.
        task->SetId(++lastTrackingId_);
        TryRegister(task);
    }

    void Unregister(const Ptr& task)
    {
        if (task) {
            TryUnregister(task);
        }
    }

    // Removes and stops (without completion) the first registered task with the marker.
    void UnregisterByMarker(std::int32_t marker)
    {
        // Acts at once and returns straight after the removal, so the shifted indexes are not
        // used. Tasks still waiting to be added are not searched.
        for (std::int32_t i = 0; i < registeredTasks_.size; ++i) {
            if (registeredTasks_.buffer[i]->Marker() == marker) {
                auto task = registeredTasks_.RemoveAt(i);
                task->Stop(false);
                return;
            }
        }
    }

    void UnregisterAll(bool immediate)
    {
        if (immediate) {
            while (registeredTasks_.size > 0) {
                // Out of the list before Stop, so the task's callbacks no longer find it
                // registered.
                auto task = registeredTasks_.RemoveAt(0);
                task->Stop(false);
            }
        } else {
            for (std::int32_t i = 0; i < registeredTasks_.size; ++i) {
                TryUnregister(registeredTasks_.buffer[i]);
            }
        }
        // These tasks were never started, so they are dropped without a stop or a callback.
        while (pendingToAddTasks_.size > 0) {
            pendingToAddTasks_.Pop();
        }
    }

    void Update(float deltaTime) override
    {
        // The size is read again on each round: a task scheduled by another's start or first tick
        // is started in this same Update.
        while (pendingToAddTasks_.size > 0) {
            auto task = pendingToAddTasks_.Pop();
            registeredTasks_.Add(task);
            task->Start();
            if (task->TickOnStart()) {
                task->Update(deltaTime);
            }
        }
        while (pendingToRemoveTasks_.size > 0) {
            auto task = pendingToRemoveTasks_.Pop();
            registeredTasks_.Remove(task);
            // Returns at once for a task that finished by itself; one that was unregistered early
            // is stopped here without completion.
            task->Stop(false);
        }
        for (std::int32_t i = 0; i < registeredTasks_.size; ++i) {
            auto& task = registeredTasks_.buffer[i];
            switch (task->State()) {
            case TaskState::Started:
            case TaskState::Running:
                task->Update(deltaTime);
                break;
            case TaskState::Stopped:
            case TaskState::Completed:
                // Only queued, so the list and the reference into it stay valid during the walk.
                TryUnregister(task);
                break;
            case TaskState::None:
                break;
            }
        }
    }

    // These return the live lists, not copies; their contents change with the next Update.
    const BetterList<Ptr>& RegisteredTasks() const { return registeredTasks_; }
    const BetterList<Ptr>& PendingToAddTasks() const { return pendingToAddTasks_; }
    const BetterList<Ptr>& PendingToRemoveTasks() const { return pendingToRemoveTasks_; }

  private:
    static bool HoldsId(const BetterList<Ptr>& list, std::int32_t id)
    {
        for (std::int32_t i = 0; i < list.size; ++i) {
            if (list.buffer[i]->Id() == id) {
                return true;
            }
        }
        return false;
    }

    void TryRegister(const Ptr& task)
    {
        // Schedule has already written the new id into the shared object, so a task that is still
        // registered is recognised by it.
        if (!HoldsId(registeredTasks_, task->Id()) || HoldsId(pendingToRemoveTasks_, task->Id())) {
            pendingToAddTasks_.Add(task);
        }
    }

    void TryUnregister(const Ptr& task)
    {
        if (!HoldsId(registeredTasks_, task->Id()) || !HoldsId(pendingToRemoveTasks_, task->Id())) {
            pendingToRemoveTasks_.Add(task);
        }
    }

    BetterList<Ptr> registeredTasks_;
    BetterList<Ptr> pendingToAddTasks_;
    BetterList<Ptr> pendingToRemoveTasks_;
    std::int32_t lastTrackingId_ = 0;
};

} // namespace app
