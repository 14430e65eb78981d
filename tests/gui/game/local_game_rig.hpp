#pragma once
// A seeded local game on the first bundled map, played on a statistics world's bus by the real game controller
// and engine: the scripted player on my seat against the computer player. It counts the dice sums thrown and keeps
// the engine's statistics records as they arrive.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "contract/codec/json.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/game/engine_console.hpp"
#include "session/game/engine_map_profile.hpp"
#include "session/local/headless_local_game.hpp"
#include "session/local/local_engine_factory.hpp"
#include "session/local/scripted_local_player.hpp"
#include "tests/gui/game/game_stats_world.hpp"

namespace bh_test {

template <class World>
class LocalGameRig final : public app::ICommandReceiver<session::DicesThrownCmd>,
                           public app::ICommandReceiver<app::GameCompleteCmd>,
                           public app::ICommandReceiver<app::GameStatsCmd>,
                           public app::ICommandReceiver<session::PlayerRoundCmd>
{
  public:
    LocalGameRig(World& world, std::uint32_t seed) : world_(world)
    {
        const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
        world.config->SetAll(app::config::BuildRulesConfig(app::config::LoadMetaData(store)));
        map_ = contract::read_json<contract::GameMapDetailsDto>(
            store.Read("maps/" + store.List("maps").front() + ".json"));
        std::mt19937 ids(seed);
        me = contract::Guid::Random(ids);
        computer = contract::Guid::Random(ids);
        const session::LocalEngineOptions engine{seed, true};
        const auto myId = me;
        controller = std::make_shared<session::GameController>(
            *world.bus, world.config, session::MakeEngineMapper(), console_, world.scheduler, nullptr,
            session::LocalGameSetup{[engine] { return session::MakeLocalEngine(engine); }, [myId] { return myId; },
                                    false});
        world.localController = controller;
        world.lobbyRepository->options = session::LocalGameOptions(map_);
        const auto& buildings = world.config->BuildingPlacingConfig();
        player_.emplace(*world.bus, *controller, me, session::ScriptedPlayerConfig::FromRules(buildings), seed);
        receiving_ = world.bus->AddReceiver(*this);
    }
    ~LocalGameRig() override
    {
        world_.localController.reset();
        controller->DisposeAsync();
    }

    void Start()
    {
        controller->SetConnection(session::GameConnectionType::Local,
                                  session::InitializedGame{contract::Guid{}, map_, world_.lobbyRepository->options});
        controller->JoinPlayerAsync(me, false, "Player");
        controller->JoinPlayerAsync(computer, true, "Computer");
        controller->StartGame();
    }
    // One frame of the application: the scheduler's update, fixed and late steps, the GUI, the scripted player.
    void Frame()
    {
        world_.Frame();
        world_.scheduler.FixedTick(static_cast<float>(GuiHarness::FrameSeconds));
        world_.scheduler.LateTick();
        player_->Act();
    }
    // Frames until the condition holds or the game has run too long; whether it holds.
    template <class Condition> bool RunUntil(Condition condition, int maxFrames = 200000)
    {
        for (int i = 0; i < maxFrames && !condition(); ++i) {
            Frame();
        }
        return condition();
    }

    void OnCommandReceived(const session::DicesThrownCmd& command) override
    {
        ++throws[command.DiceThrowModel.Value1 + command.DiceThrowModel.Value2];
        ++throwCount;
    }
    void OnCommandReceived(const app::GameCompleteCmd& command) override { finalRecord = command.Stats; }
    void OnCommandReceived(const app::GameStatsCmd& command) override { currentRecord = command.Stats; }
    void OnCommandReceived(const session::PlayerRoundCmd& command) override
    {
        moveRounds += command.Type == contract::RoundType::Move ? 1 : 0;
        if (onRound) {
            onRound(command);
        }
    }
    bool IsActiveToReceive() override { return true; }

    contract::Guid me, computer;
    std::shared_ptr<session::GameController> controller;
    std::map<std::int32_t, std::int32_t> throws; // dice sum to throws, as the test counted them
    int throwCount = 0;
    int moveRounds = 0;
    // Runs as each round reaches the screens, in the fixed update that hands it on: what a screen opened then sees.
    std::function<void(const session::PlayerRoundCmd&)> onRound;
    std::optional<contract::GameCompleteStatsDto> finalRecord;
    std::optional<contract::GameCurrentStatsDto> currentRecord;

  private:
    World& world_;
    contract::GameMapDetailsDto map_;
    session::StreamEngineConsole console_;
    std::optional<session::ScriptedLocalPlayer> player_;
    platform::events::Subscription receiving_;
};

} // namespace bh_test
