// The map file: one JSON object, the serialised map model, as the client's bundled maps and the
// maps saved on the device are stored. A file is outside input: it is bounded in size and nesting,
// decoded, and then checked as the engine checks every map from outside.
#pragma once

#include "engine/core/models/map/map_description.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace BrimholtGameplay::Mapping {

class MapFile
{
  public:
    // Room for the largest map the engine accepts, written indented.
    static constexpr std::size_t MaxBytes = 8u * 1024u * 1024u;
    static constexpr std::size_t MaxDepth = 32;

    // Members are matched ignoring letter case, others are ignored, missing ones keep a new
    // record's defaults; HasPort is never read. Throws contract::DecodeError naming the member
    // ("JSON Hexes[2].Id: expected a GUID string, found null"), or Board::InvalidMapError
    // ("Invalid map: {reason}") for a map the engine refuses.
    static Models::Map::MapModel Read(std::string_view text);

    // Every member in the file's order, indented by two spaces, as UTF-8; an empty description
    // is written as null.
    static std::string Write(const Models::Map::MapModel& map);
};

} // namespace BrimholtGameplay::Mapping
