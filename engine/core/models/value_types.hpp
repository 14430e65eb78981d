// Value types of the engine's own models: the tile position, the UTC clock value and GUID helpers.
#pragma once

#include "engine/core/models/contract_types.hpp"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace BrimholtGameplay {

// A tile's grid position: x the column, y the row (whole numbers in practice, compared exactly).
struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vector2&, const Vector2&) = default;
};

// Engine time stamps: microseconds keep the year-1 minimum representable.
using UtcDateTime = std::chrono::sys_time<std::chrono::microseconds>;

// 0001-01-01T00:00:00Z, the "minimum date-time" a new record starts with.
inline constexpr UtcDateTime MinUtcDateTime =
    UtcDateTime{std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}};

inline bool IsEmpty(const Guid& id) noexcept
{
    return id.IsEmpty();
}

// The usual 36-character hyphenated lower-case form.
inline std::string ToString(const Guid& id)
{
    return id.ToString();
}

// Accepts the 36-character form (either letter case); throws std::invalid_argument otherwise.
inline Guid ParseGuid(std::string_view text)
{
    return Guid::Parse(text);
}

// A new random (version 4) identifier. Identifiers come from their own source, apart from the
// game's random source, so drawing ids never shifts the game's random sequence.
Guid NewGuid();

using GuidHash = std::hash<Guid>;

} // namespace BrimholtGameplay
