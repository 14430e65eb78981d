#pragma once
// The pooled records of the asset service: a queued request and a cache entry.
#include "app/assets/asset_service_interface.hpp"

namespace app::assets {

struct SpriteAssetModel
{
    std::string Url; // as the caller gave it, also the cache key
    std::function<void(SpritePtr)> OnComplete;
    bool IsUsingCache = false;

    // Back to the pool: the address and the callback are cleared (the address keeps its room for the next one).
    void Clear()
    {
        Url.clear();
        OnComplete = nullptr;
        IsUsingCache = false;
    }
};

class SpriteReferenceCounter
{
  public:
    const SpritePtr& Sprite() const { return sprite_; }
    int Count() const { return count_; }

    void Hold(SpritePtr sprite)
    {
        sprite_ = std::move(sprite);
        count_ = 1;
    }
    void IncreaseCount() { ++count_; }
    // True when this was the last holder (the count was 1 or less): the owner then returns the record.
    bool DecreaseCount() { return count_-- <= 1; }
    // Back to the pool: the count is 0 and the cache's hold on the sprite ends.
    void Clear()
    {
        count_ = 0;
        sprite_.reset();
    }

  private:
    SpritePtr sprite_;
    int count_ = 0;
};

} // namespace app::assets
