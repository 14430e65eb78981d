/*
 * Lays out one player's chip in a row, with crown, avatar and name from left to right, and fills
 * it with a player's data. Build reads the node's width once, so the node must have its size
 * before the call. It stores the crown and highlight references that Setup later switches and
 * RemapReferences redirects in a clone.
 */
#include "gui/game/game_completed_details_popup/game_completed_details_player_view.hpp"

#include "gui/framework/widgets/avatar_chip.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/game/game_completed_popup/podium_crown_config_data.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;

void GameCompletedDetailsPlayerView::Setup(std::shared_ptr<const UIAvatarModel> model,
                                           platform::ui::SpriteId crownSprite, bool isPlayer)
{
    ShowCrownAndHighlight(crown, selection, crownSprite, isPlayer);
    UIAvatarView::Setup(std::move(model));
}

GameCompletedDetailsPlayerView& GameCompletedDetailsPlayerView::Build(Node& node, const PictureSource& pictureOf)
{
    auto& view = node.AddComponent<GameCompletedDetailsPlayerView>();
    const float width = node.Transform().sizeDelta.x;
    Node& crownNode = node.CreateChild("Crown");
    crownNode.EditTransform().anchorMin = crownNode.EditTransform().anchorMax = {0, 0.5f};
    crownNode.EditTransform().anchoredPosition = {32, 0};
    crownNode.EditTransform().sizeDelta = {56, 45};
    crownNode.AddComponent<platform::ui::Image>(platform::ui::NoSprite, platform::ui::Color{}).raycastTarget = false;
    // Subtracting half the width turns a distance from the left edge into an offset from the row's
    // centre: in a row 300 wide, 96 becomes -54.
    const auto chip = widgets::AddAvatarChip(node, view, {96 - width * 0.5f, 0}, 68, pictureOf, true, 64, 120);
    // The name beside the chip, on one line with every other row's at one size.
    platform::ui::Node& name = *chip.name;
    // The name fills the span from 134 to the right edge. For a width of 300 its centre is 217
    // from the left, or 67 from the row's centre, and it is 166 wide.
    name.EditTransform().anchoredPosition = {(134 + width) * 0.5f - width * 0.5f, 0};
    name.EditTransform().sizeDelta = {width - 134, 64};
    auto& text = *name.GetComponent<platform::ui::Text>();
    text.SetAlignment(platform::ui::Alignment::MiddleLeft);
    text.SetFont({20, true});
    widgets::OneLineName(text, std::make_shared<platform::ui::TextSizeGroup>());
    view.crown = crownNode.Ref();
    view.selection = chip.highlight->Ref();
    return view;
}

void GameCompletedDetailsPlayerView::RemapReferences(const platform::ui::CloneMap& map)
{
    // The base remaps its own references first; without the two lines after it a clone would
    // switch the crown and highlight of the row it was copied from.
    UIAvatarView::RemapReferences(map);
    crown = Remap(crown, map);
    selection = Remap(selection, map);
}

} // namespace gui
