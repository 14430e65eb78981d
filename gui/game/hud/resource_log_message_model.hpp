#pragma once
// One message of the HUD's log: what a player gained, or an achievement with its picture and text.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/models/models.hpp"
#include "gui/framework/widgets/ui_avatar_model.hpp"

namespace gui::hud {

struct ResourceLogMessageModel
{
    // A gain: no picture, no text.
    ResourceLogMessageModel(std::shared_ptr<const UIAvatarModel> player,
                            std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> resources)
        : Player(std::move(player)), Resources(std::move(resources))
    {
    }
    // An achievement: no resources.
    ResourceLogMessageModel(std::shared_ptr<const UIAvatarModel> player, platform::ui::SpriteId icon, std::string text)
        : Player(std::move(player)), Icon(icon), Text(std::move(text))
    {
    }

    std::shared_ptr<const UIAvatarModel> Player;
    std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> Resources;
    platform::ui::SpriteId Icon = platform::ui::NoSprite;
    std::string Text;
};

} // namespace gui::hud
