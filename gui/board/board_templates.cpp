/*
 * Reads the board's sizes, colours and sprite addresses from a JSON asset and registers one
 * factory for each board template. A factory calls a method of a shared Builder, which assembles a
 * new node tree, adds the view to its root and fills the view's pointers to the child nodes. Most
 * pictures get their sprite while the tree is built; others start without one and are left for the
 * view to fill. LoadBoardLook checks the values that the geometry here depends on, so a look
 * should come from it before it is registered.
 */
#include "gui/board/board_templates.hpp"

#include "gui/board/bridge_view.hpp"
#include "gui/board/metropolis_view.hpp"
#include "gui/board/node_view.hpp"
#include "gui/board/road_background_view.hpp"
#include "gui/board/road_place_view.hpp"
#include "gui/board/tile_marker_view.hpp"
#include "gui/board/tile_preview.hpp"
#include "gui/board/touch_area.hpp"
#include "gui/board/ui_editor_hex_view.hpp"
#include "gui/board/ui_mock_water_hex_view.hpp"
#include "gui/board/ui_preview_hex_view.hpp"
#include "gui/board/ui_random_hex_view.hpp"
#include "gui/board/ui_sea_port_hex_view.hpp"
#include "platform/ui/text.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace gui::board {

namespace {

using platform::ui::Color;
using platform::ui::Image;
using platform::ui::Node;
using platform::ui::SpriteId;
using platform::ui::Vec2;

// In a regular hexagon with side r, the centre lies r * Sqrt3 / 2 from the middle of each side:
// 86.6 for a side of 100.
constexpr float Sqrt3 = 1.7320508f;

// Hex taps reach the view through the tile's picture.
class HexTap final : public platform::ui::Cloneable<HexTap>, public platform::ui::IPointerClickHandler
{
  public:
    void OnPointerClick(platform::ui::PointerEventData& /*data*/) override
    {
        // The view is looked up at the time of the tap, so this component holds no pointer that
        // cloning would have to remap. A node without a hex view ignores the tap.
        if (auto* view = Owner().GetComponent<UIBaseHexView>()) {
            view->OnClick();
        }
    }
};

Color ParseColor(const std::string& html)
{
    // Exactly seven characters are accepted, so short forms such as #fff throw. LoadBoardLook
    // catches this and adds the asset's address to the message.
    if (html.size() != 7 || html[0] != '#') {
        throw std::invalid_argument("colour \"" + html + "\" is not #rrggbb");
    }
    return Color::FromRgb(static_cast<std::uint32_t>(std::stoul(html.substr(1), nullptr, 16)));
}

// The position counts from the child's anchors, which keep the node's defaults unless the caller
// changes them, as EdgePiece does.
Node& Child(Node& parent, const char* name, Vec2 size, Vec2 position = {})
{
    Node& n = parent.CreateChild(name);
    n.SetSize(size);
    n.SetAnchoredPosition(position);
    return n;
}

// Pictures do not take part in raycasts unless asked to. Overlays, badges and icons therefore
// leave the tap to the tile picture below them, which is created with raycast set.
Image& Picture(Node& node, SpriteId sprite, Color color = {}, bool raycast = false)
{
    Image& image = node.AddComponent<Image>(sprite, color);
    image.raycastTarget = raycast;
    return image;
}

// Where a finger hits the object: a disc of the touch size round its centre, whatever the drawing's size.
void HitArea(Node& node, float side)
{
    node.SetSize({side, side});
    node.AddComponent<TouchArea>();
}

// The board's containers place their children from their top-left corner.
std::unique_ptr<Node> Root(const char* name, Vec2 size)
{
    auto root = std::make_unique<Node>(name);
    root->SetAnchors({0, 1}, {0, 1});
    root->SetSize(size);
    return root;
}

// Its methods are const and keep nothing between calls, so one instance can serve all the
// factories, and each call returns a separate tree owned by the caller.
class Builder
{
  public:
    Builder(const BoardLook& look, SpriteResolver sprites) : look_(look), sprites_(std::move(sprites)) {}

    // An empty address gives id 0 without asking the resolver, so a look may leave a picture blank
    // although its key must be present.
    SpriteId Sprite(const std::string& address) const { return address.empty() ? 0 : sprites_(address); }
    // The side of the tile's square node. It is not look_.SideLength(), the hexagon's edge, which
    // is derived from the vertical scale.
    float Side() const { return static_cast<float>(look_.layout.childSize); }

    // What every tile has: the corner anchors, the raid and merchant holders, the fog and the tap.
    void BaseParts(Node& root, UIBaseHexView& view, bool withFog) const
    {
        // A regular hexagon's side equals the distance from its centre to a corner, so the side
        // length serves as the radius.
        const float r = look_.SideLength();
        const float halfWidth = r * Sqrt3 / 2;
        // The tile stands on a corner and y points up here. With r = 100, TopRight is at (86.6,
        // 50). The order fixes the index of each corner in nodePositions, so code that reads that
        // array depends on it.
        const std::array<Vec2, 6> corners{{
            {0, r},               // Top
            {-halfWidth, r / 2},  // TopLeft
            {halfWidth, r / 2},   // TopRight
            {0, -r},              // Bottom
            {-halfWidth, -r / 2}, // BottomLeft
            {halfWidth, -r / 2},  // BottomRight
        }};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            view.parts.nodePositions[i] = &Child(root, "corner", {1, 1}, corners[i]);
        }
        // The two holders sit on the vertical axis, 42 above and 42 below the centre when r is
        // 100, so a raid marker and a merchant can share a tile without having the same centre.
        view.parts.raidHolder = &Child(root, "raidHolder", {1, 1}, {0, r * 0.42f});
        view.parts.merchantHolder = &Child(root, "merchantHolder", {1, 1}, {0, -r * 0.42f});
        if (withFog) {
            Node& fog = Child(root, "fog", {look_.tilePictureSize, look_.tilePictureSize});
            Picture(fog, Sprite(look_.sprites.fog));
            // Fog starts hidden. The sea tiles pass withFog as false and get neither this node nor
            // the fogOfWar pointer.
            fog.SetActive(false);
            view.parts.fogOfWar = &fog;
        }
        // HexTap searches its own node for the view, so it has to be on the same root that the
        // caller added the view to.
        root.AddComponent<HexTap>();
    }

    std::unique_ptr<Node> Hex(const char* name) const { return Root(name, {Side(), Side()}); }

    // The land parts: picture, fade, disabled overlay, badge and number.
    void LandParts(Node& root, ResourceHexParts& land, const char* pictureName = "image") const
    {
        const float size = look_.tilePictureSize;
        Node& picture = Child(root, pictureName, {size, size});
        // The land tile's only raycast target, so taps depend on it. It starts without a sprite.
        land.image = &Picture(picture, platform::ui::NoSprite, {}, true);
        // Both pointers name the same Image, so a colour or sprite set through one is seen through
        // the other.
        land.layout = land.image;
        Node& fade = Child(root, "fade", {size, size});
        // The fade and disabled overlays use the hexagon mask, tinted and partly see-through, to
        // darken the tile without covering its square corners. Both start hidden.
        Picture(fade, Sprite(look_.sprites.hexMask), Color{0, 0, 0, 0.45f});
        fade.SetActive(false);
        land.fadeImage = &fade;
        Node& disabled = Child(root, "disabled", {size, size});
        Picture(disabled, Sprite(look_.sprites.hexMask), Color{0.35f, 0.35f, 0.35f, 0.7f});
        disabled.SetActive(false);
        land.disableObject = &disabled;
        Node& badge = Child(root, "badge", {look_.numberBadgeSize, look_.numberBadgeSize});
        Picture(badge, Sprite(look_.sprites.numberBadge));
        land.numberImage = &badge;
        // A child of the badge and not of the tile, so hiding numberImage hides the number with
        // it.
        Node& number = Child(badge, "number", {look_.numberBadgeSize, look_.numberBadgeSize});
        auto& text = number.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look_.numberFontSize, true},
                                                             Color::FromRgb(0x1b1f2a));
        text.SetAlignment(platform::ui::Alignment::MiddleCenter);
        land.numberText = &text;
        // The view receives resolved ids and not addresses, so it can swap pictures later without
        // a resolver.
        land.fogOfWarImage = Sprite(look_.sprites.fog);
        land.defaultImage = Sprite(look_.sprites.defaultTile);
        land.fadedLayoutColor = look_.fadedLayoutColor;
    }

    std::unique_ptr<Node> ResourceHex() const
    {
        auto root = Hex("resourceHex");
        // The view is added first because LandParts and BaseParts write into its members.
        auto& view = root->AddComponent<UIResourceHexView>();
        LandParts(*root, view.land);
        BaseParts(*root, view, true);
        return root;
    }

    std::unique_ptr<Node> RandomHex() const
    {
        auto root = Hex("randomHex");
        auto& view = root->AddComponent<UIRandomHexView>();
        LandParts(*root, view.land);
        // Has to follow LandParts, which creates the image and leaves it without a sprite.
        view.land.image->SetSprite(Sprite(look_.sprites.randomTile));
        BaseParts(*root, view, true);
        return root;
    }

    Node& SeaPicture(Node& root, UIBaseHexView& view) const
    {
        Node& picture = Child(root, "sea", {look_.tilePictureSize, look_.tilePictureSize});
        // Sea tiles have no land picture, so this one takes the raycasts that lead to HexTap.
        view.parts.backgroundImage = &Picture(picture, Sprite(look_.sprites.sea), {}, true);
        return picture;
    }

    std::unique_ptr<Node> SeaHex() const
    {
        auto root = Hex("seaHex");
        auto& view = root->AddComponent<UISeaHexView>();
        SeaPicture(*root, view);
        BaseParts(*root, view, false);
        return root;
    }

    // One plank per side, turned toward it; the view shows the one toward the tile the port serves.
    std::vector<UIPortLinks> Links(Node& root) const
    {
        // The distance from the centre to the middle of a side. With a side of 100 it is 86.6,
        // which puts each plank's position 67.5 from the centre and makes it 53.7 long.
        const float apothem = look_.SideLength() * Sqrt3 / 2;
        // TopRight, Right, BottomRight, BottomLeft, Left, TopLeft.
        constexpr std::array<float, 6> angles{60, 0, -60, -120, 180, 120};
        std::vector<UIPortLinks> links;
        for (std::size_t i = 0; i < angles.size(); ++i) {
            const float radians = angles[i] * static_cast<float>(M_PI) / 180;
            const float reach = apothem * 0.78f;
            Node& link = Child(root, "link", {look_.roadWidth * 0.6f, apothem * 0.62f},
                               {std::cos(radians) * reach, std::sin(radians) * reach});
            // The plank's length runs along y before turning, so 90 degrees are taken off: the one
            // facing Right is turned by -90 and lies flat.
            link.SetRotation(angles[i] - 90);
            Picture(link, Sprite(look_.sprites.portLink));
            link.SetActive(false);
            links.push_back({static_cast<contract::HexDirection>(i), &link});
        }
        return links;
    }

    Image& PortIcon(Node& root) const
    {
        Node& icon = Child(root, "portIcon", {look_.portIconSize, look_.portIconSize});
        // Without a sprite until the view sets one, and not a raycast target, so a tap on the icon
        // still reaches the sea picture.
        return Picture(icon, platform::ui::NoSprite);
    }

    std::unique_ptr<Node> SeaPortHex() const
    {
        auto root = Hex("seaPortHex");
        auto& view = root->AddComponent<UISeaPortHexView>();
        SeaPicture(*root, view);
        view.links = Links(*root);
        view.portIcon = &PortIcon(*root);
        BaseParts(*root, view, false);
        return root;
    }

    // Builds scenery: BaseParts is not called, so these tiles have no corner anchors, holders, fog
    // or tap.
    std::unique_ptr<Node> MockHex(bool shore) const
    {
        auto root = Hex(shore ? "mockShoreHex" : "mockWaterHex");
        auto& view = root->AddComponent<UIMockWaterHexView>();
        view.kind = shore ? UIHexViewType::MockShore : UIHexViewType::MockWater;
        // Shore pictures are a tenth larger than the tile picture: 110 for a size of 100.
        const float size = look_.tilePictureSize * (shore ? 1.1f : 1.0f);
        view.parts.backgroundImage = &Picture(Child(*root, "background", {size, size}), platform::ui::NoSprite);
        if (!shore) {
            Node& waves = Child(*root, "waves", {look_.tilePictureSize * 0.6f, look_.tilePictureSize * 0.3f});
            // The waves start fully transparent and without a sprite. A shore tile has no such
            // node, so its wavesImage is not set here.
            view.wavesImage = &Picture(waves, platform::ui::NoSprite, UIMockWaterHexView::Transparent);
        }
        return root;
    }

    // The sub-views of the editor's and previews' tiles, one shown at a time.
    Node& LandSubView(Node& root, ResourceHexParts& land) const
    {
        // The extra node groups the whole land face, so the view can show or hide it through one
        // pointer.
        Node& sub = Child(root, "land", {Side(), Side()});
        LandParts(sub, land);
        return sub;
    }
    Node& WaterSubView(Node& root, const char* name) const
    {
        Node& sub = Child(root, name, {Side(), Side()});
        // Unlike SeaPicture, this does not store the image in the view. It still takes raycasts,
        // so the tile can be tapped while a water face is shown.
        Picture(Child(sub, "sea", {look_.tilePictureSize, look_.tilePictureSize}), Sprite(look_.sprites.sea), {}, true);
        return sub;
    }

    std::unique_ptr<Node> EditorHex() const
    {
        auto root = Hex("editorHex");
        auto& view = root->AddComponent<UIEditorHexView>();
        view.resourceHexView = &LandSubView(*root, view.land);
        view.waterHexView = &WaterSubView(*root, "water");
        // The port face is a second water face with planks and an icon added. They are its
        // children, so they vanish together with it.
        Node& port = WaterSubView(*root, "port");
        view.links = Links(port);
        view.portIcon = &PortIcon(port);
        view.portHexView = &port;
        // Attached to the root and not to a face, so corners, holders, fog and tap stay whichever
        // face is active.
        BaseParts(*root, view, true);
        return root;
    }

    std::unique_ptr<Node> PreviewHex() const
    {
        auto root = Hex("previewHex");
        auto& view = root->AddComponent<UIPreviewHexView>();
        view.resourceHexView = &LandSubView(*root, view.land);
        view.waterHexView = &WaterSubView(*root, "water");
        // This tile has no separate face for a random tile, so the view gets the picture's id
        // instead.
        view.randomTile = Sprite(look_.sprites.randomTile);
        BaseParts(*root, view, true);
        return root;
    }

    template <typename View> std::unique_ptr<Node> Building(const char* name, float iconSize) const
    {
        auto root = Root(name, {look_.hitArea, look_.hitArea});
        // The root takes the touch size while the icon keeps its own, so a small piece is as easy
        // to hit as a large one.
        HitArea(*root, look_.hitArea);
        auto& view = root->AddComponent<View>();
        view.icon = &Picture(Child(*root, "icon", {iconSize, iconSize}), platform::ui::NoSprite);
        view.hasPreviewAnimation = true;
        // Decided at compile time, so the other views need no cultureImage member.
        if constexpr (std::is_same_v<View, MetropolisView>) {
            const float culture = iconSize * 0.42f;
            // Placed up and to the right of the centre: for an icon of 100 the badge is 42 wide
            // and offset by 36 on each axis. It starts hidden.
            Node& badge = Child(*root, "culture", {culture, culture}, {iconSize * 0.36f, iconSize * 0.36f});
            view.cultureImage = &Picture(badge, platform::ui::NoSprite);
            badge.SetActive(false);
        }
        return root;
    }

    // The piece's own rectangle is the road's core; the picture and the tap square are turned with it.
    template <typename View>
    std::unique_ptr<Node> EdgePiece(const char* name, const std::string& sprite, float width, bool taps) const
    {
        auto root = Root(name, {RoadView::BaseRoadWidth, look_.SideLength()});
        // The pivot is the middle of the bottom edge, so the piece turns and stretches from its
        // start corner. This matches EdgeStretch, whose angle is 0 for a piece pointing up.
        root->EditTransform().pivot = {0.5f, 0};
        auto& view = root->AddComponent<View>();
        Node& picture = Child(*root, "icon", {width, look_.SideLength()});
        // Anchor and pivot both sit at the parent's bottom centre, so the picture starts at the
        // same corner as the core, whatever its width.
        picture.SetAnchors({0.5f, 0}, {0.5f, 0});
        picture.EditTransform().pivot = {0.5f, 0};
        view.icon = &Picture(picture, Sprite(sprite));
        view.hasPreviewAnimation = taps;
        // An ordinary if, so this block is compiled for each View: even one built without taps
        // must have a hitArea member.
        if (taps) {
            Node& hit = Child(*root, "hitArea", {look_.hitArea, look_.hitArea});
            hit.SetAnchors({0.5f, 0}, {0.5f, 0});
            HitArea(hit, look_.hitArea);
            // The square starts out anchored at the start corner; this pointer lets the view reach
            // it.
            view.hitArea = &hit;
        }
        return root;
    }

    std::unique_ptr<Node> NodeSpot() const
    {
        auto root = Root("nodeSpot", {look_.hitArea, look_.hitArea});
        root->AddComponent<NodeView>();
        Picture(*root, Sprite(look_.sprites.cornerSpot));
        // Picture and touch area share the root here, so the drawn spot is as large as the area
        // that takes the tap.
        root->AddComponent<TouchArea>();
        return root;
    }

    // A tap square at the middle of the side, turned about the start corner.
    std::unique_ptr<Node> RoadPlace() const
    {
        auto root = Root("roadPlace", {look_.hitArea, look_.hitArea});
        // The gap between the start corner and the near edge of the square. With a side of 100 and
        // a hit area of 40 it is 30, so the square covers 30 to 70 and its centre is at 50.
        const float fromCorner = look_.SideLength() / 2 - look_.hitArea / 2;
        // A pivot is a fraction of the node's own size, hence the division. In the same example it
        // is -0.75, a point 30 below the square, which is where the corner lies.
        root->EditTransform().pivot = {0.5f, -fromCorner / look_.hitArea};
        root->AddComponent<RoadPlaceView>();
        Picture(*root, Sprite(look_.sprites.edgeSpot));
        root->AddComponent<TouchArea>();
        return root;
    }

    template <typename Preview> std::unique_ptr<Node> TilePreview(const char* name, const std::string& sprite) const
    {
        auto root = Root(name, {look_.previewMarkerSize, look_.previewMarkerSize});
        // The whole marker is the touch area, and the icon below it has the same size.
        HitArea(*root, look_.previewMarkerSize);
        root->AddComponent<Preview>();
        Picture(Child(*root, "icon", {look_.previewMarkerSize, look_.previewMarkerSize}), Sprite(sprite));
        return root;
    }

    template <typename Marker> std::unique_ptr<Node> TileMarker(const char* name, const std::string& glyph) const
    {
        // Made without Root, so the anchors keep the node's defaults instead of the container's
        // top-left corner.
        auto root = std::make_unique<Node>(name);
        root->SetSize({look_.markerSize, look_.markerSize});
        auto& marker = root->AddComponent<Marker>();
        // UnraidView gets only its glyph. The check is made at compile time, so that view needs no
        // background member.
        if constexpr (!std::is_same_v<Marker, UnraidView>) {
            marker.background = &Picture(*root, Sprite(look_.sprites.markerBackground));
        }
        Picture(Child(*root, "glyph", {look_.markerSize, look_.markerSize}), Sprite(glyph));
        return root;
    }

  private:
    // A reference, not a copy: the look passed to RegisterBoardTemplates has to outlive the
    // factories and must not be moved while they are in use.
    const BoardLook& look_;
    SpriteResolver sprites_;
};

// There are no defaults: an absent key throws with its name, and a value of the wrong type makes
// get throw. LoadBoardLook wraps both, so a new setting must be added to the asset as well as
// here.
template <typename T> T Read(const nlohmann::json& j, const char* key)
{
    if (!j.contains(key)) {
        throw std::invalid_argument(std::string("\"") + key + "\" is missing");
    }
    return j.at(key).get<T>();
}

} // namespace

// With yExtend 9.5 the side is 95. xExtend plays no part, so changing it moves the tiles but not
// their corner anchors or the length of the edge pieces.
float BoardLook::SideLength() const
{
    // A tile is ten grid units from its centre to a corner.
    return 10 * layout.yExtend;
}

// Returns a fully read look or throws; a partly filled one never gets out.
BoardLook LoadBoardLook(const platform::assets::TextAssetStore& store, std::string_view address)
{
    try {
        const auto j = nlohmann::json::parse(store.Read(address));
        BoardLook look;
        look.layout.childSize = Read<int>(j, "ChildSize");
        look.layout.xExtend = Read<float>(j, "XExtend");
        look.layout.xShift = Read<float>(j, "XShift");
        look.layout.yExtend = Read<float>(j, "YExtend");
        look.layout.yShift = Read<float>(j, "YShift");
        // Read as a fixed pair, so a list with a single number throws instead of leaving the
        // second one at its default.
        const auto border = Read<std::array<float, 2>>(j, "AdditionalMapBorder");
        look.layout.additionalMapBorder = {border[0], border[1]};
        look.worldWidth = Read<int>(j, "WorldWidth");
        look.worldHeight = Read<int>(j, "WorldHeight");
        look.tilePictureSize = Read<float>(j, "TilePictureSize");
        look.hitArea = Read<float>(j, "HitArea");
        look.pieceSize = Read<float>(j, "PieceSize");
        look.wallSize = Read<float>(j, "WallSize");
        look.roadWidth = Read<float>(j, "RoadWidth");
        look.roadBackgroundWidth = Read<float>(j, "RoadBackgroundWidth");
        look.bridgeWidth = Read<float>(j, "BridgeWidth");
        look.markerSize = Read<float>(j, "MarkerSize");
        look.previewMarkerSize = Read<float>(j, "PreviewMarkerSize");
        look.numberBadgeSize = Read<float>(j, "NumberBadgeSize");
        look.numberFontSize = Read<float>(j, "NumberFontSize");
        look.portIconSize = Read<float>(j, "PortIconSize");
        look.fadedLayoutColor = ParseColor(Read<std::string>(j, "FadedLayoutColor"));
        const auto& s = j.at("Sprites");
        auto& out = look.sprites;
        // Each pair ties a field of look.sprites to its key, so a new picture needs just one more
        // line here. Every key is required.
        for (auto [field, key] : std::initializer_list<std::pair<std::string*, const char*>>{
                 {&out.fog, "Fog"},
                 {&out.defaultTile, "DefaultTile"},
                 {&out.randomTile, "RandomTile"},
                 {&out.sea, "Sea"},
                 {&out.hexMask, "HexMask"},
                 {&out.numberBadge, "NumberBadge"},
                 {&out.shore, "Shore"},
                 {&out.portLink, "PortLink"},
                 {&out.cornerSpot, "CornerSpot"},
                 {&out.edgeSpot, "EdgeSpot"},
                 {&out.road, "Road"},
                 {&out.roadBackground, "RoadBackground"},
                 {&out.bridge, "Bridge"},
                 {&out.markerBackground, "MarkerBackground"},
                 {&out.raid, "Raid"},
                 {&out.immunity, "Immunity"},
                 {&out.merchant, "Merchant"},
                 {&out.raidPreview, "RaidPreview"},
                 {&out.unraidPreview, "UnraidPreview"},
                 {&out.merchantPreview, "MerchantPreview"},
             }) {
            *field = Read<std::string>(s, key);
        }
        out.water = Read<std::array<std::string, 3>>(s, "Water");
        out.waves = Read<std::vector<std::string>>(s, "Waves");
        // Water is read as an array of three, but Waves has a free length, so its minimum is
        // checked here. More than three are kept.
        if (out.waves.size() < 3) {
            throw std::invalid_argument("\"Waves\" needs three pictures");
        }
        // RoadPlace divides by hitArea, and yExtend gives the side length on which corners, planks
        // and edge pieces are built, so a 0 in either would break the geometry.
        if (look.layout.childSize <= 0 || look.layout.yExtend <= 0 || look.hitArea <= 0) {
            throw std::invalid_argument("sizes must be above 0");
        }
        return look;
    } catch (const platform::assets::TextAssetError&) {
        // Passed on unchanged, so a caller can tell a failure of the asset store from bad content.
        // Handlers are tried in order, so this one has to stand before the general one.
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error("Board look \"" + std::string(address) + "\" is not valid: " + error.what());
    }
}

void RegisterBoardTemplates(platform::ui::TemplateRegistry& registry, const BoardLook& look, SpriteResolver sprites)
{
    // Shared by the factories, so the Builder lives as long as any of them does, well after this
    // function has returned.
    auto builder = std::make_shared<Builder>(look, std::move(sprites));
    namespace T = BoardTemplates;
    const auto add = [&](std::string_view address, auto make) {
        // The factory copies builder and make because it runs later. Only the outer lambda
        // captures by reference, and it is not used beyond this function.
        registry.Register(std::string(address), [builder, make] { return make(*builder); });
    };
    const auto& s = look.sprites;
    add(T::ResourceHex, [](const Builder& b) { return b.ResourceHex(); });
    add(T::RandomHex, [](const Builder& b) { return b.RandomHex(); });
    add(T::SeaHex, [](const Builder& b) { return b.SeaHex(); });
    add(T::SeaPortHex, [](const Builder& b) { return b.SeaPortHex(); });
    add(T::MockWaterHex, [](const Builder& b) { return b.MockHex(false); });
    add(T::MockShoreHex, [](const Builder& b) { return b.MockHex(true); });
    add(T::EditorHex, [](const Builder& b) { return b.EditorHex(); });
    add(T::PreviewHex, [](const Builder& b) { return b.PreviewHex(); });
    // These sizes are copied into the factories at registration, while the Builder reads its own
    // values from the look each time a tree is built.
    const float piece = look.pieceSize;
    const float wall = look.wallSize;
    add(T::Village, [piece](const Builder& b) { return b.Building<BuildingView>("village", piece); });
    // Pieces grow with their rank: for a piece size of 60 a city's icon is 69 and a metropolis's
    // 78. The wall has a size of its own.
    add(T::City, [piece](const Builder& b) { return b.Building<BuildingView>("city", piece * 1.15f); });
    add(T::Wall, [wall](const Builder& b) { return b.Building<BuildingView>("wall", wall); });
    add(T::Metropolis, [piece](const Builder& b) { return b.Building<MetropolisView>("metropolis", piece * 1.3f); });
    add(T::Road,
        [r = s.road, w = look.roadWidth](const Builder& b) { return b.EdgePiece<RoadView>("road", r, w, true); });
    add(T::Bridge, [r = s.bridge, w = look.bridgeWidth](const Builder& b) {
        return b.EdgePiece<BridgeView>("bridge", r, w, true);
    });
    // Built without taps, so the background has no touch square and no preview pulse.
    add(T::RoadBackground, [r = s.roadBackground, w = look.roadBackgroundWidth](const Builder& b) {
        return b.EdgePiece<RoadBackgroundView>("roadBackground", r, w, false);
    });
    add(T::NodeSpot, [](const Builder& b) { return b.NodeSpot(); });
    add(T::RoadPlace, [](const Builder& b) { return b.RoadPlace(); });
    add(T::RaidPreview,
        [a = s.raidPreview](const Builder& b) { return b.TilePreview<gui::board::RaidPreview>("raidPreview", a); });
    add(T::UnraidPreview, [a = s.unraidPreview](const Builder& b) {
        return b.TilePreview<gui::board::UnRaidPreview>("unraidPreview", a);
    });
    add(T::MerchantPreview, [a = s.merchantPreview](const Builder& b) {
        return b.TilePreview<gui::board::MerchantPreview>("merchantPreview", a);
    });
    add(T::Raid, [a = s.raid](const Builder& b) { return b.TileMarker<RaidView>("raid", a); });
    // The unraid marker is drawn with the immunity picture.
    add(T::Unraid, [a = s.immunity](const Builder& b) { return b.TileMarker<UnraidView>("unraid", a); });
    add(T::Merchant, [a = s.merchant](const Builder& b) { return b.TileMarker<MerchantView>("merchant", a); });
}

} // namespace gui::board
