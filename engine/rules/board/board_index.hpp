#pragma once

#include "engine/core/models/models.hpp"

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace BrimholtGameplay {

// Look-ups over one state's runtime board, built for one rule call and dropped after it, so nothing is
// cached between calls. Corners are resolved to the board's own corner objects: pieces and places carry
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
    bool Occupied(const Models::Map::NodeModel& node) const { return occupied_.contains(&node); }

    // The first road (bridge) place between the two corners, in either order, or none.
    Models::Map::MapRoadModel* RoadPlace(const Corner* a, const Corner* b) const { return Place(roadPlaces_, a, b); }
    Models::Map::MapRoadModel* BridgePlace(const Corner* a, const Corner* b) const { return Place(bridgePlaces_, a, b); }

private:
    struct PairHash
    {
        std::size_t operator()(const std::pair<const void*, const void*>& p) const noexcept
        {
            return std::hash<const void*>{}(p.first) * 31u + std::hash<const void*>{}(p.second);
        }
    };
    using PlaceMap = std::unordered_map<std::pair<const void*, const void*>, Models::Map::MapRoadModel*, PairHash>;

    static std::pair<const void*, const void*> Key(const Models::Map::NodeModel* a, const Models::Map::NodeModel* b);
    void IndexPlaces(std::vector<Models::Map::MapRoadModel>& places, PlaceMap& into);
    Models::Map::MapRoadModel* Place(const PlaceMap& places, const Corner* a, const Corner* b) const;

    Models::Map::GameMapModel* board_;
    std::unordered_map<Guid, const Models::Map::HexModel*, GuidHash> tiles_;
    std::unordered_map<Guid, const Models::Map::NodeModel*, GuidHash> nodesById_;
    std::unordered_map<const Corner*, const Models::Map::NodeModel*> nodesByCorner_;
    std::unordered_set<const Models::Map::NodeModel*> occupied_;
    PlaceMap roadPlaces_;
    PlaceMap bridgePlaces_;
};

} // namespace BrimholtGameplay
