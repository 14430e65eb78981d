/*
 * Turns one hex model into the visible state of a cell's child nodes. SetupViewData keeps the id
 * and the callback, hides the parts and then switches on those for one of three cases: water, port
 * or land. A press on the button comes back through OnClick, which hands the stored id to the
 * stored callback. Parts are reached through references that may be empty, and an empty one is
 * skipped.
 */
#include "gui/meta/map_editor/widgets/hex_editor_view.hpp"

#include <algorithm>

#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

namespace {

void Show(const platform::ui::NodeRef& ref, bool shown)
{
    if (auto* node = ref.Get()) {
        node->SetActive(shown);
    }
}

void SetSprite(const platform::ui::NodeRef& ref, platform::ui::SpriteId sprite)
{
    if (auto* node = ref.Get(); node && node->GetComponent<platform::ui::Image>()) {
        node->GetComponent<platform::ui::Image>()->SetSprite(sprite);
    }
}

} // namespace

HexEditorView::HexEditorView(const HexEditorView& other)
    : platform::ui::Cloneable<HexEditorView>(other), tiles(other.tiles), ports(other.ports), pictures(other.pictures),
      tileImage(other.tileImage), number(other.number), numberText(other.numberText),
      defaultTileSprite(other.defaultTileSprite), randomTileSprite(other.randomTileSprite),
      fogOfWarSprite(other.fogOfWarSprite), sea(other.sea), tile(other.tile), port(other.port),
      portPreview(other.portPreview), portIcon(other.portIcon), button(other.button),
      additionalPortAngle(other.additionalPortAngle), portAngles(other.portAngles)
{
}

// Copied references still name the template's nodes until they are mapped to the copy's own. A new
// NodeRef member has to join both this list and the copy constructor, or the copy would lose it or
// keep the template's node.
void HexEditorView::RemapReferences(const platform::ui::CloneMap& map)
{
    for (auto* ref : {&tileImage, &number, &numberText, &sea, &tile, &port, &portPreview, &portIcon, &button}) {
        *ref = Remap(*ref, map);
    }
}

void HexEditorView::SetupPositionAndSize(float size, float x, float y)
{
    // The vertical offset is negated, so a larger y lies further down: x 10 and y 20 give (10,
    // -20).
    Owner().SetAnchoredPosition({x, -y});
    Owner().SetSize({size, size});
}

platform::ui::SpriteId HexEditorView::Picture(const std::string& address) const
{
    return pictures && !address.empty() ? pictures(address) : platform::ui::NoSprite;
}

void HexEditorView::SetupViewData(const BrimholtGameplay::Models::Map::HexModel& hex,
                                  std::function<void(const contract::Guid&)> onHexClick)
{
    onHexClick_ = std::move(onHexClick);
    id_ = hex.Id;
    if (auto* node = button.Get(); node && node->GetComponent<platform::ui::Button>()) {
        click_ = node->GetComponent<platform::ui::Button>()->OnClick().Subscribe([this] { OnClick(); });
    }
    // Hiding these parts first lets a cell be set up again for another kind of hex. The number is
    // not in the list because ShowLand sets it on both of its paths.
    for (const auto* part : {&sea, &tile, &port, &portPreview, &portIcon}) {
        Show(*part, false);
    }
    // Water is tested before the port, so a water hex that also has a port is drawn as sea with
    // the optional preview.
    if (hex.IsWater) {
        Show(sea, true);
        Show(portPreview, hex.ShowPortPreview);
    } else if (hex.HasPort()) {
        ShowPort(hex);
    } else {
        ShowLand(hex);
    }
}

void HexEditorView::ShowPort(const BrimholtGameplay::Models::Map::HexModel& hex)
{
    Show(sea, true);
    if (const auto* config = ports ? ports->GetConfigById(hex.PortConfigId) : nullptr) {
        Show(portIcon, true);
        SetSprite(portIcon, Picture(config->Image));
    }
    // The position in Neighbors serves as the direction, so that list must follow the numeric
    // order of HexDirection. An assigned neighbour at index 2 picks the entry whose direction has
    // the value 2.
    const auto facing = std::find(hex.Neighbors.begin(), hex.Neighbors.end(), hex.AssignedNeighbor);
    const int direction = facing == hex.Neighbors.end() ? -1 : static_cast<int>(facing - hex.Neighbors.begin());
    const auto entry = std::find_if(portAngles.begin(), portAngles.end(), [direction](const PortAngle& angle) {
        return static_cast<int>(angle.HexDirection) == direction;
    });
    // Without a matching angle the sea and any icon stay visible, but the port part remains
    // hidden.
    if (entry == portAngles.end()) {
        return;
    }
    Show(port, true);
    if (auto* node = port.Get()) {
        node->SetRotation(additionalPortAngle + static_cast<float>(entry->Angle));
    }
}

void HexEditorView::ShowLand(const BrimholtGameplay::Models::Map::HexModel& hex)
{
    Show(tile, true);
    // Unrevealed fog wins over the random tile and the tile's own picture, and it hides the number
    // too.
    if (hex.FogOfWar && !hex.RevealFogOfWar) {
        Show(number, false);
        SetSprite(tileImage, Picture(fogOfWarSprite));
        return;
    }
    std::string sprite = defaultTileSprite;
    if (hex.RandomTile) {
        sprite = randomTileSprite;
    } else if (const auto* config = tiles ? tiles->GetConfig(hex.TileConfigId) : nullptr;
               config && !config->Sprite.empty()) {
        sprite = config->Sprite;
    }
    SetSprite(tileImage, Picture(sprite));
    // Zero or less means no number, so the label is hidden and its old text left alone.
    const bool numbered = hex.AssignedDiceNumber >= 1;
    Show(number, numbered);
    if (auto* node = numberText.Get(); numbered && node && node->GetComponent<platform::ui::Text>()) {
        node->GetComponent<platform::ui::Text>()->SetText(std::to_string(hex.AssignedDiceNumber));
    }
}

void HexEditorView::OnClick()
{
    if (onHexClick_) {
        onHexClick_(id_);
    }
}

} // namespace gui
