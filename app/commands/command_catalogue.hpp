#pragma once
// Every bus record of the application, in two parts: the game's records and the records of the application around it.
// The game records whose fields are rules-engine models are declared in session/game/game_model_commands.hpp, and the
// REST client's failure record with the REST client (app cannot include either layer).
#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
