#pragma once
// The chat's store; the start-up only initialises it.
#include "app/essentials/disposable.hpp"

namespace app::repositories {

class IChatRepository : public IInitializable
{
};

} // namespace app::repositories
