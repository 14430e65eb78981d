// The lobby screens' steady costs on the headless GUI at 1920 x 1080: the chat popup opened over 1000 stored lines
// (time and allocations per opening), one line appended while it is open (time and allocations per line), and a
// list of 50 open lobbies refreshed once its entries are pooled (time, allocations and entries made per refresh,
// aim 0 entries).
#include "bench/support/allocation_counter.hpp"
#include "tests/gui/meta/lobby_rig.hpp"
#include "tests/gui/support/screenshot.hpp"

#include <benchmark/benchmark.h>

#include "gui/meta/chat_popup/ui_chat_popup_mediator.hpp"
#include "gui/meta/join_games_popup/ui_join_games_popup_mediator.hpp"

namespace {

using bench_support::allocations;

contract::ChatTextMessageDto Line(int sender, int n)
{
    contract::ChatTextMessageDto message;
    message.SenderId = bh_test::Id(sender);
    message.Text = "Line " + std::to_string(n) + ": shall we trade wool for ore before the barbarians land?";
    return message;
}

// The messages are stored in the constructor, before a benchmark reads the allocation counter or
// starts its loop, so filling the store adds nothing to the figures.
struct World : bh_test::LobbyWorld<bh_test::ScreenshotHarness>
{
    World() : LobbyWorld(platform::ui::Vec2{1920, 1080})
    {
        fakes.lobby->players = {bh_test::Seat(1, 0), bh_test::Seat(2, 1)};
        for (int i = 0; i < 1000; ++i) {
            // Senders alternate between the two seated players: i = 0 gives 1, i = 1 gives 2, i =
            // 2 gives 1 again.
            fakes.chat->lobbyMessages.push_back(Line(1 + i % 2, i));
        }
    }
};

// Spreads the allocations made since before over the iterations: 600 over 200 iterations report 3.
// Callers read before after their set-up and call this when the loop has ended; the max keeps the
// divisor at 1 or more.
void Report(benchmark::State& state, std::size_t before, const char* name)
{
    state.counters[name] = static_cast<double>(allocations.load() - before) /
                           static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_ChatPopupOpenedOver1000Lines(benchmark::State& state)
{
    World world;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        world.Show<gui::IUIChatPopupMediator>({true});
        world.Frame();
        // The popup is closed and left to settle off the clock, so that the next iteration times
        // an opening again.
        state.PauseTiming();
        world.Manager().Back();
        world.RunUntilIdle();
        state.ResumeTiming();
    }
    Report(state, before, "allocations_per_opening");
}

void BM_ChatLineAppended(benchmark::State& state)
{
    World world;
    // Opened once, ahead of the count, and not closed between iterations: the loop times lines
    // arriving at a popup already on screen.
    world.Show<gui::IUIChatPopupMediator>({true});
    world.Frame();
    int n = 0;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        world.bus->PublishCommand(app::ChatMessageReceivedCmd{Line(2, ++n), true});
        world.Frame();
    }
    Report(state, before, "allocations_per_line");
}

void BM_FiftyLobbiesRefreshedWarm(benchmark::State& state)
{
    World world;
    std::vector<contract::LobbyDto> lobbies;
    for (int i = 0; i < 50; ++i) {
        contract::LobbyDto lobby;
        lobby.LobbyId = bh_test::Id(1000 + i);
        lobby.Options.VictoryPoints = 13;
        lobby.Options.TimePerTurn = contract::TimePerTurn::OneMinute;
        // One to four players in turn: i = 3 seats four, numbered 30 to 33, and i = 4 seats one,
        // numbered 40. Steps of ten keep the numbers of different lobbies apart.
        for (int p = 0; p < 1 + i % 4; ++p) {
            lobby.Players.push_back(bh_test::Seat(10 * i + p, p));
        }
        lobbies.push_back(lobby);
    }
    world.Show<gui::IUIJoinGamesPopupMediator>({contract::GameType::Live});
    // Built once and published unchanged each time, so making the list is not counted.
    const app::LobbyListUpdatedCmd update{lobbies};
    world.bus->PublishCommand(update);
    world.Frame();
    const auto& view = *world.ViewObject<gui::IUIJoinGamesPopupMediator>()->GetComponent<gui::UIJoinGamesPopupView>();
    // Taken after the first update has had its frame; growth of the pool beyond this is what the
    // loop made.
    const std::size_t made = view.PooledCount();
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        world.bus->PublishCommand(update);
        world.Frame();
    }
    Report(state, before, "allocations_per_refresh");
    state.counters["entries_made_per_refresh"] =
        static_cast<double>(view.PooledCount() - made) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

} // namespace

BENCHMARK(BM_ChatPopupOpenedOver1000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatLineAppended)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiftyLobbiesRefreshedWarm)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
