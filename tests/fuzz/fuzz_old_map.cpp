// A map in the old relaxed notation: repaired, read and converted. What the import refuses is fine; anything else
// (another exception, a sanitizer report, a time-out) is a finding.
#include "contract/codec/decode_error.hpp"
#include "domain/maps/old_map_mapper.hpp"
#include "engine/core/board/board_errors.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)domain::OldMapMapper::LoadOldMapText(text);
    } catch (const contract::DecodeError&) {
    } catch (const BrimholtGameplay::Board::InvalidMapError&) {
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
