/*
 * Checks the editor's hex board on a small node tree built in code: the order in which tiles get
 * their views, the content size, taps and redraws. EditorBoard builds the tree, initializes the
 * board and collects tapped ids, while MapOf and Port make the maps that go in. The last test
 * leaves the board out and sets port views up by hand, to see where their nodes land among the
 * siblings.
 */
#include "gui/board/ui_map_display_editor.hpp"
#include "gui/board/ui_sea_port_hex_view.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace gui::board {
namespace {

using contract::Guid;
using platform::ui::Node;

// The editor's board on a content area with a 75-unit child size and the default border.
struct EditorBoard
{
    // The nodes and the template are declared before the board that is handed them, so they are
    // built first and destroyed after it.
    Node root{"board"};
    Node& content = root.CreateChild("content");
    Node& hexes = content.CreateChild("hexes");
    Node hexTemplate{"hex"};
    UIMapDisplayEditor board{{&hexes, &content, nullptr, {10, 8}, {75, 1, 0, 1, 0, {200, 200}}}, hexTemplate};
    std::vector<Guid> taps;

    explicit EditorBoard(bool portViews = false)
    {
        if (portViews) {
            hexTemplate.AddComponent<UISeaPortHexView>();
        } else {
            hexTemplate.AddComponent<UISeaHexView>();
        }
        board.Initialize();
        // The callback holds this, so the fixture has to stay at the address where it was built.
        board.Setup([this](const Guid& id) { taps.push_back(id); });
    }
};

UIGameScreenData MapOf(std::vector<BrimholtGameplay::Models::Map::HexModel> hexes)
{
    UIGameScreenData data;
    data.Map = std::make_shared<BrimholtGameplay::Models::Map::MapModel>();
    data.Map->Hexes = std::move(hexes);
    return data;
}

HexModel Port(float column, float row)
{
    HexModel hex(column, row);
    hex.PortConfigId = Guid::Parse("22222222-0000-0000-0000-000000000001");
    return hex;
}

TEST(UIMapDisplayEditor, SetsPortsUpLastAndForwardsTaps)
{
    EditorBoard b;
    const auto data = MapOf({Port(0, 0), HexModel(1, 0), Port(2, 0), HexModel(3, 0)});
    b.board.SetupMapData(data);
    const auto& hexes = data.Map->Hexes;
    // Plain tiles 1 and 3 come first, then ports 0 and 2, with map order kept inside each group.
    const std::vector<Guid> expected{hexes[1].Id, hexes[3].Id, hexes[0].Id, hexes[2].Id};
    ASSERT_EQ(b.board.HexViews().size(), 4u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(b.board.HexViews()[i]->Id(), expected[i]) << i;
    }
    // The map has four columns, yet the size follows the configured 10 by 8: 200 + 10 * 75 + 37 =
    // 987 and 200 + 8 * 75 = 800.
    EXPECT_EQ(b.content.Transform().sizeDelta, (platform::ui::Vec2{987, 800}));

    b.board.GetHexById(hexes[2].Id)->OnClick();
    EXPECT_EQ(b.taps, (std::vector<Guid>{hexes[2].Id}));
    EXPECT_EQ(b.board.GetHexById(Guid::Parse("99999999-0000-0000-0000-000000000000")), nullptr);
}

TEST(UIMapDisplayEditor, GeneratedGridIsAllWaterAndRedrawsReuseTheViews)
{
    EditorBoard b;
    b.board.GenerateNewMap(11, 9);
    const auto* map = b.board.MapModel();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(b.board.HexViews().size(), map->Hexes.size());
    for (const auto& hex : map->Hexes) {
        EXPECT_TRUE(hex.IsWater);
    }
    EXPECT_EQ(b.content.Transform().sizeDelta, (platform::ui::Vec2{200 + 825 + 37, 200 + 675}));

    // A redraw that cloned the tiles again would raise this count.
    const std::size_t made = b.hexes.ChildCount();
    b.board.UpdateView();
    EXPECT_EQ(b.hexes.ChildCount(), made);
}

TEST(UIMapDisplayEditor, UpdatesOfUnknownTilesChangeNothing)
{
    EditorBoard b;
    const auto data = MapOf({HexModel(0, 0)});
    b.board.SetupMapData(data);
    b.board.UpdateHex(Guid::Parse("99999999-0000-0000-0000-000000000000"));
    // data is const but the model behind its shared pointer is not, so the tile can still change
    // after set-up.
    data.Map->Hexes[0].IsWater = true;
    b.board.UpdateHex(data.Map->Hexes[0].Id);
    EXPECT_EQ(b.board.HexViews().size(), 1u);
}

TEST(UISeaPortHexView, PortTilesEndUpFirstInReverseOrderOfSetUp)
{
    Node hexes{"hexes"};
    hexes.CreateChild("land");
    Node portTemplate{"port"};
    portTemplate.AddComponent<UISeaPortHexView>();
    std::vector<HexModel> tiles{Port(0, 0), Port(1, 0)};
    std::vector<Node*> nodes;
    for (const auto& tile : tiles) {
        Node& n = hexes.AddChild(portTemplate.Clone());
        n.GetComponent<UISeaPortHexView>()->SetupViewData(tile, {});
        nodes.push_back(&n);
    }
    // Each set-up moves its node to the front: the first port passes land, then the second passes
    // both.
    EXPECT_EQ(nodes[1]->SiblingIndex(), 0);
    EXPECT_EQ(nodes[0]->SiblingIndex(), 1);
    EXPECT_EQ(hexes.Child(2)->Name(), "land");
}

} // namespace
} // namespace gui::board
