#pragma once
// Another player's profile as the back end sends it and as the session cache keeps it, both ways, member by member.
#include "app/mapper/mapper.hpp"

namespace app {

void UserMapProfile(Mapper& mapper);

} // namespace app
