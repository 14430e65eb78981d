#pragma once
// Pictures by web address, made into sprites for the interface.
#include "platform/draw/ui_types.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace app::assets {

// A sprite covering a whole downloaded picture. Its pixels stay in the sprite catalogue while a handle is held.
struct Sprite
{
    platform::ui::SpriteId Id = platform::ui::NoSprite;
    platform::ui::Rect Rect;
    platform::ui::Vec2 Pivot;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Whether an address names a picture on the web (http or https, any case) rather than one of the bundle.
bool IsWebAddress(std::string_view address);

class IAssetService
{
  public:
    virtual ~IAssetService() = default;
    // onComplete is called once, with the sprite or, when the picture could not be had, with none: before the call
    // returns for an address in the cache (isUsingCache), otherwise on the main thread once the download ends.
    virtual void LoadSpriteFromUrl(const std::string& url, std::function<void(SpritePtr)> onComplete,
                                   bool isUsingCache) = 0;
};

} // namespace app::assets
