/*
 * Fills in the two piece pictures, wires the three buttons and answers through two stored
 * callbacks. Setup must supply a model before a road or bridge press has any effect. A press
 * neither hides the bubble nor drops its model here.
 */
#include "gui/board/game_screen/ui_choose_road_or_bridge_popup.hpp"

#include "platform/ui/image.hpp"

namespace gui::board {

namespace {

void SetPicture(const platform::ui::NodeRef& icon, platform::ui::SpriteId sprite)
{
    if (auto* node = icon.Get()) {
        if (auto* image = node->GetComponent<platform::ui::Image>()) {
            image->SetSprite(sprite);
        }
    }
}

} // namespace

void UIChooseRoadOrBridgePopup::Initialize(platform::ui::SpriteId roadSprite, platform::ui::SpriteId bridgeSprite,
                                           BuildingCallback onConfirm, BuildingCallback onCancel)
{
    SetPicture(roadIcon, roadSprite);
    SetPicture(bridgeIcon, bridgeSprite);
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
    // Dropping the earlier subscriptions first keeps a repeated Initialize from answering one
    // press twice.
    clicks_.Clear();
    SubscribeClick(clicks_, roadButton, [this] { OnRoadSelected(); });
    SubscribeClick(clicks_, bridgeButton, [this] { OnBridgeSelected(); });
    SubscribeClick(clicks_, cancelButton, [this] { OnCancel(); });
    Hide();
}

void UIChooseRoadOrBridgePopup::Choose(contract::BuildingType type)
{
    // Without a model there is nothing to write the type into, so the choice is ignored; cancel
    // answers even then.
    if (!_buildingModel) {
        return;
    }
    // The type must be written before the callback runs, because the callback reads the choice
    // from the model.
    _buildingModel->BuildingType = type;
    if (_onConfirm) {
        _onConfirm(_buildingModel);
    }
}

void UIChooseRoadOrBridgePopup::OnCancel()
{
    if (_onCancel) {
        _onCancel(_buildingModel);
    }
}

void UIChooseRoadOrBridgePopup::RemapReferences(const platform::ui::CloneMap& map)
{
    roadButton = Remap(roadButton, map);
    bridgeButton = Remap(bridgeButton, map);
    cancelButton = Remap(cancelButton, map);
    roadIcon = Remap(roadIcon, map);
    bridgeIcon = Remap(bridgeIcon, map);
}

} // namespace gui::board
