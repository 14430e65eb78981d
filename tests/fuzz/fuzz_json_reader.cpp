// Arbitrary text decoded as JSON records: either a record or a DecodeError, and what decodes re-encodes stably.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contract/codec/json.hpp"
#include "contract/config/brimholt_config_types.hpp"

namespace {

using namespace contract;

// Decodes one text as two record types and aborts if encoding the result is not stable. This
// record gathers maps with enum and integer keys, optionals, dates and a vector in one place; the
// other type is the full configuration.
struct Sample
{
    std::map<BrimholtCultureType, Guid> ByTrack;
    std::map<std::int32_t, std::int64_t> Stats;
    std::optional<DateTime> At;
    DateTimeOffset Local;
    std::vector<Vector2> Positions;
    std::uint32_t Count = 0;
    std::optional<std::string> Name;
    BH_RECORD(Sample, BH_F(ByTrack), BH_F(Stats), BH_F(At), BH_F(Local), BH_F(Positions), BH_F(Count), BH_F(Name));
};

template <class T> void RoundTrip(std::string_view text)
{
    std::string once;
    try {
        once = write_json(read_json<T>(text), JsonStyle::CamelCase);
    } catch (const DecodeError&) {
        return;
    }
    // The first encoding is the reference, since the input may differ in spacing. This read stays
    // outside the try, so a DecodeError on the writer's own output escapes as a failure.
    if (write_json(read_json<T>(once), JsonStyle::CamelCase) != once) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<Sample>(text);
    RoundTrip<BrimholtConfigDto>(text);
    return 0;
}
