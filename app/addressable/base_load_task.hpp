#pragma once
// The load tasks: each keeps its load handle until released and reports a failed handle as one error text.
#include "app/addressable/load_results.hpp"
#include "platform/assets/address_loader.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app::addressable {

enum class AsyncOperationStatus : std::uint8_t { None, Succeeded, Failed };

// What a load produced, held by its task until released.
template <typename TResult> struct LoadOperation
{
    bool IsDone = false;
    AsyncOperationStatus Status = AsyncOperationStatus::None;
    TResult Result{};
    std::optional<platform::assets::LoadFailure> OperationException;
    bool Released = false;
};

// The handle is done: succeeded, or failed with the failure.
template <typename TResult>
void Settle(LoadOperation<TResult>& operation, std::optional<platform::assets::LoadFailure> failure)
{
    operation.IsDone = true;
    operation.Status = failure ? AsyncOperationStatus::Failed : AsyncOperationStatus::Succeeded;
    operation.OperationException = std::move(failure);
}

// Runs a load's callback. Nobody awaits a load, so an error the callback raises ends the load here and is logged.
void RunLoadCallback(const std::function<void()>& call);

class BaseLoadTask : public ILoadTask, public std::enable_shared_from_this<BaseLoadTask>
{
  public:
    std::shared_ptr<ILoadTask> Load() override
    {
        LoadAsync();
        return shared_from_this();
    }
    virtual void LoadAsync() = 0;
    virtual std::string DebugName() const = 0;

    // None when the handle is done and succeeded; otherwise the error naming the task, the handle's state and its
    // error with that error's inner message.
    std::shared_ptr<const std::runtime_error>
    FetchOperationException(bool isDone, AsyncOperationStatus status,
                            const std::optional<platform::assets::LoadFailure>& failure) const;
};

std::string ToString(AsyncOperationStatus status);

} // namespace app::addressable
