#pragma once
// The maps that come with the client, by name, and the writing of a map in their format.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/models/models.hpp"

namespace domain {

class IMapsRepository
{
  public:
    virtual ~IMapsRepository() = default;

    // The names of the bundled map files, without the extension, sorted by byte value.
    virtual std::vector<std::string> GetMaps() = 0;
    // Writes the map as the file "<Name>.json" in the device's own maps folder, replacing one of that name. A name
    // that is no plain file name (empty, ".", "..", a path separator or a control character) is refused with
    // std::invalid_argument and nothing is written.
    virtual void SaveMap(const BrimholtGameplay::Models::MapModel& map) = 0;
    // A new map read from the bundled file of exactly that name (letter case counts); nothing when none has it. A file
    // that is no valid map throws the reader's error (see MapFile::Read).
    virtual std::optional<BrimholtGameplay::Models::MapModel> GetMapByName(const std::string& name) = 0;
};

} // namespace domain
