#pragma once
// What an asset load hands its callback: the asset (or the list, or the reference), the error if any, and the task
// that can release the load. Results are shared: the bus announcement and the caller see the same one.
#include "app/bus/base_command.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace app::addressable {

class ILoadTask
{
  public:
    virtual ~ILoadTask() = default;
    // Starts loading; returns the task itself.
    virtual std::shared_ptr<ILoadTask> Load() = 0;
    virtual void Release() = 0;
};

class BaseLoadResult
{
  public:
    BaseLoadResult(std::shared_ptr<const std::runtime_error> exception, std::shared_ptr<ILoadTask> loadTask)
        : Exception(std::move(exception)), loadTask_(std::move(loadTask))
    {
    }
    virtual ~BaseLoadResult() = default;

    // Absent on success.
    std::shared_ptr<const std::runtime_error> Exception;

    bool IsDone() const { return Exception == nullptr; }
    void Release()
    {
        if (loadTask_) {
            loadTask_->Release();
        }
    }

  private:
    std::shared_ptr<ILoadTask> loadTask_;
};

template <typename T> class AssetLoadResult final : public BaseLoadResult
{
  public:
    AssetLoadResult(std::shared_ptr<const std::runtime_error> exception, std::shared_ptr<ILoadTask> task, T asset)
        : BaseLoadResult(std::move(exception), std::move(task)), Asset(std::move(asset))
    {
    }
    T Asset;
};

template <typename T> class AssetListLoadResult final : public BaseLoadResult
{
  public:
    AssetListLoadResult(std::shared_ptr<const std::runtime_error> exception, std::shared_ptr<ILoadTask> task,
                        std::vector<T> result)
        : BaseLoadResult(std::move(exception), std::move(task)), Result(std::move(result))
    {
    }
    std::vector<T> Result;
};

// An asset named by its address; once loaded it holds the asset's bytes.
struct AssetReference
{
    std::string Address;
    std::shared_ptr<const std::string> Asset;
};

class ReferenceLoadResult final : public BaseLoadResult
{
  public:
    ReferenceLoadResult(std::shared_ptr<const std::runtime_error> exception, std::shared_ptr<ILoadTask> task,
                        std::shared_ptr<AssetReference> reference)
        : BaseLoadResult(std::move(exception), std::move(task)), Reference(std::move(reference))
    {
    }
    std::shared_ptr<AssetReference> Reference;
};

enum class LoadResultType : std::int32_t { None = 0, Asset = 1, Assets = 2, Reference = 3 };

struct LoadResultMsg : BaseCommand
{
    LoadResultMsg(LoadResultType resultType, std::shared_ptr<const BaseLoadResult> result)
        : ResultType(resultType), Result(std::move(result))
    {
    }
    LoadResultType ResultType;
    std::shared_ptr<const BaseLoadResult> Result;
};

} // namespace app::addressable
