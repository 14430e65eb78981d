/*
 * Implements the typed loads in the interface itself, because member templates cannot be virtual,
 * and rests them on three protected hooks that the controller supplies. A load goes from here
 * through the service to a task, and its result comes back through the callback. With an awaiter,
 * the caller creates it, passes it to RunLoadAssetWithAwaiter and may set its callback until the
 * result arrives.
 */
#pragma once
// The application's front of asset loading: single-asset loads are also announced on the bus (LoadResultMsg)
// before their own callback runs; the rest pass to the service unchanged. Main thread only.
#include "app/addressable/addressable_service.hpp"
#include "app/bus/base_local_controller.hpp"
#include "app/essentials/disposable.hpp"

namespace app::addressable {

// Hands a load's result to whichever callback is set by the time it arrives.
template <typename T> class LoadAssetAwaiter
{
  public:
    // May be set after the load has started. A result that arrives while this is empty is dropped
    // and is not delivered again later.
    std::function<void(std::shared_ptr<AssetLoadResult<T>>)> LoadAssetCallback;

    void OnLoadedAsset(std::shared_ptr<AssetLoadResult<T>> result)
    {
        if (LoadAssetCallback) {
            LoadAssetCallback(std::move(result));
        }
    }
};

class IAddressableController : public IInitializable
{
  public:
    // T appears in no parameter, so a caller has to name it; the lookup itself does not depend on
    // it.
    template <typename T>
    void LoadResourceLocations(const std::string& key,
                               std::function<void(std::vector<platform::assets::ResourceLocation>)> completeCallback)
    {
        Service().LoadResourceLocations(key, std::move(completeCallback));
    }
    template <typename T>
    std::shared_ptr<ILoadTask> LoadAsset(const std::string& name, typename LoadAssetTask<T>::Callback loadCallback)
    {
        return Service().LoadAsset<T>(name, [this, loadCallback = std::move(loadCallback)](auto result) {
            // The result is copied and not moved, because the callback below still needs it. A
            // failed load is announced too, since the task calls back in both cases. If a
            // subscriber's std::exception came out of this call, the caller's callback would be
            // skipped and RunLoadCallback would log the error.
            Announce(LoadResultMsg(LoadResultType::Asset, result));
            if (loadCallback) {
                loadCallback(result);
            }
        });
    }
    template <typename T>
    std::shared_ptr<ILoadTask> LoadAssets(std::vector<std::string> names,
                                          typename LoadAssetsTask<T>::Callback loadCallback,
                                          typename LoadAssetsTask<T>::SingleCallback singleLoadCallback)
    {
        return Service().LoadAssets<T>(std::move(names), std::move(loadCallback), std::move(singleLoadCallback));
    }
    virtual void LoadAssetReference(std::shared_ptr<AssetReference> reference,
                                    LoadAssetReferenceTask::Callback loadCallback) = 0;
    template <typename T>
    std::shared_ptr<ILoadTask> LoadResourceLocationAsset(platform::assets::ResourceLocation resourceLocation,
                                                         typename LoadAssetTask<T>::Callback loadCallback)
    {
        // Goes straight to the service, so a load by location publishes no LoadResultMsg, unlike
        // LoadAsset.
        return Service().LoadAssetByResourceLocation<T>(std::move(resourceLocation), std::move(loadCallback));
    }
    template <typename T> std::shared_ptr<LoadAssetAwaiter<T>> CreateLoadAssetWithAwaiter()
    {
        return std::make_shared<LoadAssetAwaiter<T>>();
    }
    template <typename T>
    std::shared_ptr<ILoadTask> RunLoadAssetWithAwaiter(const std::string& name,
                                                       std::shared_ptr<LoadAssetAwaiter<T>> awaiter)
    {
        LogLine("[Addressable]:[AddressableController] RunLoadAssetWitchAwaiter " + name);
        // Using LoadAsset means the bus hears of the result before the awaiter does. The lambda
        // shares ownership of the awaiter, so it stays alive even when the caller drops its own
        // pointer. The awaiter must not be null, as it is used without a check.
        return LoadAsset<T>(name, [awaiter](auto result) { awaiter->OnLoadedAsset(std::move(result)); });
    }

  protected:
    // The hooks below keep the templates above free of the concrete service, bus and log.
    virtual IAddressableService& Service() = 0;
    virtual void Announce(const LoadResultMsg& message) = 0;
    virtual void LogLine(const std::string& message) = 0;
};

class AddressableController final : public BaseLocalController, public IAddressableController
{
  public:
    AddressableController(std::shared_ptr<ICommandsProvider> commandsProvider,
                          std::shared_ptr<IAddressableService> addressableService);

    bool IsInitialized() const override { return *isInitialized_; }
    // Initialised once the service's initialisation ends, whether it succeeded or not.
    void Initialize() override;
    void LoadAssetReference(std::shared_ptr<AssetReference> reference,
                            LoadAssetReferenceTask::Callback loadCallback) override;
    // Loads nothing and calls no callback.
    void LoadAssetReferences(const std::vector<std::shared_ptr<AssetReference>>& references,
                             LoadAssetReferenceTask::Callback loadCallback);
    LogGroupType GetLogGroupType() const override { return LogGroupType::Addressable; }

  protected:
    // Used without a null check, so the controller has to be constructed with a service.
    IAddressableService& Service() override { return *addressableService_; }
    void Announce(const LoadResultMsg& message) override { PublishCommand(message); }
    void LogLine(const std::string& message) override { Log(message); }

  private:
    std::shared_ptr<IAddressableService> addressableService_;
    // Shared with the initialisation callback, which may arrive after the controller.
    std::shared_ptr<bool> isInitialized_ = std::make_shared<bool>(false);
};

} // namespace app::addressable
