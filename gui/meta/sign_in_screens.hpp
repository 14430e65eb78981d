#pragma once
// The sign-in screen's and the e-mail popup's rows of the view table, registered from the composition root. Their
// mediators take the sign-in services from the container (bound by the domain installer); paste in the code field
// reads the window's keys and the system clipboard given here (either may be absent: no paste).
#include <memory>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/view_registry.hpp"
#include "platform/input/clipboard.hpp"
#include "platform/input/input_state.hpp"

namespace gui {

void RegisterSignInScreens(ViewRegistry& registry, UIAnimationProvider& animations,
                           std::shared_ptr<const platform::input::InputState> input,
                           std::shared_ptr<const platform::input::IClipboard> clipboard);

} // namespace gui
