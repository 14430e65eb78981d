#pragma once
// The rows of the development-card popups in the view table: my hand, the five pickers, the Alchemist and the
// Inventor. The container must bind the game meta data, the client game cache, the map service, the view service
// and the card service (gui/game/dev_card_flow's DevCardServiceInstaller); pictures are drawn from the picture source.
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/view_registry.hpp"

namespace gui {

void RegisterDevCardPopups(ViewRegistry& registry, UIAnimationProvider& animations, PictureSource pictures);

} // namespace gui
