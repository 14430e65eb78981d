#pragma once
// The save file's pairs between its stored records and the models, both ways, and the one-way pairs from the back
// end's game meta configuration to its model.
#include "app/mapper/mapper.hpp"

namespace app {

void LocalStorageMapProfile(Mapper& mapper);

} // namespace app
