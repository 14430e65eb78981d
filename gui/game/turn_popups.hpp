#pragma once
// The rows of the other turn popups in the view table: the barbarians' result, the raid target, the in-game menu
// and the island explorer, which opens when I explore an island. The container must bind the settings repository,
// the settings tasks and the client game cache; the scheduler is used when bound. Chips draw the default avatar from
// the picture source.
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/view_registry.hpp"

namespace gui {

void RegisterTurnPopups(ViewRegistry& registry, UIAnimationProvider& animations, PictureSource pictures);

} // namespace gui
