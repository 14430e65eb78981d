#pragma once

#include "engine/core/services/logic.hpp"
#include "engine/core/services/service_types.hpp"

#include <cstdint>
#include <string>

namespace contract {
enum class CheatType : std::int32_t;
}

namespace BrimholtGameplay {

// The testers' cheat commands.
class ICheatLogic : public Core::ILogic
{
  public:
    // Runs the handler of the cheat kind with the JSON payload; a kind without a handler returns the state
    // unchanged.
    virtual StatePtr HandleCheat(StatePtr state, contract::CheatType cheatType, const std::string& payload) = 0;
};

} // namespace BrimholtGameplay
