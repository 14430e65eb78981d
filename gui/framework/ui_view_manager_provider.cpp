/*
 * Resolves avatar ids to sprites through the picture source and supplies fallbacks for players
 * without a picture. Avatar and computer sprites are looked up during setup and stored, so the
 * source must be set before the two Setup calls. The default picture is instead looked up at each
 * request that needs it.
 */
#include "gui/framework/ui_view_manager_provider.hpp"

#include <algorithm>

#include "gui/framework/pictures.hpp"

namespace gui {

void UIViewManagerProvider::SetupAvatars(const std::vector<app::config::AvatarConfig>& avatars)
{
    for (const auto& config : avatars) {
        // An entry without an image is still stored, with NoSprite, so it counts in the table and
        // can be drawn at random.
        const platform::ui::SpriteId picture =
            pictures_ && !config.Image.empty() ? pictures_(config.Image) : platform::ui::NoSprite;
        auto it = std::find_if(avatars_.begin(), avatars_.end(), [&](const auto& e) { return e.first == config.Id; });
        if (it != avatars_.end()) {
            it->second = picture;
        } else {
            avatars_.emplace_back(config.Id, picture);
        }
    }
}

platform::ui::SpriteId UIViewManagerProvider::GetAvatarById(const contract::Guid& avatarId) const
{
    auto it = std::find_if(avatars_.begin(), avatars_.end(), [&](const auto& e) { return e.first == avatarId; });
    return it != avatars_.end() ? it->second : platform::ui::NoSprite;
}

void UIViewManagerProvider::SetupComputerAvatar(const std::string& address)
{
    computer_ = pictures_ && !address.empty() ? pictures_(address) : platform::ui::NoSprite;
}

platform::ui::SpriteId UIViewManagerProvider::PlayerAvatar(const contract::Guid& avatarId, bool isBot) const
{
    // NoSprite stands for both an unknown id and a known one without a picture; either way the
    // fallbacks apply.
    if (const auto own = GetAvatarById(avatarId); own != platform::ui::NoSprite) {
        return own;
    }
    if (isBot && computer_ != platform::ui::NoSprite) {
        return computer_;
    }
    return Picture(pictures::DefaultAvatarIcon);
}

platform::ui::SpriteId UIViewManagerProvider::GetRandomAvatar()
{
    if (avatars_.empty()) {
        return platform::ui::NoSprite;
    }
    // Both bounds are inclusive: three entries give 0 to 2. The empty check above is needed
    // because size() - 1 would wrap around at zero.
    std::uniform_int_distribution<std::size_t> index(0, avatars_.size() - 1);
    return avatars_[index(random_)].second;
}

} // namespace gui
