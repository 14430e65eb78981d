#pragma once
// The avatar pictures by avatar configuration id, for every screen that shows a player's chip from an id. Filled
// once when the view service starts, never cleared; the view manager owns it. Main thread only.
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/config/config_types.hpp"
#include "contract/value/guid.hpp"
#include "platform/draw/ui_types.hpp"

namespace gui {

// The sprite of a picture address below the assets folder; NoSprite when there is none.
using PictureSource = std::function<platform::ui::SpriteId(const std::string& address)>;

class UIViewManagerProvider
{
  public:
    explicit UIViewManagerProvider(PictureSource pictures = {}) : pictures_(std::move(pictures)) {}

    void SetPictureSource(PictureSource pictures) { pictures_ = std::move(pictures); }

    // In list order; a later entry of an id replaces the earlier one's picture and keeps its place.
    void SetupAvatars(const std::vector<app::config::AvatarConfig>& avatars);
    // NoSprite for an unknown id.
    platform::ui::SpriteId GetAvatarById(const contract::Guid& avatarId) const;
    // The picture of a computer player that has no avatar of its own; an empty address sets none.
    void SetupComputerAvatar(const std::string& address);
    // What a player list shows for a player: the avatar's picture, else the computer's for a computer player, else
    // the default avatar picture, so that a chip never shows an empty disc.
    platform::ui::SpriteId PlayerAvatar(const contract::Guid& avatarId, bool isBot) const;
    // The picture of an address below the assets folder (a chip's default picture); NoSprite without a source.
    platform::ui::SpriteId Picture(const std::string& address) const
    {
        return pictures_ ? pictures_(address) : platform::ui::NoSprite;
    }
    // One of the stored pictures, uniformly; NoSprite while the table is empty, so the chip shows its default.
    platform::ui::SpriteId GetRandomAvatar();
    std::size_t Count() const { return avatars_.size(); }

  private:
    PictureSource pictures_;
    platform::ui::SpriteId computer_ = platform::ui::NoSprite;
    std::vector<std::pair<contract::Guid, platform::ui::SpriteId>> avatars_; // in stored order
    std::mt19937 random_{std::random_device{}()};
};

} // namespace gui
