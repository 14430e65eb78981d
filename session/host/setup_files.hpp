#pragma once

// A game setup read from files: the rules configuration (a BrimholtConfigDto) and a map (GameMapDetailsDto),
// each as JSON.

#include "contract/codec/json.hpp"
#include "session/host/headless_game.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace BrimholtHeadless {

inline std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline GameSetup SetupFromFiles(const std::string& configPath, const std::string& mapPath)
{
    GameSetup setup;
    setup.config = contract::read_json<contract::BrimholtConfigDto>(ReadText(configPath));
    setup.map = contract::read_json<contract::GameMapDetailsDto>(ReadText(mapPath));
    if (setup.map.VictoryPoints > 0) {
        setup.victoryPoints = static_cast<std::uint32_t>(setup.map.VictoryPoints);
    }
    return setup;
}

} // namespace BrimholtHeadless
