// My hand of development cards: its edge cases, every card popup on the three screens, and the cards' pictures
// and texts as the configuration names them.
#include <gtest/gtest.h>

#include "app/config/config_ids.hpp"
#include "app/localization/localization_provider.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/alchemist_popup/alchemist_popup_mediator.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_mediator.hpp"
#include "gui/game/game_text.hpp"
#include "gui/game/inventor_popup/inventor_popup_mediator.hpp"
#include "gui/game/select_dev_card_popup/select_dev_card_popup_mediator.hpp"
#include "gui/game/select_player_popup/select_player_popup_mediator.hpp"
#include "gui/game/select_resource_and_commodity_popup/select_resource_and_commodity_popup_mediator.hpp"
#include "gui/game/select_resource_popup/select_resource_popup_mediator.hpp"
#include "gui/game/select_resources_popup/select_resources_popup_mediator.hpp"
#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/board/game_board_fixture.hpp"
#include "tests/gui/board/played_board.hpp"
#include "tests/gui/game/dev_cards_world.hpp"
#include "tests/gui/support/gui_harness.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {
namespace {

using gui::DevCardsPopupWidget;
using gui::IUIDevCardsPopupMediator;
using gui::UIDevCardsPopupView;
using T = contract::DevCardActionType;

// Fixture for the popup with my own hand: a table of two, where player 1 is the one whose hand is
// shown. Its helpers look up the view at each call, so they can be used again after the popup was
// closed and reopened.
struct HandWorld : DevCardsWorld<GuiHarness>
{
    HandWorld() { Join(2); }
    UIDevCardsPopupView& View() { return ViewOf<UIDevCardsPopupView, IUIDevCardsPopupMediator>(); }
    std::string Text(DevCardsPopupWidget id) { return View().Parts().Get<platform::ui::Text>(id).GetText(); }
    // Reads whether the play button can be pressed. The tests also call the play handler directly,
    // so the button and the handler are checked apart from each other.
    bool PlayEnabled()
    {
        return View().Parts().Get<gui::UIButtonWithStates>(DevCardsPopupWidget::PlayButton).IsInteractable();
    }
    void Open()
    {
        Show<IUIDevCardsPopupMediator>();
        // A fatal assertion needs a function that returns void. It ends this helper with the
        // failure recorded, not the test that called it.
        ASSERT_TRUE(Shown<IUIDevCardsPopupMediator>());
    }
};

TEST(DevCardsPopupTest, EachShowingStartsWithNothingPicked)
{
    // A label for the failure trace and the number of cards to deal.
    struct Case
    {
        const char* what;
        int cards;
    };
    for (const Case c : {Case{"an empty hand", 0}, Case{"a hand of three", 3}}) {
        SCOPED_TRACE(c.what);
        HandWorld w;
        // The cards are dealt before the popup opens, so the first showing already has the full
        // hand.
        for (int i = 0; i < c.cards; ++i) {
            w.Deal(1, T::Printer);
        }
        w.Open();
        EXPECT_EQ(w.View().Slots().size(), static_cast<std::size_t>(c.cards));
        // The note for an empty hand shows at zero cards and must be hidden as soon as there is
        // one.
        EXPECT_EQ(w.View().Parts().Node(DevCardsPopupWidget::Empty).ActiveSelf(), c.cards == 0);
        // Even with three cards no name or description is filled in, because no card is picked for
        // the player on opening.
        EXPECT_EQ(w.Text(DevCardsPopupWidget::Name), "");
        EXPECT_EQ(w.Text(DevCardsPopupWidget::Description), "");
        EXPECT_FALSE(w.PlayEnabled());
        // The handler is called past the disabled button. It must neither close the popup nor use
        // a card.
        w.View().OnUseDevCard(); // play with nothing picked
        w.RunUntilIdle();
        EXPECT_TRUE(w.Shown<IUIDevCardsPopupMediator>());
        EXPECT_TRUE(w.devCards->used.empty());
    }
}

// Follows one card from the pick to its use: the pick fills the texts and enables the button, play
// starts the hide, and the card is handed on only after that hide.
TEST(DevCardsPopupTest, PickingShowsTheCardAndPlayHandsItOnOnceHidden)
{
    HandWorld w;
    w.Deal(1, T::Printer);
    // Kept for its id, which the last step compares. As the second card dealt, the spy is in slot
    // 1.
    const auto spy = w.Deal(1, T::Spy);
    w.Open();
    auto& view = w.View();
    view.Slots()[0]->OnSelect();
    // The second pick replaces the first. Exactly one slot stays marked, and Selected() returns
    // that same slot.
    view.Slots()[1]->OnSelect();
    EXPECT_EQ(view.Selected(), view.Slots()[1]);
    EXPECT_FALSE(view.Slots()[0]->selection.Get()->ActiveSelf());
    EXPECT_TRUE(view.Slots()[1]->selection.Get()->ActiveSelf());
    EXPECT_EQ(w.Text(DevCardsPopupWidget::Name), "Spy");
    // Looks for a part of the sentence only, so small changes to the rest of the wording do not
    // break the test.
    EXPECT_NE(w.Text(DevCardsPopupWidget::Description).find("development cards"), std::string::npos);
    EXPECT_TRUE(w.PlayEnabled());
    view.OnUseDevCard();
    // Nothing may be used yet straight after the press. This must be checked before the idle run,
    // which finishes the hide and hands the card on.
    EXPECT_TRUE(w.devCards->used.empty()) << "the card waits for the hide";
    w.RunUntilIdle();
    EXPECT_FALSE(w.Shown<IUIDevCardsPopupMediator>());
    ASSERT_EQ(w.devCards->used.size(), 1u);
    EXPECT_EQ(w.devCards->used[0].Id, spy.Id);

    // The test takes the played spy, at index 1, out of the hand itself, leaving one card for the
    // second showing.
    w.Me().DevCards.erase(w.Me().DevCards.begin() + 1);
    w.Open();
    EXPECT_EQ(w.View().Slots().size(), 1u) << "reopened: the hand anew";
    // The pick from the first showing must be gone: its card is no longer in the hand.
    EXPECT_EQ(w.View().Selected(), nullptr);
    EXPECT_FALSE(w.PlayEnabled());
}

// The pick is made while the card is in the hand and played after it has gone. Play must therefore
// look at the hand as it is now, not at what the slot still shows.
TEST(DevCardsPopupTest, ACardThatLeftTheHandPlaysNothing)
{
    HandWorld w;
    w.Deal(1, T::Printer);
    w.Open();
    w.View().Slots()[0]->OnSelect();
    // Empties the hand behind the open popup, whose slot still shows the card and is still
    // selected.
    w.Me().DevCards.clear(); // stolen while the popup was open
    w.View().OnUseDevCard();
    w.RunUntilIdle();
    // A refused play leaves the popup open, so the player can go on from there.
    EXPECT_TRUE(w.Shown<IUIDevCardsPopupMediator>());
    EXPECT_TRUE(w.devCards->used.empty());
}

TEST(DevCardsPopupTest, AHandPastTwentyIsCutWithAWarning)
{
    HandWorld w;
    std::vector<std::string> warnings;
    // The logger is static and shared by the whole test program. The reset clears what an earlier
    // test may have set up.
    app::LogUtility::Reset();
    app::LogConfiguration configuration;
    configuration.LogEnabled = true;
    app::LogUtility::Configure(configuration);
    // The sink holds the local list by reference, so it must not stay in place after this test. It
    // keeps warnings only, since other levels would spoil the count.
    app::LogUtility::SetConsoleSink([&warnings](app::LogLevel level, const std::string& line) {
        if (level == app::LogLevel::Warning) {
            warnings.push_back(line);
        }
    });
    // Two more than the popup shows.
    for (int i = 0; i < 22; ++i) {
        w.Deal(1, T::Printer);
    }
    w.Open();
    EXPECT_EQ(w.View().Slots().size(), UIDevCardsPopupView::MaxCards);
    // One warning for the whole cut, not one for each of the two cards left out.
    EXPECT_EQ(warnings.size(), 1u);
    // Takes the sink away while the list it writes to still exists. A line logged by a later test
    // would otherwise write into a dead object.
    app::LogUtility::Reset();
}

// Every card and cover picture the configuration names loads, and every card has its name and description.
// A hand longer than the row shows a round chevron button at the edge it scrolls to: a finger across, a tap turns
// the row a page that way, and the row's start and end each hide their own button.
TEST(DevCardsPopupTest, TheEdgeButtonsOfALongHandTurnItAPageAndAreAFingerAcross)
{
    HandWorld w;
    // Enough cards for the row to be wider than its area, without which neither edge button would
    // have work to do.
    for (int i = 0; i < 12; ++i) {
        w.Deal(1, T::Printer);
    }
    w.Open();
    // Runs a few frames after the opening and after each tap, so that positions and visible
    // buttons are read once they have been updated.
    const auto settle = [&w] {
        for (int frame = 0; frame < 3; ++frame) {
            w.Frame();
        }
    };
    settle();
    platform::ui::Node& area = w.View().Parts().Node(DevCardsPopupWidget::Cards);
    // Both buttons are found by name and used without a check, so renaming either node in the
    // popup means renaming it here.
    platform::ui::Node& left = *area.Find("MoreLeft");
    platform::ui::Node& right = *area.Find("MoreRight");
    const auto& scroll = *area.GetComponent<platform::ui::ScrollRect>();
    // Checks one edge button and then taps it. The caller makes sure that the button is visible
    // first.
    const auto turn = [&](platform::ui::Node& hint) {
        auto* button = hint.GetComponent<platform::ui::Button>();
        ASSERT_NE(button, nullptr) << hint.Name() << " takes no tap";
        EXPECT_TRUE(button->IsInteractable());
        // The rectangle is in screen units, while the smallest touch size is in canvas units,
        // hence the division. At a scale of 2, a width of 100 on the screen counts as 50.
        const auto rect = hint.ScreenRect();
        EXPECT_GE(rect.w / w.canvas.Scale(), gui::look::MinTouchTarget);
        EXPECT_GE(rect.h / w.canvas.Scale(), gui::look::MinTouchTarget);
        platform::ui::PointerEventData tap;
        button->OnPointerClick(tap);
        settle();
    };
    // A freshly opened hand stands at its start, so only the way to the right is offered.
    ASSERT_FALSE(left.ActiveSelf());
    ASSERT_TRUE(right.ActiveSelf());
    // Remembers the position after the last tap. Each further tap must go strictly beyond it, so a
    // button that is shown but moves nothing fails.
    float at = 0;
    // The limit of ten pages ends the loop even if the button never hides. The checks after the
    // loop then report the failure instead of the test hanging.
    for (int page = 0; page < 10 && right.ActiveSelf(); ++page) {
        turn(right);
        EXPECT_GT(scroll.NormalizedPosition().x, at) << "page " << page;
        at = scroll.NormalizedPosition().x;
        EXPECT_TRUE(left.ActiveSelf());
    }
    // The position runs from 0 at the start to 1 at the end, so the last page has to stop exactly
    // at the edge.
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().x, 1) << "the last page ends the row";
    EXPECT_FALSE(right.ActiveSelf());
    // The way back needs only its end result: position 0, with the right button offered again.
    for (int page = 0; page < 10 && left.ActiveSelf(); ++page) {
        turn(left);
    }
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().x, 0);
    EXPECT_TRUE(right.ActiveSelf());
}

TEST(DevCardsPopupTest, EveryCardHasItsPicturesAndTexts)
{
    HandWorld w;
    // The order of these objects matters, because they are destroyed in reverse: the cache goes
    // before the failure list, catalog and renderer it was given, and SDL goes last.
    platform::render::SdlSystem sdl(false);
    platform::render::HeadlessTarget target(64, 64);
    // The pictures are read from the source tree, so the test does not depend on the directory it
    // is started from.
    platform::assets::SpriteCatalog catalog(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    std::vector<std::string> failures;
    platform::assets::TextureCache cache(target.Renderer(), catalog,
                                         [&failures](std::string_view line) { failures.emplace_back(line); });
    // Fixes the number of cards. Without it, an empty configuration would pass, because the loops
    // would have nothing to check.
    ASSERT_EQ(w.meta->DevCards().size(), 30u);
    std::vector<std::string> addresses;
    for (const auto& card : w.meta->DevCards()) {
        addresses.push_back(card.UICardSprite);
        for (const auto& key : {card.LocalizationId, card.DescriptionLocalizationId}) {
            const auto text = app::LocalizationProvider::GetDevCardString(key);
            // An empty text or one beginning with '#' counts as missing. The test for empty must
            // come first, since front() may not be called on an empty string.
            EXPECT_FALSE(text.empty() || text.front() == '#') << key;
        }
    }
    // Each of the three tracks adds a normal and a big cover, so with the 30 cards there are 36
    // addresses to load.
    for (const auto track : {contract::BrimholtCultureType::Science, contract::BrimholtCultureType::Commerce,
                             contract::BrimholtCultureType::Politics}) {
        addresses.push_back(w.meta->GetUICultureModelByType(track).DevCardCoverSprite);
        addresses.push_back(w.meta->GetUICultureModelByType(track).DevCardCoverBigSprite);
    }
    for (const auto& address : addresses) {
        EXPECT_NE(cache.Get(catalog.Register(address)), nullptr) << address;
    }
    // Catches what the cache reported through its callback, beyond the null results checked above.
    EXPECT_TRUE(failures.empty());
}

// The popups to photograph. The values are used as indexes into the names in NameOf, so both lists
// must keep the same order.
enum class Scene { Hand, Player, DevCard, Resource, ResourceAndCommodity, Resources, Alchemist, Inventor };

const char* NameOf(Scene scene)
{
    // The array is local, but it holds pointers to string literals, which live as long as the
    // program, so returning one is fine.
    const char* names[] = {"Hand",      "Player",    "DevCard", "Resource", "ResourceAndCommodity",
                           "Resources", "Alchemist", "Inventor"};
    // Nothing checks the index: a new scene needs its name at the same position in the array.
    return names[static_cast<int>(scene)];
}

// Each case is a screen size together with a scene, which lets every popup be tested on every
// size.
class DevCardsScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, Scene>>
{
};

// The same card world on a harness that draws and saves pictures. Root gives the top node of a
// popup, where the layout check begins.
struct ShotWorld : DevCardsWorld<ScreenshotHarness>
{
    explicit ShotWorld(platform::ui::Vec2 size) : DevCardsWorld<ScreenshotHarness>(size, DrawnPictures(*this)) {}
    template <class View, class Key> platform::ui::Node& Root() { return ViewOf<View, Key>().Owner(); }
};

// The built-in map a few rounds into a game of computer players, drawn below the popups as the game screen shows
// it, the whole board fitted to the screen.
struct BoardBelow
{
    // The members are built in the order written and destroyed in reverse. The placed pieces
    // therefore go before the scene they stand on, and the scene before the registry and the look
    // it was built with.
    gui::board::test::PlayedGame played = gui::board::test::PlayToRound("Classic", 4, 11, 6);
    std::shared_ptr<session::GameMetaDataService> meta = gui::board::test::BundledMetaData();
    gui::board::BoardLook look = gui::board::test::BundledLook();
    platform::ui::TemplateRegistry registry;
    std::unique_ptr<gui::board::GameBoardScene> scene;
    std::unique_ptr<gui::board::test::PlayedBoard> placed;

    // Puts the board under the canvas of w and keeps using its pictures and animations, so w must
    // outlive this object.
    explicit BoardBelow(ShotWorld& w)
    {
        const auto sprite = [&w](std::string_view address) { return w.Sprites().Register(address); };
        // These two are static and shared by all tiles. They are set before the board is built and
        // taken back by the destructor.
        gui::board::UIHexModelExtension::GameMetaDataService = meta.get();
        gui::board::UIHexModelExtension::SpriteLookup = sprite;
        gui::board::RegisterBoardTemplates(registry, look, sprite);
        platform::ui::Node& camera = w.canvas.Root().CreateChild("camera");
        // Siblings draw in order, so being first keeps the board behind the popups, which also
        // leaves them first in line for a tap.
        camera.SetAsFirstSibling();
        camera.Stretch();
        scene = std::make_unique<gui::board::GameBoardScene>(camera, registry, look, sprite, &w.animations, 11);
        scene->Board().Initialize();
        placed = std::make_unique<gui::board::test::PlayedBoard>(*scene, *meta, played);
        placed->Draw();
        gui::board::test::FitWhole(scene->Content(), w.canvas.LogicalSize());
    }
    // The static members point at this object's metadata and, through the lookup, at the world.
    // Left in place, they would refer to dead objects in the next test.
    ~BoardBelow()
    {
        gui::board::UIHexModelExtension::GameMetaDataService = nullptr;
        gui::board::UIHexModelExtension::SpriteLookup = {};
    }

    // A land tile of the map with a number the Inventor may move.
    const M::HexModel& MovableTile() const
    {
        for (const auto& hex : placed->Map()->Hexes) {
            // Takes the first dry tile with a 9 and no port. The Inventor test above refuses
            // water, ports and the numbers 2, 6, 8 and 12, and a 9 is none of these.
            if (!hex.IsWater && !hex.HasPort() && hex.AssignedDiceNumber == 9) {
                return hex;
            }
        }
        // The function returns a reference, so it has nothing to give back without a match.
        // Throwing ends the test with a reason.
        throw std::logic_error("the map has no 9");
    }
};

// Each popup as a player meets it: the hand of five with one picked; the player picker with three players and
// both numbers; another player's seven cards; the one-card picker with both rows and wool picked; wool given for
// paper; Plenty with ore and wheat laid; the Alchemist with both dice set; the Inventor with one tile chosen and
// the board free beside it.
TEST_P(DevCardsScreenshot, IsLaidOutForAPlayer)
{
    namespace S = session;
    const auto [size, scene] = GetParam();
    ShotWorld w(size);
    w.Join(4);
    w.CachePlayers();
    // Two wool and one ore for player 1, used by the resource-and-commodity scene, where a
    // resource must be held to be given.
    w.Give(1, "Wool", 2);
    w.Give(1, "Ore", 1);
    // Each scene sets this to the popup it opened. The layout check starts there, so the board
    // below the popup is not judged with it.
    platform::ui::Node* root = nullptr;
    // Filled only by the two scenes that show a row of cards. For the others the picture check
    // further down has nothing to go through.
    std::vector<const gui::UISelectedDevCardView*> cards;
    // Declared outside the switch because the board is still needed for drawing and for the taps
    // at the end, and after w so that it is destroyed first.
    std::unique_ptr<BoardBelow> board;
    switch (scene) {
    case Scene::Hand: {
        for (const T kind : {T::Alchemist, T::Merchant, T::Spy, T::Road, T::Plenty}) {
            w.Deal(1, kind);
        }
        w.Show<IUIDevCardsPopupMediator>();
        auto& view = w.ViewOf<UIDevCardsPopupView, IUIDevCardsPopupMediator>();
        EXPECT_EQ(view.Slots().size(), 5u);
        // Picks the third of the five cards, the Spy, so the picture shows a marked card with
        // neighbours on both sides.
        view.Slots()[2]->OnSelect();
        cards.assign(view.Slots().begin(), view.Slots().end());
        root = &view.Owner();
        break;
    }
    case Scene::Player: {
        // Gives each player different numbers: 5, 6 and 7 victory points, and 1, 2 and 3 military
        // power.
        for (int n = 2; n <= 4; ++n) {
            w.Player(n).VictoryPoints = n + 3;
            w.Player(n).MilitaryPower = n - 1;
        }
        S::UISelectPlayerModel model;
        model.Players = {w.Player(2), w.Player(3), w.Player(4)};
        model.InfoText = gui::GameText("steal_military_info");
        model.Parameters = S::UISelectPlayerParams::VictoryPoints | S::UISelectPlayerParams::MilitaryPower;
        w.Show<gui::IUISelectPlayerPopupMediator>(model);
        auto& view = w.ViewOf<gui::UISelectPlayerPopupView, gui::IUISelectPlayerPopupMediator>();
        // The middle one of the three entries, which is player 3.
        view.Entries()[1]->OnSelect();
        root = &view.Owner();
        break;
    }
    case Scene::DevCard: {
        for (const T kind : {T::Bishop, T::Crane, T::Inventor, T::Medicine, T::Siege, T::Wedding, T::Traitor}) {
            w.Deal(2, kind);
        }
        S::UISelectDevCardModel model;
        model.Player = w.Player(2);
        w.Show<gui::IUISelectDevCardPopupMediator>(model);
        auto& view = w.ViewOf<gui::UISelectDevCardPopupView, gui::IUISelectDevCardPopupMediator>();
        view.Slots()[1]->OnSelect();
        cards.assign(view.Slots().begin(), view.Slots().end());
        root = &view.Owner();
        break;
    }
    case Scene::Resource: {
        S::UISelectResourceModel model;
        model.ViewType = S::UISelectResourceViewType::Resource | S::UISelectResourceViewType::Commodity;
        w.Show<gui::IUISelectResourcePopupMediator>(model);
        auto& view = w.ViewOf<gui::UISelectResourcePopupView, gui::IUISelectResourcePopupMediator>();
        view.Slot(w.Resource("Wool"))->OnClick();
        root = &view.Owner();
        break;
    }
    case Scene::ResourceAndCommodity: {
        S::UISelectResourceAndCommodityModel model;
        model.Resources = w.Me().Resources;
        w.Show<gui::IUISelectResourceAndCommodityPopupMediator>(model);
        auto& view =
            w.ViewOf<gui::UISelectResourceAndCommodityPopupView, gui::IUISelectResourceAndCommodityPopupMediator>();
        view.Slot(w.Resource("Wool"))->OnClick();
        view.Slot(w.Resource("Paper"))->OnClick();
        root = &view.Owner();
        break;
    }
    case Scene::Resources: {
        S::UISelectResourcesModel model;
        // One card of each kind in the configured row. Ore and wheat must be among them for the
        // two clicks below.
        for (const auto& id : w.meta->TradingConfig().GiveFirstLineCards) {
            model.Resources.push_back({id, 1});
        }
        model.ViewType = S::UISelectResourceViewType::Resource;
        w.Show<gui::IUISelectResourcesPopupMediator>(model);
        auto& view = w.ViewOf<gui::UISelectResourcesPopupView, gui::IUISelectResourcesPopupMediator>();
        view.HandSlot(w.Resource("Ore"))->OnClick();
        view.HandSlot(w.Resource("Wheat"))->OnClick();
        EXPECT_TRUE(view.IsComplete());
        root = &view.Owner();
        break;
    }
    case Scene::Alchemist: {
        // A default model without callbacks is enough, since the scene is never confirmed.
        w.Show<gui::IUIDevCardAlchemistPopupMediator>(S::UIDevCardAlchemistModel{});
        auto& view = w.ViewOf<gui::UIDevCardAlchemistPopupView, gui::IUIDevCardAlchemistPopupMediator>();
        // The toggle index is one less than the die's value: index 3 gives 4 and index 1 gives 2,
        // as the two checks confirm.
        view.FirstDiceToggles()[3]->SetIsOn(true);
        view.SecondDiceToggles()[1]->SetIsOn(true);
        EXPECT_EQ(view.Value1(), 4);
        EXPECT_EQ(view.Value2(), 2);
        root = &view.Owner();
        break;
    }
    case Scene::Inventor: {
        board = std::make_unique<BoardBelow>(w);
        // The popup and the board must share one map. Otherwise the id of the tile chosen below
        // would mean nothing to the popup.
        w.map->map = board->placed->Map();
        w.Show<gui::IUIDevCardInventorPopupMediator>(S::UIDevCardInventorModel{});
        dynamic_cast<gui::UIDevCardInventorPopupMediator&>(
            w.Manager().GetMediatorByKey(typeid(gui::IUIDevCardInventorPopupMediator)))
            .OnHexClicked(board->MovableTile().Id);
        root = &w.Root<gui::UIDevCardInventorPopupView, gui::IUIDevCardInventorPopupMediator>();
        break;
    }
    }
    // Stops here if a scene opened nothing, since the layout check below uses the pointer.
    ASSERT_NE(root, nullptr);
    // Lets the opening finish before the drawing, so that the picture shows the popup at rest.
    w.RunUntilIdle();
    w.Draw();
    w.Save();
    ExpectReadableLayout(w.Camera(), w.canvas, *root);
    for (const auto* slot : cards) {
        // Each card needs both its cover and its icon: a slot without a sprite would still pass
        // the layout check.
        for (const auto& picture : {slot->cover, slot->icon}) {
            EXPECT_NE(picture.Get()->GetComponent<platform::ui::Image>()->Sprite(), platform::ui::NoSprite)
                << "a picture for every card";
        }
    }
    if (scene == Scene::Inventor) {
        // The board shows beside the panel, and a tap there reaches the board, not the popup.
        const auto panel =
            w.Root<gui::UIDevCardInventorPopupView, gui::IUIDevCardInventorPopupMediator>().Find("Panel")->ScreenRect();
        const auto screenRect = w.canvas.Root().ScreenRect();
        int beside = 0;
        for (const auto* tile : board->scene->Board().HexViews()) {
            const auto centre = tile->Owner().ScreenRect().Center();
            // Only tiles whose centre is on the screen and outside the panel count. A tap under
            // the panel belongs to the popup.
            if (screenRect.Contains(centre) && !panel.Contains(centre)) {
                ++beside;
                // Nothing of the popup takes the ray: it falls through, or on the board's own content.
                const platform::ui::Node* hit = w.canvas.Raycast(centre);
                // Noted before the climb, which changes hit. Afterwards, a null could mean either
                // that nothing was hit or that the climb left the tree.
                const bool taken = hit != nullptr;
                // Climbs from the node that was hit to its parents until it meets the board's
                // content. A node of the popup never meets it and ends at null.
                for (; hit != nullptr && hit != &board->scene->Content(); hit = hit->Parent()) {
                }
                // Passes if nothing took the tap or if the board did, and fails if something
                // outside the board's content did.
                EXPECT_TRUE(!taken || hit != nullptr) << "a tap on a tile beside the panel reaches the board";
            }
        }
        // Without this, a board that was hidden or lay wholly behind the panel would pass, as no
        // tile would have been tested. At least eleven are needed.
        EXPECT_GT(beside, 10) << "the board's tiles beside the panel";
    }
}

// Combines each screen size with all eight scenes. A new scene is photographed only when it is
// added to this list too.
INSTANTIATE_TEST_SUITE_P(Screens, DevCardsScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()),
                                            ::testing::Values(Scene::Hand, Scene::Player, Scene::DevCard,
                                                              Scene::Resource, Scene::ResourceAndCommodity,
                                                              Scene::Resources, Scene::Alchemist, Scene::Inventor)),
                         [](const auto& c) {
                             // Joins the size's name and the scene's, so each case ends in
                             // something like "_Hand". The names must differ from case to case, or
                             // the test library refuses the suite.
                             return SizeName(std::get<0>(c.param)) + "_" + NameOf(std::get<1>(c.param));
                         });

} // namespace
} // namespace bh_test
