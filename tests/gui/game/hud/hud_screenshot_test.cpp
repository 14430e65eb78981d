// The HUD and the build popup over a played board, as a player sees them on the three screens: my move round before
// the throw, after a throw (a log message, the dice log, badges, a hand over the safe hand), the computer's round
// with six players, and the build popup empty, with the city chosen and with the road's no-space warning.
#include <gtest/gtest.h>

#include "gui/board/board_templates.hpp"
#include "gui/board/game_board_scene.hpp"
#include "gui/framework/look.hpp"
#include "gui/game/hud/ui_game_hud_turn_button.hpp"
#include "gui/game/hud/ui_game_hud_view.hpp"
#include "gui/game/hud/ui_top_panel_player_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/board/game_board_fixture.hpp"
#include "tests/gui/board/played_board.hpp"
#include "tests/gui/game/build_popup/build_popup_world.hpp"

namespace bh_test {
namespace {

using contract::BuildingType;
using gui::hud::HudWidget;
using platform::ui::Node;
using platform::ui::Vec2;

// The order matters: the test takes every value from BuildEmpty on as a build popup scene by
// comparing with >=. A new scene without the popup has to go before BuildEmpty, or the popup would
// be opened and checked for it.
enum class Scene { BeforeThrow, AfterThrow, ComputersRound, BuildEmpty, BuildCity, BuildNoSpace };

// The result becomes the first half of the test's name, and GoogleTest wants those names unique,
// so a new scene needs a case of its own here. The empty string after the switch is reached only
// by a value outside the enum.
const char* Name(Scene scene)
{
    switch (scene) {
    case Scene::BeforeThrow:
        return "BeforeThrow";
    case Scene::AfterThrow:
        return "AfterThrow";
    case Scene::ComputersRound:
        return "ComputersRound";
    case Scene::BuildEmpty:
        return "BuildEmpty";
    case Scene::BuildCity:
        return "BuildCity";
    case Scene::BuildNoSpace:
        return "BuildNoSpace";
    }
    return "";
}

// Every drawn picture under root that covers the point.
std::vector<std::string> Covering(const Node& root, Vec2 point)
{
    std::vector<std::string> found;
    // An inactive node ends the search for its whole subtree, because its children are not drawn
    // either, even when they are active themselves.
    if (!root.ActiveSelf()) {
        return found;
    }
    const auto* image = root.GetComponent<platform::ui::Image>();
    // Only images with some opacity count as covering, so a text or a fully transparent image at
    // the point is not reported. The children are searched whatever the result here, since a child
    // may be drawn outside its parent's rectangle.
    if (image != nullptr && image->GetColor().a > 0 && root.ScreenRect().Contains(point)) {
        found.push_back(root.Name());
    }
    for (const auto& child : root.Children()) {
        for (auto& name : Covering(*child, point)) {
            found.push_back(std::move(name));
        }
    }
    return found;
}

class HudScreenshot : public ::testing::TestWithParam<std::tuple<Scene, Vec2>>
{
};

TEST_P(HudScreenshot, IsLaidOutForAPlayer)
{
    const auto [scene, size] = GetParam();
    const bool six = scene == Scene::ComputersRound;
    const gui::board::test::PlayedGame played = gui::board::test::PlayToRound("Classic", six ? 6 : 4, 7, 6, false);
    // The board below is drawn from this state and its map, so the test stops here if the game
    // could not be played so far, and prints the outcome as the reason.
    ASSERT_TRUE(played.state && played.state->GameMap) << played.outcome;

    GameWorld<ScreenshotHarness> world(size);
    const gui::PictureSource pictures = AssetPictures(world);
    world.Register(pictures);

    // The board under the GUI, fitted to the screen.
    const auto meta = gui::board::test::BundledMetaData();
    const auto sprite = [&world](std::string_view address) { return world.Sprites().Register(address); };
    // Both are set through the class without an object, so they are shared by all boards. Each run
    // points them at its own metadata and its own world's sprites before it builds a board.
    gui::board::UIHexModelExtension::GameMetaDataService = meta.get();
    gui::board::UIHexModelExtension::SpriteLookup = sprite;
    const gui::board::BoardLook look = gui::board::test::BundledLook();
    platform::ui::TemplateRegistry registry;
    gui::board::RegisterBoardTemplates(registry, look, sprite);
    Node& camera = world.canvas.Root().CreateChild("camera");
    camera.Stretch();
    camera.SetAsFirstSibling();
    gui::board::GameBoardScene board(camera, registry, look, sprite, &world.animations, 7);
    board.Board().Initialize();
    gui::board::test::PlayedBoard placed(board, *meta, played);
    placed.Draw();
    Node& content = board.Content();
    const Vec2 logical = world.canvas.LogicalSize();
    const Vec2 extent = content.Transform().sizeDelta;
    // The smaller ratio makes the whole board fit both ways, and 0.8 leaves a margin. For a 1920
    // by 1080 canvas and a board of 1000 by 1200, the ratios are 1.92 and 0.9, so the scale is
    // 0.72.
    const float fit = std::min(logical.x / extent.x, logical.y / extent.y) * 0.8f;
    content.SetScale({fit, fit});
    // Half of the space left over on each axis centres the board; y is negative because it grows
    // upwards and the board moves down. In the same example the scaled board is 720 by 864, which
    // gives 600 and -108.
    content.SetAnchoredPosition({(logical.x - extent.x * fit) / 2, -(logical.y - extent.y * fit) / 2});

    world.StartGame(six ? 6 : 4, 1);
    // The names the chips meet most, a guest's and an online game's computer player's, and a long real one.
    world.players[0]->PlayerName = "Player 1";
    world.players[1]->PlayerName = "Computer 1";
    world.players[1]->IsBot = true;
    world.players[2]->PlayerName = "Wilhelmina Wolfgang-Wexley";
    auto& me = *world.clientGame->MyPlayer();
    me.SafeHand = 7;
    me.VictoryPoints = 3;
    // Points run 2, 3, 4 and so on, and power repeats 0, 1, 2, so that neighbouring chips show
    // different numbers.
    for (std::size_t i = 0; i < world.players.size(); ++i) {
        world.players[i]->VictoryPoints = static_cast<std::int32_t>(2 + i);
        world.players[i]->MilitaryPower = static_cast<std::int32_t>(i % 3);
    }
    world.Views()->template ShowView<gui::IUIGameHudMediator>({});
    world.RunUntilIdle();
    const auto soon = contract::DateTime::FromTimePoint(std::chrono::system_clock::now() + std::chrono::seconds(75));
    // Takes a zero-based index into the players, not an id: round(3) starts the round of the
    // player whose id is 4. It waits until the world is idle, so the round is set up before the
    // next command goes out.
    const auto round = [&](int player, contract::RoundType type) {
        world.bus->PublishCommand(session::PlayerRoundCmd(world.players[static_cast<std::size_t>(player)], soon, type));
        world.RunUntilIdle();
    };
    // The hand is replaced before the command that announces the change, so a listener that reads
    // the hand while it handles the command finds the new one. The second list holds only what was
    // gained.
    const auto resources = [&](std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> hand,
                               std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> added) {
        world.SetHand(std::move(hand));
        world.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(Id(1), std::move(added)));
    };
    using namespace ids;
    if (scene == Scene::ComputersRound) {
        round(3, contract::RoundType::Move);
        resources({{Wood, 2}, {Clay, 1}}, {});
    } else {
        round(0, contract::RoundType::Move);
    }
    if (scene == Scene::BeforeThrow) {
        resources({{Wood, 1}, {Clay, 1}, {Wool, 2}, {Wheat, 1}}, {});
    }
    if (scene == Scene::AfterThrow || scene >= Scene::BuildEmpty) {
        auto& hud =
            *world.template ViewObject<gui::IUIGameHudMediator>()->template GetComponent<gui::hud::UIGameHudView>();
        // The throw goes through its steps in order: the press on the dice, the preparation, then
        // the result. Here the view is pressed directly and the commands on the bus play the part
        // of the game's answer.
        hud.Press(gui::hud::HudButton::Dice);
        world.bus->PublishCommand(app::PrepareDiceThrowCmd{});
        BrimholtGameplay::Models::DiceThrowModel dice{Id(1), 5, 3, contract::DiceEventType::Politics};
        world.bus->PublishCommand(session::DicesThrownCmd(dice));
        // The city's hand leaves two of its five cards unpaid, which the end of the test counts.
        // Its eight wool bring the hand to 11, over the safe hand of 7.
        if (scene == Scene::BuildCity) {
            resources({{Ore, 1}, {Wheat, 2}, {Wool, 8}}, {{Ore, 1}});
        } else if (scene == Scene::AfterThrow) {
            resources({{Wood, 3}, {Clay, 2}, {Wool, 2}, {Wheat, 1}, {Ore, 1}}, {{Wood, 1}, {Clay, 1}});
        } else {
            resources({{Wood, 1}, {Clay, 1}}, {});
        }
        // A gain of the second player, while my own hand stays as it was set above.
        world.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(Id(2), {{Wheat, 2}, {Ore, 1}}));
        world.bus->PublishCommand(app::UnreadCountChangedCmd{});
        // Ninety frames of a sixtieth of a second make 1.5 seconds. The scheduler is ticked by
        // hand next to each frame, so timed work moves on together with the picture.
        for (int frame = 0; frame < 90; ++frame) {
            world.scheduler.Tick({.deltaTime = 1.0 / 60, .unscaledDeltaTime = 1.0 / 60});
            world.Frame();
        }
        world.bus->PublishCommand(app::MyDevCardsUpdatedUICmd{});
    }
    if (scene >= Scene::BuildEmpty) {
        world.OpenBuild();
        if (scene == Scene::BuildCity) {
            world.BuildView().OnBuildingSelect(BuildingType::City);
        } else if (scene == Scene::BuildNoSpace) {
            world.BuildView().OnBuildingSelect(BuildingType::Road);
            // An empty list of free roads, sent after the road is chosen, is what brings up the
            // no-space warning.
            world.bus->PublishCommand(session::AvailableRoadsCmd({}));
        }
    }
    // The badges pulse for ever: a fixed number of frames ends the transitions and keeps the log on screen.
    for (int frame = 0; frame < 30; ++frame) {
        world.Frame();
    }
    world.Draw();
    // The picture is saved before the first layout check, and its path is put in the trace, so
    // every failure below names the image to look at.
    const auto path = world.Save();
    SCOPED_TRACE(path.string());

    Node& hudRoot = *world.template ViewObject<gui::IUIGameHudMediator>();
    auto& hud = *hudRoot.GetComponent<gui::hud::UIGameHudView>();
    ExpectReadableLayout(world.Camera(), world.canvas, hudRoot);
    if (scene >= Scene::BuildEmpty) {
        ExpectReadableLayout(world.Camera(), world.canvas, *world.template ViewObject<gui::IUIBuildPopupMediator>());
    }
    // Every name on one line inside its chip: the computer's whole, a little smaller; the long one cut short.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* chip = hud.Chip(Id(static_cast<int>(i) + 1));
        // A player whose chip is missing or not active has no name on the screen to measure, so
        // the checks pass over him.
        if (chip == nullptr || !chip->Owner().ActiveInHierarchy()) {
            continue;
        }
        const auto& label = *chip->playerNameText.Get()->GetComponent<platform::ui::Text>();
        SCOPED_TRACE(world.players[i]->PlayerName);
        EXPECT_EQ(label.LineCount(), 1u);
        // This one asserts, because the next line reads the first run. A second run would also
        // mean that the name is no longer drawn as one piece.
        ASSERT_EQ(label.Runs().size(), 1u);
        const std::string& shown = label.Runs()[0].text;
        if (i < 2) {
            EXPECT_EQ(shown, world.players[i]->PlayerName);
            EXPECT_GE(label.ShownSize(), 18);
        } else {
            EXPECT_TRUE(shown.ends_with("\xe2\x80\xa6")) << shown;
        }
        // Half a pixel of tolerance absorbs rounding in the text's measured width.
        EXPECT_LE(label.TextScreenRect().Right(), chip->playerNameText.Get()->ScreenRect().Right() + 0.5f);
    }
    // Whose turn it is, on the button while it is off: a text to read in full, not a greyed action.
    if (scene == Scene::BeforeThrow || scene == Scene::ComputersRound) {
        const auto& button = hud.Parts().Get<gui::hud::UIGameHudTurnButton>(HudWidget::EndTurn);
        const platform::ui::Node* label = button.labels[0].Get();
        const auto measured = world.Camera().MeasureContrasts(world.canvas, *label);
        ASSERT_EQ(measured.size(), 1u);
        EXPECT_EQ(measured[0].text, six ? "Opponent's turn" : "Your turn");
        EXPECT_GE(measured[0].contrast, gui::look::ReadableContrast);
    }
    ExpectNamesOnOneLineAtOneSize(hud.Parts().Node(HudWidget::PlayersRoot));
    // The current player's chip leads the row.
    const int current = six ? 4 : 1;
    EXPECT_EQ(hud.Parts().Node(HudWidget::PlayersRoot).Child(0), &hud.Chip(Id(current))->Owner());
    EXPECT_EQ(hud.Parts().Node(HudWidget::OtherPlayers).ActiveSelf(), six);
    if (six) {
        EXPECT_EQ(hud.Parts().Get<platform::ui::Text>(HudWidget::OtherPlayersText).GetText(), "+2");
    }
    // The middle of the board stays free.
    const Vec2 centre{world.canvas.ScreenSize().x / 2, world.canvas.ScreenSize().y / 2};
    EXPECT_TRUE(Covering(hudRoot, centre).empty());
    if (scene >= Scene::BuildEmpty) {
        EXPECT_TRUE(Covering(*world.template ViewObject<gui::IUIBuildPopupMediator>(), centre).empty());
    }
    // The hand: red over the safe hand, white at it or under.
    const auto& hand = hud.Parts().Get<platform::ui::Text>(HudWidget::HandText);
    ASSERT_FALSE(hand.Runs().empty());
    // The hands add up to 9 after the throw (3+2+2+1+1) and to 11 for the city (1+2+8), both over
    // 7. The others hold 5, 3 or 2 cards and stay white.
    const bool over = scene == Scene::AfterThrow || scene == Scene::BuildCity;
    const platform::ui::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    EXPECT_EQ(hand.Runs()[0].color, over ? red : white);
    if (scene == Scene::AfterThrow) {
        EXPECT_TRUE(hud.Parts().Node(HudWidget::DicesLog).ActiveInHierarchy());
        EXPECT_TRUE(hud.Parts().Node(HudWidget::LogMessage).ActiveInHierarchy());
        EXPECT_TRUE(hud.Parts().Node(HudWidget::BuildWarning).ActiveInHierarchy());
    }
    if (scene == Scene::BuildCity) {
        auto& view = world.BuildView();
        ASSERT_EQ(view.UsedCardHolders().size(), 5u);
        int greyed = 0;
        for (const auto* holder : view.UsedCardHolders()) {
            const auto& image = *holder->Owner().Child(0)->Child(0)->GetComponent<platform::ui::Image>();
            // A tint below one half marks a card as greyed. The exact alpha is compared only for
            // those, so a card that is faded by some other amount fails instead of passing as
            // greyed.
            greyed += image.Tint().a < 0.5f ? 1 : 0;
            if (image.Tint().a < 0.5f) {
                EXPECT_FLOAT_EQ(image.Tint().a, gui::look::DisabledAlpha);
            }
        }
        EXPECT_EQ(greyed, 2);
        EXPECT_TRUE(view.Button(BuildingType::City)->tradeButton.Get()->ActiveInHierarchy());
    }
    if (scene == Scene::BuildNoSpace) {
        EXPECT_TRUE(world.BuildView().Parts().Node(gui::build_popup::BuildPopupWidget::NoSpace).ActiveInHierarchy());
    }
}

// Each scene is combined with each screen size, and the test's name joins the two with an
// underscore, so a single picture can be run by a filter.
INSTANTIATE_TEST_SUITE_P(
    Screens, HudScreenshot,
    ::testing::Combine(::testing::Values(Scene::BeforeThrow, Scene::AfterThrow, Scene::ComputersRound,
                                         Scene::BuildEmpty, Scene::BuildCity, Scene::BuildNoSpace),
                       ::testing::ValuesIn(ScreenSizes())),
    [](const auto& tc) { return std::string(Name(std::get<0>(tc.param))) + "_" + SizeName(std::get<1>(tc.param)); });

} // namespace
} // namespace bh_test
