// Arbitrary bytes decoded as a few record shapes: decoding either succeeds or throws DecodeError, and whatever
// decodes re-encodes to bytes that decode to the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "contract/codec/msgpack.hpp"
#include "contract/config/brimholt_config_types.hpp"

namespace {

using namespace contract;

// The two values leave a gap between them, so map keys of this type are not consecutive numbers.
enum class Direction : std::int32_t { Top = 0, Bottom = 3 };

struct Tile
{
    Guid Id;
    Vector2 Position;
    std::optional<std::vector<Guid>> Neighbors;
    bool IsWater = false;
    std::int32_t Dice = 0;
    BH_RECORD(Tile, BH_F(Id), BH_F(Position), BH_F(Neighbors), BH_F(IsWater), BH_F(Dice));
};

struct Piece
{
    Guid Id;
    std::map<Direction, Guid> Corner;
    BH_RECORD(Piece, BH_F(Id), BH_GAP(), BH_F(Corner));
};

struct Road : Piece
{
    std::uint32_t Length = 0;
    // Length asks for position 5 while Piece lists three entries, Id, a gap and Corner, so the
    // derived record does not follow straight on from its base.
    BH_RECORD_DERIVED(Road, Piece, BH_F(Length).at(5));
};

using AnyPiece = Union<"Fuzz.AnyPiece", UnionCase<0, Piece>, UnionCase<1, Road>>;

struct Envelope
{
    AnyPiece Data;
    DateTime SentAt;
    std::optional<DateTimeOffset> Local;
    std::vector<Tile> Tiles;
    std::optional<std::string> Note;
    std::map<std::int32_t, std::int64_t> Stats;
    double Ratio = 0;
    BH_RECORD(Envelope, BH_F(Data), BH_F(SentAt), BH_F(Local), BH_F(Tiles), BH_F(Note), BH_F(Stats), BH_F(Ratio));
};

template <class T> void RoundTrip(std::span<const std::uint8_t> input)
{
    std::vector<std::uint8_t> once;
    try {
        once = write_msgpack(read_msgpack<T>(input));
    } catch (const DecodeError&) {
        return;
    }
    // This read stands outside the try: a DecodeError on bytes the writer itself made escapes and
    // stops the run, while one on the raw input just ends the probe.
    const std::vector<std::uint8_t> twice = write_msgpack(read_msgpack<T>(once));
    // Bytes are compared, never with the input, which may spell the same value in a longer form
    // than the writer picks.
    if (once != twice) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    RoundTrip<Envelope>(input);
    RoundTrip<BrimholtConfigDto>(input);
    RoundTrip<std::vector<AnyPiece>>(input);
    try {
        // Walks the same input with no record shape, value after value; malformed bytes leave the
        // loop by exception.
        MsgpackReader reader(input);
        while (!reader.AtEnd()) {
            reader.Skip();
        }
    } catch (const DecodeError&) {
    }
    return 0;
}
