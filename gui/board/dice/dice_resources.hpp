// The application's built-in resources that the dice load by path at run time (the dissolve material). A path
// names assets/resources/<path>.json; files are read off the main thread and answered on it.
#pragma once

#include "platform/assets/address_loader.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/completion_source.hpp"
#include "platform/draw/material.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace gui::dice {

using MaterialLoad = platform::async::CompletionSource<std::shared_ptr<platform::graphics::Material>>;

class IBuiltInResources
{
  public:
    virtual ~IBuiltInResources() = default;
    // The material at the path; null when there is no such resource or it is not a material. Ends cancelled when
    // the token is cancelled first.
    virtual MaterialLoad LoadMaterial(const std::string& path, platform::async::CancellationToken token) = 0;
};

class AssetFolderResources final : public IBuiltInResources
{
  public:
    AssetFolderResources(const std::filesystem::path& assetsRoot, platform::async::MainThreadDispatcher& dispatcher)
        : loader_(assetsRoot, dispatcher)
    {
    }
    MaterialLoad LoadMaterial(const std::string& path, platform::async::CancellationToken token) override;

  private:
    platform::assets::AddressLoader loader_;
};

} // namespace gui::dice
