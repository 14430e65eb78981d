// A map file from the device or the bundled assets: read with its bounds and the engine's check. What the reader
// refuses is fine; a map it takes must be written and read back to the same file text, and anything else (another
// exception, a sanitizer report) is a finding.
#include "contract/codec/decode_error.hpp"
#include "engine/core/board/board_errors.hpp"
#include "engine/core/mapping/map_file.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using BrimholtGameplay::Mapping::MapFile;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    BrimholtGameplay::Models::Map::MapModel map;
    try {
        map = MapFile::Read(text);
    } catch (const contract::DecodeError&) {
        return 0;
    } catch (const BrimholtGameplay::Board::InvalidMapError&) {
        return 0;
    }
    const auto written = MapFile::Write(map);
    if (MapFile::Write(MapFile::Read(written)) != written) {
        std::abort();
    }
    return 0;
}
