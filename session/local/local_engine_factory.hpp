#pragma once
// Makes the rules engine of a local game: the core, the rules and the computer player, with an optional seed for
// repeatable games and an optional quiet logger for headless runs.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/manager/brimholt_logic_manager_interface.hpp"
#include "engine/core/manager/logic_catalogue.hpp"

namespace session {

struct LocalEngineOptions
{
    std::optional<std::uint32_t> Seed;
    bool QuietLog = false;
};

// The one wiring of the engine's logics for every game played on this machine (the client's local game, the
// headless host of the runner, the benchmarks and the whole-game tests): core, rules and computer players, cheats
// off, and the dice seeded when a seed is given.
BrimholtGameplay::Core::LogicCatalogue LocalEngineCatalogue(std::optional<std::uint32_t> seed);

std::unique_ptr<BrimholtGameplay::IBrimholtLogicManager> MakeLocalEngine(const LocalEngineOptions& options = {});

} // namespace session
