// Deep copies of the game record that keep its sharing inside the copy.
#pragma once

#include "engine/core/models/brimholt_state_model.hpp"
#include "engine/core/models/copy_arena.hpp"
#include "engine/core/models/map/game_map_model.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace BrimholtGameplay::Models {

// How many shared objects of each kind a copy expects; more may be made, at the cost of further allocations.
struct CopySizes
{
    std::size_t corners = 0;
    std::size_t edges = 0;
    std::size_t buildings = 0;
    std::size_t roads = 0;
    std::size_t modifiers = 0;

    std::size_t Objects() const noexcept { return corners + edges + buildings + roads + modifiers; }
};

// Maps each shared object of the original to its copy, so that every reference to one object in the original leads
// to one object in the copy, and makes the copies: corners, edges, buildings and roads each in a group of their own
// (one count per group, see CopyGroup), modifiers one by one by their own type.
// Open addressing over one array of plain pointers, kept by the thread between copies: a record holds several
// hundred shared objects and the memo should not allocate per entry, nor per copy.
class CopyMemo
{
  public:
    explicit CopyMemo(const CopySizes& sizes);
    ~CopyMemo();
    CopyMemo(const CopyMemo&) = delete;
    CopyMemo& operator=(const CopyMemo&) = delete;

    std::shared_ptr<Coordinates::NodeCoordinateModel>
    CopyCorner(const std::shared_ptr<Coordinates::NodeCoordinateModel>& original);
    std::shared_ptr<Coordinates::RoadCoordinateModel>
    CopyEdge(const std::shared_ptr<Coordinates::RoadCoordinateModel>& original);
    std::shared_ptr<Building::BuildingModel> CopyBuilding(const std::shared_ptr<Building::BuildingModel>& original);
    std::shared_ptr<Building::RoadModel> CopyRoad(const std::shared_ptr<Building::RoadModel>& original);
    std::shared_ptr<DevCards::DevCardModifier> CopyModifier(const std::shared_ptr<DevCards::DevCardModifier>& original);

  private:
    struct Slot
    {
        const void* key = nullptr;
        // The copy, or for a modifier its place in modifiers_.
        std::uintptr_t value = 0;
    };

    Slot& Find(const void* key) noexcept;
    void Insert(const void* key, std::uintptr_t value);
    void Grow();
    void Release() noexcept;
    static std::vector<Slot>& Spare();

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    // Owned until the destructor finishes the copy; then its objects keep it.
    CopyArena* arena_ = nullptr;
    std::optional<CopyGroupHolder<Coordinates::NodeCoordinateModel>> corners_;
    std::optional<CopyGroupHolder<Coordinates::RoadCoordinateModel>> edges_;
    std::optional<CopyGroupHolder<Building::BuildingModel>> buildings_;
    std::optional<CopyGroupHolder<Building::RoadModel>> roads_;
    std::vector<std::shared_ptr<DevCards::DevCardModifier>> modifiers_;
};

// Copies everything reachable from the record. Inside the copy a piece is one object in the
// record's list and its owner's list, and a corner one object for its node, pieces and places;
// nothing is shared with the original. Modifiers are copied by their own type.
BrimholtStateModel DeepCopy(const BrimholtStateModel& state);

// The same for a runtime board on its own (with its own memo).
Map::GameMapModel DeepCopy(const Map::GameMapModel& board);

// Pieces of a record copied with a memo the caller shares between calls.
Map::GameMapModel DeepCopy(const Map::GameMapModel& board, CopyMemo& memo);
GamePlayerModel DeepCopy(const GamePlayerModel& player, CopyMemo& memo);

} // namespace BrimholtGameplay::Models
