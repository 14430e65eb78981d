#pragma once
// Asset loading by address for the application: each load is a task that keeps its result's load until released.
// The typed loads are templates over the loader the implementation provides. Main thread only.
#include "app/addressable/load_asset_reference_task.hpp"
#include "app/addressable/load_asset_task.hpp"
#include "app/addressable/load_assets_task.hpp"
#include "app/logging/log_group_type.hpp"

namespace app::addressable {

class IAddressableService
{
  public:
    virtual ~IAddressableService() = default;

    // completeCallback (when given) learns whether the loading is ready.
    virtual void Initialize(std::function<void(bool)> completeCallback) = 0;
    // Every asset type is a file here, so the type asks nothing more of the locations.
    virtual void
    LoadResourceLocations(const std::string& key,
                          std::function<void(std::vector<platform::assets::ResourceLocation>)> completeCallback) = 0;

    template <typename T>
    std::shared_ptr<ILoadTask> LoadAsset(const std::string& name, typename LoadAssetTask<T>::Callback loadCallback)
    {
        return std::make_shared<LoadAssetTask<T>>(Loader(), name, std::move(loadCallback))->Load();
    }
    template <typename T>
    std::shared_ptr<ILoadTask> LoadAssets(std::vector<std::string> names,
                                          typename LoadAssetsTask<T>::Callback loadCallback,
                                          typename LoadAssetsTask<T>::SingleCallback singleLoadCallback)
    {
        return std::make_shared<LoadAssetsTask<T>>(Loader(), std::move(names), std::move(loadCallback),
                                                   std::move(singleLoadCallback))
            ->Load();
    }
    virtual void LoadAssetReference(std::shared_ptr<AssetReference> reference,
                                    LoadAssetReferenceTask::Callback loadCallback) = 0;
    template <typename T>
    std::shared_ptr<ILoadTask> LoadAssetByResourceLocation(platform::assets::ResourceLocation resourceLocation,
                                                           typename LoadAssetTask<T>::Callback loadCallback)
    {
        return std::make_shared<LoadAssetByResourceLocationTask<T>>(Loader(), std::move(resourceLocation),
                                                                    std::move(loadCallback))
            ->Load();
    }

  protected:
    virtual platform::assets::AddressLoader& Loader() = 0;
};

class AddressableService final : public IAddressableService
{
  public:
    explicit AddressableService(std::shared_ptr<platform::assets::AddressLoader> loader) : loader_(std::move(loader)) {}

    void Initialize(std::function<void(bool)> completeCallback) override;
    void LoadResourceLocations(
        const std::string& key,
        std::function<void(std::vector<platform::assets::ResourceLocation>)> completeCallback) override;
    void LoadAssetReference(std::shared_ptr<AssetReference> reference,
                            LoadAssetReferenceTask::Callback loadCallback) override;

    void Log(const std::string& message) const;
    LogGroupType GetLogGroupType() const { return LogGroupType::Addressable; }

  protected:
    platform::assets::AddressLoader& Loader() override { return *loader_; }

  private:
    std::shared_ptr<platform::assets::AddressLoader> loader_;
};

} // namespace app::addressable
