/*
 * Loads the file at a reference's address and keeps its bytes as one shared text, held by both the
 * operation and the reference.
 */
#include "app/addressable/load_asset_reference_task.hpp"

namespace app::addressable {

LoadAssetReferenceTask::LoadAssetReferenceTask(platform::assets::AddressLoader& loader,
                                               std::shared_ptr<AssetReference> reference, Callback loadCallback)
    : loader_(loader), reference_(std::move(reference)), loadCallback_(std::move(loadCallback))
{
}

void LoadAssetReferenceTask::LoadAsync()
{
    // The captured pointer keeps the task alive until the loader lets go of the callback.
    // shared_from_this needs the task to be owned by a shared_ptr already, and the cast gives
    // access to this class's own fields.
    auto self = std::static_pointer_cast<LoadAssetReferenceTask>(shared_from_this());
    loader_.Load(
        std::vector<std::string>{reference_->Address},
        [self](std::vector<platform::assets::LoadedFile> files, std::optional<platform::assets::LoadFailure> failure) {
            auto& operation = self->operation_;
            if (!failure && !files.empty()) {
                operation.Result = std::make_shared<const std::string>(std::move(files.front().Bytes));
                self->reference_->Asset = operation.Result;
            }
            // Comes after the check above because it moves the failure away, and before the
            // callback because the error text is made from the settled state.
            Settle(operation, std::move(failure));
            if (self->loadCallback_) {
                RunLoadCallback([&] {
                    self->loadCallback_(std::make_shared<ReferenceLoadResult>(
                        self->FetchOperationException(operation.IsDone, operation.Status, operation.OperationException),
                        self, self->reference_));
                });
            }
        });
}

void LoadAssetReferenceTask::Release()
{
    operation_.Released = true;
    // Drops only this task's share and, below, the reference's; the text is freed when its last
    // holder lets go.
    operation_.Result.reset();
    reference_->Asset.reset();
}

std::string LoadAssetReferenceTask::DebugName() const
{
    return "LoadAssetReferenceTask(" + reference_->Address + ")";
}

} // namespace app::addressable
