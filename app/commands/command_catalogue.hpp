#pragma once
// Every bus record of the application shell's catalogue. Records whose fields are rules-engine models, screen
// types or REST client errors are declared with those layers (app cannot include them).
#include "app/commands/application_commands.hpp"
#include "app/commands/domain_commands.hpp"
#include "app/commands/game_commands.hpp"
#include "app/commands/game_display_commands.hpp"
#include "app/commands/unused_commands.hpp"
