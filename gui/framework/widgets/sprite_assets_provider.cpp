/*
 * Turns a key into a sprite in three steps, from the collection to the address check to the
 * picture source, and remembers the result for each key the collection knows.
 */
#include "gui/framework/widgets/sprite_assets_provider.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "platform/assets/sprite_catalog.hpp"

namespace gui {

bool SpriteAssetsProvider::IsAssetAddress(const std::string& address)
{
    return platform::assets::ResolveAddress("assets", address).has_value();
}

platform::ui::SpriteId SpriteAssetsProvider::GetSprite(const std::string& key)
{
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        return it->second;
    }
    const SpriteAsset* asset = collection_.GetAssetByKey(key);
    // An unknown key is not remembered, so each request searches the collection again.
    if (asset == nullptr) {
        return platform::ui::NoSprite;
    }
    platform::ui::SpriteId sprite = platform::ui::NoSprite;
    if (!IsAssetAddress(asset->Address)) {
        app::LogUtility::LogWarning("SpriteAssetsProvider, the picture of \"" + key +
                                        "\" is not below the assets folder: " + asset->Address,
                                    app::ToString(app::LogGroupType::Common));
    } else if (pictures_) {
        sprite = pictures_(asset->Address);
    }
    // A refused address or an absent picture source is stored as NoSprite too, so the warning
    // comes once per key and a failed picture is not requested again.
    sprites_.emplace(key, sprite);
    return sprite;
}

} // namespace gui
