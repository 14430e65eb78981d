#pragma once

// The bundled game data: a map of assets/maps by name and the rules configuration, read from the source tree
// (or from BH_RULES_CONFIG and BH_MAP when set).

#include "bench/support/setup_files.hpp"

#include <cstdlib>
#include <string>

#ifndef BH_SOURCE_DIR
#define BH_SOURCE_DIR "."
#endif

namespace BrimholtHeadless {

inline std::string SourcePath(const std::string& relative) { return std::string(BH_SOURCE_DIR) + "/" + relative; }

inline GameSetup LoadBundledSetup(const std::string& mapName)
{
    const char* config = std::getenv("BH_RULES_CONFIG");
    const char* map = std::getenv("BH_MAP");
    return SetupFromFiles(config ? config : SourcePath("assets/config/rules.json"),
                          map ? map : SourcePath("assets/maps/" + mapName + ".json"));
}

} // namespace BrimholtHeadless
