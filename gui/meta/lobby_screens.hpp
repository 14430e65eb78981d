#pragma once
// The rows of the view table for the way into an online game: the new game popup, the three lobby pages, the lists
// of open lobbies and of the player's games, and the chat popup, registered from the composition root. Their
// mediators take the lobby, chat, user and map services from the container (bound by the domain installer), the
// application state machine, and the clipboard given here, into which the players page copies the invite code.
#include <memory>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/view_registry.hpp"
#include "platform/input/clipboard.hpp"

namespace gui {

void RegisterLobbyScreens(ViewRegistry& registry, UIAnimationProvider& animations,
                          std::shared_ptr<platform::input::IClipboard> clipboard);

} // namespace gui
