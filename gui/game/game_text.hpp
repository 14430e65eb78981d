#pragma once
// The Game table's texts for the in-game screens: GameText, shared with the framework's other tables.
#include "gui/framework/widgets/table_text.hpp"
