#pragma once
// A whole local game without a screen, through the game controller only, under the frame-ticked scheduler: the
// local player is the scripted player (or a computer player), the other seat a computer player. For the scenario
// tests and for running the client until the screens exist.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "contract/config/brimholt_config_types.hpp"
#include "contract/game/game_types.hpp"
#include "contract/game/player_records.hpp"
#include "contract/map/map_records.hpp"
#include "contract/value/guid.hpp"

namespace session {

struct HeadlessGameOptions
{
    std::uint32_t Seed = 1;
    // Both seats played by the computer player.
    bool ComputerOnBothSides = false;
    // The game is given up after this many frames.
    std::uint64_t MaxFrames = 200000;
    // Progress lines (turns, victory points, the end); none when empty.
    std::function<void(const std::string&)> Progress;
    bool QuietEngineLog = true;
};

struct HeadlessGameResult
{
    bool Completed = false;
    std::uint64_t Frames = 0;
    int Turns = 0;
    contract::Guid LocalPlayerId;
    contract::Guid ComputerPlayerId;
    std::map<contract::Guid, int> VictoryPoints;
    int LocalPlayerActions = 0;
};

// The options of a two-player local game on the map, to the map's victory points, with culture and raids.
contract::GameOptionsDto LocalGameOptions(const contract::GameMapDetailsDto& map);

HeadlessGameResult RunHeadlessLocalGame(const contract::BrimholtConfigDto& config,
                                        const contract::GameMapDetailsDto& map,
                                        const contract::GameOptionsDto& gameOptions,
                                        const HeadlessGameOptions& options);

} // namespace session
