#pragma once
// Loads the asset a reference names into the reference.
#include "app/addressable/base_load_task.hpp"

namespace app::addressable {

class LoadAssetReferenceTask final : public BaseLoadTask
{
  public:
    using Callback = std::function<void(std::shared_ptr<ReferenceLoadResult>)>;

    LoadAssetReferenceTask(platform::assets::AddressLoader& loader, std::shared_ptr<AssetReference> reference,
                           Callback loadCallback);

    void LoadAsync() override;
    void Release() override;
    // The reference's address, also when nothing was loaded (which is when a failure's text is made).
    std::string DebugName() const override;

  private:
    platform::assets::AddressLoader& loader_;
    std::shared_ptr<AssetReference> reference_;
    Callback loadCallback_;
    LoadOperation<std::shared_ptr<const std::string>> operation_;
};

} // namespace app::addressable
