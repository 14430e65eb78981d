// The bubbles: the road-or-bridge choice changes the very model it was handed, cancels hand it back unchanged, a
// tile bubble answers once, and a bubble stays next to its place and whole inside the canvas as the board moves.
#include "gui/board/game_screen/bubble_anchor.hpp"
#include "gui/board/game_screen/ui_choose_road_or_bridge_popup.hpp"
#include "gui/board/game_screen/ui_confirmation_raid_popup_view.hpp"
#include "tests/gui/board/game_screen/game_screen_rig.hpp"

#include "platform/ui/canvas.hpp"

#include <gtest/gtest.h>

#include <string>

namespace gui::board::test {
namespace {

using platform::ui::Vec2;

TEST(PlacementBubblesTest, ChoosingRoadOrBridgeConfirmsTheSameModelAndCancelHandsItBackAsItWas)
{
    using contract::BuildingType;
    // One button per case: press works it, expected is the type the model must hold afterwards,
    // and confirmed tells which of the two lists must receive the model.
    struct Case
    {
        std::function<void(UIChooseRoadOrBridgePopup&)> press;
        BuildingType expected;
        bool confirmed;
    };
    for (const auto& c : std::vector<Case>{{[](auto& b) { b.OnRoadSelected(); }, BuildingType::Road, true},
                                           {[](auto& b) { b.OnBridgeSelected(); }, BuildingType::Bridge, true},
                                           {[](auto& b) { b.OnCancel(); }, BuildingType::Bridge, false}}) {
        // A new node and bubble for each case, so that no answer is carried over from the case
        // before.
        platform::ui::Node node;
        auto& bubble = node.AddComponent<UIChooseRoadOrBridgePopup>();
        std::vector<BuildingModelPtr> confirmed, canceled;
        bubble.Initialize(
            1, 2, [&](const BuildingModelPtr& m) { confirmed.push_back(m); },
            [&](const BuildingModelPtr& m) { canceled.push_back(m); });
        EXPECT_FALSE(bubble.IsShown());
        auto model = std::make_shared<session::UIBuildingModel>();
        // Starts as a bridge, so the road case shows that choosing changes the type, and the
        // cancel case shows that cancelling leaves it alone.
        model->BuildingType = BuildingType::Bridge;
        model->RoadCoordinate = std::make_shared<M::RoadCoordinateModel>();
        // Kept as a pointer and compared as one below, so a bubble that swapped the coordinate for
        // an equal copy would fail.
        const auto edge = model->RoadCoordinate;
        bubble.Setup(model);
        c.press(bubble);
        const auto& got = c.confirmed ? confirmed : canceled;
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], model) << "the very object the preview handed over";
        EXPECT_EQ(got[0]->BuildingType, c.expected);
        EXPECT_EQ(got[0]->RoadCoordinate, edge);
    }
}

TEST(PlacementBubblesTest, ATileBubbleAnswersOnce)
{
    platform::ui::Node node;
    auto& bubble = node.AddComponent<UIConfirmationRaidPopupView>();
    bubble.Initialize();
    int confirms = 0, cancels = 0;
    // The comparison adds 1 just when the id handed back is that of the bubble's tile. A confirm
    // with another id would leave the count at 0.
    bubble.Setup(
        Id(1), {}, [&](const contract::Guid& id) { confirms += id == Id(1); }, [&] { ++cancels; });
    bubble.OnConfirm();
    // The first confirm uses up the bubble's answer. The second confirm and the cancel after it
    // must both be swallowed, which leaves the counts at 1 and 0.
    bubble.OnConfirm();
    bubble.OnCancel();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);
}

TEST(PlacementBubblesTest, ABubbleFollowsItsPlaceAndStaysWholeInsideTheCanvasClearOfTheTopBand)
{
    platform::ui::Canvas canvas({1920, 1080});
    // Window and canvas have the same size, so here one canvas unit is one pixel and the numbers
    // below can be compared directly.
    canvas.SetScreenSize({1920, 1080});
    auto& board = canvas.Root().CreateChild("board");
    board.Stretch();
    auto& spot = board.CreateChild("spot");
    spot.SetSize({20, 20});
    auto& layer = canvas.Root().CreateChild("bubbles");
    layer.Stretch();
    auto& bubble = layer.CreateChild("bubble");
    bubble.SetSize({600, 230});
    auto& anchor = bubble.AddComponent<BubbleAnchor>();
    anchor.Follow({spot.Ref()});
    struct Case
    {
        Vec2 spotAt; // from the canvas centre, y up
        const char* where;
    };
    // Without a band, and with the HUD's players row kept clear.
    for (const float band : {0.0f, 176.0f}) {
        anchor.clearTop = band;
        // The fifth place lies at y 370 on the screen (540 - 170) and its top edge at 360. A
        // bubble 230 high fits above it with its top at 130 when there is no band, but a band of
        // 176 pixels rules that out, so another side has to be taken.
        for (const auto& c : std::vector<Case>{{{0, 0}, "centre"},
                                               {{-950, 0}, "left edge"},
                                               {{950, 0}, "right edge"},
                                               {{0, 530}, "top edge"},
                                               {{0, 170}, "room above only without the band"},
                                               {{0, -530}, "bottom edge"}}) {
            const std::string where = std::string(c.where) + (band > 0 ? ", with the band" : "");
            spot.SetAnchoredPosition(c.spotAt);
            canvas.Layout();
            canvas.Layout(); // the bubble reads the spot's place of this pass
            // Screen rectangles count y downwards, unlike the anchored positions above. The band
            // is therefore a smallest y.
            const auto r = bubble.ScreenRect();
            EXPECT_GE(r.x, 0) << where;
            EXPECT_GE(r.y, band) << where << ": the bubble reaches into the top band";
            EXPECT_LE(r.Right(), 1920) << where;
            EXPECT_LE(r.Bottom(), 1080) << where;
            const auto s = spot.ScreenRect().Center();
            EXPECT_FALSE(r.Contains(s)) << where << ": the bubble must not cover its place";
            // The limit is loose because of the edge places. The left one lies at x 10, while a
            // bubble 600 wide kept inside the canvas has its centre at 300 or more, so it cannot
            // be centred on its place.
            EXPECT_LT(std::abs(r.Center().x - s.x), 960) << where;
        }
    }
}

// The places still offered stand where the bubble would go: it takes another side of its piece, covering neither
// them nor the piece, and stays on that side while the board moves under it.
TEST(PlacementBubblesTest, ABubbleKeepsClearOfThePlacesStillOfferedAndKeepsItsSide)
{
    platform::ui::Canvas canvas({1920, 1080});
    canvas.SetScreenSize({1920, 1080});
    auto& board = canvas.Root().CreateChild("board");
    board.Stretch();
    auto& piece = board.CreateChild("piece");
    piece.SetSize({60, 60});
    auto& layer = canvas.Root().CreateChild("bubbles");
    layer.Stretch();
    auto& bubble = layer.CreateChild("bubble");
    bubble.SetSize({600, 230});
    auto& anchor = bubble.AddComponent<BubbleAnchor>();
    struct Case
    {
        const char* name;
        std::vector<Vec2> places; // from the piece, y up
        const char* side;
    };
    // The offsets are chosen to block a side. The piece reaches 30 from its centre, so a bubble
    // above it covers heights from 30 to 260 at least; a place of 88 at height 200 covers 156 to
    // 244 and is in the way. The last case blocks the space below in the same manner.
    const std::vector<Case> cases{
        {"nothing offered: above", {}, "above"},
        {"places above: below", {{-200, 200}, {0, 220}, {200, 200}}, "below"},
        {"places above and below: beside", {{-200, 200}, {0, 220}, {200, 200}, {-150, -200}, {150, -220}}, "beside"},
    };
    for (const auto& c : cases) {
        std::vector<platform::ui::NodeRef> refs;
        std::vector<platform::ui::Node*> places;
        for (const Vec2 at : c.places) {
            auto& place = board.CreateChild("place");
            place.SetSize({88, 88});
            place.SetAnchoredPosition(at);
            refs.push_back(place.Ref());
            places.push_back(&place);
        }
        // The case before left the piece moved, so it goes back to the middle, which the places
        // are offset from. Follow and Avoid are called again because each case must choose its
        // side afresh.
        piece.SetAnchoredPosition({0, 0});
        anchor.Follow({piece.Ref()});
        anchor.Avoid(refs);
        // Lays out twice so that the bubble has caught up with the piece, makes the checks and
        // returns the offset from piece to bubble, which the caller compares before and after the
        // move. It uses EXPECT because ASSERT cannot stand in a function that returns a value.
        const auto check = [&](const std::string& when) {
            canvas.Layout();
            canvas.Layout();
            const auto r = bubble.ScreenRect(), own = piece.ScreenRect();
            const auto overlap = r.Intersect(own);
            EXPECT_TRUE(overlap.w <= 0 || overlap.h <= 0) << c.name << when << ": the bubble covers its piece";
            for (const auto* place : places) {
                const auto under = r.Intersect(place->ScreenRect());
                EXPECT_TRUE(under.w <= 0 || under.h <= 0) << c.name << when << ": the bubble covers an offered place";
            }
            // With y counted downwards, the bubble is above when its bottom is no lower than the
            // piece's top. Whatever shares some height with the piece counts as beside.
            const std::string side = r.Bottom() <= own.y ? "above" : r.y >= own.Bottom() ? "below" : "beside";
            EXPECT_EQ(side, c.side) << c.name << when;
            return r.Center() - own.Center();
        };
        const Vec2 before = check("");
        // The board moves by a little: the bubble goes along on the same side.
        piece.SetAnchoredPosition({40, -30});
        // The places move by the same step as the piece, so nothing changes between them and the
        // bubble has no reason to switch sides. The index pairs each node with the offset it was
        // made from.
        for (std::size_t i = 0; i < places.size(); ++i) {
            places[i]->SetAnchoredPosition(c.places[i] + Vec2{40, -30});
        }
        const Vec2 after = check(", the board moved");
        EXPECT_NEAR(after.x, before.x, 0.5f) << c.name;
        EXPECT_NEAR(after.y, before.y, 0.5f) << c.name;
        // The board outlives the case, so its places are removed before the next case sets out its
        // own.
        for (auto* place : places) {
            place->Destroy();
        }
    }
}

} // namespace
} // namespace gui::board::test
