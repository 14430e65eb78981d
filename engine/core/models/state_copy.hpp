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

// What a copy does with the corner and edge objects: copies of its own, or the original's objects themselves.
enum class CoordinateCopies { Own, Shared };

// Maps each shared object of the original to its copy, so that every reference to one object in the original leads
// to one object in the copy, and makes the copies: corners, edges, buildings and roads each in a group of their own
// (one count per group, see CopyGroup), modifiers one by one by their own type. With shared coordinates (for
// RollbackCopy), the pieces it copies keep the original's corners and edges.
class CopyMemo
{
  public:
    explicit CopyMemo(const CopySizes& sizes, CoordinateCopies coordinates = CoordinateCopies::Own);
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
    // Originals to copies of one kind: open addressing over one array of plain words, kept by the thread between
    // copies, as a record holds several hundred shared objects and the memo should not allocate per entry, nor per
    // copy. One table per kind keeps each small enough to stay in the cache while the kinds that refer to it are
    // copied, and lets a copy hold its slot while the objects it refers to are copied into the other tables.
    class Table
    {
      public:
        struct Slot
        {
            const void* key = nullptr;
            // The copy, or for a modifier its place in the memo's list.
            std::uintptr_t value = 0;
        };

        Table(std::vector<Slot>& spare, std::size_t expected);
        ~Table();
        Table(const Table&) = delete;
        Table& operator=(const Table&) = delete;

        // The key's slot: the one holding it, or else the empty one where Fill puts it.
        Slot& Find(const void* key) noexcept
        {
            // Fibonacci hashing: the product's high bits mix every bit of the address.
            std::size_t index = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) * Fibonacci) >> shift_);
            while (slots_[index].key != nullptr && slots_[index].key != key) {
                index = (index + 1) & mask_;
            }
            return slots_[index];
        }
        // Fills the empty slot Find gave for the key; slots found before are invalid afterwards.
        void Fill(Slot& slot, const void* key, std::uintptr_t value)
        {
            slot.key = key;
            slot.value = value;
            if (++used_ * 2 > slots_.size()) {
                Grow();
            }
        }

      private:
        static constexpr std::uintptr_t Fibonacci = 0x9e3779b97f4a7c15ULL;

        void Size(std::size_t size);
        void Grow();

        std::vector<Slot>& spare_;
        std::vector<Slot> slots_;
        std::size_t mask_ = 0;
        unsigned shift_ = 0;
        std::size_t used_ = 0;
    };

    enum Kind : std::size_t { Corners, Edges, Buildings, Roads, Modifiers, Kinds };
    static std::vector<Table::Slot>& Spare(Kind kind);

    // The first sight of an object: its copy goes to the slot Find gave. Kept out of the look-ups, so that a look-up
    // that finds its copy, the usual case, stays small enough to be made in place in its caller.
    std::shared_ptr<Coordinates::NodeCoordinateModel> NewCorner(Table::Slot& slot,
                                                                const Coordinates::NodeCoordinateModel& original);
    std::shared_ptr<Coordinates::RoadCoordinateModel> NewEdge(Table::Slot& slot,
                                                              const Coordinates::RoadCoordinateModel& original);
    std::shared_ptr<Building::BuildingModel> NewBuilding(Table::Slot& slot, const Building::BuildingModel& original);
    std::shared_ptr<Building::RoadModel> NewRoad(Table::Slot& slot, const Building::RoadModel& original);

    void Release() noexcept;

    Table cornerCopies_;
    Table edgeCopies_;
    Table buildingCopies_;
    Table roadCopies_;
    Table modifierCopies_;
    bool shareCoordinates_ = false;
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

// A copy to put back over the record when a step fails half-way. Play never changes a corner or an edge object once
// it is made (pieces and places change, come and go; the objects they stand on do not), so the copy shares those
// with the record instead of copying them, and copies everything else as DeepCopy does: put back, the record holds
// the very corners and edges it held before. Not a copy to hand out: one that changed a corner would change both.
BrimholtStateModel RollbackCopy(const BrimholtStateModel& state);

// The same for a runtime board on its own (with its own memo).
Map::GameMapModel DeepCopy(const Map::GameMapModel& board);

// Pieces of a record copied with a memo the caller shares between calls.
Map::GameMapModel DeepCopy(const Map::GameMapModel& board, CopyMemo& memo);
GamePlayerModel DeepCopy(const GamePlayerModel& player, CopyMemo& memo);

} // namespace BrimholtGameplay::Models
