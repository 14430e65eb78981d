// The economy popups as a player sees them on the three screens, drawn from the assets: three automatic-trade
// offers; a discard of nine cards with two on the pile; culture with four players, a metropolis and the players
// tooltip; military with the realm weaker and with a tie; the bank trade with wool, wool and the port, ready; the
// production chart; the metropolis banner over the board.
#include <gtest/gtest.h>

#include "gui/framework/look.hpp"
#include "gui/game/auto_trade_popup/auto_trade_popup_mediator.hpp"
#include "gui/game/card_discard_popup/card_discard_popup_mediator.hpp"
#include "gui/game/culture_popup/culture_popup_mediator.hpp"
#include "gui/game/metropolis_build_popup/metropolis_build_popup_mediator.hpp"
#include "gui/game/military_popup/military_popup_mediator.hpp"
#include "gui/game/production_chart/production_chart_mediator.hpp"
#include "gui/game/trading_popup/trading_popup_mediator.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "tests/gui/game/economy_world.hpp"

namespace bh_test {
namespace {

// Each pairing of a screen size and a scene builds a fresh world, joins and caches the players and
// gives player 1 the same hand, then stages one popup and keeps its root node. The switch only
// prepares and opens the popup; the code after it captures that root and checks its layout for
// whichever scene ran. Trading and Metropolis then go on to sample colours on the screen. Game
// records are set before the popup is shown, and clicks follow once it is open.
enum class Scene { AutoTrade, Discard, Culture, MilitaryWeaker, MilitaryTie, Trading, Chart, Metropolis };

const char* NameOf(Scene scene)
{
    const char* names[] = {"AutoTrade",   "Discard", "Culture", "MilitaryWeaker",
                           "MilitaryTie", "Trading", "Chart",   "Metropolis"};
    // The enumerator's value is the index, so the table must keep the order of Scene: Trading is 5
    // and picks the sixth name. A scene added without its name would read past the end.
    return names[static_cast<int>(scene)];
}

// The configuration names its pictures .png while the project draws them as .svg.
struct ShotWorld : EconomyWorld<ScreenshotHarness>
{
    // The lambda captures this before the base is built. That works because it is only called
    // later, through EconomyWorld, whose harness base with Sprites() is constructed first.
    explicit ShotWorld(platform::ui::Vec2 size)
        : EconomyWorld<ScreenshotHarness>(size, [this](const std::string& address) {
              std::string file = address;
              // The length test keeps the unsigned subtraction from wrapping on short addresses.
              // "wool.png" becomes "wool.svg", and an address with another ending is registered
              // unchanged.
              if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) {
                  file.replace(file.size() - 4, 4, ".svg");
              }
              return Sprites().Register(file);
          })
    {
    }
    M::ResourceWithAmountModel R(const std::string& name, int amount) const { return {Resource(name), amount}; }
    // ViewOf dereferences the view object and its component unchecked, so View must be the
    // component that Key's popup carries.
    template <class View, class Key> platform::ui::Node& Root() { return this->template ViewOf<View, Key>().Owner(); }
};

// The size comes first and the scene second; the structured binding, Combine and the name
// generator all rely on this order.
class EconomyScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, Scene>>
{
};

TEST_P(EconomyScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, scene] = GetParam();
    ShotWorld w(size);
    // Culture stages a record for player 4, and Player(n) dereferences its lookup, so that player
    // must have joined.
    const int players = scene == Scene::Culture ? 4 : 3;
    w.Join(players);
    // The chips are built from the players already in the client game, so this has to follow Join.
    w.CachePlayers();
    // Give sets an amount rather than adding to it. The five calls make a hand of 3 + 2 + 1 + 2 +
    // 1 = 9 cards, which the discard scene counts on.
    w.Give(1, "Wool", 3);
    w.Give(1, "Wood", 2);
    w.Give(1, "Ore", 1);
    w.Give(1, "Paper", 2);
    w.Give(1, "Cloth", 1);
    // Stays null until a case sets it, so a scene without a case fails at the assertion after the
    // switch.
    platform::ui::Node* root = nullptr;
    switch (scene) {
    case Scene::AutoTrade: {
        gui::AutoTradePossibilities offers;
        offers.MissingResources = {w.R("Ore", 1), w.R("Wheat", 1)};
        offers.TradeOptions = {M::AutoTradeOption{{w.R("Wood", 3), w.R("Wool", 3)}},
                               M::AutoTradeOption{{w.R("Wool", 2), w.R("Paper", 2)}},
                               M::AutoTradeOption{{w.R("Wood", 2), w.R("Cloth", 1), w.R("Paper", 3)}}};
        w.Show<gui::IUIAutoTradePopupMediator>(offers);
        root = &w.Root<gui::UIAutoTradePopupView, gui::IUIAutoTradePopupMediator>();
        break;
    }
    case Scene::Discard: {
        w.Show<gui::IUICardDiscardsPopupMediator>();
        auto& view = w.ViewOf<gui::UICardDiscardsPopupView, gui::IUICardDiscardsPopupMediator>();
        view.HandSlot(w.Resource("Wool"))->OnClick();
        view.HandSlot(w.Resource("Paper"))->OnClick();
        // Half of nine cards, rounded down. The two clicks above leave the pile short of it, so
        // the picture shows a discard in progress.
        ASSERT_EQ(view.CardToDiscard(), 4);
        ASSERT_EQ(view.Pile().size(), 2u);
        // Clay is not in the hand given above, yet its slot must exist for the check to read it.
        const auto* empty = view.HandSlot(w.Resource("Clay"));
        EXPECT_FLOAT_EQ(empty->disabledGroup.Get()->GetComponent<platform::ui::CanvasGroup>()->alpha,
                        gui::look::DisabledAlpha)
            << "a kind I do not hold is drawn at 40 %";
        root = &w.Root<gui::UICardDiscardsPopupView, gui::IUICardDiscardsPopupMediator>();
        break;
    }
    case Scene::Culture: {
        w.Me().CultureScience = 2;
        w.Me().CultureCommerce = 3;
        w.Player(2).CultureScience = 4;
        w.Player(3).CulturePolitics = 1;
        w.Player(4).CultureScience = 2;
        w.GiveBuilding(1, contract::BuildingType::City);
        // The metropolis arrives over the bus, unlike the levels written straight into the
        // records. Its holder, player 2, leads Science with 4 against 2 and 2.
        w.bus->PublishCommand(session::MetropolisAddedCmd(
            M::MetropolisModel{PlayerId(2), PlayerId(80), contract::BrimholtCultureType::Science}));
        w.Show<gui::IUICulturePopupMediator>();
        auto& view = w.ViewOf<gui::UICulturePopupView, gui::IUICulturePopupMediator>();
        view.OnPlayerTooltipHolderClicked(contract::BrimholtCultureType::Politics, 0);
        EXPECT_EQ(view.TooltipPlayers().size(), 3u);
        root = &view.Owner();
        break;
    }
    case Scene::MilitaryWeaker:
    case Scene::MilitaryTie: {
        const bool tie = scene == Scene::MilitaryTie;
        w.Me().MilitaryPower = 2;
        // Both splits add up to a realm strength of 4: 2 + 1 + 1 when weaker, 2 + 2 + 0 in the
        // tie. Against 6 the realm falls short; against 3 it holds, with players 1 and 2 level at
        // the top.
        w.Player(2).MilitaryPower = tie ? 2 : 1;
        w.Player(3).MilitaryPower = tie ? 0 : 1;
        w.bus->PublishCommand(app::BarbariansUpdateCmd(5, tie ? 3 : 6, tie ? 4 : 4));
        w.Show<gui::IUIMilitaryPopupMediator>();
        auto& view = w.ViewOf<gui::UIMilitaryPopupView, gui::IUIMilitaryPopupMediator>();
        EXPECT_EQ(view.Players().size(), 2u);
        root = &view.Owner();
        break;
    }
    case Scene::Trading: {
        // With the Wool port in place before the popup opens, two Wool are enough for one Ore,
        // which is why Wool is clicked only twice below.
        w.Me().Ports.push_back(M::PortModel{PlayerId(70), {}, PlayerId(1), {}, w.Resource("Wool")});
        M::DevCards::DevCardModel card;
        card.Id = PlayerId(60);
        card.ConfigId = w.meta->DevCards().front().Id;
        w.Me().DevCards.push_back(card);
        w.Show<gui::IUITradingMediator>();
        auto& view = w.ViewOf<gui::UITradingView, gui::IUITradingMediator>();
        view.ReceiveSlot(w.Resource("Ore"))->OnClick();
        view.HandSlot(w.Resource("Wool"))->OnClick();
        view.HandSlot(w.Resource("Wool"))->OnClick();
        // The arrow colour sampled after the capture depends on this state.
        ASSERT_TRUE(view.IsReady());
        root = &view.Owner();
        break;
    }
    case Scene::Chart:
        w.Show<gui::IUIProductionChartMediator>();
        root = &w.Root<gui::UIProductionChartView, gui::IUIProductionChartMediator>();
        EXPECT_EQ((w.ViewOf<gui::UIProductionChartView, gui::IUIProductionChartMediator>().Rows().size()),
                  w.meta->UIProductionChartTiles().size())
            << "a row per tile of the chart";
        break;
    case Scene::Metropolis:
        w.Show<gui::IUIMetropolisBuildPopupMediator>();
        root = &w.Root<gui::UIMetropolisBuildPopupView, gui::IUIMetropolisBuildPopupMediator>();
        break;
    }
    ASSERT_NE(root, nullptr);
    w.ShootAndCheckLayout(*root);
    if (scene == Scene::Trading) {
        auto& view = w.ViewOf<gui::UITradingView, gui::IUITradingMediator>();
        // The sample is taken at the centre of the arrow's rectangle, with a wider tolerance than
        // the flat board colour gets below.
        const auto& arrow = view.Parts().Node(gui::TradingPopupWidget::TradingArrow1).ScreenRect();
        EXPECT_TRUE(Near(w.AtScreen({arrow.x + arrow.w * 0.5f, arrow.y + arrow.h * 0.5f}), gui::look::Accent, 0.08f))
            << "the arrows in the ready colour";
    }
    if (scene == Scene::Metropolis) {
        // Half the width and 60 % of the height, so (960, 648) on a 1920 by 1080 screen. A null
        // raycast means no GUI node there catches the tap.
        const platform::ui::Vec2 below{size.x * 0.5f, size.y * 0.6f};
        EXPECT_EQ(w.canvas.Raycast(below), nullptr) << "an offered city under the banner takes the tap";
        EXPECT_TRUE(Near(w.AtScreen(below), gui::look::SeaDark, 0.02f)) << "the board is not dimmed";
    }
}

// Every screen size is crossed with all eight scenes. The size and scene names joined by an
// underscore keep the test names distinct, which GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Screens, EconomyScreenshot,
    ::testing::Combine(::testing::ValuesIn(ScreenSizes()),
                       ::testing::Values(Scene::AutoTrade, Scene::Discard, Scene::Culture, Scene::MilitaryWeaker,
                                         Scene::MilitaryTie, Scene::Trading, Scene::Chart, Scene::Metropolis)),
    [](const auto& c) { return SizeName(std::get<0>(c.param)) + "_" + NameOf(std::get<1>(c.param)); });

} // namespace
} // namespace bh_test
