/*
 * PlayGame builds an engine from a GameSetup and GameOptions, plugs in the host services defined
 * here, joins one bot per seat and then drives the game by feeding queued steps back until the
 * engine reports the end, no step is left or a limit is hit. What the engine reports collects in
 * those service objects: the scheduler holds the clock, the turn count and the final stats, the
 * logger the error count. PlayGame keeps shared pointers to them, reads them after the loop and
 * combines them with the players' points into a GameResult, which Describe turns into one line.
 */
#pragma once

// Whole games of computer players without a screen: the engine behind its facade, with a host whose
// scheduler hands the delayed bot steps back in virtual time, one at a time, earliest first. Used by the
// game runner, the game benchmark and the full-game tests; the engine's logics are the local game's own.

#include "contract/config/brimholt_config_types.hpp"
#include "contract/game/stats_records.hpp"
#include "contract/map/map_records.hpp"
#include "engine/bots/b0/bot0_logic.hpp"
#include "engine/bots/b1/bot1_logic.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/host/inner_actions_logic.hpp"
#include "engine/core/manager/brimholt_logic_manager.hpp"
#include "engine/core/models/models.hpp"
#include "engine/core/services/logic_provider.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"
#include "session/local/local_engine_factory.hpp"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace BrimholtHeadless {

using namespace BrimholtGameplay;

enum class BotKind {
    Bot1,
    Bot0,
};

inline const char* NameOf(BotKind kind)
{
    return kind == BotKind::Bot1 ? "bot1" : "bot0";
}

// What a game is played with: the rules configuration and the map.
struct GameSetup
{
    contract::BrimholtConfigDto config;
    contract::GameMapDetailsDto map;
    // Serves twice: as the target given to the engine and as the threshold a seat must reach to be
    // named winner.
    std::uint32_t victoryPoints = 10;
};

struct GameOptions
{
    std::uint32_t seed = 1;
    // One entry per seat, in join order.
    std::vector<BotKind> seats{BotKind::Bot1, BotKind::Bot1};
    // Counted per seat: with 300 and two seats, the game is cut off when turn 601 begins.
    int roundLimit = 300;
    // Bounds games in which steps keep scheduling further steps without a new playing turn, which
    // the round limit would not stop.
    long triggerLimit = 200000;
    // Prints the engine's log to stderr.
    bool log = false;
    // Called after the start and after every delivered trigger, with the record as it stands.
    std::function<void(const Models::BrimholtStateModel&)> afterTrigger;
    // Called around each bot step, for timing.
    std::function<void(std::chrono::nanoseconds)> stepTime;
    // Called with every event the engine sends, room or single player, in the order sent.
    std::function<void(const contract::BaseEvent&)> onEvent;
};

struct GameResult
{
    std::uint32_t seed = 0;
    // True once the engine has handed over its final stats; a game cut short by a limit or by an
    // empty queue leaves it false.
    bool finished = false;
    int winner = -1; // seat index
    // Begun rounds, so a partly played last round counts as a whole one.
    int rounds = 0;
    std::vector<int> points;
    long triggers = 0;
    int errors = 0; // error lines of the engine's log
    // The due time of the last step taken from the queue, not the time the run took.
    double virtualSeconds = 0;
    std::string failure; // an exception that escaped the engine
};

// ---- host services ------------------------------------------------------------------------------------------

class HeadlessConfig final : public Core::IBrimholtConfigService
{
  public:
    explicit HeadlessConfig(contract::BrimholtConfigDto config) : config_(std::move(config)) {}
    const contract::BuildingPlacingsConfigDto& BuildingPlacingConfig() const override
    {
        // The section must be present in the configuration, as it is dereferenced unchecked. The
        // reference points into this object's own copy, which the setters below change.
        return *config_.BuildingPlacingsConfig;
    }
    const contract::TileProductionsConfigDto& TileProductionConfig() const override
    {
        return *config_.TileProductionsConfig;
    }
    const std::vector<contract::ResourceWithAmountConfigDto>& MilitaryUpgradeResources() const override
    {
        // Needs two levels filled in: the culture section and the upgrade resources inside it.
        return *config_.CultureConfig->MilitaryUpgradeResources;
    }
    const contract::BrimholtConfigDto& GetConfig() const override { return config_; }
    void SetPlacingBuildingConfig(const contract::BuildingPlacingsConfigDto& c) override
    {
        config_.BuildingPlacingsConfig = c;
    }
    void SetTileProductionConfig(const contract::TileProductionsConfigDto& c) override
    {
        config_.TileProductionsConfig = c;
    }
    void SetTilesConfig(const contract::TilesConfigDto& c) override { config_.TilesConfig = c; }
    void SetPlayerConfig(const contract::PlayerConfigDto& c) override { config_.PlayerConfig = c; }
    void SetResources(const contract::ResourcesConfigDto& c) override { config_.ResourcesConfig = c; }
    void SetCultureConfig(const contract::CultureConfigDto& c) override { config_.CultureConfig = c; }
    void SetPortsConfig(const contract::PortsConfigDto& c) override { config_.PortsConfig = c; }
    void SetDevCardsConfig(const contract::DevCardsConfigDto& c) override { config_.DevCardsConfig = c; }
    void Initialize(Core::IBrimholtLogicProvider&) override {}

  private:
    contract::BrimholtConfigDto config_;
};

class HeadlessLogger final : public Core::IBrimholtLogger
{
  public:
    explicit HeadlessLogger(bool print) : print_(print) {}
    void LogError(const std::exception& ex, std::string_view message, const Core::LogArgs& args = {}) override
    {
        // Counted before Print decides whether to write, so GameResult::errors is the same with
        // the log on or off.
        ++errors;
        Print("ERROR", message, args, ex.what());
    }
    void LogError(std::string_view message, const Core::LogArgs& args = {}) override
    {
        ++errors;
        Print("ERROR", message, args, {});
    }
    void LogInfo(std::string_view message, const Core::LogArgs& args = {}) override
    {
        Print("INFO", message, args, {});
    }
    void LogWarning(std::string_view message, const Core::LogArgs& args = {}) override
    {
        Print("WARNING", message, args, {});
    }
    void LogDebug(std::string_view message, const Core::LogArgs& args = {}) override
    {
        Print("DEBUG", message, args, {});
    }
    void Initialize(Core::IBrimholtLogicProvider&) override {}
    int errors = 0;

  private:
    void Print(const char* level, std::string_view message, const Core::LogArgs& args, std::string_view error) const
    {
        if (!print_) {
            return;
        }
        // Builds level, message, arguments and error in that order: "ERROR", "no tile", the
        // argument "7" and the error "bad id" give "ERROR no tile | 7 : bad id". An argument
        // without a value still gets its separator, which keeps the positions of the others
        // readable.
        std::string line = std::string(level) + " " + std::string(message);
        for (const auto& arg : args) {
            line += " | " + arg.value_or("");
        }
        if (!error.empty()) {
            line += " : " + std::string(error);
        }
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    bool print_;
};

class CountingEvents final : public Core::IEventBrimholtService
{
  public:
    // The observer runs inside the engine's send call, so whatever it does delays the engine, and
    // an exception from it unwinds into the engine.
    explicit CountingEvents(std::function<void(const contract::BaseEvent&)> observer = {})
        : observer_(std::move(observer))
    {
    }
    void SendEventToRoomAsync(const contract::Guid&, const contract::BaseEvent& event, contract::BrimholtRoomEventType,
                              const std::vector<std::string>&) override
    {
        Count(event);
    }
    void SendEventToUserAsync(const std::string&, const contract::BaseEvent& event,
                              contract::BrimholtRoomEventType) override
    {
        Count(event);
    }
    void Initialize(Core::IBrimholtLogicProvider&) override {}
    long sent = 0;

  private:
    void Count(const contract::BaseEvent& event)
    {
        // Counts sends, not distinct events: one event sent separately to three users adds three.
        ++sent;
        // The observer is optional, and calling an empty std::function would throw.
        if (observer_) {
            observer_(event);
        }
    }
    std::function<void(const contract::BaseEvent&)> observer_;
};

// Steps come back in the order of their due time in a virtual clock (ties in the order scheduled); nothing
// is delivered inside the call that scheduled it.
class VirtualScheduler final : public Core::IInnerActionsLogic
{
  public:
    using Trigger = std::shared_ptr<Triggers::Delay::Bot::BaseBotDelayTrigger>;

    void InvokeScheduleCommand(Trigger trigger, std::chrono::milliseconds timeSpan) override
    {
        // The delay counts from the virtual clock, which during a delivery stands at the due time
        // of the step being processed. A step due at 1500 ms that schedules another after 500 ms
        // queues it for 2000 ms. With a delay of zero the new step is due at once, but behind
        // those already queued for that same time.
        queue_.push({now + timeSpan, sequence_++, std::move(trigger)});
    }
    // Setting this ends PlayGame's loop before another step is taken, even if steps are still
    // queued.
    void InvokeGameFinished(const contract::GameCompleteStatsDto& model) override { finished = model; }
    void InvokePlayerTurnStarted(const contract::Guid&, Models::BrimholtStateType stateType) override
    {
        // Other state types add nothing, so turns outside PlayerRound do not use up the round
        // limit.
        turns += stateType == Models::BrimholtStateType::PlayerRound ? 1 : 0;
    }
    void InvokePlayerVictoryPointsUpdated(const contract::Guid&, std::int32_t) override {}
    void Initialize(Core::IBrimholtLogicProvider&) override {}

    bool Empty() const { return queue_.empty(); }
    // The earliest step; the clock moves to its due time.
    Trigger Next()
    {
        // The queue must not be empty; PlayGame checks Empty() first. top() gives a const
        // reference into the queue, so the step is copied before pop() destroys it.
        auto step = queue_.top();
        queue_.pop();
        // Set before the trigger is returned, so that delays scheduled while it is processed count
        // from its due time. With no negative delays the clock cannot run backwards.
        now = step.due;
        return step.trigger;
    }

    std::chrono::milliseconds now{0};
    std::optional<contract::GameCompleteStatsDto> finished;
    // Playing turns begun.
    long turns = 0;

  private:
    struct Step
    {
        std::chrono::milliseconds due;
        std::uint64_t order;
        Trigger trigger;
        // Together with std::greater this makes the priority queue yield the smallest step first.
        // Of two steps due at 500 ms with orders 3 and 1, the one with order 1 comes out first.
        // Without the order, ties would come out in an unspecified sequence and the same seed
        // might not replay the same game.
        bool operator>(const Step& other) const { return due != other.due ? due > other.due : order > other.order; }
    };
    std::priority_queue<Step, std::vector<Step>, std::greater<>> queue_;
    std::uint64_t sequence_ = 0;
};

// Serves each seat with the bot chosen for it, so both players can sit at one table.
class SeatedBots final : public IBotLogic
{
  public:
    explicit SeatedBots(std::map<Guid, BotKind> seats)
        : seats_(std::move(seats)), bot1_(std::make_shared<Bot1Logic>()), bot0_(std::make_shared<Bot0Logic>())
    {
    }
    void Initialize(Core::IBrimholtLogicProvider& provider) override
    {
        // Both bots are set up whatever the seats say, because For can return either of them.
        bot1_->Initialize(provider);
        bot0_->Initialize(provider);
    }
    StatePtr ProcessVillageSetup(StatePtr state, const Guid& id) override
    {
        return For(id).ProcessVillageSetup(state, id);
    }
    StatePtr ProcessCitySetup(StatePtr state, const Guid& id) override { return For(id).ProcessCitySetup(state, id); }
    StatePtr ProcessRound(StatePtr state, const Guid& id) override { return For(id).ProcessRound(state, id); }
    StatePtr PlaceMetropolis(StatePtr state, const Guid& id, BrimholtCultureType track) override
    {
        return For(id).PlaceMetropolis(state, id, track);
    }
    StatePtr ProcessBotAction(StatePtr state, const Triggers::Delay::Bot::BaseBotDelayTrigger& trigger) override
    {
        // The delayed step carries its own player id, so it goes back to the kind of bot that seat
        // was given.
        return For(trigger.PlayerId).ProcessBotAction(state, trigger);
    }

  private:
    IBotLogic& For(const Guid& id)
    {
        const auto seat = seats_.find(id);
        // An id without a seat falls through to Bot1 instead of failing.
        if (seat != seats_.end() && seat->second == BotKind::Bot0) {
            return *bot0_;
        }
        return *bot1_;
    }
    std::map<Guid, BotKind> seats_;
    std::shared_ptr<Bot1Logic> bot1_;
    std::shared_ptr<Bot0Logic> bot0_;
};

// Derives a player id from the seat index alone, so PlayGame can recompute it when seating,
// joining and scoring instead of storing it. The last byte is the index plus one: seat 0 ends in
// 1, seat 2 in 3. Ids stay distinct for the first 256 seats, after which the byte repeats.
inline Guid SeatId(std::size_t seat)
{
    contract::Guid::Bytes bytes{};
    bytes[0] = 0xB7;
    bytes[15] = static_cast<std::uint8_t>(seat + 1);
    return Guid(bytes);
}

// ---- one game -----------------------------------------------------------------------------------------------

inline GameResult PlayGame(const GameSetup& setup, const GameOptions& options)
{
    GameResult result;
    result.seed = options.seed;

    std::map<Guid, BotKind> seats;
    for (std::size_t i = 0; i < options.seats.size(); ++i) {
        seats[SeatId(i)] = options.seats[i];
    }
    Core::LogicCatalogue catalogue = session::LocalEngineCatalogue(options.seed);
    // Must happen before the catalogue is moved into the engine. The factory holds its own copy of
    // the seat map, so it does not depend on the local one.
    catalogue.Register(typeid(IBotLogic), [seats] { return std::make_shared<SeatedBots>(seats); });

    BrimholtLogicManager engine(std::move(catalogue));
    auto logger = std::make_shared<HeadlessLogger>(options.log);
    auto scheduler = std::make_shared<VirtualScheduler>();
    auto events = std::make_shared<CountingEvents>(options.onEvent);
    // The host services go in before the game is initialized, so that what the engine logs,
    // schedules or sends during set-up already reaches them.
    engine.AddLogic<Core::IBrimholtLogger>(logger);
    engine.AddLogic<Core::IBrimholtConfigService>(std::make_shared<HeadlessConfig>(setup.config));
    engine.AddLogic<Core::IInnerActionsLogic>(scheduler);
    engine.AddLogic<Core::IEventBrimholtService>(events);

    auto observe = [&] {
        // The state is fetched only if someone wants to see it, which spares runs without a
        // callback the call after each trigger.
        if (options.afterTrigger) {
            options.afterTrigger(*engine.GetBrimholtStateAsync());
        }
    };
    try {
        InitializedGame game;
        game.Map = setup.map;
        // Changes the copy in game, not the caller's setup, which can therefore be reused for
        // further games. The map's own player limit gives way to the number of seats.
        game.Map.MaxPlayers = static_cast<std::int32_t>(options.seats.size());
        game.GameOptions.MaximumPlayers = static_cast<std::uint32_t>(options.seats.size());
        game.GameOptions.VictoryPoints = setup.victoryPoints;
        game.GameOptions.TimePerTurn = contract::TimePerTurn::OneMinute;
        game.GameOptions.EnableRaids = true;
        game.GameOptions.EnableCulture = true;
        engine.InitializeGameAsync(game);
        // Joining in index order keeps join order and seat order the same. The number in a name is
        // the seat, not the kind of bot: a Bot1 followed by a Bot0 become "bot1-1" and "bot0-2".
        for (std::size_t i = 0; i < options.seats.size(); ++i) {
            contract::GamePlayerJoinDto join;
            join.PlayerId = SeatId(i);
            join.IsBot = true;
            join.PlayerName = std::string(NameOf(options.seats[i])) + "-" + std::to_string(i + 1);
            engine.JoinPlayerAsync(join);
        }
        engine.StartGame();
        observe();
        // StartGame or the calls before it must have scheduled a step, or the loop ends at once.
        // An empty queue later on ends the run too, with finished unset and no failure text.
        while (!scheduler->finished && !scheduler->Empty() && result.triggers < options.triggerLimit) {
            auto trigger = scheduler->Next();
            const auto started = std::chrono::steady_clock::now();
            engine.ProcessCommand(trigger);
            if (options.stepTime) {
                options.stepTime(std::chrono::steady_clock::now() - started);
            }
            // Reached only when ProcessCommand returns, so a trigger that throws is neither timed
            // nor counted.
            ++result.triggers;
            observe();
            // The comparison is strict, so the last allowed round can be played out: with 300
            // rounds and three seats, turn 900 passes and turn 901 stops the game. That extra turn
            // makes the reported round count 301.
            if (scheduler->turns > static_cast<long>(options.roundLimit) * static_cast<long>(options.seats.size())) {
                break;
            }
        }
    } catch (const std::exception& error) {
        // The failure is kept as text and the code below still runs, so the result shows how far
        // the game got.
        result.failure = error.what();
    }
    const auto state = engine.GetBrimholtStateAsync();
    result.finished = scheduler->finished.has_value();
    const auto tableSize = static_cast<long>(options.seats.size());
    // Rounds up: seven turns at a table of three give (7 + 2) / 3 = 3 rounds. At least one seat is
    // required, since the table size is the divisor.
    result.rounds = static_cast<int>((scheduler->turns + tableSize - 1) / tableSize);
    result.errors = logger->errors;
    result.virtualSeconds = static_cast<double>(scheduler->now.count()) / 1000.0;
    int best = -1;
    for (std::size_t i = 0; i < options.seats.size(); ++i) {
        int points = 0;
        for (const auto& player : state->Players) {
            // Matched by id, so the result follows seat order whatever order the engine keeps its
            // players in. A seat without a player record scores 0.
            if (player.PlayerId == SeatId(i)) {
                points = player.VictoryPoints;
            }
        }
        result.points.push_back(points);
        // The highest score at or above the target wins, and a tie stays with the earlier seat:
        // with a target of 10, points of 10, 12 and 12 name index 1. Testing best < 0 first keeps
        // -1 from being used as an index.
        if (result.finished && points >= static_cast<int>(setup.victoryPoints) &&
            (best < 0 || points > result.points[best])) {
            best = static_cast<int>(i);
        }
    }
    // Stays -1 for an unfinished game, and also for a finished one in which no seat's points reach
    // the target.
    result.winner = best;
    return result;
}

// "seed=7 winner=2 rounds=41 points=6,10,7 triggers=1234"
inline std::string Describe(const GameResult& r)
{
    // Appended piece by piece: g++ 12 at -O3 reports "..." + std::string&& as an overlapping copy, a false alarm.
    std::string line = "seed=";
    line += std::to_string(r.seed);
    line += " winner=";
    // Printed counting from one, unlike the stored index, so it matches the number in the player's
    // name: index 1 prints as 2.
    line += r.winner < 0 ? std::string("none") : std::to_string(r.winner + 1);
    line += " rounds=";
    line += std::to_string(r.rounds);
    line += " points=";
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += std::to_string(r.points[i]);
    }
    line += " triggers=";
    line += std::to_string(r.triggers);
    // Added only after an exception, so a line without this field means none was caught. The text
    // is put between the quotes as it is, without escaping.
    if (!r.failure.empty()) {
        line += " failure=\"";
        line += r.failure;
        line += '"';
    }
    return line;
}

} // namespace BrimholtHeadless
