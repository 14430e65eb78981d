// The game screen's mediator against fakes: what a tap suggests, the offers, show-all under the HUD's block, every
// way a confirmed piece is placed, raids and their targets, the seven's clearing, the fog, the camera and the
// cards' choices.
#include "tests/gui/board/game_screen/game_screen_rig.hpp"

#include "gui/keys/build_popup_key.hpp"
#include "gui/keys/game_hud_key.hpp"
#include "gui/keys/metropolis_build_popup_key.hpp"
#include "gui/keys/player_raid_selection_key.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gui::board::test {
namespace {

using contract::BuildingType;
using platform::ui::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// AddTiles adds these three in this order, so Land is Hexes[0]. The fog test relies on that
// position when it marks Land as fogged.
const contract::Guid Land = Id(100);
const contract::Guid OtherLand = Id(101);
const contract::Guid Water = Id(102);

// Land tiles have a tile configuration; water has none.
void AddTiles(FakeMap& map)
{
    // Only the first entry names std::pair. The loop's element type is deduced from it and the two
    // braced entries convert to it, so dropping the name would stop the loop from compiling.
    for (const auto& [id, land] : {std::pair{Land, true}, {OtherLand, true}, {Water, false}}) {
        M::HexModel hex;
        hex.Id = id;
        hex.IsWater = !land;
        // Water gets IsWater and an empty configuration id together, so the two marks never
        // disagree within these tests.
        hex.TileConfigId = land ? Id(200) : contract::Guid{};
        map.map->Hexes.push_back(hex);
    }
}

// Checks the order of the opening steps through the shared log: the first line is the
// initialisation, and the camera gets its control element, then the element to shake, then the
// reset.
TEST(GameScreenMediatorTest, OpeningSetsTheBoardUpAndHandsItToTheCamera)
{
    ScreenRig second; // the rig clears its log after opening: open it again to see the steps
    // The rig has already opened the screen once, so it is hidden before it is shown again. The
    // log is cleared in between, which leaves only the steps of the second opening.
    second.mediator->Hide({}, true);
    second.log->clear();
    second.mediator->Show({}, true, app::views::ViewPayload::For<session::IUIGameScreenMediator>({}));
    const auto& steps = *second.log;
    EXPECT_NE(std::find(steps.begin(), steps.end(), "Setup"), steps.end());
    // Turns a step into its position in the log, so that two steps can be compared by order and
    // not only by presence.
    auto at = [&](const std::string& s) { return std::find(steps.begin(), steps.end(), s) - steps.begin(); };
    EXPECT_LT(at("focus SetControlElement"), at("focus AddElementToShake"));
    EXPECT_LT(at("focus AddElementToShake"), at("focus ChangeFocus Reset"));
    // Two, because only the log was cleared and not the record of opened views: one HUD opening
    // comes from the rig's own start and one from the Show above.
    EXPECT_EQ(second.views->ShownWith<IUIGameHudMediator>().size(), 2u) << "the HUD opens with the screen";
    const std::string init = steps.front();
    // rfind with position 0 can match only at the start of the string, so this is a prefix test.
    // The rest of the line is left open and is printed on failure.
    EXPECT_EQ(init.rfind("Initialize ", 0), 0u) << "every game takes my colour's pictures again: " << init;
}

TEST(GameScreenMediatorTest, TheBubblesGoUnderThePopupsAndCoverTheirLayer)
{
    ScreenRig rig;
    EXPECT_EQ(rig.views->movedTo, UIViewGroup::Popup) << "above the board and the HUD, under every popup";
    const auto& bubbles = rig.View().BubbleRoot().Transform();
    // Anchors from (0, 0) to (1, 1) stretch the bubble root between the opposite corners of its
    // parent. With a sizeDelta of zero nothing is added or taken away, so it covers exactly the
    // parent's area.
    EXPECT_EQ(bubbles.anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(bubbles.anchorMax, (Vec2{1, 1}));
    EXPECT_EQ(bubbles.sizeDelta, (Vec2{0, 0}));
}

// Each case taps a corner or an edge on a fresh rig and reads the suggested type from the payload
// with which the build popup was opened.
TEST(GameScreenMediatorTest, ATapSuggestsTheTypeThePlaceTakesNext)
{
    struct Case
    {
        const char* name;
        std::function<void(ScreenRig&)> tap;
        // Empty means that the tap must not open the popup at all, which is different from opening
        // it with no suggestion.
        std::optional<BuildingType> expected;
    };
    auto corner = CornerOf({Land, OtherLand});
    // Builds a corner tap. With a type, the owner first gets such a building on that corner;
    // without one, the corner stays empty. The owner is passed as a function because the table is
    // filled before any rig exists, so the player can be looked up only when the tap runs.
    auto onCorner = [corner](const session::PlayerPtr& (*owner)(ScreenRig&), std::optional<BuildingType> type) {
        return [corner, owner, type](ScreenRig& r) {
            if (type) {
                owner(r)->Buildings.push_back(r.Piece(owner(r), *type, corner));
            }
            r.View().nodeClicked.Raise(CornerOf({Land, OtherLand}));
        };
    };
    // The plus turns the lambda into a plain function pointer, which is what onCorner takes. The
    // written return type is needed as well: without it the lambda would return a copy of the
    // pointer, and its type would no longer match the reference in the parameter.
    auto mine = +[](ScreenRig& r) -> const session::PlayerPtr& { return r.me; };
    auto theirs = +[](ScreenRig& r) -> const session::PlayerPtr& { return r.north; };
    // Builds an edge tap from the tiles around its two ends. The tiles that both ends share decide
    // the type: {Land, Water} and {Water, Land} share one land and one water tile, which gives a
    // bridge, while {Land} and {Water} share none, which gives nothing.
    auto edge = [](std::vector<contract::Guid> a, std::vector<contract::Guid> b) {
        return [a, b](ScreenRig& r) {
            auto e = std::make_shared<M::RoadCoordinateModel>();
            e->Node1 = CornerOf(a);
            e->Node2 = CornerOf(b);
            r.View().roadPlaceClicked.Raise(e);
        };
    };
    // On my own buildings the suggestion climbs from village to city to city wall. Where there is
    // no further step, on an empty corner and on an opponent's building it falls back to Village.
    // The edge cases list the shared tiles in a different order at each end, so the match must not
    // depend on order.
    const std::vector<Case> cases{
        {"my village", onCorner(mine, BuildingType::Village), BuildingType::City},
        {"my city", onCorner(mine, BuildingType::City), BuildingType::CityWall},
        {"my walled city", onCorner(mine, BuildingType::CityWall), BuildingType::Village},
        {"my metropolis", onCorner(mine, BuildingType::Metropolis), BuildingType::Village},
        {"an empty corner", onCorner(mine, std::nullopt), BuildingType::Village},
        {"an opponent's city", onCorner(theirs, BuildingType::City), BuildingType::Village},
        {"land and water", edge({Land, Water}, {Water, Land}), BuildingType::Bridge},
        {"two land tiles", edge({Land, OtherLand}, {OtherLand, Land}), BuildingType::Road},
        {"no shared tile", edge({Land}, {Water}), std::nullopt},
    };
    for (const auto& c : cases) {
        // A new rig for each case, since a tap may add a building that would change the answer for
        // the next one.
        ScreenRig r;
        AddTiles(*r.map);
        r.mediator->Hide({}, true); // opened again: the map with the tiles is the one edges are looked up in
        r.mediator->Show({}, true, app::views::ViewPayload::For<session::IUIGameScreenMediator>({}));
        // Drops the views opened while setting up, so the count below covers the tap alone.
        r.views->opened.clear();
        c.tap(r);
        const auto shown = r.views->ShownWith<IUIBuildPopupMediator>();
        if (!c.expected) {
            EXPECT_THAT(shown, IsEmpty()) << c.name;
            continue;
        }
        // ASSERT and not EXPECT, because the next line reads shown[0] and must not run on an empty
        // list.
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(*shown[0].Get<std::optional<BuildingType>>(), c.expected) << c.name;
    }
}

// Follows one village offer through three states of the game: a move round, a set-up round, and a
// moment when placing is not allowed.
TEST(GameScreenMediatorTest, OffersOfOneTypeClearTheBoardAndTheSetUpRoundsShowTheHeatMapText)
{
    ScreenRig rig;
    // The command carries only a configuration id. The type in the preview and the confirm text,
    // both Village below, have to be found from it.
    const auto village = rig.Config(BuildingType::Village).Id;
    rig.Publish(session::AvailableHousesCmd({*CornerOf({Land})}, village));
    // From here the game is outside the move rounds. The same offer now sets the heat map text
    // first and draws in the setup style instead of the move style.
    rig.game->moveRound = false;
    rig.Publish(session::AvailableHousesCmd({*CornerOf({Land})}, village));
    // An empty road offer must leave no trace: three commands are published, yet the expected
    // lines belong to the two village offers only.
    rig.Publish(session::AvailableRoadsCmd({}));
    EXPECT_THAT(rig.Take(), ElementsAre("PlacePreviewBuildings move Village \"<build_confirm_Village>\" clear",
                                        "SetHeatMapInfo <heat_map_info_Village>",
                                        "PlacePreviewBuildings setup Village \"<build_confirm_Village>\" clear"));
    // With placing refused, the offer that was drawn twice above must be dropped without even
    // clearing the old previews.
    rig.game->canPlace = false;
    rig.Publish(session::AvailableHousesCmd({*CornerOf({Land})}, village));
    EXPECT_THAT(rig.Take(), IsEmpty()) << "not my round, or before my dice: nothing";
}

// Places offered closer together than a finger can tell apart make the camera zoom in, by the touch size over the
// distance of the two closest, no further than the whole land fits the free area, then centred on the land; apart
// enough, or a single place, leave it alone.
// Every offer comes inside the board's free area: the free area is measured (once the panels that came with the offer
// are laid out), then the camera frames what the view offers. Opening frames the island after the reset.
TEST(GameScreenMediatorTest, EachOfferIsFramedInTheFreeAreaMeasuredAfterIt)
{
    M::RoadCoordinateModel road;
    road.Node1 = CornerOf({Land});
    road.Node2 = CornerOf({OtherLand});
    // A callback for the card offers that need one. No tile is chosen in these cases, so it has
    // nothing to do.
    const auto none = [](const contract::Guid&) {};
    // One entry for each kind of offer, as a name and the action that triggers it. The roads are
    // captured by copy, so an entry stays valid whichever rig it is run on.
    const std::vector<std::pair<const char*, std::function<void(ScreenRig&)>>> offers{
        {"corners",
         [](ScreenRig& r) {
             r.Publish(session::AvailableHousesCmd({*CornerOf({Land})}, r.Config(BuildingType::Village).Id));
         }},
        {"roads", [road](ScreenRig& r) { r.Publish(session::AvailableRoadsCmd({road})); }},
        {"bridges", [road](ScreenRig& r) { r.Publish(session::AvailableBridgesCmd({road})); }},
        {"roads and bridges", [road](ScreenRig& r) { r.Publish(session::AvailableRoadsAndBridgesCmd({road}, {})); }},
        {"raid places", [](ScreenRig& r) { r.Publish(app::AvailableRaidPlacesCmd({Land})); }},
        {"raided places", [](ScreenRig& r) { r.Publish(app::PlayerRaidedPlacesCmd({Land})); }},
        {"the merchant's tiles", [none](ScreenRig& r) { r.mediator->ShowHexForMerchant({Land}, none); }},
        {"the siege's tiles", [none](ScreenRig& r) { r.mediator->ShowHexForSiege({Land}, none); }},
        {"the bishop's tiles", [none](ScreenRig& r) { r.mediator->SelectRaidForBishopDevCard({Land}, none); }},
        {"the vandal's roads", [](ScreenRig& r) { r.mediator->SelectRoadForVandalDevCard({}); }},
        {"the diplomat's roads", [](ScreenRig& r) { r.mediator->SelectRoadForDiplomatDevCard({}); }},
    };
    for (const auto& [name, offer] : offers) {
        ScreenRig rig;
        // Tags the rectangle that the fake view returns for its offer, so that the camera's line
        // reads "Frame offer" and cannot be mistaken for the framing of the island.
        rig.View().offer.atLeast = FakeView::OfferTag;
        // The count is taken just before the offer and compared, not checked against a fixed
        // number, so measurements made while the rig opened do not matter.
        const int before = rig.View().measures;
        offer(rig);
        EXPECT_GT(rig.View().measures, before) << name;
        const auto& steps = *rig.log;
        EXPECT_NE(std::find(steps.begin(), steps.end(), "focus Frame offer"), steps.end()) << name;
    }

    // The second half covers the island: a screen that is reopened with nothing offered frames the
    // whole island instead of an offer.
    ScreenRig second;
    second.mediator->Hide({}, true);
    second.log->clear();
    second.View().island.atLeast = FakeView::IslandTag;
    second.mediator->Show({}, true, app::views::ViewPayload::For<session::IUIGameScreenMediator>({}));
    // A reference to the live log, not a copy, so the last check of this test sees the lines that
    // refit writes after the log is cleared.
    const auto& steps = *second.log;
    const auto reset = std::find(steps.begin(), steps.end(), "focus ChangeFocus Reset");
    // The next search starts at this position, so the test has to stop here if there was no reset.
    // A framing logged before the reset does not count, since the search would not see it.
    ASSERT_NE(reset, steps.end());
    EXPECT_NE(std::find(reset, steps.end(), "focus Frame island"), steps.end()) << "the island, after the reset";
    // A window of another size: the island again while nothing is offered.
    ASSERT_TRUE(second.View().refit);
    // Clearing the log invalidates the iterator to the reset, which is not used again. It also
    // makes sure that the framing found next comes from refit and not from the opening.
    second.log->clear();
    second.View().refit();
    EXPECT_NE(std::find(steps.begin(), steps.end(), "focus Frame island"), steps.end());
}

TEST(GameScreenMediatorTest, TheCombinedOfferCarriesBothListsWithTheirModelsAndTexts)
{
    ScreenRig rig;
    M::RoadCoordinateModel road;
    road.Node1 = CornerOf({Land});
    road.Node2 = CornerOf({OtherLand});
    // The same edge goes into both lists on purpose. This offer keeps it in both, one road and one
    // bridge, whereas show-all drops a bridge whose edge is also offered as a road.
    rig.Publish(session::AvailableRoadsAndBridgesCmd({road}, {road}));
    ASSERT_EQ(rig.View().combined.size(), 1u);
    const auto& offer = rig.View().combined[0];
    EXPECT_EQ(offer.AvailableRoads.size(), 1u);
    EXPECT_EQ(offer.AvailableBridges.size(), 1u);
    // Each list travels with its own model and confirm text, since one combined drawing has to
    // tell the view what to build on either kind of edge.
    EXPECT_EQ(offer.RoadModel->BuildingType, BuildingType::Road);
    EXPECT_EQ(offer.BridgesModel->BuildingType, BuildingType::Bridge);
    EXPECT_EQ(offer.RoadConfirmString, "<build_confirm_Road>");
    EXPECT_EQ(offer.BridgeConfirmString, "<build_confirm_Bridge>");
    EXPECT_FALSE(offer.RoadModel->IconSprite.empty()) << "my colour's picture";
}

// The build popup closes for the places it asked for, and before they are drawn: its closing clears the board and
// frees the HUD, whose show-all redraw must neither replace the chosen piece's places nor come before them. An
// empty answer leaves the popup open for its warning.
TEST(GameScreenMediatorTest, AnOfferClosesTheBuildPopupBeforeItsPlacesAreDrawn)
{
    M::RoadCoordinateModel road;
    road.Node1 = CornerOf({Land});
    road.Node2 = CornerOf({OtherLand});
    M::BuildingModel city;
    city.NodeCoordinate = CornerOf({OtherLand});
    // The offers that can answer the build popup, each with the single preview line that must
    // remain when everything has settled.
    struct Case
    {
        const char* name;
        std::function<void(ScreenRig&)> offer;
        const char* drawn; // the last draw; none for an empty answer
    };
    const Case cases[] = {
        {"villages",
         [](ScreenRig& r) {
             r.Publish(session::AvailableHousesCmd({*CornerOf({Land})}, r.Config(BuildingType::Village).Id));
         },
         "PlacePreviewBuildings move Village \"<build_confirm_Village>\" clear"},
        {"walls", [city](ScreenRig& r) { r.Publish(session::AvailableWallsCmd({city})); },
         "PlacePreviewBuildings move CityWall \"<build_confirm_CityWall>\" clear"},
        {"roads", [road](ScreenRig& r) { r.Publish(session::AvailableRoadsCmd({road})); },
         "PlacePreviewRoads Road \"<build_confirm_Road>\" clear"},
        {"bridges", [road](ScreenRig& r) { r.Publish(session::AvailableBridgesCmd({road})); },
         "PlacePreviewBridges Bridge \"<build_confirm_Bridge>\" clear"},
        {"roads and bridges", [road](ScreenRig& r) { r.Publish(session::AvailableRoadsAndBridgesCmd({road}, {})); },
         "PlacePreviewRoadsAndBridges"},
        {"no village",
         [](ScreenRig& r) { r.Publish(session::AvailableHousesCmd({}, r.Config(BuildingType::Village).Id)); }, nullptr},
        {"no road", [](ScreenRig& r) { r.Publish(session::AvailableRoadsCmd({})); }, nullptr},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        // The pieces of the move round are kept for show-all; the open popup blocks the HUD.
        rig.Publish(session::AvailableBuildingsCmd({road}, {}, {*CornerOf({Land})}, {}, {}));
        // Blocks the HUD as the open popup would. The pieces published just before are therefore
        // only kept, and wait for the unblocking to be drawn.
        rig.Publish(app::GameHudBlockedUICmd{});
        // Plays the part of the closing popup: while the mediator is still inside its hide call,
        // the board is cleared and the HUD is freed. Freeing the HUD is what normally starts the
        // show-all drawing, so this provokes the clash that the test is about.
        rig.views->onHide = [&rig](std::type_index key) {
            if (key == typeid(IUIBuildPopupMediator)) {
                rig.Publish(app::UnavailableBuildingsCmd{});
                rig.Publish(app::GameHudUnblockedUICmd{});
            }
        };
        // Discards the lines of the preparation, so the draws collected below come from the offer
        // and the popup's closing.
        rig.Take();
        c.offer(rig);
        // The record of views holds hides as well as shows, told apart by the show flag, so
        // closings are counted from the same list as openings.
        const auto hides = std::count_if(rig.views->opened.begin(), rig.views->opened.end(), [](const auto& o) {
            return o.key == typeid(IUIBuildPopupMediator) && !o.show;
        });
        std::vector<std::string> draws;
        for (const auto& line : rig.Take()) {
            // Keeps the drawing lines only. "RemovePreviews" does not start with this prefix, so
            // clearing the board is not counted as a draw.
            if (line.rfind("PlacePreview", 0) == 0) {
                draws.push_back(line);
            }
        }
        // For an empty answer the popup must not be hidden. The simulated closing then never runs,
        // and no transparent show-all drawing may appear either.
        if (c.drawn == nullptr) {
            EXPECT_EQ(hides, 0) << c.name;
            EXPECT_THAT(draws, ::testing::Each(::testing::Not(::testing::HasSubstr("transparent")))) << c.name;
            continue;
        }
        EXPECT_EQ(hides, 1) << c.name;
        // The list must match exactly. A show-all drawing started by the closing would add
        // transparent lines and fail here, whether it came before or after the chosen piece's
        // places.
        EXPECT_THAT(draws, ElementsAre(c.drawn)) << c.name << ": the chosen piece's places alone";
        // Holding show-all back applies to the closing only. Once the offer is handled, asking for
        // it must work again.
        EXPECT_TRUE(rig.mediator->ShowAllBuildings()) << c.name << ": the HUD is free, and with it show-all";
    }
}

// Takes the show-all places through their whole life: kept while the HUD is not free, drawn at
// each unblocking, kept again while it is blocked, and dropped when a round begins.
TEST(GameScreenMediatorTest, ShowAllDrawsOnlyWhileTheHudIsFreeAndForgetsItsPlacesAtANewRound)
{
    ScreenRig rig;
    M::RoadCoordinateModel road;
    road.Node1 = CornerOf({Land});
    road.Node2 = CornerOf({OtherLand});
    // The same edge as road with its ends swapped. It must still count as the same edge, so the
    // comparison may not depend on which end comes first.
    M::RoadCoordinateModel reversed;
    reversed.Node1 = road.Node2;
    reversed.Node2 = road.Node1;
    M::RoadCoordinateModel bridge;
    bridge.Node1 = CornerOf({Water});
    bridge.Node2 = CornerOf({Land, Water});
    // Road and reversed are one edge, offered both as a road and as a bridge. Of the two bridges
    // only the one at the water is left after filtering, which is the single entry expected below.
    const session::AvailableBuildingsCmd all({road}, {reversed, bridge}, {*CornerOf({Land})}, {}, {});
    rig.Publish(all);
    EXPECT_THAT(rig.Take(), IsEmpty()) << "off until the HUD is free";
    rig.Publish(app::GameHudUnblockedUICmd{});
    EXPECT_THAT(rig.Take(), ElementsAre("bus HudUnblocked", "RemovePreviews",
                                        "PlacePreviewBuildings move Village \"<build_confirm_Village>\" transparent",
                                        "PlacePreviewRoads Road \"<build_confirm_Road>\" transparent",
                                        "PlacePreviewBridges Bridge \"<build_confirm_Bridge>\" transparent"));
    // Each drawing adds two entries, roads first and bridges second. Index 1 is thus the bridges
    // of the first drawing, and index 3 the bridges of the second.
    ASSERT_EQ(rig.View().edgeOffers.size(), 2u);
    EXPECT_EQ(rig.View().edgeOffers[1].size(), 1u) << "the edge that is also a road is offered as a road only";
    rig.Publish(app::GameHudUnblockedUICmd{});
    ASSERT_EQ(rig.View().edgeOffers.size(), 4u);
    EXPECT_EQ(rig.View().edgeOffers[3].size(), 1u) << "the kept command was not changed by the filter";
    rig.Publish(app::GameHudBlockedUICmd{});
    rig.Take();
    rig.Publish(all);
    EXPECT_THAT(rig.Take(), IsEmpty()) << "blocked: kept, not drawn";
    // The new round belongs to an opponent. The unblocking after it logs its bus line but draws
    // nothing, which shows that the places kept from the last command are gone.
    rig.Publish(app::PlayerRoundUICmd(contract::RoundType{}, rig.north->PlayerId, {}));
    rig.Publish(app::GameHudUnblockedUICmd{});
    EXPECT_THAT(rig.Take(),
                ElementsAre("RemovePreviews", "PlayerCanPlaceBuildings 0", "HideAllDevCardInfos", "bus HudUnblocked"))
        << "a new round forgets the places";
}

// One confirmed piece: the state to arrange on a fresh rig, the type that is confirmed, and the
// complete log that must follow. The comparison is exact, so an extra request fails the case as
// surely as a missing one.
struct ConfirmCase
{
    const char* name;
    std::function<void(ScreenRig&)> arrange;
    BuildingType type;
    std::vector<std::string> expected;
};

TEST(GameScreenMediatorTest, EveryWayAConfirmedPieceIsPlaced)
{
    // Gives me exactly the cost of the piece and nothing more, so the case also covers the limit
    // where the hand is just enough.
    auto hand = [](ScreenRig& r, BuildingType type) {
        for (const auto& cost : r.Config(type).Resources) {
            r.me->Resources.push_back({cost.ResourceId, cost.Amount});
        }
    };
    // The cases depend on the rig's defaults: my hand starts without the cost, but a trade can
    // cover it. With nothing arranged the mediator therefore asks for trade data. Filling the
    // hand, emptying buildable, the Medicine card for a City, or a card that takes over each leads
    // away from that path.
    const std::vector<ConfirmCase> cases{
        {"the cost in hand",
         [&](ScreenRig& r) { hand(r, BuildingType::Village); },
         BuildingType::Village,
         {"RemovePreviews", "send PlaceBuilding"}},
        {"neither in hand nor coverable by a trade: sent as it is",
         [](ScreenRig& r) { r.game->buildable.clear(); },
         BuildingType::Village,
         {"RemovePreviews", "send PlaceBuilding"}},
        {"a City under the Medicine card",
         [](ScreenRig& r) { r.cards->medicine = true; },
         BuildingType::City,
         {"RemovePreviews", "send PlaceBuilding"}},
        {"only a trade covers it",
         [](ScreenRig&) {},
         BuildingType::Village,
         {"RemovePreviews", "send GetAutoTradeData"}},
        {"a card takes the piece over",
         [](ScreenRig& r) { r.cards->takesOver = true; },
         BuildingType::Village,
         {"RemovePreviews"}},
        {"a road",
         [&](ScreenRig& r) { hand(r, BuildingType::Road); },
         BuildingType::Road,
         {"RemovePreviews", "send PlaceRoad"}},
        {"a metropolis unblocks the HUD first",
         [&](ScreenRig& r) { hand(r, BuildingType::Metropolis); },
         BuildingType::Metropolis,
         {"RemovePreviews", "bus HudUnblocked", "send PlaceBuilding"}},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        c.arrange(rig);
        auto model = std::make_shared<session::UIBuildingModel>();
        model->BuildingType = c.type;
        model->ConfigId = rig.Config(c.type).Id;
        model->NodeCoordinate = CornerOf({Land});
        // Both a corner and an edge are filled in, so the same model serves the building cases and
        // the road case. The type alone decides which request is sent.
        model->RoadCoordinate = std::make_shared<M::RoadCoordinateModel>();
        rig.View().confirmed.Raise(model);
        EXPECT_EQ(rig.Take(), c.expected) << c.name;
    }
}

// Every step starts from a village that only a trade can pay for. It then tries one event and ends
// with my own trade, which shows whether the piece was still waiting.
TEST(GameScreenMediatorTest, APieceWaitingForATradeIsPlacedOnlyByMyTradeAndNeverAfterTheTradeIsLeft)
{
    for (const auto& step : std::vector<std::string>{"my trade", "another's trade", "backed out", "round over"}) {
        ScreenRig rig;
        auto model = std::make_shared<session::UIBuildingModel>();
        model->BuildingType = BuildingType::Village;
        model->ConfigId = rig.Config(BuildingType::Village).Id;
        model->NodeCoordinate = CornerOf({Land});
        // Nothing is arranged in hand, so this confirmation asks for trade data and leaves the
        // village waiting. The Take after it removes those lines.
        rig.View().confirmed.Raise(model);
        rig.Take();
        // "my trade" has no branch here, because the trade published at the end is already its
        // event.
        if (step == "another's trade") {
            rig.Publish(session::PlayerTradeCmd(rig.north->PlayerId, {}));
        } else if (step == "backed out") {
            rig.Publish(app::AutoTradeBackCmd{});
        } else if (step == "round over") {
            rig.Publish(app::MyPlayerRoundCompleteUICmd{});
        }
        // Drops whatever the event itself logged. If another's trade wrongly placed the village,
        // that line would be lost here and the final trade would find nothing waiting, so the
        // check would still fail.
        rig.Take();
        rig.Publish(session::PlayerTradeCmd(rig.me->PlayerId, {}));
        // Another player's trade must leave the piece waiting, so my later trade still places it.
        // Backing out or the end of the round gives it up, and then the same trade sends nothing.
        const bool placed = step == "my trade" || step == "another's trade";
        EXPECT_EQ(rig.Take(), placed ? Log{"send PlaceBuilding"} : Log{}) << step;
    }
}

TEST(GameScreenMediatorTest, MetropolisPlacesBlockTheHudAndOpenTheMetropolisPopup)
{
    ScreenRig rig;
    const auto metropolis = rig.Config(BuildingType::Metropolis).Id;
    // This is the command that also offers villages. The metropolis configuration id alone leads
    // to the extra steps: stacked views are hidden and the HUD is blocked before the places are
    // drawn.
    rig.Publish(session::AvailableHousesCmd({*CornerOf({Land})}, metropolis));
    EXPECT_THAT(rig.Take(), ElementsAre("HideAllStackedViews", "bus HudBlocked", "RemovePreviews",
                                        "PlacePreviewBuildings move Metropolis \"<build_confirm_Metropolis>\" clear"));
    EXPECT_EQ(rig.views->ShownWith<IUIMetropolisBuildPopupMediator>().size(), 1u);
}

// The number of different opponents beside the tile decides what happens: one is raided at once,
// several bring up the popup, and none sends nothing.
TEST(GameScreenMediatorTest, ARaidGoesToTheOneOpponentNextToTheTileOrTheTargetPopupChooses)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> buildings; // owner (1 me, 2 north, 3 south), piece id
        std::vector<std::string> sent;
        std::vector<contract::Guid> offered;
    };
    // In the first case south's building is added before north's, yet north, Id(2), is expected
    // first. In the second, two buildings of one owner must count as one opponent, and my own
    // building does not count at all.
    const std::vector<Case> cases{
        {"two opponents", {{3, 60}, {2, 61}}, {}, {Id(2), Id(3)}},
        {"one opponent, two buildings", {{2, 60}, {2, 61}, {1, 62}}, {"bus HudUnblocked", "send PlaceRaid"}, {}},
        {"only mine", {{1, 60}}, {}, {}},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        for (const auto& [owner, id] : c.buildings) {
            const auto& player = owner == 1 ? rig.me : owner == 2 ? rig.north : rig.south;
            // The corner touches Land and Water, so a raid on Land has to find the building among
            // several tiles of a corner.
            player->Buildings.push_back(rig.Piece(player, BuildingType::Village, CornerOf({Land, Water}), id));
        }
        rig.View().raidPlaced.Raise(Land);
        // With two opponents this log is empty: no raid is sent and the HUD is not freed until a
        // target has been confirmed.
        EXPECT_EQ(rig.Take(), c.sent) << c.name;
        const auto popups = rig.views->ShownWith<IUIPlayerRaidSelectionMediator>();
        if (c.offered.empty()) {
            EXPECT_THAT(popups, IsEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(popups.size(), 1u) << c.name;
        const auto& info = *popups[0].Get<PlayerRaidSelectionInfo>();
        EXPECT_EQ(info.CurrentPlayerId, rig.me->PlayerId);
        EXPECT_EQ(info.HexId, Land);
        std::vector<contract::Guid> ids;
        for (const auto& p : info.Players) {
            ids.push_back(p->PlayerId);
        }
        EXPECT_EQ(ids, c.offered) << "in player order";
        // The choice made in the popup must end in the same two steps as the direct raid: the HUD
        // is freed, then the request is sent.
        rig.Publish(app::PlayerRaidSelectConfirmationCmd(Land, rig.me->PlayerId, rig.south->PlayerId));
        EXPECT_THAT(rig.Take(), ElementsAre("bus HudUnblocked", "send PlaceRaid"));
    }
}

TEST(GameScreenMediatorTest, RaidAndUnraidOffersBlockTheHudOnlyInMyMoveActions)
{
    ScreenRig rig;
    rig.Publish(app::AvailableRaidPlacesCmd({Land}));
    rig.Publish(app::PlayerRaidedPlacesCmd({Land}));
    // The raided places were offered last, so the tile confirmation now belongs to them. That is
    // why the log shows the removal of a raid and not the placing of one.
    rig.View().tileConfirm(Land);
    rig.View().raidCanceled.Raise();
    EXPECT_THAT(rig.Take(),
                ElementsAre("bus HudBlocked", "RemovePreviews", "PlacePreviewRaids", "bus HudBlocked", "RemovePreviews",
                            "ShowPlayerRaidedPlaces", "send RemoveRaidManually", "bus HudUnblocked"));
    // Outside my move actions both offers must be ignored completely. A block of the HUD without
    // the places would leave it blocked with nothing on the board to end it.
    rig.game->canMove = false;
    rig.Publish(app::AvailableRaidPlacesCmd({Land}));
    rig.Publish(app::PlayerRaidedPlacesCmd({Land}));
    EXPECT_THAT(rig.Take(), IsEmpty());
}

TEST(GameScreenMediatorTest, ASevenClearsTheRaidsThatWereThereAfterTheDelayAndNotOnesPlacedMeanwhile)
{
    ScreenRig rig;
    rig.View().raided = {Land, Water};
    // The seven is an opponent's, and the raids are cleared all the same. The tiles to clear are
    // those raided at this moment, Land and Water.
    rig.game->reset.Raise(rig.north->PlayerId);
    rig.View().raided.push_back(OtherLand); // placed during the wait
    // Half a second per tick, on the scaled and the unscaled clock alike. After one tick, 0.5 s,
    // all three raids must still be there; after three ticks, 1.5 s, the first two must be gone.
    platform::frame::FrameTime frame{.deltaTime = 0.5f, .unscaledDeltaTime = 0.5f};
    rig.scheduler.Tick(frame);
    EXPECT_EQ(rig.View().raided.size(), 3u) << "not yet";
    rig.scheduler.Tick(frame);
    rig.scheduler.Tick(frame);
    EXPECT_EQ(rig.View().raided, std::vector<contract::Guid>{OtherLand});
}

TEST(GameScreenMediatorTest, RoadsRevealEachFoggedTileOnceAndTheCameraFollowsOnlyOpponentsOutsideMyRound)
{
    ScreenRig rig;
    AddTiles(*rig.map);
    // The fog is set before the screen is hidden and shown again, so that the mediator opens with
    // a map that already has it.
    rig.map->map->Hexes[0].FogOfWar = true; // Land
    rig.mediator->Hide({}, true);
    rig.mediator->Show({}, true, app::views::ViewPayload::For<session::IUIGameScreenMediator>({}));
    rig.Take();
    // Both ends of this road touch Land, so a reveal done separately for each end would show up
    // twice in the log. The id differs per call, while the place stays the same.
    auto road = [&](int id) {
        auto piece = std::make_shared<M::RoadModel>();
        piece->Id = Id(id);
        piece->OwnerId = rig.north->PlayerId;
        piece->BuildingType = BuildingType::Road;
        piece->RoadCoordinateModel = std::make_shared<M::RoadCoordinateModel>();
        piece->RoadCoordinateModel->Node1 = CornerOf({Land, Water});
        piece->RoadCoordinateModel->Node2 = CornerOf({Land, OtherLand});
        return piece;
    };
    rig.Publish(session::RoadPlacedCmd(road(70)));
    EXPECT_THAT(rig.Take(), ElementsAre("PlaceRoad Road", "RevealHex " + Land.ToString()))
        << "in my round no focus; the tile seen from both ends is revealed once";
    rig.game->myRound = false;
    // The second road lies at the same place, but Land is no longer revealed again. Outside my
    // round the camera now follows the opponent's piece, which it did not do for the first road.
    rig.Publish(session::RoadPlacedCmd(road(71)));
    EXPECT_THAT(rig.Take(), ElementsAre("PlaceRoad Road", "focus ChangeAutoFocus OpponentBuilt at point"));
    rig.Publish(session::PlayerPlaceRaidCmd(M::RaidModel{Land, rig.north->PlayerId, rig.me->PlayerId, {}}));
    EXPECT_THAT(rig.Take(), ElementsAre("PlaceRaid", "focus ChangeAutoFocus Raid at point"));
    // Two roads, two sounds: the raid placed after them must not play the building sound.
    EXPECT_EQ(rig.audio->Count("sfx_build_village_road_bridge"), 2u);
}

TEST(GameScreenMediatorTest, ThePlacedPiecesOfAStrangerAreNotDrawn)
{
    ScreenRig rig;
    // This player is never added to the game, so the owner of the piece cannot be found there.
    // Neither a drawing nor a sound may result.
    auto stranger = std::make_shared<M::GamePlayerModel>();
    stranger->PlayerId = Id(9);
    rig.Publish(session::BuildingPlacedCmd(rig.Piece(stranger, BuildingType::Village, CornerOf({Land}))));
    EXPECT_THAT(rig.Take(), IsEmpty());
    EXPECT_EQ(rig.audio->sounds.size(), 0u);
}

// Three choices are opened in turn and ended in three ways: by a tap, by the cancel control, and
// by the end of my round.
TEST(GameScreenMediatorTest, TheVandalOffersOpponentsRoadsAndEveryWayOutTellsTheCardService)
{
    ScreenRig rig;
    auto road = std::make_shared<M::RoadModel>();
    road->Id = Id(80);
    road->OwnerId = rig.north->PlayerId;
    road->RoadCoordinateModel = std::make_shared<M::RoadCoordinateModel>();
    road->RoadCoordinateModel->Node1 = CornerOf({Land});
    road->RoadCoordinateModel->Node2 = CornerOf({OtherLand});
    // The road is put in north's own list, because the offer is gathered from the opponents'
    // roads. It is the only piece in all the previews expected below.
    rig.north->Roads.push_back(road);
    std::vector<contract::Guid> chosen;
    rig.mediator->SelectRoadForVandalDevCard([&](const M::RoadModel& r) { chosen.push_back(r.Id); });
    EXPECT_THAT(rig.Take(), ElementsAre("ShowDevCardInfo Vandal", "PreviewPiecesForChoice roads 1 clear",
                                        "PreviewPiecesForChoice bridges 0", "PreviewPiecesForChoice roads 0",
                                        "PreviewPiecesForChoice bridges 0"));
    // The tap reports a model of the kind the view was given, filled with the road's place. The
    // mediator has to find the road itself from that place, since the card's callback expects the
    // road with Id(80).
    auto tapped = std::make_shared<session::UIBuildingModel>(*rig.View().models.front());
    tapped->RoadCoordinate = road->RoadCoordinateModel;
    rig.View().choiceTaps.front()(tapped);
    EXPECT_EQ(chosen, std::vector<contract::Guid>{Id(80)});
    rig.Take();

    rig.mediator->SelectRoadForVandalDevCard([&](const M::RoadModel&) { ADD_FAILURE() << "cancelled"; });
    rig.Take();
    rig.View().devCardCanceled.Raise(contract::DevCardActionType::Vandal);
    EXPECT_THAT(rig.Take(), ElementsAre("bus DevCardCanceled Vandal"));

    rig.mediator->SelectRoadForDiplomatDevCard([](const M::RoadModel&) {});
    rig.Publish(app::MyPlayerRoundCompleteUICmd{});
    // The end of a round logs other lines too, so the report is searched for instead of comparing
    // the whole log.
    const auto log = rig.Take();
    EXPECT_NE(std::find(log.begin(), log.end(), "bus DevCardCanceled Diplomat"), log.end())
        << "a choice ended by the end of my round is reported";
}

TEST(GameScreenMediatorTest, CardChoicesOutsideMyMoveActionsAreReportedAsNotMade)
{
    ScreenRig rig;
    // Both requests must be answered with a cancellation at once. The log holds no drawing, and
    // the callbacks fail the test if they are called.
    rig.game->canMove = false;
    rig.mediator->ShowHexForMerchant({Land}, [](const contract::Guid&) { ADD_FAILURE(); });
    rig.mediator->ShowHexForSiege({Land}, [](const contract::Guid&) { ADD_FAILURE(); });
    EXPECT_THAT(rig.Take(), ElementsAre("bus DevCardCanceled Merchant", "bus DevCardCanceled Siege"));
    rig.game->canMove = true;
    rig.mediator->SelectRaidForBishopDevCard({Land}, [](const contract::Guid&) {});
    // Leaving the bishop's tiles by the view's cancel callback must report the card just as a
    // refused request does.
    rig.View().tileCancel();
    EXPECT_THAT(rig.Take(), ElementsAre("SelectRaidByBishopDevCard", "bus DevCardCanceled Bishop"));
}

// Every way out of the Merchant's tile choice tells the card service, as for the other cards' choices.
TEST(GameScreenMediatorTest, EveryWayOutOfTheMerchantsChoiceTellsTheCardService)
{
    ScreenRig rig;
    std::vector<contract::Guid> chosen;
    rig.mediator->ShowHexForMerchant({Land}, [&](const contract::Guid& id) { chosen.push_back(id); });
    EXPECT_THAT(rig.Take(), ElementsAre("ShowPlacesForMerchant"));
    // Confirming must do two things: pass the tile to the card's callback and close the choice.
    // The round's end that follows shows the second, as an open choice would be reported then.
    rig.View().tileConfirm(Land);
    EXPECT_EQ(chosen, std::vector<contract::Guid>{Land});
    rig.Publish(app::MyPlayerRoundCompleteUICmd{});
    auto log = rig.Take();
    EXPECT_EQ(std::find(log.begin(), log.end(), "bus DevCardCanceled Merchant"), log.end())
        << "a confirmed choice is not open any more";

    rig.mediator->ShowHexForMerchant({Land}, [](const contract::Guid&) { ADD_FAILURE() << "cancelled"; });
    rig.Take();
    rig.View().devCardCanceled.Raise(contract::DevCardActionType::Merchant); // its cancel control
    EXPECT_THAT(rig.Take(), ElementsAre("bus DevCardCanceled Merchant"));

    rig.mediator->ShowHexForMerchant({Land}, [](const contract::Guid&) {});
    rig.Publish(app::MyPlayerRoundCompleteUICmd{});
    log = rig.Take();
    EXPECT_NE(std::find(log.begin(), log.end(), "bus DevCardCanceled Merchant"), log.end())
        << "a choice left open by the end of my round is reported";
}

// A new card's pick closes the earlier card's choice on the board; the card service, which asks, is not told.
TEST(GameScreenMediatorTest, ClosingTheOpenCardChoiceClosesItOnTheBoardOnly)
{
    ScreenRig rig;
    // Closing without an open choice must have no effect, so a caller need not check first.
    rig.mediator->CloseDevCardChoice();
    EXPECT_THAT(rig.Take(), IsEmpty()) << "nothing open, nothing to close";
    rig.mediator->ShowHexForMerchant({Land}, [](const contract::Guid&) { ADD_FAILURE(); });
    rig.Take();
    rig.mediator->CloseDevCardChoice();
    // The exact match matters here: a "bus" line next to the view's would mean that the card
    // service had been told as well.
    EXPECT_THAT(rig.Take(), ElementsAre("CloseDevCardChoice Merchant"));
    rig.mediator->SelectRoadForVandalDevCard([](const M::RoadModel&) { ADD_FAILURE(); });
    rig.Take();
    rig.mediator->CloseDevCardChoice();
    EXPECT_THAT(rig.Take(), ElementsAre("CloseDevCardChoice Vandal"));
    rig.Publish(app::MyPlayerRoundCompleteUICmd{});
    const auto log = rig.Take();
    // Looks for the start of a cancellation line without naming a card, so a late report for
    // either the Merchant or the Vandal would be caught.
    EXPECT_EQ(std::find_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("bus Dev"); }),
              log.end())
        << "a closed choice is not reported at the end of the round";
}

// The two sources have opposite meanings: blocked input, true, switches the camera off, while the
// map command passes its value on unchanged, so false switches it off.
TEST(GameScreenMediatorTest, InputBlockedByABubbleSwitchesTheCameraOff)
{
    ScreenRig rig;
    rig.View().inputBlocked.Raise(true);
    rig.View().inputBlocked.Raise(false);
    rig.Publish(app::ActivateMapCmd(false));
    EXPECT_THAT(rig.Take(), ElementsAre("focus SetActive 0", "focus SetActive 1", "focus SetActive 0"));
}

} // namespace
} // namespace gui::board::test
