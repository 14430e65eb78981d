/*
 * Forwards initialisation and location lookups to the address loader and starts a task for each
 * reference load.
 */
#include "app/addressable/addressable_service.hpp"

namespace app::addressable {

void AddressableService::Initialize(std::function<void(bool)> completeCallback)
{
    // The wrapper makes the callback optional: the loader gets something callable even when the
    // caller's function is empty.
    loader_->Initialize([completeCallback = std::move(completeCallback)](bool succeeded) {
        if (completeCallback) {
            completeCallback(succeeded);
        }
    });
}

void AddressableService::LoadResourceLocations(
    const std::string& key, std::function<void(std::vector<platform::assets::ResourceLocation>)> completeCallback)
{
    loader_->LoadResourceLocations(key, [completeCallback = std::move(completeCallback)](auto locations) {
        if (completeCallback) {
            completeCallback(std::move(locations));
        }
    });
}

void AddressableService::LoadAssetReference(std::shared_ptr<AssetReference> reference,
                                            LoadAssetReferenceTask::Callback loadCallback)
{
    // Nothing here keeps the task; it lives on through the pointer to itself that its loader
    // callback captures, and the receiver gets it with the result.
    std::make_shared<LoadAssetReferenceTask>(*loader_, std::move(reference), std::move(loadCallback))->Load();
}

void AddressableService::Log(const std::string& message) const
{
    LogUtility::Log(*this, message, ToString(GetLogGroupType()));
}

} // namespace app::addressable
