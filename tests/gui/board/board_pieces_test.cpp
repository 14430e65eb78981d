// Tap areas at zoom 1, the merchant's choice, and the editor's, previews', chance and water tiles.
#include "tests/gui/board/game_board_fixture.hpp"

#include "gui/board/touch_area.hpp"
#include "gui/board/ui_editor_hex_view.hpp"
#include "gui/board/ui_preview_hex_view.hpp"
#include "gui/board/ui_random_hex_view.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace gui::board::test {
namespace {

using platform::ui::Vec2;

// Borrows the touch area from the scene, so a list of these is good only until the places it came
// from are rebuilt or removed.
struct Area
{
    std::string name;
    const TouchArea* touch;
};

// The touch areas of every place under the containers that takes taps now.
void Collect(const Node& node, const std::string& name, std::vector<Area>& out)
{
    // An inactive node hides its whole subtree, so the walk stops here without looking at the
    // children.
    if (!node.ActiveSelf()) {
        return;
    }
    if (const auto* touch = node.GetComponent<TouchArea>(); touch != nullptr && touch->Live()) {
        out.push_back({name + "/" + node.Name(), touch});
    }
    for (const auto& child : node.Children()) {
        Collect(*child, name, out);
    }
}

// At zoom 1 every place is hit across at least the touch size, a press at its centre is its own, and no two
// places' discs overlap, so that no press is a matter of which one is nearer.
std::vector<std::string> TapProblems(GameBoard& b, std::initializer_list<const char*> layers)
{
    // Positions and sizes are read below, so the layout has to be brought up to date first.
    b.canvas.Layout();
    std::vector<Area> areas;
    for (const char* layer : layers) {
        Collect(*b.scene->Island().Find(layer), layer, areas);
    }
    std::vector<std::string> problems;
    // Without this an empty layer would pass, since the loop below would find nothing to complain
    // about.
    if (areas.empty()) {
        problems.push_back("no tap areas");
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const auto& a = *areas[i].touch;
        if (a.HitRect().w < TouchArea::TouchSize - 0.01f) {
            problems.push_back(areas[i].name + " is hit across less than 88");
        }
        // The ray goes through the whole canvas, so anything lying on top of the place, from any
        // layer, shows up as the wrong hit. A null result means the press met nothing.
        if (const Node* hit = b.canvas.Raycast(a.Centre()); hit != &a.Owner()) {
            problems.push_back(areas[i].name + " is not hit at its centre but " + (hit ? hit->Name() : "nothing"));
        }
        // Starting at i + 1 compares each pair once and never a place with itself.
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const auto& other = *areas[j].touch;
            // Two discs of radius 44 must have centres at least 87.5 apart: touching is allowed,
            // and half a unit is left for rounding.
            if ((a.Centre() - other.Centre()).Length() < a.Radius() + other.Radius() - 0.5f) {
                problems.push_back(areas[i].name + " overlaps " + areas[j].name);
            }
        }
    }
    return problems;
}

TEST(GameBoardTapAreas, EverySpotPreviewAndMarkerIsLargeEnoughAndClearOfItsNeighbours)
{
    GameBoard b;
    // Comparing with an empty list makes a failure print every problem by name instead of a bare
    // false.
    EXPECT_EQ(TapProblems(b, {"nodes", "roadPlaces"}), std::vector<std::string>{}) << "spots";

    std::vector<std::shared_ptr<BuildingView::Corner>> corners;
    for (const auto* spot : b.board->NodeViews()) {
        corners.push_back(spot->NodeModel()->NodeCoordinate);
    }
    std::vector<std::shared_ptr<RoadView::Edge>> edges;
    for (const auto* place : b.board->RoadPlaceViews()) {
        edges.push_back(place->Coordinate());
    }
    // Every corner is offered at once, and below every road place, which is the most crowded these
    // layers can get on this map.
    b.board->PreviewBuildings(corners, Piece(contract::BuildingType::Village, {}), {}, true, false);
    b.board->PreviewRoads(edges, Piece(contract::BuildingType::Road, {}), {}, false, false);
    EXPECT_EQ(TapProblems(b, {"previews", "previewRoads"}), std::vector<std::string>{}) << "building previews";

    // Building and raid previews share the "previews" container, so the old ones must go before
    // the next stage counts and hits its own.
    b.board->RemovePreviews();
    std::vector<contract::Guid> land;
    for (const auto& hex : b.map->Hexes) {
        if (!hex.IsWater) {
            land.push_back(hex.Id);
        }
    }
    b.board->PreviewRaids(land, {});
    EXPECT_EQ(TapProblems(b, {"previews"}), std::vector<std::string>{}) << "raid previews";
    // The merchant's previews lie on the same land tiles, so raid previews left standing could
    // take the presses meant for them.
    b.board->HidePreviewRaids();
    b.scene->Merchant().Setup([&](const contract::Guid& id) { return b.board->GetHexById(id); });
    b.scene->Merchant().Preview(land, {});
    EXPECT_EQ(TapProblems(b, {"merchantPreviews"}), std::vector<std::string>{}) << "merchant previews";
}

// The game screen's bubble, as far as the placer sees it.
struct Bubble final : ITileConfirmation
{
    contract::Guid hexId;
    std::function<void()> confirm, cancel;
    bool shown = false;
    // Only stores what it is given. The test plays the player by calling confirm or cancel itself,
    // and shown changes through Show and Hide alone.
    void Setup(const contract::Guid& id, Vec2, std::function<void()> onConfirm, std::function<void()> onCancel) override
    {
        hexId = id;
        confirm = std::move(onConfirm);
        cancel = std::move(onCancel);
    }
    void Show() override { shown = true; }
    void Hide(bool) override { shown = false; }
};

TEST(MerchantPlacer, CancellingTheBubbleBringsThePreviewsBackAndConfirmingReportsTheTile)
{
    GameBoard b;
    Bubble bubble;
    Node cancelView{"cancel"};
    auto& merchant = b.scene->Merchant();
    merchant.SetScreenParts(&cancelView, &bubble);
    merchant.Setup([&](const contract::Guid& id) { return b.board->GetHexById(id); });
    EXPECT_FALSE(cancelView.ActiveSelf());
    std::vector<contract::Guid> chosen;
    // The third id belongs to no tile of the board, so three offers must yield two previews.
    const std::vector<contract::Guid> offer{b.map->Hexes[6].Id, b.map->Hexes[7].Id, IdOf(40)};
    merchant.Preview(offer, [&](const contract::Guid& id) { chosen.push_back(id); });
    ASSERT_EQ(merchant.Previews().size(), 2u);
    EXPECT_TRUE(cancelView.ActiveSelf());

    // The click clears the previews, so a pointer taken from the list before it must not be used
    // afterwards; the test asks for Previews() anew each time.
    merchant.Previews()[1]->OnClick();
    EXPECT_EQ(merchant.CurrentState(), MerchantPlacer::State::Confirming);
    EXPECT_TRUE(merchant.Previews().empty());
    EXPECT_TRUE(bubble.shown);
    // Cancelling returns to the choice with the full offer, not to Idle: both previews are there
    // again and nothing has been reported.
    bubble.cancel();
    EXPECT_FALSE(bubble.shown);
    EXPECT_EQ(merchant.CurrentState(), MerchantPlacer::State::Choosing);
    ASSERT_EQ(merchant.Previews().size(), 2u);

    merchant.Previews()[0]->OnClick();
    bubble.confirm();
    // Exactly one entry shows that the cancelled choice never reached the callback and that the
    // confirmed one reached it once.
    EXPECT_EQ(chosen, std::vector{offer[0]});
    EXPECT_EQ(merchant.CurrentState(), MerchantPlacer::State::Idle);

    merchant.Place(offer[0], Red);
    // The holder is kept across the second Place, so its child count can show that the merchant
    // left the first tile.
    auto* piece = b.board->GetHexById(offer[0])->MerchantHolder();
    ASSERT_EQ(piece->ChildCount(), 1u);
    merchant.Place(offer[1], Red); // only one merchant: it moves
    EXPECT_EQ(piece->ChildCount(), 0u);
    EXPECT_EQ(b.board->GetHexById(offer[1])->MerchantHolder()->ChildCount(), 1u);

    // An offer with no known tile leaves nothing to tap, yet the cancel view stays up until
    // Release takes it down and returns the placer to Idle.
    merchant.Preview({IdOf(41)}, {});
    EXPECT_TRUE(merchant.Previews().empty());
    EXPECT_TRUE(cancelView.ActiveSelf());
    merchant.Release();
    EXPECT_FALSE(cancelView.ActiveSelf());
    EXPECT_EQ(merchant.CurrentState(), MerchantPlacer::State::Idle);
}

TEST(UIEditorHexView, ShowsOneSubViewPerKindOfTile)
{
    GameBoard b;
    Configured configured(b);
    auto node = b.registry.Instantiate(BoardTemplates::EditorHex);
    auto& view = *node->GetComponent<UIEditorHexView>();
    // No tile has been given to the view yet, and asking for its type must throw rather than
    // return a default.
    EXPECT_THROW((void)view.HexType(), std::logic_error);
    const auto forest = b.SpriteOf("sprites/tiles/forest.png");
    const auto fog = b.SpriteOf(b.look.sprites.fog);
    const auto fallback = b.SpriteOf(b.look.sprites.defaultTile);

    // The picture and badge are checked for land cases and the link for port cases; elsewhere 0,
    // false and -1 are fillers that no check reads.
    struct Case
    {
        const char* name;
        std::function<void(HexModel&)> make;
        const char* shown; // the one sub-view
        platform::ui::SpriteId picture;
        bool badge;
        int link; // the one port link shown, -1 for none
    };
    // A fresh HexModel is already water, so the first case changes nothing and the port cases
    // leave IsWater alone. In "port toward its tile" neighbour 4 and the assigned neighbour are
    // both IdOf(3), so the link with direction 4 shows; without the assignment no link does.
    const Case cases[] = {
        {"water", [](HexModel&) {}, "water", 0, false, -1},
        {"land", [](HexModel& h) { h.IsWater = false, h.TileConfigId = Forest, h.AssignedDiceNumber = 8; }, "land",
         forest, true, -1},
        {"land without configuration",
         [](HexModel& h) { h.IsWater = false, h.TileConfigId = IdOf(9), h.AssignedDiceNumber = 4; }, "land", fallback,
         true, -1},
        {"fogged land", [](HexModel& h) { h.IsWater = false, h.TileConfigId = Forest, h.FogOfWar = true; }, "land", fog,
         false, -1},
        {"revealed land",
         [](HexModel& h) {
             // Both flags are set: a revealed tile keeps its FogOfWar flag, and the reveal has to
             // win, bringing back the forest picture and the badge.
             h.IsWater = false, h.TileConfigId = Forest, h.FogOfWar = h.RevealFogOfWar = true;
             h.AssignedDiceNumber = 5;
         },
         "land", forest, true, -1},
        {"port toward its tile",
         [](HexModel& h) { h.PortConfigId = WoodPort, h.Neighbors[4] = IdOf(3), h.AssignedNeighbor = IdOf(3); }, "port",
         0, false, 4},
        {"port serving nobody", [](HexModel& h) { h.PortConfigId = WoodPort, h.Neighbors[4] = IdOf(3); }, "port", 0,
         false, -1},
    };
    // One view serves all the cases in turn, so each also checks that the previous one is undone:
    // the fogged tile must drop the badge shown before it, and the last port must switch off link
    // 4.
    for (const auto& c : cases) {
        HexModel hex(1, 1);
        c.make(hex);
        view.SetupViewData(hex, {});
        for (auto* sub : {view.resourceHexView, view.waterHexView, view.portHexView}) {
            // The sub-views are told apart by node name, so the strings in the table have to match
            // the names in the template.
            EXPECT_EQ(sub->ActiveSelf(), sub->Name() == c.shown) << c.name << " " << sub->Name();
        }
        if (std::string(c.shown) == "land") {
            EXPECT_EQ(view.land.image->Sprite(), c.picture) << c.name;
            EXPECT_EQ(view.land.numberImage->ActiveSelf(), c.badge) << c.name;
        }
        if (std::string(c.shown) == "port") {
            EXPECT_EQ(view.portIcon->Sprite(), b.SpriteOf("sprites/ports/wood.png")) << c.name;
            for (const auto& link : view.links) {
                // Direction is compared as a number, and -1 equals none of them, so that case
                // demands every link be hidden.
                EXPECT_EQ(link.link->ActiveSelf(), static_cast<int>(link.Direction) == c.link) << c.name;
            }
        }
    }
}

TEST(UIPreviewHexView, ShowsWaterOrTheLandPicture)
{
    GameBoard b;
    Configured configured(b);
    auto node = b.registry.Instantiate(BoardTemplates::PreviewHex);
    auto& view = *node->GetComponent<UIPreviewHexView>();
    EXPECT_THROW((void)view.HexType(), std::logic_error);
    struct Case
    {
        const char* name;
        std::function<void(HexModel&)> make;
        bool water;
        platform::ui::SpriteId picture;
    };
    // The cases fix which property wins: a port shows water even with IsWater false, a chance tile
    // hides its forest behind the random picture, and fog or a missing configuration each has a
    // picture of its own.
    const Case cases[] = {
        {"water", [](HexModel&) {}, true, 0},
        {"port", [](HexModel& h) { h.IsWater = false, h.PortConfigId = WoodPort; }, true, 0},
        {"land", [](HexModel& h) { h.IsWater = false, h.TileConfigId = Forest; }, false,
         b.SpriteOf("sprites/tiles/forest.png")},
        {"chance", [](HexModel& h) { h.IsWater = false, h.TileConfigId = Forest, h.RandomTile = true; }, false,
         b.SpriteOf(b.look.sprites.randomTile)},
        {"fog", [](HexModel& h) { h.IsWater = false, h.FogOfWar = true; }, false, b.SpriteOf(b.look.sprites.fog)},
        {"no configuration", [](HexModel& h) { h.IsWater = false; }, false, b.SpriteOf(b.look.sprites.defaultTile)},
    };
    for (const auto& c : cases) {
        HexModel hex(0, 0);
        c.make(hex);
        view.SetupViewData(hex, {});
        EXPECT_EQ(view.waterHexView->ActiveSelf(), c.water) << c.name;
        EXPECT_EQ(view.resourceHexView->ActiveSelf(), !c.water) << c.name;
        // The picture is compared only when land is shown; the 0 in the water cases is never read.
        if (!c.water) {
            EXPECT_EQ(view.land.image->Sprite(), c.picture) << c.name;
        }
    }
}

TEST(UIRandomHexView, KeepsItsTemplatePictureAndShowsItsNumber)
{
    GameBoard b;
    Configured configured(b);
    auto node = b.registry.Instantiate(BoardTemplates::RandomHex);
    auto& view = *node->GetComponent<UIRandomHexView>();
    HexModel hex(0, 0);
    hex.IsWater = false;
    // Forest has a picture of its own, so the check below would fail if the view looked it up
    // instead of keeping the random one.
    hex.TileConfigId = Forest;
    hex.AssignedDiceNumber = 11;
    view.SetupViewData(hex, {});
    EXPECT_EQ(view.HexType(), UIHexViewType::Random);
    EXPECT_EQ(view.land.image->Sprite(), b.SpriteOf(b.look.sprites.randomTile));
    EXPECT_EQ(view.land.numberText->GetText(), "11");
}

TEST(UIMockWaterHexView, WavesStartFromTheTemplateEachTimeAndStopWhenParked)
{
    GameBoard b;
    auto node = b.registry.Instantiate(BoardTemplates::MockWaterHex);
    auto& view = *node->GetComponent<UIMockWaterHexView>();
    Node& wave = view.wavesImage->Owner();
    // Taken before the first use, because every later position is measured from the template's
    // own.
    const Vec2 home = wave.Transform().anchoredPosition;
    // A fixed seed gives the same draws in every run, so a failure can be repeated.
    std::mt19937 random(3);
    // Twenty uses expose offsets that pile up: steps of as much as 15 from the last position
    // instead of from home would soon leave the range.
    for (int use = 0; use < 20; ++use) {
        view.SetWaveSprite(7, random);
        // Offset by -15 to 4 and scaled by 0.8 to 1.2 from the template, never from the last use.
        const Vec2 p = wave.Transform().anchoredPosition;
        EXPECT_EQ(p.x, home.x);
        EXPECT_GE(p.y, home.y - 15);
        EXPECT_LE(p.y, home.y + 4);
        EXPECT_GE(wave.Transform().scale.x, 0.8f - 1e-5f);
        EXPECT_LE(wave.Transform().scale.x, 1.2f + 1e-5f);
        EXPECT_EQ(view.wavesImage->GetColor(), UIMockWaterHexView::Transparent);
    }
    // Within 4 s of delay and 2 s of fade the wave shows, never above 0.7.
    float highest = 0;
    // 420 frames of a sixtieth make 7 s, a second more than the longest delay and fade together.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        node->Update(1.0 / 60);
        highest = std::max(highest, view.wavesImage->GetColor().a);
    }
    // The lower bound matters as much as the upper one, which a wave that never appeared would
    // meet too.
    EXPECT_GT(highest, 0.5f);
    EXPECT_LE(highest, UIMockWaterHexView::WaveOpacity + 1e-5f);
    node->SetActive(false);
    EXPECT_FALSE(view.WaveRunning());
    // Starting with no sprite counts as stopping: the image stays transparent and no wave runs.
    view.SetWaveSprite(platform::ui::NoSprite, random);
    EXPECT_EQ(view.wavesImage->GetColor(), UIMockWaterHexView::Transparent);
    EXPECT_FALSE(view.WaveRunning());
}

// The waves under one object step from one clock there, on the same frames; a wave parked, stopped or destroyed
// leaves it, and with none left the clock leaves the update walk.
TEST(UIMockWaterHexView, TheWavesOfAnObjectStepTogetherFromOneClock)
{
    GameBoard b;
    Node sea("Sea");
    std::vector<UIMockWaterHexView*> views;
    for (int k = 0; k < 3; ++k) {
        // The parent takes over the instantiated node, and the list keeps only plain pointers that
        // end with their nodes.
        views.push_back(
            sea.AddChild(b.registry.Instantiate(BoardTemplates::MockWaterHex)).GetComponent<UIMockWaterHexView>());
    }
    std::mt19937 random(3);
    for (auto* view : views) {
        view->SetWaveSprite(7, random);
    }
    auto* clock = sea.GetComponent<UIWaveClock>();
    // Stops the test here, since every check below goes through this pointer.
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->Waves(), 3u);
    EXPECT_EQ(views[0]->Owner().GetComponent<UIWaveClock>(), nullptr) << "a wave with a parent keeps no clock";
    // 4.5 s is past the longest delay of 4 s, so all three waves are moving, and it is a whole
    // number of tenths, so the frames below start on a step.
    sea.Update(4.5);
    std::vector<Vec2> last;
    for (auto* view : views) {
        last.push_back(view->wavesImage->Owner().Transform().anchoredPosition);
    }
    for (int frame = 1; frame <= 12; ++frame) {
        sea.Update(1.0 / 60);
        for (std::size_t k = 0; k < views.size(); ++k) {
            const Vec2 now = views[k]->wavesImage->Owner().Transform().anchoredPosition;
            // Checks both ways: every wave must move on frames 6 and 12, a tenth of a second
            // apart, and must stand still on the other ten.
            EXPECT_EQ(now.x != last[k].x || now.y != last[k].y, frame % 6 == 0) << "wave " << k << ", frame " << frame;
            last[k] = now;
        }
    }

    views[0]->Owner().SetActive(false);
    EXPECT_EQ(clock->Waves(), 2u) << "a parked wave leaves the clock";
    // After this views[1] points at a destroyed wave and must not be used again; the rest of the
    // test uses only views[2].
    views[1]->Owner().Destroy();
    EXPECT_EQ(clock->Waves(), 1u) << "a destroyed wave leaves the clock";
    views[2]->SetWaveSprite(platform::ui::NoSprite, random);
    EXPECT_EQ(clock->Waves(), 0u) << "a stopped wave leaves the clock";
    // The clock is asked whether it still updates only after one more update has run with no waves
    // left.
    sea.Update(1.0 / 60);
    EXPECT_FALSE(clock->Updates()) << "with no wave to step the clock leaves the update walk";
    // The clock object outlives its last wave, so the pointer found earlier still serves and the
    // restarted wave joins the same clock.
    views[2]->SetWaveSprite(7, random);
    EXPECT_TRUE(clock->Updates()) << "a wave started again wakes it";
}

// A still screen wakes ten times a second, each wake a millisecond or two early or late against the wave's own
// clock; at the full frame rate frames come every sixtieth. Either way the wave takes one step a tenth of a second,
// never two on one wake and none on the next.
TEST(UIMockWaterHexView, AWaveStepsOnceATenthOfASecondWhateverTheFramesCadence)
{
    struct Case
    {
        const char* what;
        std::vector<double> frames; // seconds between frames, repeated
        int framesPerStep;
    };
    // The second case wakes at 0.099, 0.201, 0.299 and 0.400 s; counting whole tenths passed would
    // give 0, 2, 2 and 4 steps instead of one each. The third runs up to 3 ms early before the
    // late wake catches up, where such counting would take two steps at once.
    const Case cases[] = {
        {"still wakes, a step each", {0.1}, 1},
        {"still wakes either side of the wave's tenths", {0.099, 0.102, 0.098, 0.101}, 1},
        {"still wakes, early in a run, then late", {0.099, 0.099, 0.099, 0.103}, 1},
        {"the full frame rate", {1.0 / 60}, 6},
        {"wakes twice as often as a step", {0.05}, 2},
    };
    for (const Case& c : cases) {
        // A new board and wave for each cadence keeps timing left over from one case out of the
        // next.
        GameBoard b;
        auto node = b.registry.Instantiate(BoardTemplates::MockWaterHex);
        auto& view = *node->GetComponent<UIMockWaterHexView>();
        std::mt19937 random(3);
        view.SetWaveSprite(7, random);
        // Past its delay of up to 4 s, it is shown and moves each step; the frames start on one of its tenths.
        node->Update(4.5);
        Vec2 last = view.wavesImage->Owner().Transform().anchoredPosition;
        float alpha = view.wavesImage->GetColor().a;
        std::vector<int> stepped;
        // At a sixtieth of a second 120 frames last 2 s and hold about 20 steps; the slower
        // cadences hold more.
        for (int frame = 0; frame < 120; ++frame) {
            node->Update(c.frames[static_cast<std::size_t>(frame) % c.frames.size()]);
            const Vec2 now = view.wavesImage->Owner().Transform().anchoredPosition;
            const float a = view.wavesImage->GetColor().a;
            // A change in place or in opacity counts as a step, compared exactly, so even the
            // smallest movement on a wrong frame is noticed.
            if (now.x != last.x || now.y != last.y || a != alpha) {
                stepped.push_back(frame);
            }
            last = now;
            alpha = a;
        }
        // A wave that never moved would leave the loop below with nothing to compare, and the case
        // would pass.
        ASSERT_GT(stepped.size(), 10u) << c.what;
        for (std::size_t i = 1; i < stepped.size(); ++i) {
            // Only the distance between steps is checked, not the frame of the first. At the full
            // rate steps on frames 5, 11 and 17 would pass, each 6 apart, while a doubled or
            // skipped step changes a distance.
            EXPECT_EQ(stepped[i] - stepped[i - 1], c.framesPerStep) << c.what << ": step " << i;
        }
    }
}

} // namespace
} // namespace gui::board::test
