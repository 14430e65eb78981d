#pragma once
// Makes the rules engine of a local game: the core, the rules and the computer player, with an optional seed for
// repeatable games and an optional quiet logger for headless runs.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/manager/brimholt_logic_manager_interface.hpp"

namespace session {

struct LocalEngineOptions
{
    std::optional<std::uint32_t> Seed;
    bool QuietLog = false;
};

std::unique_ptr<BrimholtGameplay::IBrimholtLogicManager> MakeLocalEngine(const LocalEngineOptions& options = {});

} // namespace session
