// The map editor's tools: the mode, the palettes' choices and what a tap on a hex does with them.
#include <charconv>
#include <stdexcept>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "engine/core/board/hex_model_extension.hpp"
#include "engine/core/board/map_model_extension.hpp"
#include "gui/framework/look.hpp"
#include "gui/meta/map_editor/ui_map_editor_view.hpp"
#include "platform/ui/image.hpp"

namespace gui {

using BrimholtGameplay::Board::HexModelExtension;
using BrimholtGameplay::Board::MapModelExtension;
using BrimholtGameplay::Models::HexModel;

namespace {

// RefreshPortPreview finds the ring it made earlier by this name, so no other child of a hex's
// node may carry it.
constexpr const char* PortPreviewName = "PortPreview";

// A random tile or one with a terrain; the empty id names none.
bool IsLand(const BrimholtGameplay::Models::MapModel& map, const contract::Guid& id)
{
    if (id == contract::Guid{}) {
        return false;
    }
    for (const auto& hex : map.Hexes) {
        if (hex.Id == id) {
            // A random tile counts as land through its flag, even if it has no terrain id.
            return hex.RandomTile || hex.TileConfigId != contract::Guid{};
        }
    }
    return false;
}

} // namespace

// The tools switch modes through here, so port candidates marked for one choice are gone before
// the next tool starts.
void UIMapEditorView::ChangeMode(EditModeType mode)
{
    ClearPortPreviews();
    mode_ = mode;
}

// The number is cast without a check. A value outside the enum is noticed later, when a tap on a
// hex reaches the switch in OnHexClicked and throws.
void UIMapEditorView::SetEditMode(std::int32_t mode)
{
    ChangeMode(static_cast<EditModeType>(mode));
}

void UIMapEditorView::ClearPortPreviews()
{
    if (!map_) {
        return;
    }
    for (auto& hex : map_->Hexes) {
        hex.ShowPortPreview = false;
        Redraw(hex);
    }
}

// The choice is applied by HandleSetTile on each tap, where the random and sea tiles take routes
// of their own.
void UIMapEditorView::OnTileSelected(const contract::Guid& tileId)
{
    selectedTile_ = tileId;
    ChangeMode(EditModeType::SetTile);
}

// ChangeMode has to come before the marking, since it clears the previews and would wipe the new
// ones. Without a map the port and mode are still remembered, but no hex is marked, and
// HandlePortSet refuses unmarked hexes.
void UIMapEditorView::OnPortSelected(const contract::Guid& portId)
{
    selectedPort_ = portId;
    ChangeMode(EditModeType::SetPort);
    if (!map_) {
        return;
    }
    for (auto& hex : map_->Hexes) {
        // Candidates are water hexes, and hexes that already have a port so that it can be
        // replaced, provided at least one neighbour is land.
        if (!hex.IsWater && !hex.HasPort()) {
            continue;
        }
        for (const auto& neighbor : hex.Neighbors) {
            // Each check scans the whole map, so with six neighbours and 100 hexes one port choice
            // costs at most about 60,000 comparisons.
            if (IsLand(*map_, neighbor)) {
                hex.ShowPortPreview = true;
                Redraw(hex);
                break;
            }
        }
    }
}

void UIMapEditorView::OnNumberSelected(std::int32_t number)
{
    numberToSet_ = number;
    ChangeMode(EditModeType::SetNumber);
}

// A typed number: 2 to 6 and 8 to 12, the numbers a tile can carry; anything else is logged and left.
void UIMapEditorView::UpdateNumber(const std::string& text)
{
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "8" passes, while an empty text, "8a", " 8" or a value too
    // large for the type is dropped without a log entry. The earlier number and mode stay in
    // force.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return;
    }
    if (number < 2 || number > 12 || number == 7) {
        app::LogUtility::LogError("Invalid number entered " + std::to_string(number) +
                                      ". Please enter a number between 2 and 6 or 8 and 12.",
                                  app::ToString(app::LogGroupType::Mediator));
        return;
    }
    numberToSet_ = number;
    ChangeMode(EditModeType::SetNumber);
}

void UIMapEditorView::RevealFogOfWar()
{
    // The switch flips even when there is no map. Only hexes that are fogged now receive it; one
    // fogged afterwards gets nothing from here until the next call.
    revealFog_ = !revealFog_;
    if (!map_) {
        return;
    }
    for (auto& hex : map_->Hexes) {
        if (hex.FogOfWar) {
            hex.RevealFogOfWar = revealFog_;
            Redraw(hex);
        }
    }
}

void UIMapEditorView::OnMapNameChanged(const std::string& name)
{
    if (map_) {
        map_->Name = name;
    }
}

// The result points into the map's own list, so it is valid only until that list is resized or
// replaced, and edits through it change the map. Null means no map or no hex with this id.
HexModel* UIMapEditorView::FindHex(const contract::Guid& hexId) const
{
    if (!map_) {
        return nullptr;
    }
    for (auto& hex : map_->Hexes) {
        if (hex.Id == hexId) {
            return &hex;
        }
    }
    return nullptr;
}

// Edits to the model work without a board; only the drawing is skipped. The board check here also
// covers RefreshPortPreview, which uses board_ unchecked. The ring is refreshed after the hex so
// that it ends up on top of what the update draws.
void UIMapEditorView::Redraw(const HexModel& hex)
{
    if (board_) {
        board_->UpdateHex(hex.Id);
        RefreshPortPreview(hex);
    }
}

// The board's editor hexes draw no port candidates; a ring over the hex shows them.
void UIMapEditorView::RefreshPortPreview(const HexModel& hex)
{
    auto* view = board_->GetHexById(hex.Id);
    if (view == nullptr) {
        return;
    }
    platform::ui::Node& node = view->Owner();
    platform::ui::Node* ring = nullptr;
    for (const auto& child : node.Children()) {
        if (child->Name() == PortPreviewName) {
            ring = child.get();
        }
    }
    // The ring is made the first time a hex becomes a candidate and is afterwards only switched on
    // and off, so hexes that never were candidates carry no extra node.
    if (ring == nullptr) {
        if (!hex.ShowPortPreview) {
            return;
        }
        ring = &node.CreateChild(PortPreviewName);
        ring->Stretch(8, 8, 8, 8);
        auto& image = ring->AddComponent<platform::ui::Image>(look::Accent, 1000.0f);
        image.SetAlpha(0.45f);
        // Taps must pass through the ring to the hex, because that is where a port is placed.
        image.raycastTarget = false;
    }
    ring->SetActive(hex.ShowPortPreview);
    ring->SetAsLastSibling();
}

// A second tap on the same hex within the threshold marks it closed to the set-up placement instead; the time of
// the first tap stays, so a third quick tap toggles the mark back.
void UIMapEditorView::OnHexClicked(const contract::Guid& hexId)
{
    // Without a clock every tap happens at 0, so a repeated tap on one hex in SetTile mode always
    // counts as quick.
    const double now = look_->realTime ? look_->realTime() : 0.0;
    HexModel* hex = FindHex(hexId);
    // With a threshold of 0.5, for example, taps at 10.0, 10.2 and 10.4 set the tile, close it and
    // open it again, each measured from 10.0. A tap at 10.6 is a first tap once more and sets the
    // tile.
    if (mode_ == EditModeType::SetTile && hexId == lastTapped_ && now - lastTap_ < DisableHexThreshold) {
        if (hex != nullptr) {
            HandleDisableSetTile(*hex);
        }
        return;
    }
    if (hex != nullptr) {
        switch (mode_) {
        case EditModeType::None:
            break;
        case EditModeType::SetTile:
            HandleSetTile(*hex);
            break;
        case EditModeType::Clear:
            HandleClearTile(*hex);
            break;
        case EditModeType::SetNumber:
            HandleNumberSet(*hex);
            break;
        case EditModeType::SetFogOfWar:
            HandleFogOfWarSet(*hex);
            break;
        case EditModeType::SetRandomTile:
            HandleRandomTileSet(*hex);
            break;
        case EditModeType::SetPort:
            HandlePortSet(*hex);
            break;
        default:
            throw std::out_of_range("Unknown edit mode " + std::to_string(static_cast<int>(mode_)));
        }
    }
    // Recorded in every mode, even for an id that matched no hex, but not after a quick second
    // tap, which returned above.
    lastTap_ = now;
    lastTapped_ = hexId;
}

void UIMapEditorView::HandleSetTile(HexModel& hex)
{
    // The palette's random and sea entries share the handlers of the separate tools, so a hex ends
    // up in the same state whichever way it was chosen.
    if (selectedTile_ == RandomTileGuid) {
        HandleRandomTileSet(hex);
    } else if (selectedTile_ == SeaTileGuid) {
        HandleClearTile(hex);
    } else {
        HexModelExtension::SetTile(hex, selectedTile_);
        Redraw(hex);
    }
}

void UIMapEditorView::HandleDisableSetTile(HexModel& hex)
{
    // With the sea chosen, the first tap has already turned the hex to water, so a quick second
    // tap has nothing to close.
    if (selectedTile_ == SeaTileGuid) {
        return;
    }
    HexModelExtension::SwitchDisable(hex);
    Redraw(hex);
}

void UIMapEditorView::HandleClearTile(HexModel& hex)
{
    HexModelExtension::SetWater(hex);
    Redraw(hex);
}

void UIMapEditorView::HandleNumberSet(HexModel& hex)
{
    HexModelExtension::SetNumber(hex, numberToSet_);
    Redraw(hex);
}

void UIMapEditorView::HandleFogOfWarSet(HexModel& hex)
{
    HexModelExtension::SetFogOfWar(hex);
    Redraw(hex);
}

// A random tile carries the random tile's id, whichever way it was reached.
void UIMapEditorView::HandleRandomTileSet(HexModel& hex)
{
    HexModelExtension::SetRandomTile(hex);
    // Written after SetRandomTile so that this id stands, whatever the call left in the field.
    hex.TileConfigId = RandomTileGuid;
    Redraw(hex);
}

void UIMapEditorView::HandlePortSet(HexModel& hex)
{
    // A port goes only onto a hex that OnPortSelected marked as a candidate, which keeps it next
    // to land. The map needs no check below, since the hex was found in it.
    if (selectedPort_ == contract::Guid{} || !hex.ShowPortPreview) {
        return;
    }
    MapModelExtension::SetPort(*map_, hex, selectedPort_);
    Redraw(hex);
}

} // namespace gui
