// Where each number of a six-sided die sits on its body. The die's model is turned inside the body by one of the
// cube's 24 turns; the body, and so the physics, never notices. The untouched model has 1 on +Y, 6 on -Y, 2 on +Z,
// 5 on -Z, 3 on +X and 4 on -X (opposite sides add up to seven; 1, 2 and 3 run counter-clockwise round their
// corner), each picture upright toward +Y, or toward -Z on the top side and +Z on the bottom side.
#pragma once

#include "platform/dice/dice_math.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace platform::dice {

// A side of the body by its outward normal in the body's own frame.
enum class Side : std::uint8_t { PosX, NegX, PosY, NegY, PosZ, NegZ };

Vec3 NormalOf(Side side);
// The side whose normal is nearest to a direction of the body's frame.
Side SideAlong(Vec3 direction);
// The side of a body in that orientation whose normal points most nearly up (+Y).
Side UpSide(const Quat& orientation);

class DieNumbering
{
  public:
    static constexpr int Faces = 6;
    static constexpr int TurnCount = 24;

    // The untouched model.
    DieNumbering() = default;
    // Turn 0 to 23 of the cube (0 leaves the model as it is).
    static DieNumbering Turn(int index);
    // The four turns that put the number on the side.
    static std::vector<DieNumbering> Putting(int number, Side side);

    // Numbers run from 1 to 6.
    Side SideOf(int number) const;
    Vec3 NormalOf(int number) const;    // body frame
    Vec3 PictureUpOf(int number) const; // body frame
    int NumberOn(Side side) const;

    friend bool operator==(const DieNumbering&, const DieNumbering&) = default;

  private:
    using Matrix = std::array<std::array<int, 3>, 3>;
    explicit DieNumbering(const Matrix& turn) : turn_(turn) {}
    Vec3 Apply(Vec3 v) const;

    Matrix turn_{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

} // namespace platform::dice
