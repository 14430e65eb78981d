#pragma once
// A list of assets looked up by key. The index is built on the first lookup (the last item with a key wins) and is
// never rebuilt. The concrete kinds (sounds, templates, sprites, textures) live with their asset types.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AssetCollectionItem
{
    std::string Key;
};

template <typename T> // T derives from AssetCollectionItem
class AssetCollection
{
  public:
    explicit AssetCollection(std::vector<T> assets) : assets_(std::move(assets)) {}

    const std::vector<T>& Assets() const { return assets_; }

    const T* GetAssetByKey(const std::string& key) const
    {
        if (!lookup_) {
            lookup_.emplace();
            for (const auto& item : assets_) {
                (*lookup_)[item.Key] = &item;
            }
        }
        auto it = lookup_->find(key);
        return it == lookup_->end() ? nullptr : it->second;
    }

  private:
    std::vector<T> assets_;
    mutable std::optional<std::map<std::string, const T*>> lookup_;
};

} // namespace app
