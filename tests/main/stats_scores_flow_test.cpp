// A seeded local game on the whole client, the scripted player on my seat against the computer player: mid-game a
// tap on the HUD's scores button opens the statistics with the engine's current numbers and the throws this test
// counted; at the end the summary shows the engine's final record, and a tap on Home or on Rematch leaves it.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/bus/commands_provider.hpp"
#include "app/commands/game_commands.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "gui/framework/widgets/ui_current_stats_avatar_view.hpp"
#include "gui/game/game_completed_popup/ui_game_completed_popup_view.hpp"
#include "gui/game/in_game_stats_popup/ui_in_game_stats_popup_view.hpp"
#include "gui/game/stats/placement_order.hpp"
#include "gui/keys/game_completed_popup_key.hpp"
#include "gui/keys/in_game_stats_popup_key.hpp"
#include "main/states/base_state_machine.hpp"
#include "main/states/game_state.hpp"
#include "main/testing/control_report.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "session/game/local_game_service.hpp"
#include "session/local/scripted_local_player.hpp"
#include "tests/main/play_by_taps_steps.hpp"

namespace client::testing {
namespace {

using Row = gui::UIInGameStatPlayerInfoRowView;

// A game of the scripted player and the computer runs for some thousands of frames.
constexpr int GameFrames = 400000;

std::string TextOf(const platform::ui::NodeRef& ref)
{
    return ref.Get()->GetComponent<platform::ui::Text>()->GetText();
}

// What the client's bus carries of the game: every throw's sum, and the final record.
class GameWatch final : public app::ICommandReceiver<session::DicesThrownCmd>,
                        public app::ICommandReceiver<app::GameCompleteCmd>
{
  public:
    explicit GameWatch(app::ICommandsProvider& commands) : receiving_(commands.AddReceiver(*this)) {}

    void OnCommandReceived(const session::DicesThrownCmd& command) override
    {
        ++throws[command.DiceThrowModel.Value1 + command.DiceThrowModel.Value2];
        ++throwCount;
    }
    void OnCommandReceived(const app::GameCompleteCmd& command) override { finalRecord = command.Stats; }
    bool IsActiveToReceive() override { return true; }

    std::map<std::int32_t, std::int32_t> throws;
    int throwCount = 0;
    std::optional<contract::GameCompleteStatsDto> finalRecord;

  private:
    platform::events::Subscription receiving_;
};

class StatsFlow : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(driver.SignInAsGuest());
        watch.emplace(*driver.Get<app::ICommandsProvider>());
        // Made before the game starts, so it hears my first set-up offer.
        const auto& buildings = driver.Get<BrimholtGameplay::Core::IBrimholtConfigService>()->BuildingPlacingConfig();
        player.emplace(*driver.Get<app::ICommandsProvider>(), *driver.Get<session::IGameController>(), driver.MyId(),
                       session::ScriptedPlayerConfig::FromRules(buildings), Seed);
        driver.SetFrameObserver([this] {
            if (!paused) {
                player->Act();
            }
        });
        ASSERT_TRUE(driver.StartLocalGame());
    }
    void TearDown() override { driver.SetFrameObserver({}); }

    bool Shown(const std::type_info& key) { return driver.Get<gui::IUIViewManager>()->IsViewShownByKey(key); }
    const BaseState* CurrentState()
    {
        const auto machine = std::dynamic_pointer_cast<BaseStateMachine>(driver.Get<app::states::IAppStateMachine>());
        return machine ? machine->CurrentState() : nullptr;
    }

    // On one of my move turns after the game is under way, with my scripted player held: the dice thrown by tap
    // when it had not yet, and the HUD free with its scores button in reach. A turn that does not get there (my
    // discard after a seven, say) is left to the scripted player.
    ::testing::AssertionResult HoldOnMyTurnWithScoresInReach()
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            paused = false;
            const bool myTurn = driver.StepUntil(
                [&] {
                    const auto state = driver.State();
                    return watch->throwCount >= 8 && driver.IsMyTurn() && state &&
                           state->BrimholtStateType == M::BrimholtStateType::PlayerRound;
                },
                GameFrames);
            if (!myTurn) {
                return ::testing::AssertionFailure() << "no move turn of mine after eight throws";
            }
            paused = true;
            if (!driver.State()->DiceThrownThisTurn && FindControl(driver.Canvas(), "Dice")) {
                if (auto thrown = ThrowDiceByTap(driver); !thrown) {
                    return thrown;
                }
            }
            if (driver.StepUntil(
                    [&] {
                        const auto* hud = Hud(driver);
                        return hud != nullptr && !hud->IsBlocked() && driver.State()->DiceThrownThisTurn &&
                               !BubbleShown(driver) && FindControl(driver.Canvas(), "MyScores");
                    },
                    WaitFrames)) {
                return ::testing::AssertionSuccess();
            }
            // Let the scripted player finish this turn before the next try.
            paused = false;
            driver.StepUntil([&] { return !driver.IsMyTurn(); }, GameFrames);
        }
        return ::testing::AssertionFailure() << "the scores button was never in reach on my turn";
    }

    // The shown statistics against the engine's state and the throws counted.
    void ExpectStatisticsOfTheEngine()
    {
        const auto* view = driver.FindShown<gui::UIInGameStatsPopupView>();
        ASSERT_NE(view, nullptr);
        const auto state = driver.State();
        ASSERT_EQ(view->Rows().size(), state->Players.size());
        std::vector<contract::Guid> shownPlayers;
        for (const auto* row : view->Rows()) {
            const auto& avatar = *row->playerAvatarImage.Get()->GetComponent<gui::UICurrentStatsAvatarView>();
            ASSERT_NE(avatar.Model(), nullptr);
            const auto id = avatar.Model()->PlayerId();
            shownPlayers.push_back(id);
            const auto& shown = state->GetPlayerById(id);
            SCOPED_TRACE(shown.IsBot ? "the computer's row" : "my row");
            EXPECT_EQ(TextOf(row->labels[Row::VictoryPoints]), std::to_string(shown.VictoryPoints));
            EXPECT_EQ(TextOf(row->labels[Row::Roads]), std::to_string(shown.LongestRoute));
            EXPECT_EQ(TextOf(row->labels[Row::Military]), std::to_string(shown.MilitaryPower));
            EXPECT_EQ(TextOf(row->labels[Row::Card]), std::to_string(shown.DevCards.size()));
            const auto hand = TextOf(row->labels[Row::Cards]);
            // Not "/" + std::string&&, which g++ 12 at -O3 reports as an overlapping copy.
            EXPECT_TRUE(hand.ends_with(std::string("/").append(std::to_string(shown.SafeHand)))) << hand;
            const std::int32_t levels[] = {shown.CultureScience, shown.CultureCommerce, shown.CulturePolitics};
            for (int track = 0; track < 3; ++track) {
                EXPECT_EQ(TextOf(row->labels[Row::Science + track]), std::to_string(levels[track])) << track;
                // Lit pips share the track's colour; the unlit ones keep the last pip's, unless all six are lit.
                const auto pipColour = [&](int level) {
                    return row->pips[static_cast<std::size_t>(track * Row::CultureLevels + level)]
                        .Get()
                        ->GetComponent<platform::ui::Image>()
                        ->GetColor();
                };
                int lit = 0;
                for (int level = 0; level < Row::CultureLevels; ++level) {
                    lit += pipColour(level) == pipColour(0) ? 1 : 0;
                }
                EXPECT_EQ(levels[track] == 0 ? 0 : lit, levels[track]) << "pips of track " << track;
            }
        }
        ASSERT_EQ(std::set<contract::Guid>(shownPlayers.begin(), shownPlayers.end()).size(), state->Players.size());

        std::int32_t most = 0;
        for (const auto& [sum, count] : watch->throws) {
            most = std::max(most, count);
        }
        const float height = view->Parts().Node(gui::InGameStatsPopupWidget::DiceArea).Transform().sizeDelta.y;
        for (std::int32_t sum = 2; sum <= 12; ++sum) {
            const auto& column = view->Column(static_cast<std::size_t>(sum - 2));
            const std::int32_t counted = watch->throws.count(sum) ? watch->throws.at(sum) : 0;
            EXPECT_EQ(TextOf(column.rollsNumberLabel), std::to_string(counted)) << "sum " << sum;
            EXPECT_EQ(TextOf(column.sumLabel), std::to_string(sum));
            EXPECT_NEAR(column.columnGraphics.Get()->Transform().sizeDelta.y,
                        height * static_cast<float>(counted) / static_cast<float>(most), 0.01f)
                << "sum " << sum;
        }
    }

    // Plays on until the summary shows, then checks its podium against the final record.
    void PlayToTheSummary()
    {
        paused = false;
        ASSERT_TRUE(driver.StepUntil([&] { return watch->finalRecord.has_value(); }, GameFrames)) << "the game ended";
        ASSERT_TRUE(driver.StepUntil([&] { return Shown(typeid(gui::IUIGameCompletedPopupMediator)); }, WaitFrames));
        // The podium's show transition.
        driver.Frames(120);
        const auto* summary = driver.FindShown<gui::UIGameCompletedPopupView>();
        ASSERT_NE(summary, nullptr);
        const auto ordered = gui::stats::ByPlacement(watch->finalRecord->Stats);
        ASSERT_EQ(summary->Chips().size(), ordered.size());
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            const contract::PlayerGameCompleteStatsDto& record = ordered[i];
            EXPECT_EQ(summary->Chips()[i]->Model()->PlayerId(), record.PlayerId);
            EXPECT_EQ(TextOf(summary->Chips()[i]->score), std::to_string(record.VictoryPoints));
        }
    }

    static constexpr std::uint32_t Seed = 7;
    TapDriver driver{{.Seed = Seed}};
    std::optional<GameWatch> watch;
    std::optional<session::ScriptedLocalPlayer> player;
    bool paused = false;
};

TEST_F(StatsFlow, TheScoresButtonShowsTheEnginesNumbersAndHomeLeavesTheSummaryForTheMainMenu)
{
    ASSERT_TRUE(HoldOnMyTurnWithScoresInReach());
    ASSERT_FALSE(Shown(typeid(gui::IUIInGameStatsPopupMediator)));
    ASSERT_TRUE(driver.TapControl("MyScores"));
    ASSERT_TRUE(driver.StepUntil([&] { return Shown(typeid(gui::IUIInGameStatsPopupMediator)); }, WaitFrames / 5))
        << DescribeControls(driver.Canvas());
    // The histogram grows for a second.
    driver.Frames(80);
    ExpectStatisticsOfTheEngine();
    ASSERT_TRUE(driver.TapControl("Close")) << DescribeControls(driver.Canvas());
    ASSERT_TRUE(driver.StepUntil([&] { return !Shown(typeid(gui::IUIInGameStatsPopupMediator)); }, WaitFrames / 5));

    PlayToTheSummary();
    ASSERT_TRUE(driver.TapControl("Home")) << DescribeControls(driver.Canvas());
    ASSERT_TRUE(driver.StepUntil([&] { return driver.Client().ReachedMainMenu(); }, WaitFrames))
        << DescribeControls(driver.Canvas());
}

TEST_F(StatsFlow, RematchAfterTheSummaryStartsANewLocalGame)
{
    PlayToTheSummary();
    ASSERT_TRUE(driver.TapControl("Rematch")) << DescribeControls(driver.Canvas());
    const auto newGame = [&] {
        const auto* state = CurrentState();
        const auto game = std::dynamic_pointer_cast<session::GameController>(driver.Get<session::IGameController>());
        const auto engineState = driver.State();
        if (dynamic_cast<const GameState*>(state) == nullptr || game == nullptr || engineState == nullptr ||
            std::dynamic_pointer_cast<session::ILocalGameService>(game->CurrentService()) == nullptr) {
            return false;
        }
        // A fresh game: every player has at most the set-up's pieces.
        for (const auto& p : engineState->Players) {
            if (p.Roads.size() + p.Bridges.size() > 2 || p.Buildings.size() > 2) {
                return false;
            }
        }
        return driver.GameScreen() != nullptr;
    };
    ASSERT_TRUE(driver.StepUntil(newGame, WaitFrames)) << DescribeControls(driver.Canvas());
    EXPECT_FALSE(Shown(typeid(gui::IUIGameCompletedPopupMediator)));
    // The new game is played as the first was: the computer and my set-up come.
    EXPECT_TRUE(driver.StepUntil([&] { return driver.IsMyTurn(); }, 10 * WaitFrames));
}

} // namespace
} // namespace client::testing
