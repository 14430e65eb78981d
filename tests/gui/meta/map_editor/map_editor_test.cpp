// The map editor: its tools as tables of taps (tiles and the set-up mark, sea, random, numbers, fog, ports), the
// typed number, saving, a bundled map shown, going home, the back key; its palettes and options bar; the map saved
// popup, opened when a map is saved, and its three ways on; and screenshots at the three sizes checked by layout facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/commands/ui_commands.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "gui/board/ui_editor_hex_view.hpp"
#include "gui/board/ui_hex_model_extension.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/map_editor/ui_map_editor_mediator.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/meta/map_editor/map_editor_rig.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {
namespace {

using BrimholtGameplay::Models::HexModel;
using gui::EditModeType;
using gui::MapEditorWidget;
using gui::UIMapEditorView;

// Constants at namespace scope, so that the lambdas in the table of tools can use them without
// capturing anything.
const contract::Guid Forest = contract::Guid::Parse("61292a30-4d78-4180-8236-68afc26e2a27");
const contract::Guid WoodPort = contract::Guid::Parse("30076ae5-96cb-4e8b-85b6-8795ea8fe173");

// Drives the editor's view directly, with a clock that moves only when a test taps. The board does
// not need to be drawn for this: a tap is a call with the hex's id, and the result is read from
// the map's hexes.
class MapEditor : public ::testing::Test
{
  protected:
    // Finds a hex by its exact position, which works because the tests name whole columns and rows
    // of the grid. There must be a hex at that place, as the result is used unchecked. The
    // reference points into the current map, so it may not be kept once another map takes its
    // place.
    HexModel& At(UIMapEditorView& view, float x, float y)
    {
        auto& hexes = view.Map()->Hexes;
        return *std::find_if(hexes.begin(), hexes.end(),
                             [&](const HexModel& h) { return h.Position.x == x && h.Position.y == y; });
    }
    // A tap on the hex `after` seconds after the previous one.
    void Tap(UIMapEditorView& view, const HexModel& hex, double after = 1.0)
    {
        // The clock moves before the tap, because the editor reads it to tell a double tap from
        // two single ones. The usual second is long enough that two taps never pair; a tenth of a
        // second is short enough that they do.
        rig.now += after;
        view.OnHexClicked(hex.Id);
    }

    // The order of these two members matters. The rig keeps a reference to the harness, so the
    // harness is built first and destroyed last.
    GuiHarness gui;
    MapEditorRig<GuiHarness> rig{gui};
};

// Lays a tile, hides the editor and shows it once more. The view object stays the same one, so the
// tool survives, while the map is made anew and the tile is gone.
TEST_F(MapEditor, EveryShowingStartsFromANewEmptyMapAndKeepsTheTool)
{
    auto& view = rig.Editor();
    EXPECT_EQ(view.Data().MapNames, (std::vector<std::string>{"Classic", "Grand"}));
    ASSERT_NE(view.Map(), nullptr);
    EXPECT_EQ(view.Map()->Hexes.size(), 94u);
    EXPECT_TRUE(
        std::all_of(view.Map()->Hexes.begin(), view.Map()->Hexes.end(), [](const HexModel& h) { return h.IsWater; }));
    EXPECT_EQ(view.Board().HexViews().size(), 94u);
    view.OnTileSelected(Forest);
    // Changes the map before the editor is hidden, so that the sea found at the same place
    // afterwards can only come from a new map.
    Tap(view, At(view, 3, 3));
    gui.Views()->HideView<gui::IUIMapEditorMediator>({}, true);
    gui.RunUntilIdle();
    auto& again = rig.Editor();
    EXPECT_EQ(&again, &view);
    EXPECT_TRUE(At(again, 3, 3).IsWater);
    EXPECT_EQ(again.EditMode(), EditModeType::SetTile);
}

TEST_F(MapEditor, TapsApplyTheChosenTool)
{
    // One tap: the seconds since the tap before it, and whether it falls on the hex that is
    // checked, (4, 4), or on the one beside it, (5, 4). The expectations look only at (4, 4).
    struct Step
    {
        double after;
        bool sameHex;
    };
    const struct
    {
        const char* name;
        std::function<void(UIMapEditorView&)> choose;
        std::vector<Step> taps;
        std::function<void(const HexModel&)> expect;
    } cases[] = {
        {"tile",
         [](auto& v) { v.OnTileSelected(Forest); },
         {{1, true}},
         [](const HexModel& h) {
             EXPECT_EQ(h.TileConfigId, Forest);
             EXPECT_FALSE(h.IsWater);
             // A single tap lays the tile and leaves the set-up mark alone; only a second quick
             // tap on the same hex touches it.
             EXPECT_FALSE(h.IsDisabledOnInitial);
         }},
        {"double tap marks",
         [](auto& v) { v.OnTileSelected(Forest); },
         {{1, true}, {0.1, true}},
         [](const HexModel& h) { EXPECT_TRUE(h.IsDisabledOnInitial); }},
        {"third quick tap unmarks",
         [](auto& v) { v.OnTileSelected(Forest); },
         {{1, true}, {0.1, true}, {0.1, true}},
         [](const HexModel& h) { EXPECT_FALSE(h.IsDisabledOnInitial); }},
        {"slow tap sets again",
         [](auto& v) { v.OnTileSelected(Forest); },
         {{1, true}, {0.1, true}, {0.5, true}},
         [](const HexModel& h) {
             // The taps come after 1, 0.1 and 0.5 seconds. The first lays the tile, the second
             // marks it, and the third is too slow to count as a double tap, so it lays the tile
             // once more.
             EXPECT_EQ(h.TileConfigId, Forest);
             EXPECT_TRUE(h.IsDisabledOnInitial) << "setting the tile keeps the mark";
         }},
        {"quick tap elsewhere first",
         [](auto& v) { v.OnTileSelected(Forest); },
         {{1, false}, {0.1, true}},
         [](const HexModel& h) {
             // The second tap is quick but falls on another hex than the first. It therefore
             // counts as a first tap there: the tile is laid and no mark is set.
             EXPECT_EQ(h.TileConfigId, Forest);
             EXPECT_FALSE(h.IsDisabledOnInitial);
         }},
        {"sea",
         [](auto& v) { v.OnTileSelected(UIMapEditorView::SeaTileGuid); },
         {{1, true}, {0.1, true}},
         [](const HexModel& h) {
             EXPECT_TRUE(h.IsWater);
             // The same two quick taps that would mark land leave the sea unmarked.
             EXPECT_FALSE(h.IsDisabledOnInitial);
         }},
        {"random from the tiles",
         [](auto& v) { v.OnTileSelected(UIMapEditorView::RandomTileGuid); },
         {{1, true}},
         [](const HexModel& h) {
             // The flag and the tile id have to be set together. The palette's random tile and the
             // random tool in the next case must leave the hex in the same state.
             EXPECT_TRUE(h.RandomTile);
             EXPECT_EQ(h.TileConfigId, UIMapEditorView::RandomTileGuid);
         }},
        {"random tool",
         [](auto& v) { v.SetRandomTileEdit(); },
         {{1, true}},
         [](const HexModel& h) {
             EXPECT_TRUE(h.RandomTile);
             EXPECT_EQ(h.TileConfigId, UIMapEditorView::RandomTileGuid);
         }},
        {"number on water",
         [](auto& v) { v.OnNumberSelected(8); },
         {{1, true}},
         [](const HexModel& h) { EXPECT_EQ(h.AssignedDiceNumber, 0); }},
        {"fog on water",
         [](auto& v) { v.SetFogOfWarEdit(); },
         {{1, true}},
         [](const HexModel& h) { EXPECT_FALSE(h.FogOfWar); }},
        {"nothing chosen",
         [](auto& v) { v.SetEditMode(0); },
         {{1, true}},
         [](const HexModel& h) { EXPECT_TRUE(h.IsWater); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& view = rig.Editor();
        // From the second case on the editor is already open, so asking for it may not give a new
        // map. This does, and every case starts from open sea.
        view.Generate();
        c.choose(view);
        for (const auto& step : c.taps) {
            // Each case begins with a tap after a full second. Without that gap it could pair with
            // the last tap of the case before, which fell on the same place.
            Tap(view, At(view, step.sameHex ? 4 : 5, 4), step.after);
        }
        c.expect(At(view, 4, 4));
    }
}

// A number or fog needs land under it, so a forest is laid first; the table of tools covers the
// refusal on water.
TEST_F(MapEditor, NumbersAndFogTakeOnlyLand)
{
    auto& view = rig.Editor();
    view.OnTileSelected(Forest);
    Tap(view, At(view, 2, 2));
    view.OnNumberSelected(9);
    Tap(view, At(view, 2, 2));
    EXPECT_EQ(At(view, 2, 2).AssignedDiceNumber, 9);
    // The entries depend on their order, because a text that is refused leaves the number chosen
    // before. After "3", both "7" and "1" still lay 3; after "12", the letter, "13" and the empty
    // text still lay 12. The 9 laid before the loop shows that "3" was really taken.
    const struct
    {
        const char* typed;
        std::int32_t number;
    } typed[] = {{"3", 3}, {"7", 3}, {"1", 3}, {"12", 12}, {"x", 12}, {"13", 12}, {"", 12}};
    for (const auto& t : typed) {
        view.UpdateNumber(t.typed);
        Tap(view, At(view, 2, 2));
        EXPECT_EQ(At(view, 2, 2).AssignedDiceNumber, t.number) << t.typed;
    }
    view.SetFogOfWarEdit();
    Tap(view, At(view, 2, 2));
    EXPECT_TRUE(At(view, 2, 2).FogOfWar);
    // Works on the whole map at once and not on a tapped hex, which is why a hex without fog is
    // checked too.
    view.RevealFogOfWar();
    EXPECT_TRUE(At(view, 2, 2).RevealFogOfWar);
    EXPECT_FALSE(At(view, 3, 3).RevealFogOfWar) << "hexes without fog are untouched";
}

// Two land hexes side by side give the sea around them places for ports, and (5, 3) lies beside
// both, so a port there has two ways to face.
TEST_F(MapEditor, APortGoesOnlyNextToLandAndTurnsWithEachTap)
{
    auto& view = rig.Editor();
    view.OnTileSelected(Forest);
    Tap(view, At(view, 4, 4));
    Tap(view, At(view, 5, 4));
    view.OnPortSelected(WoodPort);
    const auto& hexes = view.Map()->Hexes;
    for (const auto& hex : hexes) {
        const bool nextToLand = std::any_of(hex.Neighbors.begin(), hex.Neighbors.end(), [&](const contract::Guid& id) {
            return id == At(view, 4, 4).Id || id == At(view, 5, 4).Id;
        });
        // Checked in both directions for every hex: sea beside land is offered as a place, while
        // land itself and the open sea are not.
        EXPECT_EQ(hex.ShowPortPreview, hex.IsWater && nextToLand) << hex.Position.x << "," << hex.Position.y;
    }
    // This corner touches neither of the two land hexes, so the tap must change nothing.
    Tap(view, At(view, 0, 0));
    EXPECT_FALSE(At(view, 0, 0).HasPort());
    // (5, 3) touches both land hexes.
    auto& port = At(view, 5, 3);
    ASSERT_TRUE(port.ShowPortPreview);
    Tap(view, port);
    EXPECT_EQ(port.PortConfigId, WoodPort);
    // A copy and not a reference: the next tap changes this field in the hex itself, and a
    // reference would then compare it with itself.
    const auto first = port.AssignedNeighbor;
    Tap(view, port);
    // With two land neighbours the second tap must choose the other one. The check after it makes
    // sure that the port still faces land and not just something different.
    EXPECT_NE(port.AssignedNeighbor, first);
    EXPECT_TRUE(port.AssignedNeighbor == At(view, 4, 4).Id || port.AssignedNeighbor == At(view, 5, 4).Id);
    view.OnTileSelected(Forest);
    // Choosing another kind of tool takes the offered places away from the whole map, or they
    // would stay on the board while tiles are laid.
    EXPECT_TRUE(std::none_of(hexes.begin(), hexes.end(), [](const HexModel& h) { return h.ShowPortPreview; }));
}

// Saves the same map several times: once with the fields filled in, then with names that are
// blank. The first save gives the new map its id and the later ones must keep it.
TEST_F(MapEditor, SavingTakesTheFieldsAndGivesANewMapItsId)
{
    auto& view = rig.Editor();
    const auto& parts = view.Parts();
    // Index 2 of the list stands for 21 points, which is the value looked for in the saved map.
    parts.Get<platform::ui::Dropdown>(MapEditorWidget::VictoryDropdown).SetValue(2);
    parts.Get<platform::ui::InputField>(MapEditorWidget::NameField).SetText("Skerries");
    parts.Get<gui::UIButtonWithStates>(MapEditorWidget::Save).OnClick().Raise();
    ASSERT_EQ(rig.saved.size(), 1u);
    // A copy, because the loop below adds more saved maps to the list, and a reference into a
    // growing vector would not stay valid.
    const auto saved = rig.saved.back();
    EXPECT_EQ(saved.Name, "Skerries");
    EXPECT_EQ(saved.MaxPlayers, 2);
    EXPECT_EQ(saved.VictoryPoints, 21);
    EXPECT_EQ(saved.SizeX, 11);
    EXPECT_EQ(saved.SizeY, 9);
    EXPECT_FALSE(saved.MapGuidId.IsEmpty());
    // An empty or blank name names nothing: the map takes the default name.
    for (const std::string blank : {"", "   ", " \t "}) {
        parts.Get<platform::ui::InputField>(MapEditorWidget::NameField).SetText(blank);
        view.OnSaveClicked();
        // The default name carries the time of saving, so only its shape can be checked here; the
        // exact text is checked below with a fixed time. The match covers the whole name, so no
        // part of the blank text may remain.
        EXPECT_TRUE(std::regex_match(rig.saved.back().Name, std::regex(R"(Test_\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)")))
            << "[" << blank << "] saved as " << rig.saved.back().Name;
        EXPECT_EQ(rig.saved.back().MapGuidId, saved.MapGuidId) << "the map keeps the id it was given";
    }
    // 2024-05-01 13:45:30 UTC.
    EXPECT_EQ(gui::UIMapEditorMediator::DefaultMapName(
                  std::chrono::system_clock::time_point{std::chrono::seconds{1714571130}}),
              "Test_2024-05-01T13:45:30");
}

// Maps are found by their exact name. Opening one replaces the editor's map, its name field and
// the drawn hexes together.
TEST_F(MapEditor, ABundledMapIsShownToBeChangedAndAnUnknownOneChangesNothing)
{
    auto& view = rig.Editor();
    ASSERT_EQ(view.MapButtons().size(), 2u);
    view.MapButtons().front()->OnClick();
    ASSERT_EQ(view.Map()->Name, "Classic");
    EXPECT_EQ(view.Parts().Get<platform::ui::InputField>(MapEditorWidget::NameField).GetText(), "Classic");
    EXPECT_EQ(view.Board().HexViews().size(), view.Map()->Hexes.size());
    const auto id = view.Map()->MapGuidId;
    // The small letter makes this a name that no bundled map has. The id is compared to see that
    // the shown map stayed.
    view.OnMapClicked("classic");
    EXPECT_EQ(view.Map()->MapGuidId, id);
    view.OnSaveClicked();
    // A map that already has an id is saved under it; only a new map is given one.
    EXPECT_EQ(rig.saved.back().MapGuidId, id);
}

// The back key comes first, while the editor is open, and must neither close it nor enter a state.
// The list compared at the end would show a state entered by either way.
TEST_F(MapEditor, HomeLeavesForTheMainMenuAndTheBackKeyStays)
{
    auto& view = rig.Editor();
    gui.PressBack();
    gui.RunUntilIdle();
    EXPECT_TRUE(rig.Shown(typeid(gui::IUIMapEditorMediator)));
    view.Parts().Get<gui::UIButtonWithStates>(MapEditorWidget::Home).OnClick().Raise();
    gui.RunUntilIdle();
    EXPECT_FALSE(rig.Shown(typeid(gui::IUIMapEditorMediator)));
    EXPECT_EQ(rig.states->entered, (std::vector<std::type_index>{typeid(app::states::IMainMenuState)}));
}

// Goes through the palettes as a player would: a number, some tiles, fog and then another tab.
// After each step it checks the tool that was chosen and what is marked.
TEST_F(MapEditor, PalettesMarkWhatWasChosen)
{
    auto& view = rig.Editor();
    const auto& numbers = view.Numbers().Items();
    std::vector<std::int32_t> offered;
    for (auto* item : numbers) {
        offered.push_back(item->Number());
    }
    EXPECT_EQ(offered, (std::vector<std::int32_t>{2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
    // The sixth number offered is 8 and not 7, since the list leaves 7 out. The loop below then
    // expects the mark on 8 and on no other item.
    numbers[5]->OnClick();
    EXPECT_EQ(view.EditMode(), EditModeType::SetNumber);
    for (auto* item : numbers) {
        EXPECT_EQ(item->IsSelected(), item->Number() == 8);
    }

    const auto& parts = view.Parts();
    // Reads the three tooltips together, in the order set-up mark, fog, random, so that each
    // expected row also says which ones must be hidden.
    const auto tooltips = [&] {
        return std::vector<bool>{parts.Node(MapEditorWidget::DisabledTooltip).ActiveSelf(),
                                 parts.Node(MapEditorWidget::MysteryTooltip).ActiveSelf(),
                                 parts.Node(MapEditorWidget::RandomTooltip).ActiveSelf()};
    };
    // The order is part of the test. The sea follows the random tile and shows no tooltip, so the
    // one from the step before has to be taken away.
    const struct
    {
        contract::Guid tile;
        std::vector<bool> shown;
    } tips[] = {{UIMapEditorView::RandomTileGuid, {false, false, true}},
                {UIMapEditorView::SeaTileGuid, {false, false, false}},
                {Forest, {true, false, false}}};
    for (const auto& tip : tips) {
        view.Tiles().OnItemClick(tip.tile);
        EXPECT_EQ(tooltips(), tip.shown) << tip.tile.ToString();
        EXPECT_EQ(view.EditMode(), EditModeType::SetTile);
    }
    // Fog sits among the tiles but chooses a tool of its own, so the edit mode changes while the
    // mark stays within the same palette.
    parts.Get<gui::UIButtonWithStates>(MapEditorWidget::FogItem).OnClick().Raise();
    EXPECT_EQ(tooltips(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(view.EditMode(), EditModeType::SetFogOfWar);
    for (auto* item : view.Tiles().Items()) {
        // Forest was chosen just before, so this also checks that its mark is taken off. Exactly
        // one item, the fog, may be marked.
        EXPECT_EQ(item->IsSelected(), item == parts.Node(MapEditorWidget::FogItem).GetComponent<gui::ItemSelectView>());
    }
    // The offered tiles: every terrain of the configuration, the sea and the random tile, then fog.
    EXPECT_EQ(view.Tiles().Items().size(), 10u);

    parts.Get<gui::UIButtonWithStates>(MapEditorWidget::PortsTab).OnClick().Raise();
    // Opening a tab drops the tool, so a tap on the board does nothing until something is chosen
    // from the new palette.
    EXPECT_EQ(view.EditMode(), EditModeType::None);
    const MapEditorWidget panels[] = {MapEditorWidget::TilesPanel, MapEditorWidget::PortsPanel,
                                      MapEditorWidget::NumbersPanel, MapEditorWidget::ToolsPanel,
                                      MapEditorWidget::MapsPanel};
    for (const auto panel : panels) {
        EXPECT_EQ(parts.Node(panel).ActiveSelf(), panel == MapEditorWidget::PortsPanel) << static_cast<int>(panel);
    }
    EXPECT_EQ(view.Ports().Items().size(), rig.look->metaData->PortConfigsScriptable.GetConfigs().size());
}

// Builds on the editor's fixture, since the popup's data comes from a map that the editor holds.
class MapSavedPopup : public MapEditor
{
  protected:
    // Makes the details by mapping the bundled map that the editor shows. The id and the name are
    // then changed, so that a value taken from the editor's map instead of the popup's details
    // would be noticed. The editor stays open afterwards.
    contract::GameMapDetailsDto Details()
    {
        auto& view = rig.Editor();
        view.OnMapClicked("Classic");
        contract::GameMapDetailsDto details = BrimholtGameplay::Mapping::Map<contract::GameMapDetailsDto>(*view.Map());
        details.MapId = 42;
        details.Name = "Island of mine";
        return details;
    }
    gui::UIMapSavedPopupView& Popup(const contract::GameMapDetailsDto& details)
    {
        gui.Views()->ShowView<gui::IUIMapSavedPopupMediator>({}, details);
        gui.RunUntilIdle();
        return *gui.ViewObject<gui::IUIMapSavedPopupMediator>()->GetComponent<gui::UIMapSavedPopupView>();
    }
};

// The lobby's map is built from the details alone. Its size is not read from a field but found
// from the hexes, so the test works it out the same way.
TEST_F(MapSavedPopup, PlayAsksForALobbyOnTheSavedMap)
{
    const auto details = Details();
    auto& popup = Popup(details);
    EXPECT_EQ(popup.Parts().Get<platform::ui::Text>(gui::MapSavedPopupWidget::MapName).GetText(), "Island of mine");
    popup.Parts().Get<gui::UIButtonWithStates>(gui::MapSavedPopupWidget::PlayMap).OnClick().Raise();
    ASSERT_EQ(rig.lobbies.size(), 1u);
    const auto& map = rig.lobbies.back();
    EXPECT_EQ(map.MapGuidId, details.MapGuidId);
    EXPECT_EQ(map.MapId, 42);
    EXPECT_EQ(map.Name, "Island of mine");
    EXPECT_EQ(map.MaxPlayers, details.MaxPlayers);
    EXPECT_EQ(map.Hexes.size(), details.Hexes.size());
    float columns = 0;
    float rows = 0;
    // The size is the largest column and row with the fraction cut off, so a last column at 10.5
    // would give 10.
    for (const auto& hex : details.Hexes) {
        columns = std::max(columns, hex.Position.X);
        rows = std::max(rows, hex.Position.Y);
    }
    EXPECT_EQ(map.SizeX, static_cast<std::int32_t>(columns));
    EXPECT_EQ(map.SizeY, static_cast<std::int32_t>(rows));
    EXPECT_EQ(map.VictoryPoints, 0);
}

// Shows no popup itself: the command on the bus is the only thing that can open it, and the name
// shown proves that the command's details reached it.
TEST_F(MapSavedPopup, OpensWhenTheMapIsSavedWithTheSavedMapsDetails)
{
    const auto details = Details();
    gui.bus->PublishCommand(app::SaveMapSuccessCmd(details));
    gui.RunUntilIdle();
    ASSERT_TRUE(rig.Shown(typeid(gui::IUIMapSavedPopupMediator)));
    auto& popup = *gui.ViewObject<gui::IUIMapSavedPopupMediator>()->GetComponent<gui::UIMapSavedPopupView>();
    EXPECT_EQ(popup.Parts().Get<platform::ui::Text>(gui::MapSavedPopupWidget::MapName).GetText(), "Island of mine");
}

// Takes both ways out in one test, showing the popup again for the second.
TEST_F(MapSavedPopup, CreateAnotherOpensAFreshEditorAndHomeTheMainMenu)
{
    const auto details = Details();
    auto& popup = Popup(details);
    popup.Parts().Get<gui::UIButtonWithStates>(gui::MapSavedPopupWidget::CreateAnother).OnClick().Raise();
    gui.RunUntilIdle();
    EXPECT_FALSE(rig.Shown(typeid(gui::IUIMapSavedPopupMediator)));
    ASSERT_TRUE(rig.Shown(typeid(gui::IUIMapEditorMediator)));
    auto& editor = *gui.ViewObject<gui::IUIMapEditorMediator>()->GetComponent<UIMapEditorView>();
    // The editor had the Classic map open before. The empty name shows that it holds a new map now
    // and not that one.
    EXPECT_EQ(editor.Map()->Hexes.size(), 94u);
    EXPECT_TRUE(editor.Map()->Name.empty());

    auto& again = Popup(details);
    again.Parts().Get<gui::UIButtonWithStates>(gui::MapSavedPopupWidget::GoHome).OnClick().Raise();
    gui.RunUntilIdle();
    EXPECT_FALSE(rig.Shown(typeid(gui::IUIMapEditorMediator)));
    // Only Home enters a state. A second entry would mean that creating another map had entered
    // one as well.
    EXPECT_EQ(rig.states->entered, (std::vector<std::type_index>{typeid(app::states::IMainMenuState)}));
}

// The parameter is the screen size and the picture to take: 0 for the editor, 1 for the map saved
// popup.
class MapEditorScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, int>>
{
};

// Draws one picture and then checks it twice: by the rectangles of the nodes and, for the editor,
// by the colours found at chosen points. Distances written as plain numbers are in the canvas's
// units, so they are multiplied by its scale to become pixels.
TEST_P(MapEditorScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, shot] = GetParam();
    LoadStringTables();
    ScreenshotHarness screen(size);
    const gui::board::SpriteResolver sprites = [&screen](std::string_view address) {
        return screen.Sprites().Register(address);
    };
    // The lookup is a static shared by all boards, and the function put there holds a reference to
    // this test's harness. The guard below clears it when the test ends, also when an ASSERT
    // returns early: a shared pointer made with a deleter runs it even though it holds null.
    gui::board::UIHexModelExtension::SpriteLookup = sprites;
    // The lookup is shared by every board; it must not outlive this harness.
    const std::shared_ptr<void> reset(nullptr, [](void*) { gui::board::UIHexModelExtension::SpriteLookup = {}; });
    // Made after the harness and the guard, so it is destroyed before both.
    MapEditorRig<ScreenshotHarness> rig(screen, sprites);
    auto& editor = rig.Editor();
    platform::ui::Node* root = screen.ViewObject<gui::IUIMapEditorMediator>();
    if (shot == 0) {
        editor.OnMapClicked("Classic");
        // A tile chosen, as a player does before laying it.
        editor.Tiles().Items().front()->button.Get()->GetComponent<gui::UIButtonWithStates>()->OnClick().Raise();
        screen.RunUntilIdle();
    } else {
        contract::GameMapDetailsDto details;
        details.Name = "Island of mine";
        screen.Views()->ShowView<gui::IUIMapSavedPopupMediator>({}, details);
        screen.RunUntilIdle();
        root = screen.ViewObject<gui::IUIMapSavedPopupMediator>();
    }
    // The pixels read further down are those of this drawing, so everything that should be seen
    // has to be open before it.
    screen.Draw();
    screen.Save();
    ExpectReadableLayout(screen.Camera(), screen.canvas, *root);
    if (shot == 0) {
        const auto& parts = editor.Parts();
        const auto board = parts.Node(MapEditorWidget::BoardArea).ScreenRect();
        const auto options = parts.Node(MapEditorWidget::Options).ScreenRect();
        EXPECT_LE(options.x + options.w, board.x) << "the palettes stay off the board";
        // The whole grid, every cell a place to paint on, fills its area along one side and is centred in it, rather
        // than a small island hugging the top of an empty canvas; its sea cells stand out from the canvas.
        platform::ui::Rect grid{};
        // The first hex sets the rectangle as it is. Growing it from an empty one would always
        // take in the point (0, 0) and make the grid seem larger than it is.
        bool first = true;
        const float scale = screen.canvas.Scale();
        std::vector<const gui::board::UIEditorHexView*> ports;
        const gui::board::UIEditorHexView* sea = nullptr;
        for (const auto& child : parts.Node(MapEditorWidget::Hexes).Children()) {
            const auto* hex = child->GetComponent<gui::board::UIEditorHexView>();
            // Children that are no hexes or are switched off are not part of what the player sees,
            // so they must not widen the grid.
            if (hex == nullptr || !child->ActiveSelf()) {
                continue;
            }
            const auto r = child->ScreenRect();
            if (first) {
                grid = r;
            } else {
                // The far edges are worked out before x and y move, because Right and Bottom
                // depend on them. A grid from 10 to 30 joined with a hex from 5 to 15 has its
                // right edge at 30, then x becomes 5 and the width 25.
                const float right = std::max(grid.Right(), r.Right()), bottom = std::max(grid.Bottom(), r.Bottom());
                grid.x = std::min(grid.x, r.x);
                grid.y = std::min(grid.y, r.y);
                grid.w = right - grid.x;
                grid.h = bottom - grid.y;
            }
            first = false;
            if (hex->portHexView->ActiveSelf()) {
                ports.push_back(hex);
            }
            // Any sea cell will do for the colour check, so the last one found is kept.
            sea = hex->waterHexView->ActiveSelf() ? hex : sea;
        }
        ASSERT_FALSE(first);
        EXPECT_LE(grid.w, board.w + 1);
        EXPECT_LE(grid.h, board.h + 1);
        // One side is enough: the grid keeps its shape, so in an area of other proportions it can
        // fill only the width or only the height.
        EXPECT_TRUE(grid.w >= board.w * 0.9f || grid.h >= board.h * 0.9f)
            << "grid " << grid.w << "x" << grid.h << " in " << board.w << "x" << board.h;
        EXPECT_NEAR(grid.Center().x, board.Center().x, board.w * 0.05f);
        EXPECT_NEAR(grid.Center().y, board.Center().y, board.h * 0.05f);
        ASSERT_NE(sea, nullptr);
        const auto cell = sea->Owner().ScreenRect();
        const auto canvasColour = parts.Node(MapEditorWidget::Backdrop).GetComponent<platform::ui::Image>()->GetColor();
        EXPECT_FALSE(Near(screen.AtScreen(cell.Center()), canvasColour, 0.05f)) << "a sea cell shows on the canvas";
        // Ports are drawn as the board draws them: their picture, large enough to tell apart.
        EXPECT_EQ(ports.size(), 9u);
        for (const auto* port : ports) {
            ASSERT_TRUE(port->portIcon->Owner().ActiveInHierarchy());
            // The rig can also run with a resolver that gives no sprite; here a real one is set,
            // so a port without a picture means that its address was not found.
            EXPECT_NE(port->portIcon->Sprite(), platform::ui::NoSprite);
            EXPECT_GE(port->portIcon->Owner().ScreenRect().w, 44 * scale);
        }
        // The open tab and the chosen tile stand out: the tab's lighter face, the tile's accent ring.
        const auto tab = parts.Node(MapEditorWidget::TilesTab).ScreenRect();
        // Taken a little below the tab's upper edge, where its face shows and the label does not
        // get in the way.
        EXPECT_TRUE(Near(screen.AtScreen({tab.Center().x, tab.y + 8 * scale}), gui::look::BlueFace, 0.03f));
        const auto other = parts.Node(MapEditorWidget::PortsTab).ScreenRect();
        EXPECT_TRUE(Near(screen.AtScreen({other.Center().x, other.y + 8 * scale}), gui::look::Control, 0.03f));
        const auto chosen = editor.Tiles().Items().front()->Owner().ScreenRect();
        // Two units inside the left edge is where the ring runs. The last item, which was not
        // chosen, is read at the same place below and must lack the accent.
        EXPECT_TRUE(Near(screen.AtScreen({chosen.x + 2 * scale, chosen.Center().y}), gui::look::Accent, 0.05f));
        const auto plain = editor.Tiles().Items().back()->Owner().ScreenRect();
        EXPECT_FALSE(Near(screen.AtScreen({plain.x + 2 * scale, plain.Center().y}), gui::look::Accent, 0.2f));
        const auto save = parts.Node(MapEditorWidget::Save).ScreenRect();
        EXPECT_TRUE(
            Near(screen.AtScreen({save.x + 12 * screen.canvas.Scale(), save.Center().y}), gui::look::Accent, 0.03f));
        // The board's outer water reaches up to the top bar: the bar lies over it, whole along its lower edge, and
        // takes the taps there.
        const auto& nameField = parts.Node(MapEditorWidget::NameField);
        const auto field = nameField.ScreenRect();
        // The corners are round, so points within this distance of either end could show what lies
        // behind the field.
        const float inside = gui::look::ButtonRadius * screen.canvas.Scale();
        // Eleven points spread evenly between the rounded ends. With a field 300 wide and a radius
        // of 10, they lie 28 apart, from 10 to 290.
        for (int step = 0; step <= 10; ++step) {
            const platform::ui::Vec2 point{field.x + inside + (field.w - 2 * inside) * static_cast<float>(step) / 10,
                                           field.Bottom() - 2};
            EXPECT_TRUE(Near(screen.AtScreen(point), gui::look::Control, 0.03f)) << "at x " << point.x;
            const auto* hit = screen.canvas.Raycast(point);
            // The hit may be the field itself or something inside it, such as its text. A hit on a
            // hex would mean that the board takes taps meant for the bar.
            EXPECT_TRUE(hit != nullptr && (hit == &nameField || hit->IsDescendantOf(nameField))) << "at x " << point.x;
        }
    } else {
        const auto& panel =
            root->GetComponent<gui::UIMapSavedPopupView>()->Parts().Node(gui::MapSavedPopupWidget::Panel);
        EXPECT_NEAR(panel.ScreenRect().Center().x, size.x * 0.5f, 1);
    }
}

// Three sizes and two pictures make six cases. The names join picture and size, as Google Test
// wants each of them to be unique.
INSTANTIATE_TEST_SUITE_P(Screens, MapEditorScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()), ::testing::Values(0, 1)),
                         [](const auto& tc) {
                             return std::string(std::get<1>(tc.param) == 0 ? "Editor" : "Saved") + "_" +
                                    SizeName(std::get<0>(tc.param));
                         });

} // namespace
} // namespace bh_test
