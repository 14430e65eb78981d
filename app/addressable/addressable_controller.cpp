/*
 * Passes initialisation and reference loads on to the service.
 */
#include "app/addressable/addressable_controller.hpp"

namespace app::addressable {

AddressableController::AddressableController(std::shared_ptr<ICommandsProvider> commandsProvider,
                                             std::shared_ptr<IAddressableService> addressableService)
    : BaseLocalController(std::move(commandsProvider)), addressableService_(std::move(addressableService))
{
}

void AddressableController::Initialize()
{
    // The lambda holds its own share of the flag and not the controller, so a late callback still
    // has a live bool to write to.
    addressableService_->Initialize([flag = isInitialized_](bool) { *flag = true; });
}

void AddressableController::LoadAssetReference(std::shared_ptr<AssetReference> reference,
                                               LoadAssetReferenceTask::Callback loadCallback)
{
    // Unlike LoadAsset, this announces nothing on the bus; the result reaches the given callback
    // alone.
    addressableService_->LoadAssetReference(std::move(reference), std::move(loadCallback));
}

void AddressableController::LoadAssetReferences(const std::vector<std::shared_ptr<AssetReference>>&,
                                                LoadAssetReferenceTask::Callback)
{
}

} // namespace app::addressable
