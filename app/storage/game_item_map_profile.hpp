#pragma once
// The back end's player item and the client's item model, both ways, member by member.
#include "app/mapper/mapper.hpp"

namespace app {

void GameItemMapProfile(Mapper& mapper);

} // namespace app
