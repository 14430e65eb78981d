#pragma once

#include "engine/core/models/models.hpp"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace BrimholtGameplay {

// Look-ups over one state's runtime board, built for one rule call and dropped after it, so nothing is
// cached between calls. Each table is built on its first use. A call that asks for a few tiles or ids scans
// the list instead, and one that asks more gets the sorted table on the way: building it costs about as
// much as that many scans. Corners are resolved to the board's own corner objects: pieces and places carry
// those objects, and two board corners are equal exactly when they are the same object, so identity
// answers what corner equality would, in constant time. A corner from outside (a request) is resolved by
// corner equality, the board's corner on the left.
class BoardIndex
{
  public:
    using Corner = Models::Coordinates::NodeCoordinateModel;

    explicit BoardIndex(Models::BrimholtStateModel& state);

    const Models::Map::GameMapModel& Board() const noexcept { return *board_; }

    // The first tile with that id, or none (the empty id at the rim has none).
    const Models::Map::HexModel* Tile(const Guid& tileId) const;
    // Fails with "Node with id: {0} not found!".
    const Models::Map::NodeModel& NodeById(const Guid& nodeId) const;
    // The first board corner equal to the given one, or none.
    const Models::Map::NodeModel* FindNode(const Corner& corner) const;
    const Models::Map::NodeModel* FindNode(const Corner* corner) const { return corner ? FindNode(*corner) : nullptr; }

    // Some building of any owner and type (walls included) stands on the board corner.
    bool Occupied(const Models::Map::NodeModel& node) const;

    // The first road (bridge) place between the two corners, in either order, or none.
    Models::Map::MapRoadModel* RoadPlace(const Corner* a, const Corner* b) const
    {
        return Place(board_->Roads, roadPlaces_, a, b);
    }
    Models::Map::MapRoadModel* BridgePlace(const Corner* a, const Corner* b) const
    {
        return Place(board_->Bridges, bridgePlaces_, a, b);
    }

  private:
    // Up to three places of each kind end at a corner; slot k of a corner lists them by the far corner.
    static constexpr std::size_t SlotsPerCorner = 6;
    struct PlaceSlot
    {
        const Models::Map::NodeModel* farEnd = nullptr;
        Models::Map::MapRoadModel* place = nullptr;
    };
    struct PlaceTable
    {
        bool built = false;
        std::vector<PlaceSlot> slots; // SlotsPerCorner per board corner, in board order
    };

    std::size_t IndexOf(const Models::Map::NodeModel& node) const
    {
        return static_cast<std::size_t>(&node - board_->Nodes.data());
    }
    // The first board corner equal to the given one by value.
    const Models::Map::NodeModel* FindEqualNode(const Corner& corner) const;
    std::size_t CornerSlot(const Corner* corner) const;
    void Build(std::vector<Models::Map::MapRoadModel>& places, PlaceTable& table) const;
    Models::Map::MapRoadModel* Place(std::vector<Models::Map::MapRoadModel>& places, PlaceTable& table, const Corner* a,
                                     const Corner* b) const;

    // Flat tables rather than node-based hash maps: one allocation each, and the look-ups stay cheap at this size.
    Models::Map::GameMapModel* board_;
    const Models::BrimholtStateModel* state_;
    // Ids as two machine words: compared in two steps instead of sixteen.
    using IdKey = std::pair<std::uint64_t, std::uint64_t>;
    static IdKey KeyOf(const Guid& id);
    static constexpr int ScansBeforeTable = 16;
    mutable int tileScans_ = 0;
    mutable int nodeIdScans_ = 0;
    mutable bool tilesBuilt_ = false;
    mutable bool nodesByIdBuilt_ = false;
    mutable bool nodesByCornerBuilt_ = false;
    mutable bool occupiedBuilt_ = false;
    mutable std::vector<std::pair<IdKey, const Models::Map::HexModel*>> tiles_;
    mutable std::vector<std::pair<IdKey, const Models::Map::NodeModel*>> nodesById_;
    // Open addressing keyed by the corner object's address, a power of two of slots at most half full: the
    // look-up by corner is the one every other table and rule leans on.
    mutable std::vector<std::pair<const Corner*, const Models::Map::NodeModel*>> nodesByCorner_;
    mutable std::vector<bool> occupied_;
    mutable PlaceTable roadPlaces_;
    mutable PlaceTable bridgePlaces_;
};

} // namespace BrimholtGameplay
