// A local game on the built-in map against the computer player, played only by taps on the HUD and the build popup:
// each move turn throws the dice, builds through the popup once they rest, and ends the turn. Every throw, placement
// and round end must be sent during a tap, and after each turn the HUD must show what the engine holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "contract/enums/building_type.hpp"
#include "gui/board/touch_area.hpp"
#include "gui/board/ui_base_hex_view.hpp"
#include "gui/board/ui_sea_port_hex_view.hpp"
#include "gui/framework/widgets/barbarian_attack_view.hpp"
#include "gui/framework/widgets/ui_game_hud_resource_view.hpp"
#include "gui/game/build_popup/ui_build_popup_view.hpp"
#include "gui/game/hud/ui_player_turn_popup.hpp"
#include "gui/game/hud/ui_top_panel_player_view.hpp"
#include "main/testing/control_report.hpp"
#include "platform/ui/text.hpp"
#include "tests/main/play_by_taps_steps.hpp"

namespace client::testing {
namespace {

using contract::BuildingType;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

constexpr int MoveTurns = 8;

std::string TextOf(const platform::ui::NodeRef& ref)
{
    const auto* node = ref.Get();
    const auto* text = node != nullptr ? node->GetComponent<platform::ui::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "";
}

// What the HUD shows against the engine's state: my resource bar, every player's chip, the barbarian track. Empty
// when they agree.
std::string HudDiffersFromEngine(TapDriver& driver)
{
    auto* hud = Hud(driver);
    const auto state = driver.State();
    const auto* me = state ? driver.Player(*state, true) : nullptr;
    if (hud == nullptr || me == nullptr) {
        return "no HUD or no game";
    }
    std::string differences;
    const auto& parts = hud->Parts();
    for (const auto row : {gui::hud::HudWidget::Resources, gui::hud::HudWidget::Commodities}) {
        for (const auto& child : parts.Node(row).Children()) {
            const auto* slot = child->GetComponent<gui::UIGameHudResourceView>();
            if (slot == nullptr || !child->ActiveSelf()) {
                continue;
            }
            std::int32_t held = 0;
            for (const auto& entry : me->Resources) {
                held += entry.ResourceId == slot->Model().Id ? entry.Amount : 0;
            }
            if (slot->Amount() != held) {
                differences += " bar " + slot->Model().Id.ToString() + " " + std::to_string(slot->Amount()) +
                               " != " + std::to_string(held) + ";";
            }
        }
    }
    for (const auto& player : state->Players) {
        const auto* chip = hud->Chip(player.PlayerId);
        if (chip == nullptr) {
            differences += " no chip of " + player.PlayerId.ToString() + ";";
            continue;
        }
        const auto points = TextOf(chip->scoreText);
        const auto strength = TextOf(chip->strengthText);
        if (points != std::to_string(player.VictoryPoints) || strength != std::to_string(player.MilitaryPower)) {
            differences += " chip " + points + "/" + strength + " != " + std::to_string(player.VictoryPoints) + "/" +
                           std::to_string(player.MilitaryPower) + ";";
        }
    }
    // The track's two strengths are those of the barbarians' last move; its step is the engine's own.
    auto& track = dynamic_cast<gui::BarbarianAttackView&>(hud->BarbarianAttackView());
    if (track.TurnNumber() != state->BarbarianStep) {
        differences += " barbarians at step " + std::to_string(track.TurnNumber()) +
                       " != " + std::to_string(state->BarbarianStep) + ";";
    }
    return differences;
}

AssertionResult HudShowsTheEngine(TapDriver& driver, std::mt19937& pick)
{
    // The chips and the track follow the engine after the HUD's short pause, the barbarians' result after the
    // computer's dice and its popup.
    (void)StepAnswering(
        driver, pick, [&] { return HudDiffersFromEngine(driver).empty(); }, WaitFrames, "");
    const auto differences = HudDiffersFromEngine(driver);
    return differences.empty() ? AssertionSuccess() : AssertionFailure() << "the HUD shows" << differences;
}

// A tap on Build where the HUD has it; nothing may open.
AssertionResult BuildOpensNothing(TapDriver& driver, const char* when)
{
    auto* hud = Hud(driver);
    if (hud == nullptr) {
        return AssertionFailure() << "no HUD " << when;
    }
    auto& build = hud->Parts().Node(gui::hud::HudWidget::Build);
    if (build.ActiveInHierarchy()) {
        driver.TapNode(build);
    }
    // The next tap on Build may come within a double tap's time of this one; it must still reach the HUD.
    driver.Frames(10);
    if (BuildPopupShown(driver)) {
        return AssertionFailure() << "Build opened its popup " << when;
    }
    return AssertionSuccess();
}

bool BuildBadgeShown(TapDriver& driver)
{
    const auto* hud = Hud(driver);
    return hud != nullptr && hud->Parts().Node(gui::hud::HudWidget::BuildWarning).ActiveInHierarchy();
}

gui::build_popup::UIBuildPopupView* BuildPopup(TapDriver& driver)
{
    return driver.FindShown<gui::build_popup::UIBuildPopupView>();
}

// Build, then an enabled type of my choice: with no place for it the popup warns and stays; with places, the popup
// closes for them, they alone stay shown, and a tap on one and the bubble's confirm build it in the engine.
AssertionResult BuildThroughThePopup(TapDriver& driver, std::mt19937& pick, BuildingType* built)
{
    if (!driver.TapControl("Build")) {
        return AssertionFailure() << "Build cannot be tapped; " << DescribeControls(driver.Canvas());
    }
    if (!driver.StepUntil([&] { return BuildPopupShown(driver) && BuildPopup(driver) != nullptr; }, WaitFrames / 5)) {
        return AssertionFailure() << "Build opened no popup";
    }
    driver.Frames(30);
    auto* popup = BuildPopup(driver);
    std::vector<BuildingType> enabled;
    for (const auto type : {BuildingType::Village, BuildingType::City, BuildingType::CityWall, BuildingType::Road,
                            BuildingType::Bridge}) {
        if (const auto* button = popup->Button(type); button != nullptr && button->ActionEnable()) {
            enabled.push_back(type);
        }
    }
    std::shuffle(enabled.begin(), enabled.end(), pick);
    auto& warning = popup->Parts().Node(gui::build_popup::BuildPopupWidget::NoSpace);
    for (const auto type : enabled) {
        if (!driver.TapNode(popup->Button(type)->Owner())) {
            return AssertionFailure() << "the popup's " << contract::enum_name(type) << " cannot be tapped; "
                                      << DescribeControls(driver.Canvas());
        }
        driver.StepUntil([&] { return !BuildPopupShown(driver) || warning.ActiveInHierarchy(); }, WaitFrames / 10);
        if (BuildPopupShown(driver)) {
            if (!warning.ActiveInHierarchy()) {
                return AssertionFailure() << "the popup's " << contract::enum_name(type)
                                          << " brought neither places nor the no-space warning";
            }
            continue;
        }
        if (auto only = ShowsOnlyPlacesOf(driver, type); !only) {
            return only << " after the popup closed for the " << contract::enum_name(type) << "'s places";
        }
        *built = type;
        return PlaceOnAPreview(driver, pick, type);
    }
    return AssertionFailure() << "no enabled type of the popup has a place (" << enabled.size() << " enabled)";
}

// The popup closed for the places it asked for; with the piece built, the HUD is free.
AssertionResult HudFreeAfterBuilding(TapDriver& driver)
{
    if (!driver.StepUntil(
            [&] { return !BuildPopupShown(driver) && Hud(driver) != nullptr && !Hud(driver)->IsBlocked(); },
            WaitFrames / 5)) {
        return AssertionFailure() << "the build popup (shown " << BuildPopupShown(driver)
                                  << ") left the HUD blocked after the building";
    }
    return AssertionSuccess();
}

class HudFlowByTaps : public ::testing::TestWithParam<std::uint32_t>
{
};

TEST_P(HudFlowByTaps, LongMoveTurnsAreThrownBuiltAndEndedByTapsOnTheHud)
{
    TapDriver driver({.Seed = GetParam(), .RecordController = true});
    ASSERT_TRUE(driver.SignInAsGuest());
    ASSERT_TRUE(driver.StartLocalGame());
    std::mt19937 pick(GetParam() * 7919u);
    ASSERT_TRUE(PlayMySetUp(driver, pick));
    int throws = 0;
    for (int turn = 0; turn < MoveTurns; ++turn) {
        SCOPED_TRACE("move turn " + std::to_string(turn + 1));
        ASSERT_TRUE(WaitForMyMoveTurn(driver, pick));
        ASSERT_TRUE(HudShowsTheEngine(driver, pick));
        GiveMeResources(driver, 2);
        ASSERT_TRUE(BuildOpensNothing(driver, "before the throw"));
        // The barbarians' result of the computer's throw may come up first.
        ASSERT_TRUE(StepAnswering(
            driver, pick, [&] { return FindControl(driver.Canvas(), "Dice").has_value(); }, WaitFrames,
            "the dice went out of reach"));
        ASSERT_TRUE(driver.TapControl("Dice"));
        ++throws;
        ASSERT_TRUE(BuildOpensNothing(driver, "while the dice roll"));
        ASSERT_TRUE(StepAnswering(
            driver, pick,
            [&] {
                const auto* hud = Hud(driver);
                // The dice log shows the throw once the dice have rested.
                return hud != nullptr && !hud->IsBlocked() &&
                       hud->Parts().Node(gui::hud::HudWidget::DicesLog).ActiveInHierarchy() &&
                       BuildBadgeShown(driver) && FindControl(driver.Canvas(), "Build");
            },
            2 * WaitFrames, "the dice never came to rest with the build badge shown"));
        // A seven's discard may have taken what building needs.
        GiveMeResources(driver, 2);
        BuildingType built{};
        ASSERT_TRUE(BuildThroughThePopup(driver, pick, &built));
        ASSERT_TRUE(HudShowsTheEngine(driver, pick)) << "after my " << contract::enum_name(built);
        ASSERT_TRUE(HudFreeAfterBuilding(driver));
        ASSERT_TRUE(EndTurnByTap(driver));
        if (!driver.IsMyTurn()) {
            ASSERT_TRUE(BuildOpensNothing(driver, "in the computer's round"));
        }
    }
    const auto* recorder = driver.Recorder();
    using namespace contract;
    EXPECT_EQ(recorder->Count<ThrowDiceOperation>(true), throws);
    EXPECT_GE(recorder->Count<PlaceBuildingOperation>(true) + recorder->Count<PlaceRoadOperation>(true) +
                  recorder->Count<PlaceBridgeOperation>(true),
              MoveTurns + 4);
    EXPECT_EQ(recorder->Count<PlayerRoundCompleteOperation>(true), MoveTurns);
    for (const auto& sent : recorder->SentOperations()) {
        const bool mustBeTapped = std::holds_alternative<ThrowDiceOperation>(sent.operation) ||
                                  std::holds_alternative<PlaceBuildingOperation>(sent.operation) ||
                                  std::holds_alternative<PlaceRoadOperation>(sent.operation) ||
                                  std::holds_alternative<PlaceBridgeOperation>(sent.operation) ||
                                  std::holds_alternative<PlayerRoundCompleteOperation>(sent.operation);
        EXPECT_TRUE(!mustBeTapped || sent.duringTap) << "operation " << sent.operation.index() << " sent off a tap";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HudFlowByTaps, ::testing::Range(1u, 11u));

TEST(HudFlowLayout, TheSetUpBandsTheBoardAndTheCardBannerLieClearOfTheHud)
{
    for (const platform::ui::Vec2 screen : {platform::ui::Vec2{1920, 1080}, {1280, 720}, {2340, 1080}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
        TapDriver driver({.Seed = 1, .Screen = screen});
        ASSERT_TRUE(driver.SignInAsGuest());
        ASSERT_TRUE(driver.StartLocalGame());
        ASSERT_TRUE(WaitForMySetUpOffer(driver));
        driver.Frames(30);
        const auto* players = Hud(driver)->Parts().Node(gui::hud::HudWidget::PlayersScroll).Parent();
        ASSERT_NE(players, nullptr);
        const auto row = players->ScreenRect();
        for (const auto part :
             {gui::board::GameScreenWidget::HeatMapInfo, gui::board::GameScreenWidget::HeatMapPanel}) {
            const auto& node = driver.GameScreen()->Part(part);
            ASSERT_TRUE(node.ActiveInHierarchy()) << node.Name();
            const auto overlap = node.ScreenRect().Intersect(row);
            EXPECT_TRUE(overlap.w <= 0 || overlap.h <= 0) << node.Name() << " lies under the players row";
        }
        auto clear = [](const platform::ui::Node& a, const platform::ui::Node& b) {
            const auto overlap = a.ScreenRect().Intersect(b.ScreenRect());
            return overlap.w <= 0 || overlap.h <= 0;
        };
        auto* hud = Hud(driver);
        auto* view = driver.GameScreen();
        // The camera centres the board in its free area, which the HUD's bars and the set-up's bands leave open.
        const auto& free = view->Part(gui::board::GameScreenWidget::FreeArea);
        EXPECT_TRUE(clear(free, *players)) << "the board's free area lies under the players row";
        for (const auto part :
             {gui::board::GameScreenWidget::HeatMapInfo, gui::board::GameScreenWidget::HeatMapPanel}) {
            EXPECT_TRUE(clear(free, view->Part(part)))
                << "the board's free area lies under " << view->Part(part).Name();
        }
        EXPECT_TRUE(clear(free, hud->Parts().Node(gui::hud::HudWidget::Resources)))
            << "the board's free area lies under the resource bar";
        // The card banner, shown here for its place alone, covers none of the HUD's parts.
        auto& banner = const_cast<platform::ui::Node&>(view->Part(gui::board::GameScreenWidget::Banners));
        banner.SetActive(true);
        driver.Canvas().Layout();
        EXPECT_TRUE(clear(banner, *players)) << "the card banner covers the players row";
        for (const auto part :
             {gui::hud::HudWidget::BarbarianTrack, gui::hud::HudWidget::MyVictoryPoints, gui::hud::HudWidget::Chat,
              gui::hud::HudWidget::Settings, gui::hud::HudWidget::Build, gui::hud::HudWidget::Trade}) {
            const auto& node = hud->Parts().Node(part);
            EXPECT_TRUE(clear(banner, node)) << "the card banner covers " << node.Name();
        }
        banner.SetActive(false);
    }
}

// My set-up offer as my turn begins: the turn's banner covers neither the hint's text nor the legend, and after the
// camera's glide the offered corners stand a finger apart.
TEST(HudFlowLayout, TheTurnBannerLeavesTheSetUpsHintAndLegendWholeAndTheCornersStandAFingerApart)
{
    using gui::board::GameScreenWidget;
    for (const platform::ui::Vec2 screen : {platform::ui::Vec2{1920, 1080}, {1280, 720}, {2340, 1080}}) {
        const std::string size =
            std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
        SCOPED_TRACE(size);
        TapDriver driver({.Seed = 1, .Screen = screen, .Draws = true});
        ASSERT_TRUE(driver.SignInAsGuest());
        ASSERT_TRUE(driver.StartLocalGame());
        ASSERT_TRUE(WaitForMySetUpOffer(driver));
        auto* hud = Hud(driver);
        auto* view = driver.GameScreen();
        auto& banner = hud->Parts().Node(gui::hud::HudWidget::TurnBanner);
        const auto& popup = hud->Parts().Get<gui::hud::UIPlayerTurnPopup>(gui::hud::HudWidget::TurnBanner);
        // The banner of my turn pops up with the offer; its rectangle is taken once it has grown whole.
        ASSERT_TRUE(driver.StepUntil([&] { return popup.State() == gui::UIViewState::Shown; }, WaitFrames / 5))
            << "my turn's banner never showed";
        const auto shot = driver.Shoot("banner_" + size);
        SCOPED_TRACE(shot.string());
        const auto bannerRect = banner.ScreenRect();
        const auto& hint = view->Part(GameScreenWidget::HeatMapInfoText);
        const auto& legend = view->Part(GameScreenWidget::HeatMapPanel);
        ASSERT_TRUE(hint.ActiveInHierarchy() && legend.ActiveInHierarchy());
        auto apart = [](platform::ui::Rect a, platform::ui::Rect b) {
            const auto overlap = a.Intersect(b);
            return overlap.w <= 0 || overlap.h <= 0;
        };
        EXPECT_TRUE(apart(bannerRect, hint.ScreenRect())) << "the turn's banner covers the hint's text";
        EXPECT_TRUE(apart(bannerRect, legend.ScreenRect())) << "the turn's banner covers the legend";
        const auto canvas = driver.Canvas().ScreenSize();
        EXPECT_TRUE(bannerRect.x >= 0 && bannerRect.y >= 0 && bannerRect.Right() <= canvas.x &&
                    bannerRect.Bottom() <= canvas.y)
            << "the turn's banner leaves the canvas";
        // The parts the set-up hides are shown here for their places alone.
        for (const auto part : {gui::hud::HudWidget::Build, gui::hud::HudWidget::Trade, gui::hud::HudWidget::Settings,
                                gui::hud::HudWidget::BarbarianTrack, gui::hud::HudWidget::LogMessage}) {
            auto& node = hud->Parts().Node(part);
            const bool shown = node.ActiveSelf();
            node.SetActive(true);
            driver.Canvas().Layout();
            const auto rect = node.ScreenRect();
            EXPECT_TRUE(rect.w > 0 && rect.h > 0) << node.Name() << " has no place";
            EXPECT_TRUE(apart(bannerRect, rect)) << "the turn's banner covers " << node.Name();
            node.SetActive(shown);
        }

        // At the widest view the set-up's corners stand closer than a finger can tell apart: the camera glides in
        // until the nearest two offered are a touch size apart on the screen, or until the island, its land and
        // its ports, fills the board's free area, where every tile's number and every port shows clear of the hint,
        // the legend and the bottom bars.
        driver.Frames(90);
        SCOPED_TRACE(driver.Shoot("set_up_" + size).string());
        const float unit = driver.Canvas().Scale();
        float landLeft = 1e9f, landTop = 1e9f, landRight = -1e9f, landBottom = -1e9f;
        const auto extend = [&](const platform::ui::Rect& r) {
            landLeft = std::min(landLeft, r.x);
            landTop = std::min(landTop, r.y);
            landRight = std::max(landRight, r.Right());
            landBottom = std::max(landBottom, r.Bottom());
        };
        for (const auto* hex : view->Board().HexViews()) {
            if (hex->HexType() == gui::board::UIHexViewType::Resource ||
                hex->HexType() == gui::board::UIHexViewType::Random) {
                extend(hex->Owner().ScreenRect());
            }
            if (const auto* port = dynamic_cast<const gui::board::UISeaPortHexView*>(hex)) {
                extend(port->portIcon->Owner().ScreenRect());
                for (const auto& link : port->links) {
                    if (link.link != nullptr && link.link->ActiveInHierarchy()) {
                        extend(link.link->ScreenRect());
                    }
                }
            }
        }
        const platform::ui::Rect land{landLeft, landTop, landRight - landLeft, landBottom - landTop};
        const auto free = view->Part(GameScreenWidget::FreeArea).ScreenRect();
        const float margin = gui::camera::FramingMargin * unit;
        const float top = land.y - free.y, bottom = free.Bottom() - land.Bottom();
        const float left = land.x - free.x, right = free.Right() - land.Right();
        EXPECT_GE(land.y, legend.ScreenRect().Bottom()) << "the island's top lies under the legend";
        EXPECT_GE(std::min({top, bottom, left, right}), margin - 1) << "the island leaves the free area";
        // Centred, unless the board is narrower (or lower) than the free area, where it stands in its middle.
        const auto board = const_cast<gui::board::UIGameScreenView*>(view)->BoardContent().ScreenRect();
        const bool pinnedX = board.w <= free.w + 1 && std::abs(board.Center().x - free.Center().x) <= 1;
        const bool pinnedY = board.h <= free.h + 1 && std::abs(board.Center().y - free.Center().y) <= 1;
        EXPECT_TRUE(std::abs(top - bottom) <= 1 || pinnedY) << "the island is not centred in the free area";
        EXPECT_TRUE(std::abs(left - right) <= 1 || pinnedX) << "the island is not centred in the free area";
        const auto& points = view->Heatmap().Points();
        ASSERT_GE(points.size(), 2u);
        float closest = 1e9f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            for (std::size_t j = i + 1; j < points.size(); ++j) {
                const auto d = points[i]->Owner().ScreenRect().Center() - points[j]->Owner().ScreenRect().Center();
                closest = std::min(closest, d.Length());
            }
        }
        const bool fills = std::min(top, left) < margin + 1;
        EXPECT_TRUE(closest >= gui::board::TouchArea::TouchSize * unit - 1 || fills)
            << "two offered corners stand too close, " << closest << " apart, and the land leaves room";
    }
}

} // namespace
} // namespace client::testing
