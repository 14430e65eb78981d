/*
 * Builds a map, derives its weighted nodes and hands both to a real GameBoardScene, so a test
 * starts from a board that already shows its data. GameBoard does this in its constructor; after
 * changing the map or nodes, a test calls Show again and uses Frames to let time pass. Sprite ids
 * come from one table in GameBoard, which the templates, the scene and Configured's lookup share,
 * so equal addresses give equal ids. Configured sets static pointers for as long as it lives, and
 * the GameBoard it is given has already run its first Show by then.
 */
#pragma once
// The game board as the game screen builds it, from the real templates and designer values, over a small map:
// a 5 x 5 grid whose middle is land, with a port, the corners the engine makes for it and their weights.
#include "app/config/meta_data_scriptable.hpp"
#include "engine/core/board/grid_factory.hpp"
#include "engine/core/board/map_model_extension.hpp"
#include "engine/core/board/node_factory.hpp"
#include "gui/board/game_board_scene.hpp"
#include "gui/board/ui_hex_model_extension.hpp"
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/animation/ui_transition_animation_service.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "session/client/game_meta_data_service.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gui::board::test {

using BrimholtGameplay::Models::Map::MapModel;
using BrimholtGameplay::Models::Map::NodeModel;
using platform::ui::Node;

inline const contract::Guid Forest = contract::Guid::Parse("61292a30-4d78-4180-8236-68afc26e2a27");
inline const contract::Guid WoodPort = contract::Guid::Parse("30076ae5-96cb-4e8b-85b6-8795ea8fe173");
inline const platform::ui::Color Red = platform::ui::Color::FromRgb(0xd32f2f);

inline BoardLook BundledLook()
{
    return LoadBoardLook(platform::assets::TextAssetStore(std::string(BH_SOURCE_DIR) + "/assets"));
}

// Land in the middle rows and columns, numbered 6 except one worthless tile; a port on the left of row 2.
inline std::shared_ptr<MapModel> SmallMap()
{
    BrimholtGameplay::Board::GridGenerationSettings settings{5, 5};
    auto map = std::make_shared<MapModel>(BrimholtGameplay::Board::GridFactory().Generate(settings));
    for (auto& hex : map->Hexes) {
        const int column = static_cast<int>(hex.Position.x);
        const int row = static_cast<int>(hex.Position.y);
        // Covers nine of the 25 cells. The one at column 3, row 3 gets 0 and the other eight get
        // 6, the same two numbers GameBoard gives colours for. The outer ring keeps what the
        // factory made.
        if (row >= 1 && row <= 3 && column >= 1 && column <= 3) {
            hex.IsWater = false;
            hex.TileConfigId = Forest;
            hex.AssignedDiceNumber = (row == 3 && column == 3) ? 0 : 6;
        }
    }
    // Column 0 is outside the land loop, so the port's cell has to be taken out of the water here.
    auto* port = BrimholtGameplay::Board::MapModelExtension::HexByCoordinates(*map, {0, 2});
    port->IsWater = false;
    port->PortConfigId = WoodPort;
    port->AssignedNeighbor = port->Neighbors[1]; // the tile on its right
    return map;
}

inline std::vector<std::shared_ptr<NodeModel>> NodesOf(const MapModel& map)
{
    std::vector<std::shared_ptr<NodeModel>> nodes;
    for (auto& node : BrimholtGameplay::Board::NodeFactory().CreateNodes(map)) {
        // The weight is worked out before the node is moved into its shared pointer, because
        // afterwards the local node can no longer be relied on.
        node.Weight = BrimholtGameplay::Board::MapModelExtension::GetNodeWeight(map, node);
        nodes.push_back(std::make_shared<NodeModel>(std::move(node)));
    }
    return nodes;
}

// Members are destroyed in reverse order, so the scene goes before the canvas, registry, look and
// animations it was built from. The sprite lookups capture this, so a board must stay where it was
// constructed.
struct GameBoard
{
    platform::tween::TweenManager tweens;
    UIAnimationProvider animations;
    BoardLook look = BundledLook();
    std::map<std::string, platform::ui::SpriteId, std::less<>> sprites;
    platform::ui::TemplateRegistry registry;
    // The reference canvas at its own size: one canvas unit is one logical pixel, the board at zoom 1.
    platform::ui::Canvas canvas{{1920, 1080}};
    Node& root = canvas.Root().CreateChild("board");
    std::unique_ptr<GameBoardScene> scene;
    UIMapDisplayGame* board = nullptr;
    std::shared_ptr<MapModel> map;
    std::vector<std::shared_ptr<NodeModel>> nodes;

    // A null map is allowed and gives a board with no nodes. Without `animated` the scene gets no
    // animation provider at all.
    explicit GameBoard(std::shared_ptr<MapModel> shown = SmallMap(), bool animated = false)
    {
        if (animated) {
            InstallTransitionAnimations(animations, std::make_shared<UITransitionAnimationService>(tweens),
                                        UITransitionAnimationMeta::Default());
        }
        // The registry has to be filled before the scene is built from it.
        RegisterBoardTemplates(registry, look, [this](std::string_view address) { return SpriteOf(address); });
        canvas.SetScreenSize({1920, 1080});
        root.Stretch();
        scene = std::make_unique<GameBoardScene>(
            root, registry, look, [this](std::string_view address) { return SpriteOf(address); },
            animated ? &animations : nullptr);
        board = &scene->Board();
        board->Initialize();
        board->Initialize({{0, platform::ui::Color{0, 0, 0, 1}}, {6, Red}});
        map = std::move(shown);
        if (map) {
            nodes = NodesOf(*map);
        }
        Show();
        board->PlayerCanPlaceBuildings(true);
    }

    // The data is put together afresh from the current fields on each call, so changes to map or
    // nodes reach the board through here.
    void Show()
    {
        UIGameScreenData data;
        data.Map = map;
        data.Nodes = nodes;
        board->SetupMapData(data);
    }

    // Ids count up from 1 in the order addresses are first asked for: the first gets 1, a second
    // address 2, and asking for the first again gives 1. This stays unique as long as no entry is
    // removed.
    platform::ui::SpriteId SpriteOf(std::string_view address)
    {
        const auto it = sprites.find(address);
        if (it != sprites.end()) {
            return it->second;
        }
        const auto id = static_cast<platform::ui::SpriteId>(sprites.size() + 1);
        sprites.emplace(std::string(address), id);
        return id;
    }

    // Runs whole frames until the time is covered, so it rounds up: 0.04 seconds takes three
    // steps, at 0, 0.0167 and 0.0333. Tweens tick first, so the nodes update with this frame's
    // values.
    void Frames(double seconds)
    {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            tweens.Tick(1.0 / 60, 1.0 / 60);
            root.Update(1.0 / 60);
        }
    }

    // The corner of a spot that has edge spots (a corner between worthwhile tiles).
    std::shared_ptr<NodeModel> NodeWithEdges() const
    {
        // Takes the first view with a weight above zero, and falls through to null when there is
        // none.
        for (const auto* spot : board->NodeViews()) {
            if (spot->NodeModel()->Weight > 0) {
                return std::const_pointer_cast<NodeModel>(spot->NodeModel());
            }
        }
        return nullptr;
    }

    // Needs at least one road place on the board, since front() of an empty list is undefined.
    std::shared_ptr<RoadView::Edge> AnEdge() const { return board->RoadPlaceViews().front()->Coordinate(); }
};

// Tile and port configurations by their bundled ids, each picture its own sprite.
struct Configured
{
    // Owns the service that the static pointer below only borrows.
    std::shared_ptr<session::GameMetaDataService> service;
    // The lookup holds a reference to the board, so the board must outlive this object. Keep one
    // alive at a time, because the statics are shared and either destructor clears them.
    explicit Configured(GameBoard& b)
    {
        auto meta = std::make_shared<app::config::MetaDataScriptable>();
        meta->TilesConfig.Tiles.push_back({});
        meta->TilesConfig.Tiles.back().Id = Forest;
        meta->TilesConfig.Tiles.back().Sprite = "sprites/tiles/forest.png";
        meta->PortConfigsScriptable.Ports.push_back({});
        meta->PortConfigsScriptable.Ports.back().Id = WoodPort;
        meta->PortConfigsScriptable.Ports.back().Image = "sprites/ports/wood.png";
        service = std::make_shared<session::GameMetaDataService>(nullptr, meta);
        UIHexModelExtension::GameMetaDataService = service.get();
        UIHexModelExtension::SpriteLookup = [&b](std::string_view address) { return b.SpriteOf(address); };
    }
    // Clears both statics, which would otherwise point to a dead service and board in the next
    // test.
    ~Configured()
    {
        UIHexModelExtension::GameMetaDataService = nullptr;
        UIHexModelExtension::SpriteLookup = {};
    }
};

// Pass a corner or an edge to suit the piece; the one left out stays null. Colour and icon are the
// same for each type, so only BuildingType tells the models apart.
inline BuildingModelPtr Piece(contract::BuildingType type, const contract::Guid& id,
                              std::shared_ptr<BuildingView::Corner> corner = nullptr,
                              std::shared_ptr<RoadView::Edge> edge = nullptr)
{
    auto model = std::make_shared<session::UIBuildingModel>();
    model->Id = id;
    model->BuildingType = type;
    model->Color = Red;
    model->IconSprite = "sprites/buildings/village_red.png";
    model->NodeCoordinate = std::move(corner);
    model->RoadCoordinate = std::move(edge);
    return model;
}

// Only the low eight bits of n are kept, so ids are distinct for 0 to 255 and IdOf(256) equals
// IdOf(0).
inline contract::Guid IdOf(int n)
{
    contract::Guid::Bytes bytes{};
    bytes[0] = 0x5a;
    bytes[15] = static_cast<std::uint8_t>(n);
    return contract::Guid(bytes);
}

} // namespace gui::board::test
