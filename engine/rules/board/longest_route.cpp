/*
 * Measures a player's longest route by exhaustive search. Calculate loads the player's roads and
 * bridges into a Network, blocks the corners that hold other players' buildings, and asks Longest
 * for the result. Walk then explores the trails from each corner depth first, using one shared set
 * of used marks that it restores as it backs out. Blocking has to follow the adding of pieces,
 * because only corners the network already knows can be marked.
 */
#include "engine/rules/board/longest_route.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace BrimholtGameplay::LongestRoute {

using Models::Coordinates::NodeCoordinateModel;

namespace {

// The player's network as a small graph: corners numbered in order of first appearance, pieces as edges.
class Network
{
  public:
    int CornerOf(const NodeCoordinateModel* corner)
    {
        // Corners are matched with SameCorner rather than by address; a missed match would split
        // the network at that corner and shorten the result.
        for (std::size_t k = 0; k < corners_.size(); ++k) {
            if (Models::Coordinates::SameCorner(corners_[k], corner)) {
                return static_cast<int>(k);
            }
        }
        // The three lists grow together, so one corner number is valid in each of them.
        corners_.push_back(corner);
        incident_.emplace_back();
        blocked_.push_back(false);
        return static_cast<int>(corners_.size() - 1);
    }

    void AddPiece(const NodeCoordinateModel* a, const NodeCoordinateModel* b)
    {
        const int u = CornerOf(a);
        const int v = CornerOf(b);
        const int edge = static_cast<int>(ends_.size());
        ends_.push_back({u, v});
        incident_[static_cast<std::size_t>(u)].push_back(edge);
        // A piece with both ends on one corner is listed there once.
        if (v != u) {
            incident_[static_cast<std::size_t>(v)].push_back(edge);
        }
    }

    // Marks a corner of the network that holds a foreign building; corners off the network don't matter.
    void Block(const NodeCoordinateModel* corner)
    {
        for (std::size_t k = 0; k < corners_.size(); ++k) {
            if (Models::Coordinates::SameCorner(corners_[k], corner)) {
                blocked_[k] = true;
                return;
            }
        }
    }

    int Longest()
    {
        used_.assign(ends_.size(), false);
        int best = 0;
        for (std::size_t start = 0; start < corners_.size(); ++start) {
            best = std::max(best, Walk(static_cast<int>(start), true));
        }
        return best;
    }

  private:
    // The longest trail continuing from the corner over unused pieces.
    int Walk(int corner, bool isStart)
    {
        // The caller has already counted the piece leading here, so a trail may end on a blocked
        // corner but not leave it. With pieces A-B and B-C and a foreign building on B, the walks
        // from A, B and C each give 1, not 2.
        if (!isStart && blocked_[static_cast<std::size_t>(corner)]) {
            return 0;
        }
        int best = 0;
        for (int edge : incident_[static_cast<std::size_t>(corner)]) {
            if (used_[static_cast<std::size_t>(edge)]) {
                continue;
            }
            const auto [u, v] = ends_[static_cast<std::size_t>(edge)];
            used_[static_cast<std::size_t>(edge)] = true;
            best = std::max(best, 1 + Walk(u == corner ? v : u, false));
            // Frees the piece for the sibling branches and for the next start, which Longest
            // begins without clearing the marks again.
            used_[static_cast<std::size_t>(edge)] = false;
        }
        return best;
    }

    std::vector<const NodeCoordinateModel*> corners_;
    std::vector<std::vector<int>> incident_;
    std::vector<bool> blocked_;
    std::vector<std::pair<int, int>> ends_;
    std::vector<bool> used_;
};

} // namespace

int Calculate(const Models::BrimholtStateModel& state, const Models::GamePlayerModel& player)
{
    Network network;
    for (const auto* pieces : {&player.Roads, &player.Bridges}) {
        for (const auto& piece : *pieces) {
            network.AddPiece(piece->RoadCoordinateModel->Node1.get(), piece->RoadCoordinateModel->Node2.get());
        }
    }
    for (const auto& other : state.Players) {
        if (other.PlayerId == player.PlayerId) {
            continue;
        }
        for (const auto& building : other.Buildings) {
            network.Block(building->NodeCoordinate.get());
        }
    }
    return network.Longest();
}

} // namespace BrimholtGameplay::LongestRoute
