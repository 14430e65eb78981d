#pragma once
// The rows of the in-game views in the view table: the HUD (on the top panel, never stacked) and the build popup;
// and the match's answers to the end of my round (every popup closes) and to my disabling (the game ends).
// The composition root calls RegisterGameViews once, after the GUI installer. The container must bind the game
// meta data, the game controller, the client game cache and its trading logic, the user and lobby repositories and
// the scheduler; the board camera's controller is used when bound.
#include <cstdint>
#include <functional>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/view_registry.hpp"

namespace gui {

struct GameViewsInstall
{
    // The pictures of configuration and glyph addresses; none leaves the buttons with their initials.
    PictureSource pictureOf;
    // Where the dice roll view's template is registered; none makes a HUD without dice.
    platform::ui::TemplateRegistry* templates = nullptr;
    // The chat's unread count; none shows no badge.
    std::function<std::int32_t()> unreadCount;
};

void RegisterGameViews(ViewRegistry& registry, UIAnimationProvider& animations, GameViewsInstall install);

} // namespace gui
