// The game screen's view on the Classic map, drawn headless: the set-up round's heat map with its legend and text,
// a placement bubble over a preview with the backdrop, the road-or-bridge bubble, a raid offer with its bubble and
// a card banner; each checked by layout facts. The PNGs land under build/screenshots/GameScreenView/.
#include "gui/board/camera/gameplay_focus_settings.hpp"
#include "gui/board/game_screen/ui_game_screen_view.hpp"
#include "tests/gui/board/game_board_fixture.hpp"
#include "tests/gui/board/played_board.hpp"
#include "tests/gui/support/screenshot.hpp"

#include "app/localization/localization_provider.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "gui/board/game_screen/bubble_anchor.hpp"
#include "gui/board/touch_area.hpp"
#include "gui/board/ui_resource_hex_view.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

#include <gtest/gtest.h>

namespace gui::board::test {
namespace {

using contract::BuildingType;
using platform::ui::Color;
using platform::ui::Node;
using platform::ui::Vec2;
namespace M = BrimholtGameplay::Models;

// The widest view of the camera settings: where the game screen starts.
float WidestZoom()
{
    // Read from the bundled settings, so that the tests follow the zoom steps of the data. The
    // first step is taken, which needs at least one to be there.
    const platform::assets::TextAssetStore store(std::string(BH_SOURCE_DIR) + "/assets");
    return camera::LoadGameplayFocusSettings(store)->GeneralSettings().ZoomSettings.Steps.front().Zoom;
}

// The real view, built from its template on a screenshot harness and filled from a played game.
// The view's events land in confirmed, canceled and blocked, which the tests read. The constructor
// sets static hooks of UIHexModelExtension to this object's data, so two of these must not live at
// the same time.
struct ScreenView
{
    bh_test::ScreenshotHarness h;
    std::shared_ptr<session::GameMetaDataService> meta = BundledMetaData();
    platform::ui::TemplateRegistry registry;
    std::shared_ptr<GameScreenLook> look = std::make_shared<GameScreenLook>();
    // Kept after it has been cloned, so that a test can clone a second view that has not been
    // initialised.
    std::unique_ptr<Node> layout;
    // Points to the clone inside the harness's node tree, which owns it; view points to a
    // component of the same node.
    Node* root = nullptr;
    UIGameScreenView* view = nullptr;
    PlayedGame played = PlayToRound("Classic", 2, 3, 1);
    std::vector<BuildingModelPtr> confirmed;
    int canceled = 0;
    std::vector<bool> blocked;
    // The handlers capture this and write to the members above. As the last member, the
    // subscriptions are destroyed before those.
    std::vector<platform::events::Subscription> subscriptions;

    // In the view manager's layers the view lies in the screen layer and its bubbles in the popup layer, as the
    // screen's mediator puts them; otherwise it lies on the canvas's root, over everything else.
    explicit ScreenView(Vec2 screen = {1920, 1080}, float zoom = 0.5f, bool inLayers = false) : h(screen)
    {
        bh_test::LoadStringTables();
        const auto sprite = [this](std::string_view address) { return h.Sprites().Register(address); };
        // Static hooks, set before the templates are registered and the view is made. The
        // destructor resets them.
        UIHexModelExtension::GameMetaDataService = meta.get();
        UIHexModelExtension::SpriteLookup = sprite;
        // A plain pointer, so the registry must live as long as the look is in use. It is declared
        // before the look for that reason.
        look->registry = &registry;
        look->board = BundledLook();
        look->sprites = sprite;
        look->gameString = [](const std::string& key) { return app::LocalizationProvider::GetGameString(key); };
        RegisterBoardTemplates(registry, look->board, sprite);
        layout = UIGameScreenView::BuildTemplate(h.animations, look);
        if (inLayers) {
            h.Views()->Initialize();
        }
        root = &(inLayers ? h.Manager().GetLayout(UIViewGroup::Screen) : h.canvas.Root()).AddChild(layout->Clone());
        view = root->GetComponent<UIGameScreenView>();
        if (inLayers) {
            // Done before Initialize, in the order the screen's mediator follows.
            h.Manager().AddViewToLayout(view->BubbleRoot(), UIViewGroup::Popup);
        }
        view->Initialize();
        view->Initialize(Model(BuildingType::Road)->IconSprite, Model(BuildingType::Bridge)->IconSprite,
                         {{0, Color{0, 0, 0, 1}}, {6, Color::FromRgb(0xc0392b)}, {8, Color::FromRgb(0xc0392b)}});
        UIGameScreenData data;
        // The map and the nodes are copied, so the view works on its own models and not on those
        // of the played game. The copies are shallow: a node's NodeCoordinate is still the game's
        // own object.
        data.Map = std::make_shared<M::MapModel>(*played.state->GameMap->MapModel);
        data.Nodes.emplace();
        for (const auto& node : played.state->GameMap->Nodes) {
            data.Nodes->push_back(std::make_shared<M::NodeModel>(node));
        }
        view->Setup(data);
        // Switched on from the start, so that the corner and road spots have been laid out once.
        // Tests of the set-up rounds switch them off again.
        view->Board().PlayerCanPlaceBuildings(true);
        view->BoardContent().SetScale({zoom, zoom});
        subscriptions.push_back(
            view->BuildingPlacedConfirmed().Subscribe([this](const BuildingModelPtr& m) { confirmed.push_back(m); }));
        subscriptions.push_back(view->BuildingCanceled().Subscribe([this] { ++canceled; }));
        subscriptions.push_back(view->InputBlocked().Subscribe([this](bool b) { blocked.push_back(b); }));
        Settle();
    }
    ~ScreenView()
    {
        // The metadata dies with this object and the sprite lookup captures it. Left in place,
        // both hooks would dangle when the next test runs.
        UIHexModelExtension::GameMetaDataService = nullptr;
        UIHexModelExtension::SpriteLookup = {};
    }

    // Makes a piece in the first player colour, with ConfigId and BuildingType from the same
    // config. Id and coordinate are left unset for the view or the test to fill. If the config has
    // no style for that colour, IconSprite keeps its default.
    BuildingModelPtr Model(BuildingType type) const
    {
        const auto& config = meta->GetBuildingByType(type);
        auto model = std::make_shared<session::UIBuildingModel>();
        model->ConfigId = config.Id;
        model->BuildingType = type;
        const auto colour = meta->PlayerColors().front().Id;
        if (const auto* style = config.GetStyleByColorId(colour)) {
            model->IconSprite = style->Sprite;
        }
        model->Color = meta->GetPlayerColorById(colour);
        return model;
    }
    // The tiles of land without a port, each a tile a card's choice may offer.
    std::vector<contract::Guid> Land() const
    {
        std::vector<contract::Guid> land;
        for (const auto& hex : view->Data().Map->Hexes) {
            if (!hex.IsWater && !hex.HasPort()) {
                land.push_back(hex.Id);
            }
        }
        return land;
    }
    // Corners of weight 0 are left out, as the heat map gives them no point.
    std::vector<std::shared_ptr<Corner>> Corners() const
    {
        std::vector<std::shared_ptr<Corner>> corners;
        for (const auto* spot : view->Board().NodeViews()) {
            if (spot->NodeModel()->Weight > 0) {
                corners.push_back(spot->NodeModel()->NodeCoordinate);
            }
        }
        return corners;
    }
    // A corner near the board's middle, where bubbles have room.
    std::shared_ptr<Corner> MiddleCorner() const
    {
        // Distances are measured on the screen, so the answer depends on where the board lies at
        // the time of the call. Of two corners equally far away the first is kept. At least one
        // corner must have weight.
        const Vec2 middle = view->BoardContent().ScreenRect().Center();
        const NodeView* best = nullptr;
        for (const auto* spot : view->Board().NodeViews()) {
            if (spot->NodeModel()->Weight > 0 &&
                (!best || (spot->Owner().ScreenRect().Center() - middle).Length() <
                              (best->Owner().ScreenRect().Center() - middle).Length())) {
                best = spot;
            }
        }
        return best->NodeModel()->NodeCoordinate;
    }
    void Settle()
    {
        h.RunUntilIdle();
        // The further frames are for nodes that follow other nodes: a bubble reads the place its
        // piece had when last laid out, so it needs another pass to catch up.
        for (int i = 0; i < 3; ++i) {
            h.Frame();
        }
    }
    // What the offer shows framed in the free area the view's own panels leave, as the camera frames it.
    void Frame()
    {
        // The answer comes through a callback that captures this local by reference, so it has to
        // arrive before the method returns. Settle runs the frames it needs, and the check at the
        // end reports an answer that never came.
        bool framed = false;
        view->MeasureFreeArea([this, &framed] {
            auto& content = view->BoardContent();
            // FrameBoard may return nothing, and then the board stays where it is. The area still
            // counts as measured.
            if (const auto target = camera::FrameBoard(content, view->OfferFraming(), 1.0f, camera::FramingMargin)) {
                content.SetScale({target->scale, target->scale});
                content.SetAnchoredPosition(target->position);
            }
            framed = true;
        });
        Settle();
        EXPECT_TRUE(framed) << "the free area was never measured";
    }
    // Settles first, so the picture shows the same state as the checks after it. Callers put the
    // returned path into SCOPED_TRACE, so that a failure names its picture.
    std::filesystem::path Shoot()
    {
        Settle();
        h.Draw();
        return h.Save();
    }
    // The screen's own parts; the board itself is larger than the canvas by design and pans under them.
    void ExpectSoundLayout() const
    {
        for (const auto& child : root->Children()) {
            if (child.get() == &view->Part(GameScreenWidget::Viewport)) {
                continue;
            }
            // Adds one failure for each problem, so that a broken layout is reported whole and not
            // just at its first fault.
            for (const auto& problem : bh_test::LayoutProblems(h.canvas, *child)) {
                ADD_FAILURE() << problem;
            }
        }
    }
};

// The view manager moves the bubbles to the popup layer as soon as the view is made, before it is initialised and
// before anything is laid out; there they cover the layer whole.
TEST(GameScreenView, HandsOverItsBubbleLayerBeforeItIsInitialisedAndTheBubblesCoverTheirNewLayer)
{
    // A window smaller than the reference, so that the canvas scales.
    bh_test::ScreenshotHarness h({1280, 720});
    platform::ui::TemplateRegistry registry;
    auto look = std::make_shared<GameScreenLook>();
    const auto sprite = [&h](std::string_view address) { return h.Sprites().Register(address); };
    look->registry = &registry;
    look->board = BundledLook();
    look->sprites = sprite;
    // Returns the key itself, so this test needs no string tables.
    look->gameString = [](const std::string& key) { return key; };
    RegisterBoardTemplates(registry, look->board, sprite);
    Node& popups = h.canvas.Root().CreateChild("Popup");
    popups.Stretch();
    // Gives the popup layer its size before the view exists, as it would have in a running game.
    h.canvas.Layout();
    Node& root = h.canvas.Root().AddChild(UIGameScreenView::BuildTemplate(h.animations, look)->Clone());
    auto& view = *root.GetComponent<UIGameScreenView>();
    Node& bubbles = view.BubbleRoot();
    // The layer has to be found here, before Initialize has run, and still under the view's own
    // root.
    EXPECT_EQ(bubbles.Name(), "Bubbles");
    EXPECT_TRUE(bubbles.IsDescendantOf(root));
    bubbles.SetParent(popups, true);
    view.Initialize();
    h.canvas.Layout();
    // Screen rectangles are in window pixels. A layer that covers its new parent therefore
    // measures 1280 by 720, although the canvas is scaled to two thirds.
    const auto rect = bubbles.ScreenRect();
    EXPECT_EQ(rect.x, 0);
    EXPECT_EQ(rect.y, 0);
    EXPECT_EQ(rect.w, 1280);
    EXPECT_EQ(rect.h, 720);
}

TEST(GameScreenView, TheSetUpRoundShowsTheHeatMapWithItsLegendAndText)
{
    ScreenView s({1920, 1080}, WidestZoom());
    s.view->MyPlayerRoundStart(false);
    s.view->SetHeatMapInfo(app::LocalizationProvider::GetGameString("heat_map_info_Village"));
    // All corners of weight are offered, and the test goes on through the heat map's points rather
    // than through previews on the board.
    s.view->PlacePreviewBuildings(s.Corners(), s.Model(BuildingType::Village), false, "confirm", true, false);
    const auto path = s.Shoot();
    SCOPED_TRACE(path.string());
    s.ExpectSoundLayout();
    EXPECT_TRUE(s.view->Part(GameScreenWidget::HeatMapPanel).ActiveInHierarchy());
    EXPECT_TRUE(s.view->Part(GameScreenWidget::HeatMapInfo).ActiveInHierarchy());
    const auto& points = s.view->Heatmap().Points();
    ASSERT_FALSE(points.empty());
    // The colour check needs the corner of the greatest weight, as that one alone is sure to have
    // the last colour of the scale. Among equals the first is kept.
    const PointView* heaviest = points.front();
    for (const auto* p : points) {
        if (p->NodeModel()->Weight > heaviest->NodeModel()->Weight) {
            heaviest = p;
        }
    }
    const auto dot = heaviest->Owner().Child(0)->ScreenRect();
    // The sample is taken off the centre, 18 percent of the width in and halfway down: for a dot
    // 50 pixels wide, 9 pixels from its left edge.
    const Color at = s.h.AtScreen({dot.x + dot.w * 0.18f, dot.y + dot.h * 0.5f});
    EXPECT_TRUE(bh_test::Near(at, s.view->Heatmap().GradientColors().back(), 0.08f))
        << "the heaviest point is drawn in the scale's last colour";

    // A point tapped: the chosen piece alone, the heat map and legend away, the bubble without the backdrop.
    const_cast<PointView*>(heaviest)->OnClick();
    s.Settle();
    EXPECT_FALSE(s.view->Part(GameScreenWidget::HeatMapPanel).ActiveInHierarchy());
    ASSERT_EQ(s.view->Board().PreviewBuildingViews().size(), 1u);
    EXPECT_TRUE(s.view->ConfirmBubble().IsShown());
    EXPECT_FALSE(s.view->Part(GameScreenWidget::ConfirmBackground).ActiveSelf());
    // Opening the bubble reports blocked input once. The list holds every report, so a repeated
    // one would fail here.
    EXPECT_EQ(s.blocked, std::vector<bool>{true});
    // With the corner spots hidden, which keep their last places while the board moves, the bubble stands by the
    // piece instead.
    s.view->Board().PlayerCanPlaceBuildings(false);
    s.view->BoardContent().SetAnchoredPosition({300, 200});
    s.Settle();
    const auto bubble = s.view->Part(GameScreenWidget::ConfirmBuilding).ScreenRect();
    const auto piece = s.view->Board().PreviewBuildingViews().front()->Owner().ScreenRect().Center();
    EXPECT_FALSE(bubble.Contains(piece));
    // The piece's x must lie within the bubble's width, and the nearer of the bubble's top and
    // bottom edges must be less than 100 pixels from the piece's centre. The bubble may thus stand
    // above or below.
    EXPECT_LT(std::abs(bubble.Center().x - piece.x), bubble.w / 2) << "next to its piece";
    EXPECT_LT(std::min(std::abs(piece.y - bubble.Bottom()), std::abs(bubble.y - piece.y)), 100) << "next to its piece";
    s.view->ConfirmBubble().OnCancel();
    // Checked without another Settle: the cancel brings the heat map back and reports within the
    // call itself.
    EXPECT_TRUE(s.view->Part(GameScreenWidget::HeatMapPanel).ActiveSelf()) << "cancelled: the heat map is back";
    EXPECT_EQ(s.canceled, 1);
    EXPECT_EQ(s.blocked, (std::vector<bool>{true, false}));
}

TEST(GameScreenView, APlacementBubbleStandsOverItsPreviewWithTheBackdrop)
{
    for (const Vec2 screen : bh_test::ScreenSizes()) {
        ScreenView s(screen);
        s.view->MyPlayerRoundStart(true);
        const auto corner = s.MiddleCorner();
        // One corner is offered, so exactly one preview stands and the tap below has no other to
        // hit.
        s.view->PlacePreviewBuildings({corner}, s.Model(BuildingType::Village), true,
                                      app::LocalizationProvider::GetGameString("build_confirm_Village"), true, false);
        s.Settle();
        ASSERT_EQ(s.view->Board().PreviewBuildingViews().size(), 1u);
        s.view->Board().PreviewBuildingViews().front()->OnClick();
        const auto path = s.Shoot();
        SCOPED_TRACE(path.string());
        s.ExpectSoundLayout();
        EXPECT_TRUE(s.view->Part(GameScreenWidget::ConfirmBackground).ActiveSelf());
        const auto bubble = s.view->Part(GameScreenWidget::ConfirmBuilding).ScreenRect();
        // The spots hide while previews are up: the place is where the preview stands.
        const auto& preview = s.view->Board().PreviewBuildingViews().front()->Owner();
        const auto spot = preview.ScreenRect().Center();
        EXPECT_FALSE(bubble.Contains(spot)) << "the bubble leaves its place in view";
        EXPECT_LT(std::abs(bubble.Center().x - spot.x), bubble.w) << "next to its place";
        // The board moves under it: the bubble goes along.
        const auto board = s.view->BoardContent().ScreenRect();
        s.view->BoardContent().SetAnchoredPosition({60, 40});
        s.Settle();
        const auto moved = s.view->Part(GameScreenWidget::ConfirmBuilding).ScreenRect();
        const auto boardMoved = s.view->BoardContent().ScreenRect();
        // The bubble must shift by as much as the board did, within 1.5 pixels for rounding.
        EXPECT_NEAR(moved.Center().x - bubble.Center().x, boardMoved.x - board.x, 1.5f);
        const auto spotMoved = preview.ScreenRect().Center();
        // Guards the comparisons around it: if nothing had moved, their differences would all be
        // zero and they would pass. On a window scaled by two thirds, the step of 60 units is 40
        // pixels.
        EXPECT_GT(std::abs(spotMoved.x - spot.x), 20.0f) << "the place moved on the screen";
        EXPECT_NEAR(moved.Center().x - spotMoved.x, bubble.Center().x - spot.x, 1.5f);
        s.view->ConfirmBubble().OnConfirm();
        ASSERT_EQ(s.confirmed.size(), 1u);
        EXPECT_EQ(s.confirmed[0]->NodeCoordinate, corner);
        // A confirm frees the input just as a cancel does, once.
        EXPECT_EQ(s.blocked, (std::vector<bool>{true, false}));
    }
}

TEST(GameScreenView, ASetUpBubbleStandsOverItsPieceWhileTheSpotsAreHidden)
{
    // The set-up rounds hide the spots before they are ever laid out; the board moves after that.
    ScreenView s;
    s.view->Board().PlayerCanPlaceBuildings(false);
    s.view->BoardContent().SetAnchoredPosition({160, -120});
    s.view->MyPlayerRoundStart(false);
    const auto corner = s.MiddleCorner();
    s.view->PlacePreviewBuildings({corner}, s.Model(BuildingType::Village), false, "confirm", true, false);
    s.Settle();
    ASSERT_FALSE(s.view->Heatmap().Points().empty());
    // Points gives out const pointers while OnClick changes the point, hence the cast.
    const_cast<PointView*>(s.view->Heatmap().Points().front())->OnClick();
    s.Settle();
    ASSERT_EQ(s.view->Board().PreviewBuildingViews().size(), 1u);
    const auto piece = s.view->Board().PreviewBuildingViews().front()->Owner().ScreenRect().Center();
    const auto bubble = s.view->Part(GameScreenWidget::ConfirmBuilding).ScreenRect();
    EXPECT_NEAR(bubble.Center().x, piece.x, 1.5f) << "over its piece";
    // With y counted downwards, the bubble's lower edge must lie above the piece's centre and, by
    // the next line, less than 120 pixels from it.
    EXPECT_LT(bubble.y + bubble.h, piece.y) << "above its piece";
    EXPECT_GT(bubble.y + bubble.h, piece.y - 120) << "near its piece";
}

TEST(GameScreenView, AnEdgeThatTakesARoadOrABridgeOpensTheChoice)
{
    ScreenView s;
    s.view->MyPlayerRoundStart(false);
    const auto& spots = s.view->Board().RoadPlaceViews();
    ASSERT_FALSE(spots.empty());
    // Any edge would do. The one from the middle of the list is taken, and the check before it
    // makes sure the index is valid.
    auto edge = spots[spots.size() / 2]->Coordinate();
    UIRoadsAndBridgesModel offer;
    // The same edge stands in both lists. The view must merge the two into one bridge place, as
    // two previews on one edge would compete for the tap.
    offer.AvailableRoads = {edge};
    offer.AvailableBridges = {edge};
    offer.RoadModel = s.Model(BuildingType::Road);
    offer.BridgesModel = s.Model(BuildingType::Bridge);
    offer.RoadConfirmString = "road";
    offer.BridgeConfirmString = "bridge";
    s.view->PlacePreviewRoadsAndBridges(offer);
    s.Settle();
    ASSERT_EQ(s.view->Board().BridgePreviews().size(), 1u) << "offered once, as a bridge place";
    EXPECT_TRUE(s.view->Board().RoadPreviews().empty());
    s.view->Board().BridgePreviews().front()->OnClick();
    const auto path = s.Shoot();
    SCOPED_TRACE(path.string());
    s.ExpectSoundLayout();
    ASSERT_TRUE(s.view->RoadOrBridgeBubble().IsShown());
    s.view->RoadOrBridgeBubble().OnRoadSelected();
    ASSERT_EQ(s.confirmed.size(), 1u);
    // The preview was a bridge, so the type shows that the bubble's choice, and not the preview's
    // own type, reaches the confirmation.
    EXPECT_EQ(s.confirmed[0]->BuildingType, BuildingType::Road);
    EXPECT_TRUE(s.confirmed[0]->RoadCoordinate->Equals(edge.get()));
}

// The raid's places framed in the free area; the tapped tile's bubble, named as every other, stands clear of its tile.
TEST(GameScreenView, ARaidOfferAndItsBubble)
{
    ScreenView s;
    const std::vector<contract::Guid> land = s.Land();
    std::vector<contract::Guid> placed;
    int ended = 0;
    // Both subscriptions are held in locals so that they last for the whole test.
    auto sub = s.view->RaidPlaced().Subscribe([&](const contract::Guid& id) { placed.push_back(id); });
    auto end = s.view->RaidCanceled().Subscribe([&] { ++ended; });
    // The five tiles with index 4 to 8 of the land, which needs at least nine tiles of land.
    // Offering a part of the board gives the framing something smaller than the whole to fit.
    const std::vector<contract::Guid> offered(land.begin() + 4, land.begin() + 9);
    s.view->PlacePreviewRaids(offered);
    s.Frame();
    const auto free = s.view->Part(GameScreenWidget::FreeArea).ScreenRect();
    for (const auto& id : offered) {
        // The number image belongs to the resource tile's class, so the base pointer is cast
        // first. A tile of another kind would stop the test here.
        const auto* tile = dynamic_cast<const UIResourceHexView*>(s.view->Board().GetHexById(id));
        ASSERT_NE(tile, nullptr);
        if (!tile->land.numberImage->ActiveInHierarchy()) {
            continue; // fogged
        }
        const auto number = tile->land.numberImage->ScreenRect();
        // The far corner is taken one pixel in, at Right() - 1 and Bottom() - 1, so that a number
        // ending exactly on the area's border still counts as inside.
        EXPECT_TRUE(free.Contains(Vec2{number.x, number.y}) &&
                    free.Contains(Vec2{number.Right() - 1, number.Bottom() - 1}))
            << "an offered tile's number lies outside the free area";
    }
    ASSERT_FALSE(s.view->Board().RaidPreviews().empty());
    // Read before the tap, which ends the choice and may take the preview away.
    const auto tapped = s.view->Board().RaidPreviews().front()->HexId();
    s.view->Board().RaidPreviews().front()->OnClick();
    // RaidCanceled is raised when a tile is chosen, not just when the player backs out. Here it
    // comes once for the tap and again for the confirm, so listeners must take it as the end of a
    // choice.
    EXPECT_EQ(ended, 1) << "a tapped tile ends the choice";
    const auto path = s.Shoot();
    SCOPED_TRACE(path.string());
    s.ExpectSoundLayout();
    auto& bubble = s.view->RaidBubble(GameScreenWidget::ConfirmRaid);
    EXPECT_TRUE(bubble.IsShown());
    const auto rect = bubble.Owner().ScreenRect();
    const auto hex = s.view->Board().GetHexById(tapped)->Owner().ScreenRect().Intersect(rect);
    // An overlap of up to half a pixel is let through, as bubble and tile may touch.
    EXPECT_TRUE(hex.w <= 0.5f || hex.h <= 0.5f) << "the bubble covers its own tile";
    for (const auto& [button, key] :
         {std::pair{bubble.confirmButton, "confirm_button"}, {bubble.cancelButton, "cancel_button"}}) {
        // The label is looked up by its node name, and its text is compared with the string
        // table's entry for the key, so the test holds in whatever wording the table has.
        const auto* label = button.Get()->Find("Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<platform::ui::Text>()->GetText(), app::LocalizationProvider::GetGameString(key));
    }
    s.view->RaidBubble(GameScreenWidget::ConfirmRaid).OnConfirm();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(placed.size(), 1u);
}

// Where the camera's reset leaves the board, the cancel of a tile choice covers none of the land, whose every tile
// may be the one to choose.
TEST(GameScreenView, TheCancelOfATileChoiceLeavesTheLandFreeAfterTheReset)
{
    for (const Vec2 screen : bh_test::ScreenSizes()) {
        SCOPED_TRACE(bh_test::SizeName(screen));
        ScreenView s(screen, WidestZoom());
        const std::vector<contract::Guid> land = s.Land();
        s.view->PlacePreviewRaids(land);
        // One picture is enough, so just the first size is drawn and saved. For the others the
        // path stays empty.
        const auto shot = screen == bh_test::ScreenSizes().front() ? s.Shoot() : std::filesystem::path{};
        SCOPED_TRACE(shot.string());
        for (const auto id : {GameScreenWidget::CancelPreviewRaid, GameScreenWidget::CancelPreviewUnraid,
                              GameScreenWidget::CancelPreviewMerchant}) {
            // Each cancel is switched on by hand and off again at the end of the round, so all
            // three can be measured on one view without starting their choices.
            auto& cancel = const_cast<Node&>(s.view->Part(id));
            cancel.SetActive(true);
            // The button has just been switched on, so it is laid out before its rectangle is
            // read.
            s.h.canvas.Layout();
            const auto rect = cancel.ScreenRect();
            for (const auto* tile : s.view->Board().HexViews()) {
                // The same rule as in Land(): water and port tiles are never offered, so a button
                // may lie over them.
                if (tile->Model()->IsWater || tile->Model()->HasPort()) {
                    continue;
                }
                // A tile is tested at its corners and, below, at its centre. These are points, so
                // a button may still touch the rim between two corners.
                for (const auto* corner : tile->parts.nodePositions) {
                    EXPECT_FALSE(rect.Contains(corner->ScreenRect().Center())) << cancel.Name() << " covers land";
                }
                EXPECT_FALSE(rect.Contains(tile->Owner().ScreenRect().Center())) << cancel.Name() << " covers land";
            }
            cancel.SetActive(false);
        }
    }
}

// The Vandal's banner over its offer, the roads of the island's top row: the offer framed in the free area lies clear
// of the banner.
TEST(GameScreenView, ACardBannerWithItsCancel)
{
    ScreenView s;
    std::vector<contract::DevCardActionType> canceled;
    auto sub = s.view->DevCardCanceled().Subscribe([&](contract::DevCardActionType t) { canceled.push_back(t); });
    s.view->ShowDevCardInfo(contract::DevCardActionType::Merchant); // no banner of its own
    EXPECT_FALSE(s.view->Part(GameScreenWidget::Banners).ActiveSelf());
    s.view->ShowDevCardInfo(contract::DevCardActionType::Vandal);
    std::vector<const RoadPlaceView*> places;
    for (const auto* place : s.view->Board().RoadPlaceViews()) {
        places.push_back(place);
    }
    // Screen y grows downwards, so the ascending order puts the topmost roads first.
    std::sort(places.begin(), places.end(), [](const auto* a, const auto* b) {
        return a->Owner().ScreenRect().Center().y < b->Owner().ScreenRect().Center().y;
    });
    std::vector<std::shared_ptr<Edge>> top;
    for (std::size_t i = 0; i < places.size() && top.size() < 4; ++i) {
        // An edge that lacks one of its two end nodes is passed over, so more than four places may
        // be looked at before four are found.
        if (places[i]->Coordinate()->Node1 && places[i]->Coordinate()->Node2) {
            top.push_back(places[i]->Coordinate());
        }
    }
    ASSERT_EQ(top.size(), 4u);
    s.view->PreviewPiecesForChoice(
        top, s.Model(BuildingType::Road), [](const BuildingModelPtr&) {}, true, false);
    // The banner is already up when the free area is measured, so the area leaves room for it.
    // Framing before showing the banner would put the roads under it.
    s.Frame();
    const auto banner = s.view->Part(GameScreenWidget::Banners).ScreenRect();
    const auto free = s.view->Part(GameScreenWidget::FreeArea).ScreenRect();
    ASSERT_EQ(s.view->Board().RoadPreviews().size(), top.size());
    for (const auto* road : s.view->Board().RoadPreviews()) {
        // The area a finger hits is larger than the drawn road, so this area is what has to stay
        // clear of the banner.
        const auto hit = TouchAreaOf(*road->hitArea)->HitRect();
        const auto under = hit.Intersect(banner);
        EXPECT_TRUE(under.w <= 0 || under.h <= 0) << "an offered road lies under the banner";
        EXPECT_TRUE(free.Contains(Vec2{hit.x, hit.y}) && free.Contains(Vec2{hit.Right() - 1, hit.Bottom() - 1}))
            << "an offered road lies outside the free area";
    }
    const auto path = s.Shoot();
    SCOPED_TRACE(path.string());
    s.ExpectSoundLayout();
    EXPECT_TRUE(s.view->Part(GameScreenWidget::Banners).ActiveSelf());
    EXPECT_TRUE(s.view->Part(GameScreenWidget::BannerCancel).ActiveSelf());
    // Raises the button's click event directly, so its listeners run without a pointer or a ray.
    // Whether the button can be reached on the screen is not tested here.
    s.view->Part(GameScreenWidget::BannerCancel).GetComponent<platform::ui::Button>()->OnClick().Raise();
    EXPECT_EQ(canceled, std::vector<contract::DevCardActionType>{contract::DevCardActionType::Vandal});
    EXPECT_FALSE(s.view->Part(GameScreenWidget::Banners).ActiveSelf());
}

TEST(GameScreenView, TheMerchantsCancelEndsTheChoiceAndReportsIt)
{
    ScreenView s;
    std::vector<contract::DevCardActionType> canceled;
    auto sub = s.view->DevCardCanceled().Subscribe([&](contract::DevCardActionType t) { canceled.push_back(t); });
    const std::vector<contract::Guid> land = s.Land();
    // The handler fails the test when called: a cancel must never be passed on as a choice of
    // tile.
    s.view->ShowPlacesForMerchant(land, [](const contract::Guid&) { ADD_FAILURE() << "no tile was chosen"; });
    auto& cancel = s.view->Part(GameScreenWidget::CancelPreviewMerchant);
    ASSERT_TRUE(cancel.ActiveSelf());
    EXPECT_FALSE(s.view->Merchant().Previews().empty());
    cancel.GetComponent<platform::ui::Button>()->OnClick().Raise();
    EXPECT_EQ(canceled, std::vector<contract::DevCardActionType>{contract::DevCardActionType::Merchant});
    EXPECT_FALSE(cancel.ActiveSelf());
    EXPECT_TRUE(s.view->Merchant().Previews().empty());

    // Closed for a later card: nothing is left on the board, and nothing is reported.
    s.view->ShowPlacesForMerchant(land, {});
    s.view->CloseDevCardChoice(contract::DevCardActionType::Merchant);
    EXPECT_FALSE(cancel.ActiveSelf());
    EXPECT_TRUE(s.view->Merchant().Previews().empty());
    EXPECT_EQ(canceled.size(), 1u);
}

// A later card closes the earlier card's tile choice: its banner and its previews go, and no cancel is reported.
TEST(GameScreenView, ClosingACardsTileChoiceLeavesNothingOfItOnTheBoard)
{
    ScreenView s;
    std::vector<contract::DevCardActionType> canceled;
    auto sub = s.view->DevCardCanceled().Subscribe([&](contract::DevCardActionType t) { canceled.push_back(t); });
    const std::vector<contract::Guid> land = s.Land();
    const auto never = [](const contract::Guid&) { ADD_FAILURE() << "no tile was chosen"; };
    // This call takes a cancel handler of its own besides the DevCardCanceled event. Closing the
    // choice must call neither, so the handler fails the test and the event's list must stay
    // empty.
    s.view->SelectRaidByBishopDevCard(land, never, [] { ADD_FAILURE() << "not cancelled"; });
    ASSERT_FALSE(s.view->Board().UnraidPreviews().empty());
    ASSERT_TRUE(s.view->Part(GameScreenWidget::Banners).ActiveSelf());
    s.view->CloseDevCardChoice(contract::DevCardActionType::Bishop);
    EXPECT_TRUE(s.view->Board().UnraidPreviews().empty());
    EXPECT_FALSE(s.view->Part(GameScreenWidget::Banners).ActiveSelf());

    // Runs on the same view, so the second card begins on the board the first one left. Its tiles
    // show as raid previews, while the Bishop's showed as unraid previews, so both kinds of
    // preview are covered.
    s.view->SelectSiegeDevCard(land, never, [] { ADD_FAILURE() << "not cancelled"; });
    ASSERT_FALSE(s.view->Board().RaidPreviews().empty());
    s.view->CloseDevCardChoice(contract::DevCardActionType::Siege);
    EXPECT_TRUE(s.view->Board().RaidPreviews().empty());
    EXPECT_FALSE(s.view->Part(GameScreenWidget::Banners).ActiveSelf());
    EXPECT_TRUE(canceled.empty());
}

TEST(GameScreenView, TheBubbleLayerIsKnownBeforeTheViewIsInitialised)
{
    // The screen's mediator moves the layer to the popups as soon as it has made the view.
    ScreenView s;
    // A new clone of the template, because the view of the ScreenView has been initialised
    // already.
    const auto fresh = s.layout->Clone();
    auto* view = fresh->GetComponent<UIGameScreenView>();
    EXPECT_EQ(&view->BubbleRoot(), &view->Part(GameScreenWidget::BubbleLayer));
}

TEST(GameScreenView, ACornersBoardPositionHoldsWhileTheSpotsAreHidden)
{
    // The set-up rounds hide the spots, and the camera still focuses the opponent's pieces by their corners.
    ScreenView s;
    const auto& spots = s.view->Board().NodeViews();
    // With fewer than two spots, the first and the last taken below would be the same one.
    ASSERT_GE(spots.size(), 2u);
    std::vector<std::pair<std::shared_ptr<M::NodeCoordinateModel>, Vec2>> seen;
    for (const auto* spot : {spots.front(), spots.back()}) {
        const auto corner = spot->NodeModel()->NodeCoordinate;
        seen.emplace_back(corner, s.view->CornerPosition(*corner).value());
    }
    s.view->Board().PlayerCanPlaceBuildings(false);
    // The zoom goes from 0.5 to 0.8 and the board is shifted. The position is in the board's own
    // units and must not change; measured on the screen, a distance of 100 pixels would have
    // become 160.
    s.view->BoardContent().SetScale({0.8f, 0.8f});
    s.view->BoardContent().SetAnchoredPosition({120, -40});
    s.Settle();
    for (const auto& [corner, position] : seen) {
        const auto now = s.view->CornerPosition(*corner).value();
        EXPECT_NEAR(now.x, position.x, 0.5f);
        EXPECT_NEAR(now.y, position.y, 0.5f);
    }
}

TEST(GameScreenView, MyRoundsEndClosesEveryChoice)
{
    ScreenView s;
    int ended = 0;
    auto end = s.view->RaidCanceled().Subscribe([&] { ++ended; });
    s.view->MyPlayerRoundComplete();
    // Both reports come although neither choice was open, so a listener has to bear the end of a
    // choice that never began.
    EXPECT_EQ(ended, 2) << "the raid and the unraid choices both end";
    EXPECT_FALSE(s.view->ConfirmBubble().IsShown());
}

// What a press at a screen point reaches: the first receiver at or above what the ray hits, as the pointer router
// sends it.
const Node* PressedAt(const platform::ui::Canvas& canvas, Vec2 point)
{
    // Climbs from the node the ray hits to the nearest one that handles a press. If the ray hits
    // nothing, the loop does not run and the result is null.
    for (const Node* n = canvas.Raycast(point); n != nullptr; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            if (dynamic_cast<const platform::ui::IPointerDownHandler*>(c.get()) != nullptr ||
                dynamic_cast<const platform::ui::IPointerClickHandler*>(c.get()) != nullptr) {
                return n;
            }
        }
    }
    return nullptr;
}

void TapAt(platform::input::PointerRouter& router, Vec2 point)
{
    // Down and up use the same pointer id and the same point, so the router sees a tap and not a
    // drag.
    router.PointerDown(0, point);
    router.PointerUp(0, point);
}

// A popup opened while a placement bubble is up lies over it: it takes the taps, and the bubble's confirm cannot be
// reached through it.
TEST(GameScreenView, APopupOverABubbleIsOnTopAndTakesTheTap)
{
    // The layers are needed here: bubble and popup have to lie in the view manager's popup layer
    // for their order to mean anything.
    ScreenView s({1280, 720}, 0.5f, true);
    s.view->MyPlayerRoundStart(true);
    const auto corner = s.MiddleCorner();
    s.view->PlacePreviewBuildings({corner}, s.Model(BuildingType::Village), true, "confirm", true, false);
    s.Settle();
    ASSERT_EQ(s.view->Board().PreviewBuildingViews().size(), 1u);
    s.view->Board().PreviewBuildingViews().front()->OnClick();
    s.Settle();
    ASSERT_TRUE(s.view->ConfirmBubble().IsShown());
    const Node& confirm = s.view->Part(GameScreenWidget::ConfirmBuildingOk);
    const Vec2 at = confirm.ScreenRect().Center();
    // The starting point for the check below: it shows that this point does reach the confirm
    // button. Without it, the later inequality would also hold for a point that never hit the
    // button.
    ASSERT_EQ(PressedAt(s.h.canvas, at), &confirm) << "with nothing over it the confirm takes the tap";

    s.h.Views()->ShowView<app::views::IUIPopupMediator>({}, app::views::UIPopupModel{.Message = "Over the bubble"});
    s.Settle();
    const Node* popup = s.h.ViewObject<app::views::IUIPopupMediator>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(s.view->ConfirmBubble().IsShown()) << "the bubble waits under the popup";
    // The ray stops at the popup (its backdrop or its panel), which keeps the press from everything beneath.
    const Node* hit = s.h.canvas.Raycast(at);
    ASSERT_NE(hit, nullptr) << "nothing takes the tap";
    EXPECT_TRUE(hit == popup || hit->IsDescendantOf(*popup)) << "the popup takes the tap: " << hit->Name();
    EXPECT_NE(PressedAt(s.h.canvas, at), &confirm);
    const auto shot = s.Shoot();
    SCOPED_TRACE(shot.string());
    // The ray shows who is on top. The tap through the router shows besides that nothing passes
    // the press on to the bubble beneath.
    platform::input::PointerRouter router(s.h.canvas);
    TapAt(router, at);
    s.Settle();
    EXPECT_TRUE(s.confirmed.empty()) << "the confirm under the popup placed the piece";
}

// A finger hits a board place anywhere within half the touch size of its centre, whatever the zoom; where two
// places' discs overlap the nearer place takes the tap.
TEST(GameScreenView, ABoardPlaceIsHitWithinTheTouchRadiusAndTheNearestPlaceWins)
{
    // The widest view on the smallest window: the places stand closest, a logical unit is two thirds of a pixel.
    ScreenView s({1280, 720}, WidestZoom());
    s.view->MyPlayerRoundStart(true);
    const auto corner = s.MiddleCorner();
    std::vector<std::shared_ptr<Edge>> edges;
    for (const auto* place : s.view->Board().RoadPlaceViews()) {
        const auto& e = place->Coordinate();
        // Keeps the edges with this corner at either end. Roads that meet in one corner are the
        // closest neighbours, so their touch discs overlap.
        if (e && (M::Coordinates::SameCorner(e->Node1, corner) || M::Coordinates::SameCorner(e->Node2, corner))) {
            edges.push_back(e);
        }
    }
    ASSERT_GE(edges.size(), 2u);
    s.view->PlacePreviewRoads(edges, s.Model(BuildingType::Road), "road", true, false);
    s.Settle();
    const auto& roads = s.view->Board().RoadPreviews();
    ASSERT_EQ(roads.size(), edges.size());
    // Half the touch size in canvas units, turned into pixels by the canvas scale. A touch size of
    // 90, for example, would give 45 units, or 30 pixels at a scale of two thirds.
    const float radius = TouchArea::TouchSize * 0.5f * s.h.canvas.Scale();
    const Vec2 hub = ScreenCentreOf(s.view->Board().GetNodeViewByCoordinates(corner)->Owner());
    const auto middle = [&](std::size_t i) { return roads[i]->hitArea->ScreenRect().Center(); };
    // The unit vector from the shared corner through the road's middle. Going this way leads away
    // from the other roads at the corner, so a point near the rim is judged by this road's disc
    // alone.
    const auto outward = [&](std::size_t i) {
        const Vec2 d = middle(i) - hub;
        return d * (1.0f / d.Length());
    };
    const auto road = [&](std::size_t i) -> const Node* { return &roads[i]->Owner(); };
    // The last two cases need this overlap. With a radius of 30 pixels, the middles would have to
    // be less than 60 apart.
    ASSERT_LT((middle(0) - middle(1)).Length(), 2 * radius) << "the discs of the two roads overlap at this zoom";
    struct Case
    {
        const char* name;
        Vec2 point;
        const Node* expected;
    };
    // The rim is tested 1.5 pixels to either side, which leaves room for rounding. The last two
    // points lie at 0.4 and 0.6 of the way: with middles 50 pixels apart, each is 20 from one road
    // and 30 from the other, within reach of both, and the nearer must win.
    const std::vector<Case> cases{
        {"at a road's middle", middle(0), road(0)},
        {"at the other road's middle", middle(1), road(1)},
        {"just inside the radius", middle(0) + outward(0) * (radius - 1.5f), road(0)},
        {"just outside the radius", middle(0) + outward(0) * (radius + 1.5f), nullptr},
        {"between the two, nearer the first", middle(0) + (middle(1) - middle(0)) * 0.4f, road(0)},
        {"between the two, nearer the second", middle(0) + (middle(1) - middle(0)) * 0.6f, road(1)},
    };
    for (const auto& c : cases) {
        const Node* pressed = PressedAt(s.h.canvas, c.point);
        const bool onRoad = pressed != nullptr && pressed->GetComponent<RoadView>() != nullptr;
        if (c.expected == nullptr) {
            // Something else, such as the board, may take a press outside the disc, so the check
            // is just that no road does. The name is read when the check fails, and then pressed
            // is not null.
            EXPECT_FALSE(onRoad) << c.name << ": " << pressed->Name();
        } else {
            EXPECT_EQ(pressed, c.expected) << c.name << ": " << (pressed ? pressed->Name() : "nothing");
        }
    }
    // The drawn road is far thinner than what a finger hits, and a real tap at the rim confirms that road.
    EXPECT_LT(roads[0]->Owner().ScreenRect().w, 10.0f);
    platform::input::PointerRouter router(s.h.canvas);
    // Two pixels inside the rim and well off the drawn road, so the hit comes from the touch area.
    TapAt(router, middle(1) + outward(1) * (radius - 2));
    s.Settle();
    ASSERT_TRUE(s.view->ConfirmBubble().IsShown());
    s.view->ConfirmBubble().OnConfirm();
    ASSERT_EQ(s.confirmed.size(), 1u);
    // Preview i belongs to edge i, as the previews stand in the order the edges were offered.
    EXPECT_TRUE(s.confirmed[0]->RoadCoordinate->Equals(edges[1].get()));
}

// The set-up's road offer after a village: the backdrop stands round the village and the road's bubble beside the
// road, though the corner spots they are placed by are hidden and the board has moved since they were laid out;
// the bubble stays whole in the window and clear of the HUD's bands.
TEST(GameScreenView, ASetUpRoadsBubbleAndBackdropStandBesideTheirPieces)
{
    for (const Vec2 screen : bh_test::ScreenSizes()) {
        SCOPED_TRACE(bh_test::SizeName(screen));
        ScreenView s(screen, 0.5f);
        s.view->Board().PlayerCanPlaceBuildings(false);
        s.view->BoardContent().SetAnchoredPosition({140, -90});
        s.view->MyPlayerRoundStart(false);
        const auto corner = s.MiddleCorner();
        auto village = s.Model(BuildingType::Village);
        // Model leaves the id unset. The village needs one here, as its view is looked up by id
        // below.
        village->Id = contract::Guid::Parse("5a1d0c3e-0000-4000-8000-000000000001");
        village->NodeCoordinate = corner;
        // Stands on the board as a placed piece and not as a preview, like the village of the turn
        // before the road.
        s.view->PlaceBuilding(village);
        UIRoadsAndBridgesModel offer;
        for (const auto* place : s.view->Board().RoadPlaceViews()) {
            const auto& e = place->Coordinate();
            if (e && (M::Coordinates::SameCorner(e->Node1, corner) || M::Coordinates::SameCorner(e->Node2, corner))) {
                offer.AvailableRoads.push_back(e);
            }
        }
        ASSERT_FALSE(offer.AvailableRoads.empty());
        offer.RoadModel = s.Model(BuildingType::Road);
        offer.BridgesModel = s.Model(BuildingType::Bridge);
        offer.RoadConfirmString = app::LocalizationProvider::GetGameString("build_confirm_Road");
        offer.BridgeConfirmString = "bridge";
        s.view->PlacePreviewRoadsAndBridges(offer);
        s.Settle();
        // at() throws if the village got no view, so a failed placement shows here and not in the
        // comparisons below.
        const Node& piece = s.view->Board().BuildingViews().at(village->Id)->Owner();
        const Vec2 house = piece.ScreenRect().Center();
        const Node& backdrop = s.view->Part(GameScreenWidget::ConfirmBackground);
        ASSERT_TRUE(backdrop.ActiveInHierarchy());
        EXPECT_LT((backdrop.ScreenRect().Center() - house).Length(), 2.0f) << "the backdrop stands round the village";

        ASSERT_FALSE(s.view->Board().RoadPreviews().empty());
        auto* road = s.view->Board().RoadPreviews().front();
        // Measured before the tap, while the road is still one of the places offered.
        const Vec2 edge = road->hitArea->ScreenRect().Center();
        road->OnClick();
        const auto path = s.Shoot();
        SCOPED_TRACE(path.string());
        s.ExpectSoundLayout();
        ASSERT_TRUE(s.view->ConfirmBubble().IsShown());
        const auto bubble = s.view->Part(GameScreenWidget::ConfirmBuilding).ScreenRect();
        EXPECT_FALSE(bubble.Contains(edge)) << "the bubble leaves its road in view";
        for (const auto* other : s.view->Board().RoadPreviews()) {
            // Previews that are switched off are passed over, as a bubble may cover what can no
            // longer be tapped.
            if (other->Owner().ActiveInHierarchy()) {
                const auto under = bubble.Intersect(other->hitArea->ScreenRect());
                EXPECT_TRUE(under.w <= 0 || under.h <= 0) << "the bubble covers a road still offered";
            }
        }
        // On whichever side of its road the roads still offered leave free, next to it.
        const float dx = std::max({bubble.x - edge.x, edge.x - bubble.Right(), 0.0f});
        const float dy = std::max({bubble.y - edge.y, edge.y - bubble.Bottom(), 0.0f});
        // The limit is in canvas units and is scaled like the bubble: at two thirds, 120 units are
        // 80 pixels.
        EXPECT_LT(std::hypot(dx, dy), 120 * s.h.canvas.Scale()) << "beside its road";
        const float scale = s.h.canvas.Scale();
        EXPECT_GE(bubble.x, 0);
        EXPECT_LE(bubble.Right(), screen.x + 0.5f);
        // The bands are given in canvas units, the rectangles in pixels, hence the scale. On a
        // window 720 high at two thirds, 166 units are about 111 pixels, so the bubble must end by
        // about 609. The half pixel allows for rounding.
        EXPECT_GE(bubble.y, TopBandTop * scale - 0.5f) << "clear of the HUD's players row";
        EXPECT_LE(bubble.Bottom(), screen.y - 166 * scale + 0.5f) << "clear of the HUD's resource bar";
    }
}

} // namespace
} // namespace gui::board::test
