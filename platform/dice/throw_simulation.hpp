// One throw of the dice onto a walled table, simulated as rigid bodies at a fixed step until every die lies still,
// and recorded pose by pose so that it can be played back frame by frame. The throw is drawn from a seed: the same
// seed and settings give the same throw. A die that has not come to rest when the snap time is up (one pushed off
// the table, say) is laid flat on the table there.
#pragma once

#include "platform/dice/dice_math.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::dice {

// The table and its dice in world units (a die's edge is one unit by default); y is up, the table's top is y = 0
// and its centre the origin.
struct DiceTableSettings
{
    float tableWidth = 10; // along x
    float tableDepth = 7;  // along z
    float wallHeight = 3;
    float dieSize = 1;
    float gravity = 40;
    float fixedStep = 1.0f / 120;
    float snapSeconds = 5;
    // A die is at rest once it has stayed below both speeds for restSeconds, flat on the table.
    float restLinearSpeed = 0.08f;
    float restAngularSpeed = 0.2f;
    float restSeconds = 0.15f;
    float friction = 0.6f;
    float restitution = 0.3f;
};

// A disturbance of a throw: an impulse given to one die once the throw has run for atSeconds.
struct DiePush
{
    std::size_t die = 0;
    Vec3 impulse;
    float atSeconds = 0;
};

struct DieTrack
{
    std::vector<Pose> poses;  // one per step, poses[0] the start of the throw
    std::size_t restStep = 0; // from this step on the die lies still
    bool snapped = false;     // laid on the table at the snap time instead of coming to rest
    Pose rest;                // where it lies
};

struct ThrowRecord
{
    float step = 0;
    std::vector<DieTrack> dice;

    // Simulated seconds until the last die came to rest (or was snapped).
    float SettleSeconds() const;
};

ThrowRecord SimulateThrow(const DiceTableSettings& settings, std::uint64_t seed, std::size_t diceCount,
                          std::span<const DiePush> pushes = {});

} // namespace platform::dice
