#pragma once
// Registers the statistics screens of a game in the view table: the end-of-game summary (opened at the end of the
// game, which also resets the lobby) and its details table, and the in-game statistics popup (opened on the game's
// statistics). The container must bind the user repository, the application state machine, the game meta data, the
// lobby repository (the game's victory-point target), the lobby reset, the frame scheduler and the game
// controller. Called from the composition root with the GUI's animations, tweens and picture source.
#include <functional>
#include <memory>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/view_registry.hpp"
#include "platform/tween/tween.hpp"
#include "session/game/game_controller.hpp"

namespace gui {

void RegisterGameStatsScreens(ViewRegistry& registry, UIAnimationProvider& animations,
                              platform::tween::TweenManager& tweens, PictureSource pictureOf);

// The same with the question whether the game that ended was a local one asked of isLocalGame rather than of the
// container's game controller.
void RegisterGameStatsScreens(ViewRegistry& registry, UIAnimationProvider& animations,
                              platform::tween::TweenManager& tweens, PictureSource pictureOf,
                              std::function<bool()> isLocalGame);

// Whether the controller's current game is played on this device.
std::function<bool()> IsLocalGameOf(std::weak_ptr<session::IGameController> controller);

} // namespace gui
