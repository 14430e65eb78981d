/*
 * Builds one place of the podium and fills it for a player. Build makes a step and a stand that
 * carries the crown, chip, name and points, and stores references to them. Setup fills in the
 * player, while SetPlacement sizes the step and lifts the stand by the same height. The two can
 * run in either order, but until SetPlacement has run the stand is at the bottom and overlaps the
 * step.
 */
#include "gui/game/game_completed_popup/game_completed_summary_player_view.hpp"

#include <string>

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/avatar_chip.hpp"
#include "gui/game/game_completed_popup/podium_crown_config_data.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;

namespace {

constexpr float StandHeight = 400;
constexpr float ChipDiameter = 150;
constexpr float StepWidth = 260;
// For the placements 1 to 4. The highest step and the stand take 230 + 400 = 630 of the view's
// 640, so raising either by more than 10 needs a larger Size.
constexpr float StepHeights[] = {230, 170, 120, 80};
constexpr float LowestStep = 56;

Node& Child(Node& parent, const char* name, platform::ui::Vec2 anchor, platform::ui::Vec2 position,
            platform::ui::Vec2 size)
{
    Node& node = parent.CreateChild(name);
    node.EditTransform().anchorMin = node.EditTransform().anchorMax = anchor;
    node.EditTransform().anchoredPosition = position;
    node.EditTransform().sizeDelta = size;
    return node;
}

} // namespace

float GameCompletedSummaryPlayerView::StepHeight(std::int32_t placementValue)
{
    // Placement 2 reads index 1 and gives 170. A value outside 1 to 4, such as 0 or 5, gets 56 and
    // does not index the array.
    return placementValue >= 1 && placementValue <= 4 ? StepHeights[placementValue - 1] : LowestStep;
}

void GameCompletedSummaryPlayerView::Setup(std::shared_ptr<const UIAvatarModel> model,
                                           platform::ui::SpriteId crownSprite, std::int32_t points, bool isPlayer)
{
    ShowCrownAndHighlight(crown, selection, crownSprite, isPlayer);
    UIAvatarView::Setup(std::move(model));
    // A reference without a node is skipped, but a node that is there must have a Text.
    if (Node* node = score.Get()) {
        node->GetComponent<platform::ui::Text>()->SetText(std::to_string(points));
    }
}

void GameCompletedSummaryPlayerView::SetPlacement(std::int32_t placementValue)
{
    const float height = StepHeight(placementValue);
    if (Node* node = step.Get()) {
        node->EditTransform().sizeDelta = {StepWidth, height};
    }
    // The stand is anchored and pivoted at its bottom edge, so a y equal to the step's height puts
    // its foot on top of the step.
    if (Node* node = stand.Get()) {
        node->EditTransform().anchoredPosition = {0, height};
    }
    if (Node* node = placement.Get()) {
        node->GetComponent<platform::ui::Text>()->SetText(std::to_string(placementValue));
    }
}

GameCompletedSummaryPlayerView& GameCompletedSummaryPlayerView::Build(Node& node, const PictureSource& pictureOf)
{
    node.EditTransform().sizeDelta = Size;
    auto& view = node.AddComponent<GameCompletedSummaryPlayerView>();
    Node& stepNode = Child(node, "Step", {0.5f, 0}, {}, {StepWidth, LowestStep});
    // With the pivot at the bottom edge, a new height makes the step grow upwards from the floor.
    stepNode.EditTransform().pivot = {0.5f, 0};
    stepNode.AddComponent<platform::ui::Image>(look::Control, look::ButtonRadius).raycastTarget = false;
    Node& number = stepNode.CreateChild("Placement");
    number.Stretch(0, 0, 0, 0);
    number.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::TitleSize, true},
                                            look::Text.WithAlpha(0.7f));
    Node& standNode = Child(node, "Stand", {0.5f, 0}, {}, {Size.x, StandHeight});
    standNode.EditTransform().pivot = {0.5f, 0};
    // Bottom up: the points, the name, the chip, the crown.
    Node& points = Child(standNode, "Score", {0.5f, 0}, {0, 44}, {Size.x, 72});
    points.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{60, true}, look::Text).SetWrap(false);
    const auto chip = widgets::AddAvatarChip(standNode, view, {0, -StandHeight * 0.5f + 210}, ChipDiameter, pictureOf,
                                             true, 34, Size.x - 8);
    Node& crownNode = Child(standNode, "Crown", {0.5f, 0}, {0, 350}, {120, 96});
    crownNode.AddComponent<platform::ui::Image>(platform::ui::NoSprite, platform::ui::Color{}).raycastTarget = false;
    view.crown = crownNode.Ref();
    view.selection = chip.highlight->Ref();
    view.score = points.Ref();
    view.stand = standNode.Ref();
    view.step = stepNode.Ref();
    view.placement = number.Ref();
    return view;
}

void GameCompletedSummaryPlayerView::RemapReferences(const platform::ui::CloneMap& map)
{
    UIAvatarView::RemapReferences(map);
    // Lists the references that Build stores in this class. One left out would still point into
    // the source of the clone, and Setup or SetPlacement would change the source instead, so a new
    // reference has to be added here.
    for (auto* ref : {&crown, &selection, &score, &stand, &step, &placement}) {
        *ref = Remap(*ref, map);
    }
}

} // namespace gui
