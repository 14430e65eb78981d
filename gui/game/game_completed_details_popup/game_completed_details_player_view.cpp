#include "gui/game/game_completed_details_popup/game_completed_details_player_view.hpp"

#include "gui/framework/widgets/avatar_chip.hpp"
#include "platform/ui/image.hpp"

namespace gui {

using platform::ui::Node;

void GameCompletedDetailsPlayerView::Setup(std::shared_ptr<const UIAvatarModel> model,
                                           platform::ui::SpriteId crownSprite, bool isPlayer)
{
    if (Node* node = crown.Get()) {
        node->SetActive(crownSprite != platform::ui::NoSprite);
        node->GetComponent<platform::ui::Image>()->sprite = crownSprite;
    }
    if (Node* node = selection.Get()) {
        node->SetActive(isPlayer);
    }
    UIAvatarView::Setup(std::move(model));
}

GameCompletedDetailsPlayerView& GameCompletedDetailsPlayerView::Build(Node& node, const PictureSource& pictureOf)
{
    auto& view = node.AddComponent<GameCompletedDetailsPlayerView>();
    const float width = node.Transform().sizeDelta.x;
    Node& crownNode = node.CreateChild("Crown");
    crownNode.Transform().anchorMin = crownNode.Transform().anchorMax = {0, 0.5f};
    crownNode.Transform().anchoredPosition = {40, 8};
    crownNode.Transform().sizeDelta = {60, 48};
    crownNode.AddComponent<platform::ui::Image>(platform::ui::NoSprite, platform::ui::Color{}).raycastTarget = false;
    const auto chip = widgets::AddAvatarChip(node, view, {110 - width * 0.5f, 14}, 64, pictureOf, true, 28, 170);
    // The name may be wider than the disc: it keeps clear of the crown.
    chip.name->Transform().anchoredPosition.x = 160 - width * 0.5f;
    view.crown = crownNode.Ref();
    view.selection = chip.highlight->Ref();
    return view;
}

void GameCompletedDetailsPlayerView::RemapReferences(const platform::ui::CloneMap& map)
{
    UIAvatarView::RemapReferences(map);
    crown = Remap(crown, map);
    selection = Remap(selection, map);
}

} // namespace gui
