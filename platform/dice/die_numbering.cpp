/*
 * Works out which number lies on which side of a die whose model may have been turned. The model's
 * layout is kept as two tables, and a numbering applies one of the cube's 24 rotations to them.
 * SideOf turns a number's table normal and finds the nearest side; NumberOn and Putting search
 * through it in the other direction.
 */
#include "platform/dice/die_numbering.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform::dice {

namespace {

// Indexed by the value of Side, and SideAlong casts an index back, so the order here must match
// the enumeration.
constexpr std::array<Vec3, 6> SideNormals = {Vec3{1, 0, 0},  Vec3{-1, 0, 0}, Vec3{0, 1, 0},
                                             Vec3{0, -1, 0}, Vec3{0, 0, 1},  Vec3{0, 0, -1}};

// Number -> side of the untouched model, and the picture's top there.
constexpr std::array<Side, 7> ModelSide = {Side::PosY, Side::PosY, Side::PosZ, Side::PosX,
                                           Side::NegX, Side::NegZ, Side::NegY};
// Entry 0 is filler in both tables, since CheckNumber refuses 0 before a lookup.
constexpr std::array<Vec3, 7> ModelPictureUp = {Vec3{0, 0, -1}, Vec3{0, 0, -1}, Vec3{0, 1, 0}, Vec3{0, 1, 0},
                                                Vec3{0, 1, 0},  Vec3{0, 1, 0},  Vec3{0, 0, 1}};

void CheckNumber(int number)
{
    if (number < 1 || number > DieNumbering::Faces) {
        throw std::out_of_range("A die has the numbers 1 to 6");
    }
}

} // namespace

Vec3 NormalOf(Side side)
{
    return SideNormals[static_cast<std::size_t>(side)];
}

Side SideAlong(Vec3 direction)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < SideNormals.size(); ++i) {
        // The strict comparison leaves a tie with the earlier side; {0.6, 0.8, 0} scores 0.8
        // against +y and gives that side.
        if (Dot(SideNormals[i], direction) > Dot(SideNormals[best], direction)) {
            best = i;
        }
    }
    return static_cast<Side>(best);
}

Side UpSide(const Quat& orientation)
{
    // The up direction seen from the body.
    return SideAlong(orientation.Conjugate().Rotate({0, 1, 0}));
}

DieNumbering DieNumbering::Turn(int index)
{
    // Every signed permutation matrix of determinant +1, in a fixed order.
    static const std::vector<Matrix> turns = [] {
        std::vector<Matrix> all;
        std::array<int, 3> perm = {0, 1, 2};
        do {
            for (int signs = 0; signs < 8; ++signs) {
                Matrix m{};
                for (int row = 0; row < 3; ++row) {
                    m[row][perm[row]] = (signs >> row) & 1 ? -1 : 1;
                }
                const int det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                                m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                                m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
                // Six permutations times eight sign patterns make 48 matrices; the half with
                // determinant -1 are mirror images, which no rotation can reach. The first one
                // kept is the identity, so Turn(0) leaves the model as it is.
                if (det == 1) {
                    all.push_back(m);
                }
            }
        } while (std::next_permutation(perm.begin(), perm.end()));
        return all;
    }();
    if (index < 0 || index >= TurnCount) {
        throw std::out_of_range("A cube has 24 turns");
    }
    return DieNumbering(turns[static_cast<std::size_t>(index)]);
}

// Gives four results in index order, one for each quarter turn about the axis through that side.
std::vector<DieNumbering> DieNumbering::Putting(int number, Side side)
{
    CheckNumber(number);
    std::vector<DieNumbering> found;
    for (int i = 0; i < TurnCount; ++i) {
        const DieNumbering candidate = Turn(i);
        if (candidate.SideOf(number) == side) {
            found.push_back(candidate);
        }
    }
    return found;
}

Vec3 DieNumbering::Apply(Vec3 v) const
{
    const float in[3] = {v.x, v.y, v.z};
    float out[3] = {0, 0, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            out[row] += static_cast<float>(turn_[row][col]) * in[col];
        }
    }
    return {out[0], out[1], out[2]};
}

Side DieNumbering::SideOf(int number) const
{
    return SideAlong(NormalOf(number));
}

Vec3 DieNumbering::NormalOf(int number) const
{
    CheckNumber(number);
    // The qualifier is needed because the member NormalOf hides the free function.
    return Apply(dice::NormalOf(ModelSide[static_cast<std::size_t>(number)]));
}

Vec3 DieNumbering::PictureUpOf(int number) const
{
    CheckNumber(number);
    return Apply(ModelPictureUp[static_cast<std::size_t>(number)]);
}

int DieNumbering::NumberOn(Side side) const
{
    for (int number = 1; number <= Faces; ++number) {
        if (SideOf(number) == side) {
            return number;
        }
    }
    return 0; // unreachable: a turn maps the six sides onto the six sides
}

} // namespace platform::dice
