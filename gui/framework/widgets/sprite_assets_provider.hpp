#pragma once
// Pictures by key from a designer-made collection of picture addresses. An address is turned into a sprite on its
// first look-up; one that is empty, absolute or climbs out of the assets folder gives no picture and a warning,
// so a hand-edited collection can never make the client read a file elsewhere.
#include <map>
#include <string>
#include <vector>

#include "app/essentials/asset_collection.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"

namespace gui {

struct SpriteAsset : app::AssetCollectionItem
{
    std::string Address; // below the assets folder
};

using SpriteAssetCollection = app::AssetCollection<SpriteAsset>;

class ISpriteAssetsProvider
{
  public:
    virtual ~ISpriteAssetsProvider() = default;
    // NoSprite for an unknown key.
    virtual platform::ui::SpriteId GetSprite(const std::string& key) = 0;
};

class SpriteAssetsProvider final : public ISpriteAssetsProvider
{
  public:
    SpriteAssetsProvider(SpriteAssetCollection collection, PictureSource pictures)
        : collection_(std::move(collection)), pictures_(std::move(pictures))
    {
    }

    platform::ui::SpriteId GetSprite(const std::string& key) override;

    // Whether an address names a file below the assets folder.
    static bool IsAssetAddress(const std::string& address);

  private:
    SpriteAssetCollection collection_;
    PictureSource pictures_;
    std::map<std::string, platform::ui::SpriteId> sprites_;
};

} // namespace gui
