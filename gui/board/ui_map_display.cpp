/*
 * Keeps the shown map and rebuilds the tile views from it: new data, generated or handed in,
 * replaces the old and UpdateView runs at once. Releasing and making views is left to the derived
 * board's overrides. The views hold pointers into the map's Hexes, so that vector must not be
 * reallocated while they are shown.
 */
#include "gui/board/ui_map_display.hpp"

#include "app/logging/log_utility.hpp"
#include "platform/ui/node.hpp"

namespace gui::board {

void UIMapDisplay::GenerateNewMap(int width, int height)
{
    // Stored in the template as well, because UpdateView sizes the content from these settings.
    template_.settings = {width, height};
    UIGameScreenData data;
    data.Map = std::make_shared<BrimholtGameplay::Models::Map::MapModel>(gridFactory_.Generate(template_.settings));
    mapData_ = std::move(data);
    UpdateView();
}

void UIMapDisplay::SetupMapData(UIGameScreenData mapData)
{
    mapData_ = std::move(mapData);
    UpdateView();
}

void UIMapDisplay::UpdateView()
{
    ReleaseHexes();
    if (template_.mainContent) {
        // With no map the content is still sized, from the settings and an empty list of tiles.
        const auto hexes = mapData_.Map ? std::span<const HexModel>(mapData_.Map->Hexes) : std::span<const HexModel>{};
        template_.mainContent->SetSize(template_.layout.ContentSize(template_.settings, hexes));
    }
    if (!mapData_.Map) {
        return;
    }
    std::vector<const HexModel*> ports;
    for (const auto& hex : mapData_.Map->Hexes) {
        if (hex.HasPort()) {
            ports.push_back(&hex);
        } else {
            SetupNewHex(hex);
        }
    }
    // On a board that moves each new view to the end of its siblings, ports thereby come after all
    // other tiles.
    for (const auto* hex : ports) {
        SetupNewHex(*hex);
    }
}

UIBaseHexView* UIMapDisplay::GetHexById(const contract::Guid& hexId) const
{
    for (auto* view : hexViews_) {
        if (view->Id() == hexId) {
            return view;
        }
    }
    return nullptr;
}

void UIMapDisplay::OnHexClick(const contract::Guid& id) const
{
    if (hexClicked_) {
        hexClicked_(id);
    }
}

void UIMapDisplay::Place(UIBaseHexView& view, const HexModel& hex) const
{
    view.SetupPositionAndSize(template_.layout.childSize, template_.layout.HexPosition(hex));
}

std::pair<UIBaseHexView*, const HexModel*> UIMapDisplay::FindForUpdate(const contract::Guid& id) const
{
    // Both lookups run even if the first fails, so a wholly unknown id logs two warnings.
    UIBaseHexView* view = GetHexById(id);
    if (view == nullptr) {
        app::LogUtility::LogWarning("Hex with id " + id.ToString() + " does not exist", "Board");
    }
    const HexModel* hex = nullptr;
    if (mapData_.Map) {
        for (const auto& h : mapData_.Map->Hexes) {
            if (h.Id == id) {
                hex = &h;
                break;
            }
        }
    }
    if (hex == nullptr) {
        app::LogUtility::LogWarning("Hex Data with id " + id.ToString() + " does not exist", "Board");
    }
    return {view, hex};
}

} // namespace gui::board
