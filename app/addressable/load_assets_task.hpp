/*
 * Carries one multi-address load from request to reports. LoadAsync hands the names to the loader
 * with a callback that returns to Loaded, which converts the files in order, gathers them in
 * operation_, settles it and then reports the whole list. Release empties that same operation_
 * afterwards.
 */
#pragma once
// Loads every asset any of the addresses matches: a result per asset as it arrives (no error, no task), then one
// for the whole list, which holds the load.
#include "app/addressable/addressable_asset.hpp"
#include "app/addressable/base_load_task.hpp"
#include "app/logging/log_utility.hpp"

#include <exception>
#include <string>
#include <vector>

namespace app::addressable {

template <typename T> class LoadAssetsTask final : public BaseLoadTask
{
  public:
    using Callback = std::function<void(std::shared_ptr<AssetListLoadResult<T>>)>;
    using SingleCallback = std::function<void(std::shared_ptr<AssetLoadResult<T>>)>;

    LoadAssetsTask(platform::assets::AddressLoader& loader, std::vector<std::string> names, Callback loadCallback,
                   SingleCallback singleLoadCallback)
        : loader_(loader), loadCallback_(std::move(loadCallback)), singleLoadCallback_(std::move(singleLoadCallback)),
          names_(std::move(names))
    {
    }

    void LoadAsync() override
    {
        // The task must already be owned by a shared_ptr, or shared_from_this throws. The captured
        // self keeps the task alive until the loader lets go of the callback.
        auto self = std::static_pointer_cast<LoadAssetsTask>(shared_from_this());
        loader_.Load(names_, [self](std::vector<platform::assets::LoadedFile> files,
                                    std::optional<platform::assets::LoadFailure> failure) {
            self->Loaded(std::move(files), std::move(failure));
        });
    }

    void Release() override
    {
        operation_.Released = true;
        operation_.Result.clear();
    }

    std::string DebugName() const override
    {
        std::string joined;
        for (const auto& name : names_) {
            joined += (joined.empty() ? "" : "|") + name;
        }
        return "LoadAssetsTask(" + joined + ")";
    }

  private:
    void Loaded(std::vector<platform::assets::LoadedFile> files, std::optional<platform::assets::LoadFailure> failure)
    {
        RunLoadCallback([&] {
            for (const auto& file : files) {
                T asset;
                try {
                    asset = AddressableAsset<T>::From(file);
                } catch (const std::exception& error) {
                    // Replaces whatever failure the loader passed in and ends the loop. If the
                    // second of three files fails, the first has already been reported and stays
                    // in the list, and the third is not looked at.
                    failure = platform::assets::LoadFailure{
                        "The asset '" + file.Location.PrimaryKey + "' is not of the type asked for", error.what()};
                    break;
                }
                LogUtility::Log(file.Location.PrimaryKey, "");
                // Copied into the list first, because the single callback's result takes the asset
                // by move.
                operation_.Result.push_back(asset);
                if (singleLoadCallback_) {
                    singleLoadCallback_(std::make_shared<AssetLoadResult<T>>(nullptr, nullptr, std::move(asset)));
                }
            }
            // Must come before the list callback, whose exception is built from the state of
            // operation_.
            Settle(operation_, std::move(failure));
            if (loadCallback_) {
                // The result gets its own copy of the vector, so a later Release does not empty
                // the caller's list. It also holds the task, which lets the result's Release reach
                // it.
                loadCallback_(std::make_shared<AssetListLoadResult<T>>(
                    FetchOperationException(operation_.IsDone, operation_.Status, operation_.OperationException),
                    shared_from_this(), operation_.Result));
            }
        });
    }

    platform::assets::AddressLoader& loader_;
    Callback loadCallback_;
    SingleCallback singleLoadCallback_;
    std::vector<std::string> names_;
    LoadOperation<std::vector<T>> operation_;
};

} // namespace app::addressable
