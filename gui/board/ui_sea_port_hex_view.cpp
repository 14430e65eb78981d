/*
 * Fills a port tile in a fixed order: the base view first, then its place among the siblings, then
 * the icon and link, both derived from the hex model. The two static helpers work only on their
 * arguments, so they need no view instance.
 */
#include "gui/board/ui_sea_port_hex_view.hpp"

#include "gui/board/clone_refs.hpp"
#include "gui/board/ui_hex_model_extension.hpp"

namespace gui::board {

void UISeaPortHexView::SetupViewData(const HexModel& hexModel, HexClick onHexClick)
{
    UISeaHexView::SetupViewData(hexModel, std::move(onHexClick));
    Owner().SetAsFirstSibling();
    ShowPortIcon(hexModel, portIcon);
    ShowLinkToward(hexModel, links);
}

void UISeaPortHexView::ShowPortIcon(const HexModel& hexModel, platform::ui::Image* icon)
{
    if (icon == nullptr) {
        return;
    }
    const auto* config = UIHexModelExtension::GetPortConfig(hexModel);
    const auto sprite = config != nullptr ? UIHexModelExtension::Sprite(config->Image) : platform::ui::NoSprite;
    // An icon without its picture would draw a plain white square.
    icon->Owner().SetActive(sprite != platform::ui::NoSprite);
    if (sprite != platform::ui::NoSprite) {
        icon->SetSprite(sprite);
    }
}

void UISeaPortHexView::ShowLinkToward(const HexModel& hexModel, const std::vector<UIPortLinks>& links)
{
    // Every link goes dark first, so one left on by an earlier call cannot stay lit beside the new
    // one.
    for (const auto& l : links) {
        if (l.link) {
            l.link->SetActive(false);
        }
    }
    for (std::size_t i = 0; i < hexModel.Neighbors.size(); ++i) {
        // An empty slot is skipped even when the assigned neighbour is empty too, so a port
        // without one shows no link.
        if (hexModel.Neighbors[i] == contract::Guid{} || hexModel.Neighbors[i] != hexModel.AssignedNeighbor) {
            continue;
        }
        for (const auto& l : links) {
            // A direction's value doubles as an index into Neighbors: a match in slot 2 lights the
            // link whose Direction casts to 2.
            if (static_cast<std::size_t>(l.Direction) == i) {
                if (l.link) {
                    l.link->SetActive(true);
                }
                break;
            }
        }
        return;
    }
}

void UISeaPortHexView::RemapReferences(const platform::ui::CloneMap& map)
{
    UISeaHexView::RemapReferences(map);
    for (auto& l : links) {
        RemapRef(l.link, map);
    }
    RemapRef(portIcon, map);
}

} // namespace gui::board
