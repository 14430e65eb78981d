#pragma once
// The rows of the economy popups in the view table: the automatic trade (opened on the game's offers of it), the
// discard after a seven, the culture
// tracks, the military, the bank trade, the production chart and the metropolis banner. The container must bind the
// game meta data, the client game cache, the game controller and the rules engine's trading logic; pictures are
// drawn from the picture source.
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/view_registry.hpp"

namespace gui {

void RegisterEconomyPopups(ViewRegistry& registry, UIAnimationProvider& animations, PictureSource pictures);

} // namespace gui
