#pragma once
// The save file's pairs between its stored records and the models, both ways. The game meta configuration's
// one-way pairs join once its contract records exist.
#include "app/mapper/mapper.hpp"

namespace app {

void LocalStorageMapProfile(Mapper& mapper);

}  // namespace app
