// Any cheat kind with any payload over a small game with the real rules: a clear error or a sound game, never a
// crash, and no count below 0.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/cheats/cheat_logic.hpp"
#include "engine/core/mapping/brimholt_mapper.hpp"
#include "engine/core/models/state_copy.hpp"
#include "tests/engine/rules/support/live_rules.hpp"

namespace {

using namespace BrimholtGameplay;
using namespace BrimholtGameplay::Testing;

// Runs one cheat per input and aborts if the state that comes back breaks a bound. The constructor
// builds the rules and a starting state once; the entry point keeps them in a static, copies the
// state for each input, and checks players and barbarian step only when the handler returns
// without throwing.
struct Game
{
    LiveRules rules;
    StatePtr base;
    Cheat::CheatLogic cheats;

    Game()
    {
        rules.Put<Mapping::IBrimholtMapper>(std::make_shared<Mapping::BrimholtMapper>());
        TestBoard board;
        board.Land(0, 0, 4, Forest);
        board.Land(1, 0, 10, Mountain);
        board.Land(0, 1, 5, Field);
        base = board.Build();
        // Powers become 0, 1 and 2, so losing a single point already takes the first player below
        // the bound checked later.
        for (std::uint8_t n = 1; n <= 3; ++n) {
            AddPlayer(*base, n).MilitaryPower = n - 1;
        }
        contract::GameOptionsDto options;
        options.VictoryPoints = 10;
        base->GameOptions = options;
        cheats.Initialize(rules);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Game game;
    if (size == 0) {
        return 0;
    }
    // The remainder keeps the kind within 0 to 29: byte 31 selects kind 1. A one-byte input leaves
    // the payload empty.
    const auto type = static_cast<contract::CheatType>(data[0] % 30);
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    // The base serves every later input, so changes must land on a deep copy; otherwise a failure
    // would depend on earlier inputs.
    auto state = std::make_shared<Models::BrimholtStateModel>(Models::DeepCopy(*game.base));
    try {
        state = game.cheats.HandleCheat(state, type, payload);
    } catch (const std::exception&) {
        return 0;
    }
    for (const auto& player : state->Players) {
        if (player.MilitaryPower < 0 || player.VictoryPoints < 0) {
            std::abort();
        }
        for (const auto& resource : player.Resources) {
            if (resource.Amount < 0) {
                std::abort();
            }
        }
    }
    if (state->BarbarianStep < 0 || state->BarbarianStep > Cheat::CheatLogic::LastBarbarianStep) {
        std::abort();
    }
    return 0;
}
