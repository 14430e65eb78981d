// What the economy popups send, taken by the real rules engine: bank trades of three cards and of a pair with a
// port, an automatic trade, a culture and a military upgrade in a local game against the computer player; and a
// chosen discard in the shape the discard popup sends it (a kind taken back is listed with 0).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/commands/game_commands.hpp"
#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "contract/codec/json.hpp"
#include "engine/cheats/cheat_payload.hpp"
#include "engine/cheats/cheat_records.hpp"
#include "engine/core/services/card_discard_logic_interface.hpp"
#include "engine/rules/support/player_rules.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/async/scheduler.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/game/engine_map_profile.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_model_commands.hpp"
#include "session/local/headless_local_game.hpp"
#include "session/local/local_engine_factory.hpp"
#include "session/local/scripted_local_player.hpp"
#include "tests/engine/rules/support/player_rules_fixture.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace bh_test {
namespace {

namespace C = contract;
namespace Cheat = BrimholtGameplay::Cheat::Models;
namespace M = BrimholtGameplay::Models;
using session::GameController;

const C::Guid kMe = C::Guid::Parse("aaaaaaaa-0000-0000-0000-000000000001");
const C::Guid kBot = C::Guid::Parse("bbbbbbbb-0000-0000-0000-000000000002");

// A local game with cheats on, both seats played by the computer player, stopped at the start of my first move
// round: the requests below reach the engine before the computer player's next step.
class LocalEconomy : public ::testing::Test
{
  protected:
    LocalEconomy()
    {
        const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
        const auto meta = app::config::LoadMetaData(store);
        config->SetAll(app::config::BuildRulesConfig(meta));
        for (const auto& r : meta.GameResourcesConfig.Configs) {
            ids[r.InternalName] = r.Id;
        }
        map = C::read_json<C::GameMapDetailsDto>(store.Read("maps/" + store.List("maps").front() + ".json"));
        Expect(controller.SetConnection(session::GameConnectionType::Local,
                                        session::InitializedGame{C::Guid{}, map, session::LocalGameOptions(map)}));
        Expect(controller.JoinPlayerAsync(kMe, false, "Player"));
        Expect(controller.JoinPlayerAsync(kBot, true, "Computer"));
        Expect(controller.StartGame());
        // The scripted player plays my set-up and stops at my first move, which the test then plays.
        session::ScriptedLocalPlayer setUp(
            bus, controller, kMe, session::ScriptedPlayerConfig::FromRules(config->BuildingPlacingConfig()), 11);
        for (int frame = 0; frame < 40000 && !MyMove(); ++frame) {
            HandOn();
            if (!MyMove()) {
                setUp.Act();
            }
        }
    }
    // A frame: the engine's events reach the bus at its fixed update.
    void HandOn()
    {
        scheduler.Tick({1.0f / 60, 1.0f / 60});
        scheduler.FixedTick(1.0f / 60);
        scheduler.LateTick();
    }
    static void Expect(const session::GameTask& task) { EXPECT_EQ(session::FailureOf(task), nullptr); }
    bool MyMove() const
    {
        if (recorder.Count<session::PlayerRoundCmd>() == 0) {
            return false;
        }
        const auto& round = recorder.Last<session::PlayerRoundCmd>();
        return round.Type == C::RoundType::Move && round.Player->PlayerId == kMe;
    }
    // Sets my amount of each named resource (the cheat applies to the player whose move it is).
    void Hold(const std::map<std::string, int>& amounts)
    {
        for (const auto& [name, amount] : amounts) {
            const int now = Held(name);
            Expect(controller.PublishCheat(
                C::CheatType::ModifyResource,
                BrimholtGameplay::Cheat::WriteCheat(Cheat::ModifyResourceCheat{ids.at(name), amount - now})));
        }
        HandOn();
    }
    int Held(const std::string& name) const
    {
        int amount = 0;
        // A trade announces the hand after it, as a resources update does.
        auto read = [&](const C::Guid& player, const std::vector<M::ResourceWithAmountModel>& hand) {
            if (player == kMe) {
                for (const auto& e : hand) {
                    amount = e.ResourceId == ids.at(name) ? e.Amount : amount;
                }
            }
        };
        for (const auto& r : recorder.received) {
            if (r.type == typeid(session::PlayerResourcesUpdateCmd)) {
                const auto& cmd = std::any_cast<const session::PlayerResourcesUpdateCmd&>(r.command);
                read(cmd.PlayerId, cmd.Resources);
            } else if (r.type == typeid(session::PlayerTradeCmd)) {
                const auto& cmd = std::any_cast<const session::PlayerTradeCmd&>(r.command);
                read(cmd.PlayerId, cmd.Resources);
            }
        }
        return amount;
    }

    app::CommandsProvider bus;
    std::shared_ptr<session::BrimholtConfigService> config = std::make_shared<session::BrimholtConfigService>();
    C::GameMapDetailsDto map;
    session::StreamEngineConsole console;
    platform::async::Scheduler scheduler;
    GameController controller{bus,
                              config,
                              session::MakeEngineMapper(),
                              console,
                              scheduler,
                              nullptr,
                              session::LocalGameSetup{[] {
                                                          return session::MakeLocalEngine({11, true});
                                                      },
                                                      [] { return kMe; }, true}};
    session::testing::CommandRecorder<session::PlayerRoundCmd, session::PlayerResourcesUpdateCmd,
                                      session::PlayerTradeCmd, session::PlayerCultureUpdatedCmd,
                                      app::PlayerUpgradeMilitaryCmd>
        recorder{bus};
    std::map<std::string, C::Guid> ids;
};

TEST_F(LocalEconomy, BankTradesOfThreeCardsAndOfAPairWithThePortCard)
{
    ASSERT_TRUE(MyMove());
    Hold({{"Wool", 3}, {"Ore", 1}, {"Wood", 1}, {"Clay", 0}});
    const auto& layout =
        app::config::LoadMetaData(platform::assets::TextAssetStore(std::filesystem::path(BH_SOURCE_DIR) / "assets"))
            .UITradingConfig;
    controller.ResourceTrade({ids.at("Clay"), {ids.at("Wool"), ids.at("Ore"), ids.at("Wood")}});
    HandOn();
    EXPECT_EQ(Held("Clay"), 1);
    EXPECT_EQ(Held("Wool"), 2);
    EXPECT_EQ(Held("Ore"), 0);
    controller.ResourceTrade({ids.at("Clay"), {ids.at("Wool"), ids.at("Wool"), layout.PortCard.Id}});
    HandOn();
    EXPECT_EQ(Held("Clay"), 2) << "the special card stands for the port and costs nothing";
    EXPECT_EQ(Held("Wool"), 0);
}

TEST_F(LocalEconomy, AnAutomaticTradeAndTheUpgrades)
{
    ASSERT_TRUE(MyMove());
    Hold({{"Wood", 3}, {"Ore", 0}});
    controller.ResourceMultiTrade({{{ids.at("Ore"), 1}}, {{ids.at("Wood"), 3}}});
    HandOn();
    EXPECT_EQ(Held("Ore"), 1);
    EXPECT_EQ(Held("Wood"), 0);

    Hold({{"Wool", 1}, {"Wheat", 1}, {"Ore", 1}, {"Paper", 1}, {"Cloth", 1}, {"Coin", 1}});
    controller.UpgradeMilitary();
    HandOn();
    ASSERT_GT(recorder.Count<app::PlayerUpgradeMilitaryCmd>(), 0u);
    EXPECT_EQ(recorder.Last<app::PlayerUpgradeMilitaryCmd>().MilitaryPower, 1);
    controller.UpgradeCulture(C::BrimholtCultureType::Science);
    controller.UpgradeCulture(C::BrimholtCultureType::Commerce);
    controller.UpgradeCulture(C::BrimholtCultureType::Politics);
    HandOn();
    EXPECT_EQ(recorder.Count<session::PlayerCultureUpdatedCmd>(), 3u) << "each track's first level, with a city";
}

using BrimholtGameplay::Testing::Ore;
using BrimholtGameplay::Testing::Wood;

class DiscardShape : public BrimholtGameplay::Testing::PlayerRulesFixture
{
};

TEST_F(DiscardShape, AKindTakenBackIsListedWithZero)
{
    const std::vector<BrimholtGameplay::ResourceConfigAmountList> sent = {
        {{Wood, 0}, {Ore, 6}}, // wood laid and taken back, then six ore
        {{Ore, 3}, {Wood, 3}},
    };
    for (const auto& discard : sent) {
        A().Resources.clear();
        BrimholtGameplay::Testing::Give(A(), Ore, 8);
        BrimholtGameplay::Testing::Give(A(), Wood, 4);
        auto discards = rules.Get<BrimholtGameplay::ICardDiscardLogic>();
        discards->TryDiscardRandomResources(state, A().PlayerId);
        ASSERT_TRUE(A().HasState(C::GamePlayerState::DiscardCardsAwaited));
        discards->DiscardResourcesFromPlayer(state, A().PlayerId, discard);
        EXPECT_FALSE(A().HasState(C::GamePlayerState::DiscardCardsAwaited));
        EXPECT_EQ(BrimholtGameplay::RuleSupport::HandSize(A()), 6);
    }
}

} // namespace
} // namespace bh_test
