// The game board's templates, written as code under addresses, and the designer values they are built from
// (assets/ui/board.json): the hex views, the pieces, the spots and the markers.
#pragma once

#include "gui/board/board_layout.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/ui/template_registry.hpp"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gui::board {

struct BoardLook
{
    BoardLayout layout{};
    int worldWidth = 1;
    int worldHeight = 1;
    float tilePictureSize = 0;
    float hitArea = 88;
    float pieceSize = 0;
    float wallSize = 0;
    float roadWidth = 0;
    float roadBackgroundWidth = 0;
    float bridgeWidth = 0;
    float markerSize = 0;
    float previewMarkerSize = 0;
    float numberBadgeSize = 0;
    float numberFontSize = 0;
    float portIconSize = 0;
    platform::ui::Color fadedLayoutColor{0.6f, 0.6f, 0.6f, 1};

    struct Sprites
    {
        std::string fog, defaultTile, randomTile, sea, hexMask, numberBadge, shore, portLink, cornerSpot, edgeSpot;
        std::string road, roadBackground, bridge, markerBackground, raid, immunity, merchant;
        std::string raidPreview, unraidPreview, merchantPreview;
        std::array<std::string, 3> water;
        std::vector<std::string> waves;
    } sprites;

    // Corner-to-corner length of a tile's side on the board, in canvas units.
    float SideLength() const;
};

// std::runtime_error naming the address and the fault when the file is missing or not a board look.
BoardLook LoadBoardLook(const platform::assets::TextAssetStore& store, std::string_view address = "ui/board.json");

using SpriteResolver = std::function<platform::ui::SpriteId(std::string_view address)>;

// The addresses of the board's templates.
namespace BoardTemplates {
inline constexpr std::string_view ResourceHex = "Board/Hex/Resource";
inline constexpr std::string_view RandomHex = "Board/Hex/Random";
inline constexpr std::string_view SeaHex = "Board/Hex/Sea";
inline constexpr std::string_view SeaPortHex = "Board/Hex/SeaPort";
inline constexpr std::string_view MockWaterHex = "Board/Hex/MockWater";
inline constexpr std::string_view MockShoreHex = "Board/Hex/MockShore";
inline constexpr std::string_view EditorHex = "Board/Hex/Editor";
inline constexpr std::string_view PreviewHex = "Board/Hex/Preview";
inline constexpr std::string_view Village = "Board/Piece/Village";
inline constexpr std::string_view City = "Board/Piece/City";
inline constexpr std::string_view Wall = "Board/Piece/Wall";
inline constexpr std::string_view Metropolis = "Board/Piece/Metropolis";
inline constexpr std::string_view Road = "Board/Piece/Road";
inline constexpr std::string_view Bridge = "Board/Piece/Bridge";
inline constexpr std::string_view RoadBackground = "Board/Piece/RoadBackground";
inline constexpr std::string_view NodeSpot = "Board/Spot/Node";
inline constexpr std::string_view RoadPlace = "Board/Spot/RoadPlace";
inline constexpr std::string_view RaidPreview = "Board/Marker/RaidPreview";
inline constexpr std::string_view UnraidPreview = "Board/Marker/UnraidPreview";
inline constexpr std::string_view MerchantPreview = "Board/Marker/MerchantPreview";
inline constexpr std::string_view Raid = "Board/Marker/Raid";
inline constexpr std::string_view Unraid = "Board/Marker/Unraid";
inline constexpr std::string_view Merchant = "Board/Marker/Merchant";
} // namespace BoardTemplates

// Registers every board template; the sprites are resolved once, when a template is first built.
void RegisterBoardTemplates(platform::ui::TemplateRegistry& registry, const BoardLook& look, SpriteResolver sprites);

} // namespace gui::board
