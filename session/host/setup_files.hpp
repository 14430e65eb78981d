#pragma once

// A game setup read from files: the rules configuration (a BrimholtConfigDto, JSON) and a map file, read and checked
// as the client reads its maps.

#include "contract/codec/json.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/mapping/map_file.hpp"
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

inline contract::GameMapDetailsDto ReadMapFile(const std::string& path)
{
    return BrimholtGameplay::Mapping::Map<contract::GameMapDetailsDto>(
        BrimholtGameplay::Mapping::MapFile::Read(ReadText(path)));
}

inline GameSetup SetupFromFiles(const std::string& configPath, const std::string& mapPath)
{
    GameSetup setup;
    setup.config = contract::read_json<contract::BrimholtConfigDto>(ReadText(configPath));
    setup.map = ReadMapFile(mapPath);
    if (setup.map.VictoryPoints > 0) {
        setup.victoryPoints = static_cast<std::uint32_t>(setup.map.VictoryPoints);
    }
    return setup;
}

} // namespace BrimholtHeadless
