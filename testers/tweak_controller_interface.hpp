#pragma once
// The testers' panel controller; Initialize does something only once, and only in builds with cheats enabled.
#include "app/essentials/disposable.hpp"

namespace testers {

class ITweakController : public app::IInitializable
{
};

} // namespace testers
