// Both bundled maps mid-game, as a player sees them: a seeded game of computer players put on the board, drawn by
// the software renderer and checked by facts (tiles in the content, terrain colours, fog, the red 6, owners'
// colours on the pieces, one port link toward its tile, water round the land). The PNGs land under
// build/screenshots/GameBoardScreenshot/.
#include "tests/gui/board/game_board_fixture.hpp"
#include "tests/gui/board/played_board.hpp"
#include "tests/gui/support/screenshot.hpp"

#include "engine/core/board/hex_creation_extension.hpp"
#include "engine/core/board/map_model_extension.hpp"
#include "gui/board/ui_resource_hex_view.hpp"
#include "gui/board/ui_sea_port_hex_view.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace gui::board::test {
namespace {

using platform::ui::Color;
using platform::ui::Node;
using platform::ui::Rect;
using platform::ui::Vec2;

struct Game
{
    const char* map;
    std::size_t players;
    std::uint32_t seed;
    int rounds;
    bool fog; // as a map from the editor may be; the bundled maps have none
};

std::string Name(const testing::TestParamInfo<std::tuple<Game, Vec2>>& info)
{
    return std::string(std::get<0>(info.param).map) + "_" + bh_test::SizeName(std::get<1>(info.param));
}

// The terrains' fills of the look guide, by the tile configuration's name.
const std::map<std::string, Color>& TerrainColours()
{
    static const std::map<std::string, Color> colours{
        {"Forest", Color::FromRgb(0x2e7d32)}, {"Field", Color::FromRgb(0xf9a825)},
        {"Hills", Color::FromRgb(0xc1440e)},  {"Mountain", Color::FromRgb(0x78909c)},
        {"Sheep", Color::FromRgb(0x9ccc65)},  {"Gold", Color::FromRgb(0xffd54f)},
        {"Swamp", Color::FromRgb(0x8d6e63)},
    };
    return colours;
}

std::string Describe(Color c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

float Distance(Vec2 a, Vec2 b)
{
    return (a - b).Length();
}

class GameBoardScreenshot : public testing::TestWithParam<std::tuple<Game, Vec2>>
{
};

TEST_P(GameBoardScreenshot, MidGameBoardShowsWhatThePlayersBuilt)
{
    const auto [game, screen] = GetParam();
    const PlayedGame played = PlayToRound(game.map, game.players, game.seed, game.rounds, game.fog);
    ASSERT_TRUE(played.state && played.state->GameMap) << played.outcome;

    bh_test::ScreenshotHarness h(screen);
    const auto meta = BundledMetaData();
    const auto sprite = [&h](std::string_view address) { return h.Sprites().Register(address); };
    UIHexModelExtension::GameMetaDataService = meta.get();
    UIHexModelExtension::SpriteLookup = sprite;
    const BoardLook look = BundledLook();
    platform::ui::TemplateRegistry registry;
    RegisterBoardTemplates(registry, look, sprite);
    Node& camera = h.canvas.Root().CreateChild("camera");
    camera.Stretch();
    GameBoardScene scene(camera, registry, look, sprite, &h.animations, game.seed);
    scene.Board().Initialize();
    PlayedBoard placed(scene, *meta, played);
    placed.Draw();

    Node& content = scene.Content();
    FitWhole(content, h.canvas.LogicalSize());
    h.RunUntilIdle();
    for (int frame = 0; frame < 60; ++frame) {
        h.Frame();
    }
    h.Draw();
    const auto path = h.Save();
    SCOPED_TRACE(path.string() + " " + played.outcome);

    const auto& board = scene.Board();
    const auto& map = *placed.Map();
    const Rect area = content.ScreenRect();
    const float zoom = content.ToScreen().scale.x;
    const float apothem = look.SideLength() * 0.8660254f * zoom;
    std::map<contract::Guid, const HexModel*> tiles;
    for (const auto& hex : map.Hexes) {
        tiles[hex.Id] = &hex;
    }
    const auto isFogged = [&](const contract::Guid& id) {
        return std::find(played.fogged.begin(), played.fogged.end(), id) != played.fogged.end() &&
               id != placed.revealed;
    };

    int terrains = 0, sixes = 0;
    for (const auto* view : board.HexViews()) {
        const Vec2 centre = view->Owner().ScreenRect().Center();
        EXPECT_TRUE(area.Contains(centre)) << "tile outside the content at " << centre.x << "," << centre.y;
        const HexModel& hex = *tiles.at(view->Id());
        // Every tile shows a picture that loaded: a flat hole in the board is a broken tile to a player.
        const auto* resource = dynamic_cast<const UIResourceHexView*>(view);
        const platform::ui::Image* picture = resource != nullptr ? resource->land.image : view->parts.backgroundImage;
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->Sprite(), platform::ui::NoSprite) << "a tile without a picture at " << centre.x;
        if (picture->Sprite() != platform::ui::NoSprite) {
            EXPECT_FALSE(h.Sprites().Info(picture->Sprite()).failed) << h.Sprites().Info(picture->Sprite()).address;
        }
        // Left of the badge, clear of pieces on corners and edges.
        const Color at = h.AtScreen({centre.x - apothem * 0.5f, centre.y});
        if (isFogged(hex.Id)) {
            EXPECT_TRUE(bh_test::Near(at, Color::FromRgb(0x0d1b2a), 0.08f)) << "fog on a fogged tile";
            // The fog carries its light question mark in the middle, so it reads as land not yet found.
            bool marked = false;
            for (float y = centre.y - apothem * 0.4f; y < centre.y + apothem * 0.4f && !marked; y += 1) {
                const Color c = h.AtScreen({centre.x, y});
                marked = c.r > 0.55f && c.g > 0.55f && c.b > 0.55f;
            }
            EXPECT_TRUE(marked) << "the fog's mark at " << centre.x << "," << centre.y;
            continue;
        }
        const auto* config = meta->GetTileById(hex.TileConfigId);
        if (!hex.IsWater && !hex.HasPort() && !hex.IsDisabledOnInitial && config &&
            TerrainColours().contains(config->Name)) {
            EXPECT_TRUE(bh_test::Near(at, TerrainColours().at(config->Name), 0.06f))
                << config->Name << " at " << centre.x << "," << centre.y;
            ++terrains;
        }
        if (hex.AssignedDiceNumber == 6 && !hex.IsWater) {
            const auto* land = dynamic_cast<const UIResourceHexView*>(view);
            ASSERT_NE(land, nullptr);
            const auto badge = land->land.numberImage->ScreenRect();
            bool red = false;
            for (float y = badge.y; y < badge.Bottom() && !red; y += 1) {
                for (float x = badge.x; x < badge.Right() && !red; x += 1) {
                    const Color c = h.AtScreen({x, y});
                    red = c.r > 0.6f && c.g < 0.35f && c.b < 0.35f;
                }
            }
            EXPECT_TRUE(red) << "a 6 in red";
            ++sixes;
        }
        if (const auto* port = dynamic_cast<const UISeaPortHexView*>(view)) {
            int shown = 0;
            for (const auto& link : port->links) {
                if (!link.link->ActiveSelf()) {
                    continue;
                }
                ++shown;
                const auto* served = board.GetHexById(hex.AssignedNeighbor);
                ASSERT_NE(served, nullptr);
                const Vec2 target = served->Owner().ScreenRect().Center();
                EXPECT_LT(Distance(link.link->ScreenRect().Center(), target), Distance(centre, target))
                    << "the port's link points toward its tile";
            }
            EXPECT_EQ(shown, hex.AssignedNeighbor == contract::Guid{} ? 0 : 1);
        }
    }
    EXPECT_GT(terrains, 10);
    EXPECT_GT(sixes, 0);
    if (game.fog) {
        const auto* revealed = board.GetHexById(placed.revealed);
        EXPECT_FALSE(revealed->parts.fogOfWar->ActiveSelf()) << "the revealed tile's fog has faded";
    }

    // Every piece shows its owner's colour at its middle; a wall on its ring.
    int checked = 0;
    for (const auto& piece : placed.pieces) {
        const Node* node = nullptr;
        Vec2 point{};
        if (const auto it = board.BuildingViews().find(piece.id); it != board.BuildingViews().end()) {
            node = &it->second->Owner();
            point = node->ScreenRect().Center();
        } else {
            for (const auto* list : {&board.RoadViews(), &board.BridgeViews()}) {
                for (const auto* road : *list) {
                    if (road->Id() == piece.id) {
                        node = &road->Owner();
                        point = road->hitArea->ScreenRect().Center();
                    }
                }
            }
        }
        ASSERT_NE(node, nullptr) << "piece " << piece.id.ToString() << " is on the board";
        if (piece.type == contract::BuildingType::CityWall) {
            // On the ring right of the corner, clear of roads; its band is a few pixels wide on a small screen, so
            // the best of the points across it.
            const float ring = look.wallSize * 104.0f / 256 * zoom;
            const Vec2 centre = point;
            for (float f = 0.9f; f <= 1.1f; f += 0.02f) {
                point = {centre.x + ring * f, centre.y};
                if (bh_test::Near(h.AtScreen(point), piece.colour, 0.1f)) {
                    break;
                }
            }
        }
        EXPECT_TRUE(bh_test::Near(h.AtScreen(point), piece.colour, 0.1f))
            << "piece of type " << static_cast<int>(piece.type) << " at " << point.x << "," << point.y << " shows "
            << Describe(h.AtScreen(point)) << " for " << Describe(piece.colour);
        ++checked;
    }
    EXPECT_GT(checked, static_cast<int>(game.players) * 4);

    // Raid, immunity and merchant stand on their tiles.
    EXPECT_EQ(board.GetHexById(placed.raided)->RaidHolder()->ChildCount(), 1u);
    EXPECT_EQ(board.GetHexById(placed.immune)->RaidHolder()->ChildCount(), 1u);
    EXPECT_EQ(board.GetHexById(placed.merchant)->MerchantHolder()->ChildCount(), 1u);

    // Water round the land: every side of the land faces land, a port or water, and the water looks like water.
    std::map<std::pair<int, int>, const UIBaseHexView*> ring;
    for (const auto* view : board.MockHexViews()) {
        if (view->HexType() == UIHexViewType::MockWater) {
            const Vec2 p = view->Owner().Transform().anchoredPosition;
            ring[{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))}] = view;
        }
    }
    int open = 0;
    for (const auto& hex : map.Hexes) {
        if (hex.IsWater || hex.HasPort()) {
            continue;
        }
        for (const auto& n : BrimholtGameplay::Board::HexCreationExtension::GetNeighborCoordinates(hex.Position)) {
            const auto* next = BrimholtGameplay::Board::MapModelExtension::HexByCoordinates(map, n);
            if (next && !next->IsWater && !next->HasPort()) {
                continue;
            }
            ++open;
            const Vec2 p = look.layout.GridPosition(n);
            const auto it = ring.find({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(-p.y))});
            ASSERT_NE(it, ring.end()) << "water at " << n.x << "," << n.y;
            const Vec2 centre = it->second->Owner().ScreenRect().Center();
            if (next == nullptr || !next->HasPort()) {
                const Color c = h.AtScreen(centre);
                EXPECT_TRUE(c.b > c.r && c.b > 0.3f) << "water at " << n.x << "," << n.y;
            }
        }
    }
    EXPECT_GT(open, 0);

    UIHexModelExtension::GameMetaDataService = nullptr;
    UIHexModelExtension::SpriteLookup = {};
}

// The pictures are SVG drawings loaded by SDL_image, whose SVG reader draws shapes only: a text element would leave a
// hole where the picture's mark belongs (the random tile once showed as a bare brown hex, the same as a swamp).
TEST(BundledPictures, DrawTheirMarksAsShapesNeverAsText)
{
    const std::filesystem::path root = std::filesystem::path(BH_SOURCE_DIR) / "assets" / "sprites";
    int drawings = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("<text"), std::string::npos) << entry.path().lexically_relative(root).string();
        ++drawings;
    }
    EXPECT_GT(drawings, 50);
}

INSTANTIATE_TEST_SUITE_P(BundledMaps, GameBoardScreenshot,
                         testing::Combine(testing::Values(Game{"Classic", 4, 11, 10, false},
                                                          Game{"Grand", 6, 11, 10, true}),
                                          testing::Values(Vec2{1920, 1080}, Vec2{1280, 720})),
                         Name);

} // namespace
} // namespace gui::board::test
