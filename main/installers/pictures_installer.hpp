#pragma once
// Pictures by web address: one download service for the whole client over the REST client's HTTP transport,
// decoding into the window's sprite catalogue and keeping fetched bodies in the user's cache folder. Its limits
// come from assets/settings/remote_sprites.json; the frame loop polls its downloads.
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/assets/pixel_image.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/di/container.hpp"

namespace client {

class PicturesInstaller final : public platform::di::IInstaller
{
  public:
    // The catalogue outlives the container. No cache folder keeps the fetched bodies in memory only.
    PicturesInstaller(platform::assets::SpriteCatalog& sprites,
                      std::shared_ptr<const platform::assets::IImageDecoder> decoder, std::filesystem::path assets,
                      std::optional<std::filesystem::path> cacheFolder)
        : sprites_(sprites), decoder_(std::move(decoder)), assets_(std::move(assets)),
          cacheFolder_(std::move(cacheFolder))
    {
    }

    void InstallBindings(platform::di::Container& container) override;

  private:
    platform::assets::SpriteCatalog& sprites_;
    std::shared_ptr<const platform::assets::IImageDecoder> decoder_;
    std::filesystem::path assets_;
    std::optional<std::filesystem::path> cacheFolder_;
};

} // namespace client
