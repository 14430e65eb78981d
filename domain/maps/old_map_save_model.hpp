#pragma once
// The records of a map in the old text notation, with their member names as they stand in the files. The import
// reads the name, description, score, players, rows, columns and tiles; the rest is kept in the records only.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/json.hpp"

namespace domain::old_maps {

struct OldMapTimestamp
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    std::int64_t Seconds = 0;
    std::int32_t Nanoseconds = 0;

    // Seconds after the Unix epoch plus Nanoseconds / 100 ticks of 100 ns; std::out_of_range outside the years 1 to
    // 9999.
    std::chrono::sys_time<Ticks> ToDateTime() const;

    friend bool operator==(const OldMapTimestamp&, const OldMapTimestamp&) = default;
};

struct Harbour
{
    std::string tile;
    std::string direction;
    std::string currency;
    BH_RECORD(Harbour, BH_F(tile), BH_F(direction), BH_F(currency));
};

struct Tile
{
    std::vector<std::string> terrain;
    bool noInitialPlacement = false;
    bool mystery = false;
    std::optional<Harbour> harbour;
    std::int32_t value = 0;
    BH_RECORD(Tile, BH_F(terrain), BH_F(noInitialPlacement), BH_F(mystery), BH_F(harbour), BH_F(value));
};

struct OldMapSaveModel
{
    contract::Json id; // any value
    std::string name;
    std::string description;
    std::string creator;
    std::string creatorUsername;
    std::int32_t victoryScore = 0;
    std::int32_t completedGames = 0;
    std::optional<std::vector<Tile>> tiles; // absent and null alike
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    OldMapTimestamp created;
    OldMapTimestamp lastModified;
    bool official = false;
    bool isGiant = false;
    std::string mapImageUrl;
    std::int32_t numberOfPlayers = 0;
    BH_RECORD(OldMapSaveModel, BH_F(id), BH_F(name), BH_F(description), BH_F(creator), BH_F(creatorUsername),
              BH_F(victoryScore), BH_F(completedGames), BH_F(tiles), BH_F(columns), BH_F(rows), BH_F(created),
              BH_F(lastModified), BH_F(official), BH_F(isGiant), BH_F(mapImageUrl), BH_F(numberOfPlayers));
};

} // namespace domain::old_maps

namespace contract {

// Any value, kept as it stands.
template <> struct JsonCodec<Json>
{
    static void Read(const Json& in, Json& v) { v = in; }
};

// The old notation of times is not known: an object with readable Seconds and Nanoseconds is taken, anything else
// (the repair leaves them as text) keeps the defaults.
template <> struct JsonCodec<domain::old_maps::OldMapTimestamp>
{
    static void Read(const Json& in, domain::old_maps::OldMapTimestamp& v);
};

} // namespace contract
