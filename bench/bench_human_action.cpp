// A human player's action through the engine's facade, on a late-game four-player record taken from a bot
// game: placing a road and ending the turn. Each call starts from the same restored record (restoring is not
// timed); the distribution of the calls is reported at p50 and p99.
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/models/state_copy.hpp"
#include "session/host/bundled_setup.hpp"
#include "session/host/headless_game.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using namespace BrimholtHeadless;

StatePtr Copy(const Models::BrimholtStateModel& record)
{
    return std::make_shared<Models::BrimholtStateModel>(Models::DeepCopy(record));
}

const GameSetup& Classic()
{
    static const GameSetup setup = LoadBundledSetup("Classic");
    return setup;
}

// The record of a seeded four-bot game in the player round with the most roads on the board. Every seat then
// belongs to a human, so ending a turn schedules no bot step, and every hand is full enough to build.
const Models::BrimholtStateModel& LateGameRecord()
{
    static const Models::BrimholtStateModel record = [] {
        GameOptions options;
        options.seed = 7;
        options.seats = {BotKind::Bot1, BotKind::Bot1, BotKind::Bot1, BotKind::Bot1};
        std::optional<Models::BrimholtStateModel> taken;
        options.afterTrigger = [&](const Models::BrimholtStateModel& state) {
            if (state.BrimholtStateType == Models::BrimholtStateType::PlayerRound &&
                (!taken || state.Roads.size() > taken->Roads.size())) {
                taken = Models::DeepCopy(state);
            }
        };
        PlayGame(Classic(), options);
        if (!taken) {
            throw std::runtime_error("the game never reached the player round");
        }
        for (auto& player : taken->Players) {
            player.IsBot = false;
            for (auto& resource : player.Resources) {
                resource.Amount = 50;
            }
        }
        return std::move(*taken);
    }();
    return record;
}

// The engine behind its facade, with the headless host's services.
struct Table
{
    Table() : engine(Catalogue())
    {
        engine.AddLogic<Core::IBrimholtLogger>(std::make_shared<HeadlessLogger>(false));
        engine.AddLogic<Core::IBrimholtConfigService>(std::make_shared<HeadlessConfig>(Classic().config));
        engine.AddLogic<Core::IInnerActionsLogic>(std::make_shared<VirtualScheduler>());
        engine.AddLogic<Core::IEventBrimholtService>(std::make_shared<CountingEvents>());
    }

    static Core::LogicCatalogue Catalogue() { return session::LocalEngineCatalogue(7); }

    BrimholtLogicManager engine;
};

// The player on turn: the first in turn order who has neither moved nor been disabled.
Guid CurrentPlayer(const Models::BrimholtStateModel& record)
{
    const Models::GamePlayerModel* current = nullptr;
    for (const auto& player : record.Players) {
        if (!player.Disabled && !player.PlayerMoved &&
            (current == nullptr || player.OrderIndex < current->OrderIndex)) {
            current = &player;
        }
    }
    if (current == nullptr) {
        throw std::runtime_error("nobody is on turn");
    }
    return current->PlayerId;
}

// A road place where the current player's road is accepted, tried on the table itself.
contract::RoadCoordinateDto AcceptedRoad(Table& table, const Models::BrimholtStateModel& record, const Guid& player)
{
    for (const auto& place : record.GameMap->Roads) {
        if (!place.IsEmpty) {
            continue;
        }
        const auto coordinate = Mapping::Map<contract::RoadCoordinateDto>(*place.Coordinates);
        table.engine.UpdateSilentState(Copy(record));
        table.engine.PlaceRoad(player, coordinate);
        if (table.engine.GetBrimholtStateAsync()->Roads.size() > record.Roads.size()) {
            return coordinate;
        }
    }
    throw std::runtime_error("no road place accepts the current player's road");
}

void Report(benchmark::State& state, std::vector<double>& microseconds)
{
    if (microseconds.empty()) {
        return;
    }
    std::sort(microseconds.begin(), microseconds.end());
    const auto at = [&](double share) {
        return microseconds[static_cast<std::size_t>(share * static_cast<double>(microseconds.size() - 1))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = microseconds.back();
}

// Times one facade call per iteration, each on a freshly restored copy of the record.
void TimeCalls(benchmark::State& state, const std::function<void(Table&, const Guid&)>& call,
               const std::function<void(Table&, const Guid&)>& prepare = {})
{
    const auto& record = LateGameRecord();
    const Guid player = CurrentPlayer(record);
    Table table;
    if (prepare) {
        prepare(table, player);
    }
    std::vector<double> microseconds;
    for (auto _ : state) {
        table.engine.UpdateSilentState(Copy(record));
        const auto started = std::chrono::steady_clock::now();
        call(table, player);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(elapsed.count());
        microseconds.push_back(elapsed.count() * 1e6);
    }
    Report(state, microseconds);
}

void BM_PlaceRoad(benchmark::State& state)
{
    contract::RoadCoordinateDto road;
    TimeCalls(
        state, [&](Table& table, const Guid& player) { table.engine.PlaceRoad(player, road); },
        [&](Table& table, const Guid& player) { road = AcceptedRoad(table, LateGameRecord(), player); });
}
BENCHMARK(BM_PlaceRoad)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_EndTurn(benchmark::State& state)
{
    TimeCalls(state, [](Table& table, const Guid&) { table.engine.PlayerRoundComplete(); });
}
BENCHMARK(BM_EndTurn)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
