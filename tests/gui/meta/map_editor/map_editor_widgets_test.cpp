// The map editor's cell widgets: a port turned by the table's angle for the side it faces plus the additional
// angle, the sea with its port preview, a land tile's picture and number under fog and revealed, the cell's press
// and its place, and a corner's weight.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gui/meta/map_editor/widgets/hex_editor_view.hpp"
#include "gui/meta/map_editor/widgets/node_editor_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace {

using contract::Guid;
using contract::HexDirection;
using gui::HexEditorView;
namespace Map = BrimholtGameplay::Models::Map;

const Guid Wood = Guid::Parse("0a0a0a0a-0000-4000-8000-0000000000a1");
const Guid WoodPort = Guid::Parse("0a0a0a0a-0000-4000-8000-0000000000b1");

// Builds one cell by hand on a bare node tree: each reference the view holds is pointed at a child
// of root, and the components the tests read back are added here. The tests then call
// SetupViewData on that same cell several times, so a later call also has to undo what an earlier
// one showed.
class HexCell : public ::testing::Test
{
  protected:
    HexCell()
    {
        auto& view = root.AddComponent<HexEditorView>();
        const auto part = [&](const char* name) { return root.CreateChild(name).Ref(); };
        view.sea = part("Sea");
        view.tile = part("Tile");
        // The picture sits on the tile node itself, so hiding the tile hides its picture too. The
        // number and its text share a node in the same way.
        view.tileImage = view.tile;
        view.tile.Get()->AddComponent<platform::ui::Image>();
        view.number = part("Number");
        view.numberText = view.number;
        view.number.Get()->AddComponent<platform::ui::Text>("", platform::ui::FontSpec{20, false},
                                                            platform::ui::Color{});
        view.port = part("Port");
        view.portPreview = part("PortPreview");
        view.portIcon = part("PortIcon");
        view.portIcon.Get()->AddComponent<platform::ui::Image>();
        view.button = part("Button");
        view.button.Get()->AddComponent<platform::ui::Button>();
        view.defaultTileSprite = "default";
        view.randomTileSprite = "random";
        view.fogOfWarSprite = "fog";
        // Turns an address into a repeatable sprite number, so a test can tell which address the
        // view asked for without loading an image. The + 1 keeps the result off zero. Sprite()
        // below repeats this formula, and the two must change together or the picture checks fail.
        view.pictures = [](const std::string& address) {
            return static_cast<platform::ui::SpriteId>(std::hash<std::string>{}(address) % 100000 + 1);
        };
        auto tiles = std::make_shared<app::config::TileConfigsScriptable>();
        tiles->Tiles.push_back({"Wood", Wood, "sprites/tiles/wood.png", "", true});
        view.tiles = tiles;
        auto ports = std::make_shared<app::config::PortConfigsScriptable>();
        ports->Ports.push_back({"Wood port", WoodPort, "sprites/ports/wood.png", Wood});
        view.ports = ports;
        // Not zero on purpose of the checks: a view that left the additional angle out would give
        // -120 where the first test expects -90.
        view.additionalPortAngle = 30;
        // Neighbouring sides are 60 degrees apart: from 0 at the top right the angle falls to -120
        // at the bottom right, then goes on from 180, the same turn as -180, down to 60 at the top
        // left.
        view.portAngles = {{HexDirection::TopRight, 0},       {HexDirection::Right, -60},
                           {HexDirection::BottomRight, -120}, {HexDirection::BottomLeft, 180},
                           {HexDirection::Left, 120},         {HexDirection::TopLeft, 60}};
        // The component belongs to root, so this pointer holds as long as the fixture does.
        cell = &view;
    }

    static platform::ui::SpriteId Sprite(const std::string& address)
    {
        return static_cast<platform::ui::SpriteId>(std::hash<std::string>{}(address) % 100000 + 1);
    }
    static bool Shown(const platform::ui::NodeRef& ref) { return ref.Get()->ActiveSelf(); }
    platform::ui::SpriteId TileSprite() const
    {
        return cell->tileImage.Get()->GetComponent<platform::ui::Image>()->Sprite();
    }
    std::string NumberText() const { return cell->numberText.Get()->GetComponent<platform::ui::Text>()->GetText(); }

    // Makes a hex whose port faces the neighbour at the given index, which must be below
    // Neighbors.size(). The side is given only as that neighbour's id, so the view has to find the
    // id among the neighbours to learn the direction: index 2 is the bottom right, index 4 the
    // left.
    static Map::HexModel PortFacing(std::size_t neighbour, const Guid& portConfig)
    {
        Map::HexModel hex;
        hex.Id = Guid::Parse("0a0a0a0a-0000-4000-8000-0000000000c1");
        for (std::size_t i = 0; i < hex.Neighbors.size(); ++i) {
            // The index fills the last digit of the id, so each neighbour gets its own; this gives
            // a well-formed id only while the index has one digit.
            hex.Neighbors[i] = Guid::Parse("0a0a0a0a-0000-4000-8000-00000000010" + std::to_string(i));
        }
        hex.PortConfigId = portConfig;
        hex.AssignedNeighbor = hex.Neighbors[neighbour];
        return hex;
    }

    platform::ui::Node root{"Hex"};
    HexEditorView* cell = nullptr;
};

TEST_F(HexCell, APortIsTurnedByTheTableAngleOfTheSideItFacesPlusTheAdditionalAngle)
{
    // Its third neighbour lies to the bottom right.
    cell->SetupViewData(PortFacing(2, WoodPort), {});
    EXPECT_TRUE(Shown(cell->sea));
    EXPECT_TRUE(Shown(cell->port));
    EXPECT_FALSE(Shown(cell->tile));
    EXPECT_FLOAT_EQ(cell->port.Get()->Transform().rotation, -120 + 30);
    EXPECT_TRUE(Shown(cell->portIcon));
    EXPECT_EQ(cell->portIcon.Get()->GetComponent<platform::ui::Image>()->Sprite(), Sprite("sprites/ports/wood.png"));

    // The port configuration id is not in the table here, which takes away the icon but not the
    // turn: index 4 is the left side, so 120 + 30 gives 150.
    cell->SetupViewData(PortFacing(4, Guid::Parse("0a0a0a0a-0000-4000-8000-0000000000ff")), {});
    EXPECT_FALSE(Shown(cell->portIcon)) << "no configuration, no icon";
    EXPECT_TRUE(Shown(cell->port)) << "but still turned";
    EXPECT_FLOAT_EQ(cell->port.Get()->Transform().rotation, 120 + 30);

    // A side the table does not name leaves the port hidden; so does a neighbour the hex does not have.
    cell->portAngles = {{HexDirection::TopRight, 0}};
    cell->SetupViewData(PortFacing(2, WoodPort), {});
    EXPECT_FALSE(Shown(cell->port));
    // Index 0 is the top right, which the reduced table still names, so only the unknown neighbour
    // id can be what hides the port.
    auto lost = PortFacing(0, WoodPort);
    lost.AssignedNeighbor = Guid::Parse("0a0a0a0a-0000-4000-8000-0000000000ee");
    cell->SetupViewData(lost, {});
    EXPECT_FALSE(Shown(cell->port));
}

TEST_F(HexCell, TheSeaShowsItsPortPreviewOnlyWhenAsked)
{
    Map::HexModel sea;
    sea.IsWater = true;
    sea.PortConfigId = WoodPort; // water wins over a port
    // True comes first so that the second pass has a visible preview to hide on the same cell.
    for (const bool preview : {true, false}) {
        sea.ShowPortPreview = preview;
        cell->SetupViewData(sea, {});
        EXPECT_TRUE(Shown(cell->sea));
        EXPECT_EQ(Shown(cell->portPreview), preview);
        EXPECT_FALSE(Shown(cell->port));
        EXPECT_FALSE(Shown(cell->portIcon));
        EXPECT_FALSE(Shown(cell->tile));
    }
}

TEST_F(HexCell, FogHidesTheTileAndItsNumberUntilRevealed)
{
    Map::HexModel land;
    land.TileConfigId = Wood;
    land.AssignedDiceNumber = 8;
    land.FogOfWar = true;
    cell->SetupViewData(land, {});
    EXPECT_TRUE(Shown(cell->tile));
    EXPECT_FALSE(Shown(cell->sea));
    EXPECT_EQ(TileSprite(), Sprite("fog"));
    EXPECT_FALSE(Shown(cell->number));

    // FogOfWar stays true, so this shows that the reveal flag outweighs it rather than that the
    // fog was taken away.
    land.RevealFogOfWar = true;
    cell->SetupViewData(land, {});
    EXPECT_EQ(TileSprite(), Sprite("sprites/tiles/wood.png"));
    EXPECT_TRUE(Shown(cell->number));
    EXPECT_EQ(NumberText(), "8");

    // The first case has a known tile configuration and still expects the random picture, so the
    // random flag wins; its number 0 must also hide the 8 left from above. The second has an
    // unknown configuration, falls back to the default picture and shows its 5, as numbers from 1
    // up are shown.
    const struct
    {
        Guid tile;
        bool random;
        std::int32_t number;
        const char* sprite;
    } cases[] = {{Wood, true, 0, "random"}, {Guid::Parse("0a0a0a0a-0000-4000-8000-0000000000dd"), false, 5, "default"}};
    for (const auto& c : cases) {
        Map::HexModel hex;
        hex.TileConfigId = c.tile;
        hex.RandomTile = c.random;
        hex.AssignedDiceNumber = c.number;
        cell->SetupViewData(hex, {});
        EXPECT_EQ(TileSprite(), Sprite(c.sprite)) << c.sprite;
        EXPECT_EQ(Shown(cell->number), c.number >= 1) << c.sprite;
    }
}

TEST_F(HexCell, APressReportsTheHexAndTheCellTakesItsPlaceAndSize)
{
    Map::HexModel hex;
    hex.Id = Guid::Parse("0a0a0a0a-0000-4000-8000-0000000000c7");
    Guid pressed;
    cell->SetupViewData(hex, [&](const Guid& id) { pressed = id; });
    cell->button.Get()->GetComponent<platform::ui::Button>()->OnClick().Raise();
    EXPECT_EQ(pressed, hex.Id);
    EXPECT_EQ(cell->Id(), hex.Id);

    cell->SetupPositionAndSize(64, 10, 20);
    // The vertical place is given downwards and stored negated, so 20 becomes -20. The one size
    // serves as both width and height.
    EXPECT_EQ(root.Transform().anchoredPosition, (platform::ui::Vec2{10, -20}));
    EXPECT_EQ(root.Transform().sizeDelta, (platform::ui::Vec2{64, 64}));
}

TEST(NodeEditorView, StandsWhereTheCornerIsAndShowsItsWeight)
{
    platform::ui::Node root("Node");
    auto& view = root.AddComponent<gui::NodeEditorView>();
    view.weightText = root.CreateChild("Weight").Ref();
    view.weightText.Get()->AddComponent<platform::ui::Text>("", platform::ui::FontSpec{20, false},
                                                            platform::ui::Color{});
    Map::NodeModel corner;
    corner.Id = Guid::Parse("0a0a0a0a-0000-4000-8000-0000000000e1");
    corner.Weight = 3;
    // Unlike the hex cell, a corner takes its position as given, with no change of sign: 34 stays
    // 34.
    view.Setup(corner, {12, 34});
    EXPECT_EQ(root.Transform().anchoredPosition, (platform::ui::Vec2{12, 34}));
    EXPECT_EQ(view.NodeModel().Id, corner.Id);
    view.UpdateWeight(11);
    EXPECT_EQ(view.weightText.Get()->GetComponent<platform::ui::Text>()->GetText(), "11");
}

} // namespace
