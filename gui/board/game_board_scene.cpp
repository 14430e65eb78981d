/*
 * Builds the board's node tree under the given parent, then fills two bundles of pointers into
 * that tree and the template registry, one for the board and one for the merchant's placer. All of
 * it happens in the constructor, in a fixed order: containers first, since both bundles point at
 * them, then the templates, then the two objects that use them. The scene keeps plain pointers to
 * the nodes, so they must stay in the parent's tree for as long as the scene is used.
 */
#include "gui/board/game_board_scene.hpp"

#include "gui/board/touch_area.hpp"
#include "platform/ui/canvas_group.hpp"

namespace gui::board {

namespace {

using platform::ui::Node;

// Stretched over the parent, so that the layers share one area and a position means the same place
// in each of them.
Node& Layer(Node& parent, const char* name)
{
    Node& layer = parent.CreateChild(name);
    layer.Stretch();
    return layer;
}

} // namespace

GameBoardScene::GameBoardScene(Node& parent, platform::ui::TemplateRegistry& registry, const BoardLook& look,
                               const SpriteResolver& sprites, UIAnimationProvider* animations, std::uint32_t seed,
                               std::function<float()> screenDpi)
{
    namespace T = BoardTemplates;
    // Anchors and pivot all sit at the parent's upper-left corner (y reads upwards here, so 1 is
    // the top). That corner therefore stays put when the content's size changes.
    Node& content = parent.CreateChild("mapContent");
    content.SetAnchors({0, 1}, {0, 1});
    content.EditTransform().pivot = {0, 1};
    content_ = &content;
    // The board and what lies beneath it are kept as one picture while the camera holds still; waves, pulses and
    // pieces that change draw again only where they are.
    content.AddComponent<platform::ui::CacheBelow>();
    Node& island = content.CreateChild("island");
    island.Stretch();
    // Every place a finger may tap lies on the island: the nearest of them takes a press.
    island.AddComponent<TouchAreaGroup>();
    island_ = &island;

    UIMapDisplayGame::Parts parts;
    parts.screenDpi = std::move(screenDpi);
    // Each water sprite keeps the index it has in the look, whereas the waves below are simply
    // appended in their order.
    for (std::size_t i = 0; i < look.sprites.water.size(); ++i) {
        parts.waterSprites[i] = sprites(look.sprites.water[i]);
    }
    for (const auto& wave : look.sprites.waves) {
        parts.waterWaveSprites.push_back(sprites(wave));
    }
    parts.waterShoreSprite = sprites(look.sprites.shore);
    // The order of these calls is the drawing order: a layer made later is drawn over those before
    // it. A new layer has to be inserted at its place in the stack, not just added at the end.
    parts.mockWaterHexesContent = &Layer(island, "waterRing");
    parts.mockWaterShoreContent = &Layer(island, "shore");
    // Kept in a local because the tiles' container reaches the board through the frame below, not
    // through the parts.
    Node& hexes = Layer(island, "hexes");
    parts.roadBackgroundsContent = &Layer(island, "roadBackgrounds");
    parts.roadsContent = &Layer(island, "roads");
    parts.previewRoadsContent = &Layer(island, "previewRoads");
    parts.wallsContent = &Layer(island, "walls");
    parts.housesContent = &Layer(island, "houses");
    parts.roadPlacesContent = &Layer(island, "roadPlaces");
    parts.nodesContent = &Layer(island, "nodes");
    parts.previewContent = &Layer(island, "previews");
    heatmap_ = &Layer(island, "heatmap");
    // Starts hidden; a layer that is inactive still keeps its place in the drawing order.
    heatmap_->SetActive(false);
    parts.heatmapView = heatmap_;
    parts.islandContent = &island;
    merchantPreviews_ = &Layer(island, "merchantPreviews");
    // Beside the island rather than in it, and inactive, so whatever is parked here is neither
    // shown nor found among the island's layers.
    Node& parking = content.CreateChild("parking");
    parking.SetActive(false);

    // The board gets the prototypes themselves by address; no copy is made here, so a change to
    // one of them would touch the registry's own template.
    parts.resourceHex = &registry.Prototype(T::ResourceHex);
    parts.randomHex = &registry.Prototype(T::RandomHex);
    parts.seaHex = &registry.Prototype(T::SeaHex);
    parts.seaPortHex = &registry.Prototype(T::SeaPortHex);
    parts.mockWaterHex = &registry.Prototype(T::MockWaterHex);
    parts.mockShoreHex = &registry.Prototype(T::MockShoreHex);
    parts.village = &registry.Prototype(T::Village);
    parts.city = &registry.Prototype(T::City);
    parts.wall = &registry.Prototype(T::Wall);
    parts.metropolis = &registry.Prototype(T::Metropolis);
    parts.road = &registry.Prototype(T::Road);
    parts.bridge = &registry.Prototype(T::Bridge);
    parts.roadBackground = &registry.Prototype(T::RoadBackground);
    parts.nodeSpot = &registry.Prototype(T::NodeSpot);
    parts.roadPlace = &registry.Prototype(T::RoadPlace);
    parts.raidPreview = &registry.Prototype(T::RaidPreview);
    parts.unraidPreview = &registry.Prototype(T::UnraidPreview);
    parts.raid = &registry.Prototype(T::Raid);
    parts.unraid = &registry.Prototype(T::Unraid);

    // What the display needs whatever the game: the tiles' container, the content as a whole, the
    // parking place and the measures from the look.
    UIMapDisplay::Template frame;
    frame.hexesContent = &hexes;
    frame.mainContent = &content;
    frame.parking = &parking;
    frame.settings = {look.worldWidth, look.worldHeight};
    frame.layout = look.layout;
    // The parts are moved from here and must not be read afterwards, which is why the heat map is
    // also kept in a member. The animations pointer may be null and is passed on as it is.
    board_ = std::make_unique<UIMapDisplayGame>(frame, std::move(parts), animations, seed);

    MerchantPlacer::Parts merchantParts;
    merchantParts.previewTemplate = &registry.Prototype(T::MerchantPreview);
    merchantParts.previewContent = merchantPreviews_;
    // Unlike the preview, which is handed over as a template, the merchant is a single instance
    // made right away. Its parent is the inactive parking node, so it stays out of sight until it
    // is moved elsewhere.
    merchantParts.merchant = registry.Instantiate(T::Merchant, parking).GetComponent<MerchantView>();
    merchant_ = std::make_unique<MerchantPlacer>(merchantParts);
}

} // namespace gui::board
