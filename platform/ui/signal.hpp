// The widgets' notifications are plain events; see platform/events/event.hpp for the drop-safety they give.
#pragma once

#include "platform/events/event.hpp"

namespace platform::ui {

template <typename... Args> using Signal = events::Event<Args...>;
using events::Subscription;

} // namespace platform::ui
