/*
 * Plays one two-seat local game frame by frame and returns what happened. RunHeadlessLocalGame
 * wires the bus, the game layer and the engine, joins two players and then steps a frame loop that
 * ticks the scheduler. GameWatcher listens on the bus and writes turns, points and completion into
 * the same result object the loop reads, so its Completed flag ends the loop. An optional scripted
 * player acts after each step. The listeners are created before the connection is made, and a
 * failed controller step ends the run with an exception.
 */
#include "session/local/headless_local_game.hpp"

#include <random>

#include "contract/codec/enum_names.hpp"
#include <stdexcept>

#include "app/bus/commands_installer.hpp"
#include "app/bus/commands_provider.hpp"
#include "app/commands/game_commands.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/di/context.hpp"
#include "platform/frame/frame_loop.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/game/engine_console.hpp"
#include "session/game/game_controller.hpp"
#include "session/game_installer.hpp"
#include "session/local/local_engine_factory.hpp"
#include "session/local/scripted_local_player.hpp"

namespace session {

namespace C = contract;
namespace Core = BrimholtGameplay::Core;

namespace {

// Follows the game for the result and the progress lines.
class GameWatcher final : public app::ICommandReceiver<PlayerRoundCmd>,
                          public app::ICommandReceiver<app::PlayerVictoryPointsChangedCmd>,
                          public app::ICommandReceiver<app::GameCompleteCmd>
{
  public:
    // Keeps references to the bus, the result and the options, so all three must outlive the
    // watcher; RunHeadlessLocalGame creates it after them.
    GameWatcher(app::ICommandsProvider& commands, HeadlessGameResult& result, const HeadlessGameOptions& options)
        : commands_(commands), result_(result), options_(options)
    {
        receiving_ = commands_.AddReceiver(*this);
    }

    void OnCommandReceived(const PlayerRoundCmd& command) override
    {
        if (!command.Player) {
            return;
        }
        if (command.Type != C::RoundType::Move) {
            Say("set-up: " + Name(command.Player->PlayerId) + " " + std::string(C::enum_name(command.Type)));
            return;
        }
        // Move rounds of both players are counted, so a turn here is one player's turn, not a full
        // trip round the table.
        ++result_.Turns;
        Say("turn " + std::to_string(result_.Turns) + ": " + Name(command.Player->PlayerId));
    }
    void OnCommandReceived(const app::PlayerVictoryPointsChangedCmd& command) override
    {
        // Stores the new total rather than adding to it. A player enters the map with the first
        // change, so the closing line leaves out one whose points never changed.
        result_.VictoryPoints[command.PlayerId] = command.VictoryPoints;
        Say("  " + Name(command.PlayerId) + " has " + std::to_string(command.VictoryPoints) + " victory points");
    }
    void OnCommandReceived(const app::GameCompleteCmd&) override
    {
        result_.Completed = true;
        // Appended piece by piece: g++ 12 at -O3 reports "..." + std::string&& here as an overlapping copy.
        std::string line = "game complete after ";
        line += std::to_string(result_.Turns);
        line += " turns:";
        for (const auto& [player, points] : result_.VictoryPoints) {
            line += ' ';
            line += Name(player);
            line += ' ';
            line += std::to_string(points);
        }
        Say(line);
    }
    bool IsActiveToReceive() override { return true; }

  private:
    std::string Name(const C::Guid& player) const
    {
        if (player == result_.LocalPlayerId) {
            return options_.ComputerOnBothSides ? "computer A" : "local player";
        }
        return options_.ComputerOnBothSides ? "computer B" : "computer player";
    }
    void Say(const std::string& line) const
    {
        if (options_.Progress) {
            options_.Progress(line);
        }
    }

    app::ICommandsProvider& commands_;
    platform::events::Subscription receiving_;
    HeadlessGameResult& result_;
    const HeadlessGameOptions& options_;
};

// Rethrows the failure to reach its message, then throws a runtime_error with the step in front,
// such as "StartGame failed: ...". An exception not derived from std::exception passes through
// unchanged.
void Require(const GameTask& task, const char* step)
{
    if (auto failure = FailureOf(task)) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string(step) + " failed: " + error.what());
        }
    }
}

} // namespace

C::GameOptionsDto LocalGameOptions(const C::GameMapDetailsDto& map)
{
    C::GameOptionsDto options;
    options.MapId = map.MapGuidId;
    options.MaximumPlayers = 2;
    options.VictoryPoints = static_cast<std::uint32_t>(map.VictoryPoints);
    options.EnableRaids = true;
    options.EnableCulture = true;
    return options;
}

HeadlessGameResult RunHeadlessLocalGame(const C::BrimholtConfigDto& config, const C::GameMapDetailsDto& map,
                                        const C::GameOptionsDto& gameOptions, const HeadlessGameOptions& options)
{
    HeadlessGameResult result;
    // Both ids come from one generator seeded from the options, so equal seeds give equal ids; the
    // order of the two draws matters.
    std::mt19937 ids(options.Seed);
    result.LocalPlayerId = C::Guid::Random(ids);
    result.ComputerPlayerId = C::Guid::Random(ids);

    // Wired as the application wires it: the bus and the game layer by their installers, the frame's scheduler
    // and the console bound by this root.
    platform::di::Context context;
    context.Install(std::make_unique<app::CommandsInstaller>());
    auto& root = context.Root();
    auto scheduler = std::make_shared<platform::async::Scheduler>();
    root.BindInstance<platform::async::Scheduler>(scheduler);
    root.BindInstance<IEngineConsole>(std::make_shared<StreamEngineConsole>());
    const auto myId = result.LocalPlayerId;
    const LocalEngineOptions engineOptions{options.Seed, options.QuietEngineLog};
    // The lambdas capture copies, so they do not depend on this function's locals when the game
    // layer calls them.
    context.Install(std::make_unique<GameInstaller>(
        LocalGameSetup{[engineOptions] { return MakeLocalEngine(engineOptions); }, [myId] { return myId; }, false}));

    auto& commands = *root.Resolve<app::ICommandsProvider>();
    const auto holder = std::dynamic_pointer_cast<BrimholtConfigService>(root.Resolve<Core::IBrimholtConfigService>());
    // The rules must be set before the scripted player's building costs are read from this service
    // below.
    holder->SetAll(config);
    auto& controller = *root.Resolve<IGameController>();

    platform::frame::FrameLoop loop;
    // The callbacks hold the scheduler variable by reference; it is declared before the loop and
    // so outlives it.
    const auto update = loop.AddUpdate([&](const platform::frame::FrameTime& time) { scheduler->Tick(time); });
    const auto fixed = loop.AddFixedUpdate(
        [&](const platform::frame::FrameTime& time) { scheduler->FixedTick(static_cast<float>(time.deltaTime)); });
    const auto late = loop.AddLateUpdate([&](const platform::frame::FrameTime&) { scheduler->LateTick(); });

    GameWatcher watcher(commands, result, options);

    std::optional<ScriptedLocalPlayer> player;
    // With computers on both seats there is no scripted player, and the local seat joins with the
    // computer flag set instead.
    if (!options.ComputerOnBothSides) {
        const auto& buildings = holder->BuildingPlacingConfig();
        player.emplace(commands, controller, myId, ScriptedPlayerConfig::FromRules(buildings), options.Seed);
    }

    Require(controller.SetConnection(GameConnectionType::Local, InitializedGame{C::Guid{}, map, gameOptions}),
            "SetConnection");
    Require(controller.JoinPlayerAsync(myId, options.ComputerOnBothSides, "Player"), "JoinPlayerAsync (local)");
    Require(controller.JoinPlayerAsync(result.ComputerPlayerId, true, "Computer"), "JoinPlayerAsync (computer)");
    Require(controller.StartGame(), "StartGame");

    // A fixed step, independent of the wall clock: the default limit of 200000 frames is about
    // 3333 seconds, or 55 minutes, of game time.
    constexpr double kFrameSeconds = 1.0 / 60.0;
    // When the frame limit ends the loop, Completed stays false, which is how a caller tells an
    // abandoned game from a finished one.
    while (!result.Completed && result.Frames < options.MaxFrames) {
        loop.Step(kFrameSeconds);
        ++result.Frames;
        // Acting after the step lets the player answer commands delivered during it; Act makes at
        // most one controller call per frame.
        if (player) {
            player->Act();
        }
    }
    if (player) {
        result.LocalPlayerActions = player->ActionsTaken();
    }
    Require(controller.DisposeAsync(), "DisposeAsync");
    return result;
}

} // namespace session
