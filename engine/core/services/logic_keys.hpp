#pragma once

namespace BrimholtGameplay::Core {

// The set-up phases ask for the building rules by their class rather than their interface, so the
// registry keeps a second building-rules instance under this key. A composition root that registers the
// building rules registers them under this key too.
struct BuildingLogicClassKey
{
};

} // namespace BrimholtGameplay::Core
