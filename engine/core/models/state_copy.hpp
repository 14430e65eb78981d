// Deep copies of the game record that keep its sharing inside the copy.
#pragma once

#include "engine/core/models/brimholt_state_model.hpp"
#include "engine/core/models/copy_arena.hpp"
#include "engine/core/models/map/game_map_model.hpp"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace BrimholtGameplay::Models {

// Maps each shared object of the original to its copy, so that every reference to one
// object in the original leads to one object in the copy, and holds the arena the copies are
// made in. Open addressing over one array, kept by the thread between copies: a record holds
// several hundred shared objects and the memo should not allocate per entry, nor per copy.
class CopyMemo
{
  public:
    // Room for the expected number of shared objects, and the bytes their copies take.
    CopyMemo(std::size_t expected, std::size_t arenaBytes);
    ~CopyMemo();
    CopyMemo(const CopyMemo&) = delete;
    CopyMemo& operator=(const CopyMemo&) = delete;

    template <class T, class MakeCopy> std::shared_ptr<T> Share(const std::shared_ptr<T>& original, MakeCopy&& makeCopy)
    {
        if (!original) {
            return nullptr;
        }
        Slot& slot = Find(original.get());
        if (slot.key != nullptr) {
            return std::static_pointer_cast<T>(slot.copy);
        }
        std::shared_ptr<T> copy = makeCopy(*original);
        Insert(original.get(), copy);
        return copy;
    }

    template <class T, class... Args> std::shared_ptr<T> Make(Args&&... args)
    {
        return MakeInArena<T>(*arena_, std::forward<Args>(args)...);
    }
    CopyArena& Arena() const noexcept { return *arena_; }

  private:
    struct Slot
    {
        const void* key = nullptr;
        std::shared_ptr<void> copy;
    };

    Slot& Find(const void* key);
    void Insert(const void* key, std::shared_ptr<void> copy);
    void Grow();
    static std::vector<Slot>& Spare();

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    // Owned until the destructor finishes the copy; then its objects keep it.
    CopyArena* arena_ = nullptr;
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
