/*
 * Turns a loaded file into a value of type T and reports it once. A derived task only chooses what
 * to ask the loader for and names itself. Load runs its LoadAsync, which hands OnLoaded's callback
 * to the loader; Loaded then converts, settles and calls back. The result carries the task, so the
 * receiver can release it.
 */
#pragma once
// Loads one asset, by address (LoadAssetTask) or by a location already looked up
// (LoadAssetByResourceLocationTask); a key that matches several files gives the first.
#include "app/addressable/addressable_asset.hpp"
#include "app/addressable/base_load_task.hpp"

#include <exception>
#include <string>
#include <vector>

namespace app::addressable {

template <typename T> class SingleAssetTask : public BaseLoadTask
{
  public:
    using Callback = std::function<void(std::shared_ptr<AssetLoadResult<T>>)>;

    void Release() override
    {
        operation_.Released = true;
        // T has to be default constructible, here and in the operation: a released text is empty
        // and a released JSON value is null.
        operation_.Result = T{};
    }

  protected:
    SingleAssetTask(platform::assets::AddressLoader& loader, Callback loadCallback)
        : loader_(loader), loadCallback_(std::move(loadCallback))
    {
    }

    platform::assets::AddressLoader::FilesDone OnLoaded()
    {
        // Keeps the task alive while the loader works, even if the caller ignores the task that
        // Load returned.
        auto self = std::static_pointer_cast<SingleAssetTask>(shared_from_this());
        return [self](std::vector<platform::assets::LoadedFile> files,
                      std::optional<platform::assets::LoadFailure> failure) {
            self->Loaded(std::move(files), std::move(failure));
        };
    }

    platform::assets::AddressLoader& loader_;

  private:
    void Loaded(std::vector<platform::assets::LoadedFile> files, std::optional<platform::assets::LoadFailure> failure)
    {
        if (!failure && !files.empty()) {
            try {
                operation_.Result = AddressableAsset<T>::From(files.front());
            } catch (const std::exception& error) {
                // A conversion error becomes an ordinary load failure, so the caller learns of it
                // like any other. JSON bytes of just "{" make the parser throw: the failure names
                // the file's primary key, the parser's text becomes the inner message, and Result
                // keeps its default value.
                failure = platform::assets::LoadFailure{
                    "The asset '" + files.front().Location.PrimaryKey + "' is not of the type asked for", error.what()};
            }
        }
        // Must come before the callback: with the status still None, FetchOperationException would
        // report an error for a good load.
        Settle(operation_, std::move(failure));
        if (loadCallback_) {
            RunLoadCallback([&] {
                // Also runs for a failed load, which passes a default T beside the error, so a
                // receiver should look at the error first.
                loadCallback_(std::make_shared<AssetLoadResult<T>>(
                    FetchOperationException(operation_.IsDone, operation_.Status, operation_.OperationException),
                    shared_from_this(), operation_.Result));
            });
        }
    }

    Callback loadCallback_;
    LoadOperation<T> operation_;
};

template <typename T> class LoadAssetTask final : public SingleAssetTask<T>
{
  public:
    LoadAssetTask(platform::assets::AddressLoader& loader, std::string assetName,
                  typename SingleAssetTask<T>::Callback loadCallback)
        : SingleAssetTask<T>(loader, std::move(loadCallback)), assetName_(std::move(assetName))
    {
    }

    // The base class depends on T, so its members are found only through this->.
    void LoadAsync() override { this->loader_.Load(std::vector<std::string>{assetName_}, this->OnLoaded()); }
    // Starts the error text of a failed load; the name "menu" gives "LoadAssetTask(menu) - error:
    // ...".
    std::string DebugName() const override { return "LoadAssetTask(" + assetName_ + ")"; }

  private:
    std::string assetName_;
};

template <typename T> class LoadAssetByResourceLocationTask final : public SingleAssetTask<T>
{
  public:
    LoadAssetByResourceLocationTask(platform::assets::AddressLoader& loader,
                                    platform::assets::ResourceLocation resourceLocation,
                                    typename SingleAssetTask<T>::Callback loadCallback)
        : SingleAssetTask<T>(loader, std::move(loadCallback)), resourceLocation_(std::move(resourceLocation))
    {
    }

    // Hands over the location itself, not a list of keys as LoadAssetTask does.
    void LoadAsync() override { this->loader_.Load(resourceLocation_, this->OnLoaded()); }
    std::string DebugName() const override
    {
        return "LoadAssetByResourceLocationTask(primaryKey: " + resourceLocation_.PrimaryKey +
               ", internalId: " + resourceLocation_.InternalId + ")";
    }

  private:
    platform::assets::ResourceLocation resourceLocation_;
};

} // namespace app::addressable
