#pragma once
// The road-or-bridge bubble of an edge that may take either: a road button and a bridge button, each with the
// picture of that piece in my colour, and a cancel. A choice sets the type of the very model the preview handed
// over and confirms it; cancel hands it back unchanged.
#include "gui/board/game_screen/ui_confirm_building_popup_view.hpp"
#include "platform/draw/ui_types.hpp"

namespace gui::board {

class UIChooseRoadOrBridgePopup final : public platform::ui::Cloneable<UIChooseRoadOrBridgePopup>
{
  public:
    platform::ui::NodeRef roadButton;
    platform::ui::NodeRef bridgeButton;
    platform::ui::NodeRef cancelButton;
    platform::ui::NodeRef roadIcon; // objects with an Image
    platform::ui::NodeRef bridgeIcon;

    void Initialize(platform::ui::SpriteId roadSprite, platform::ui::SpriteId bridgeSprite, BuildingCallback onConfirm,
                    BuildingCallback onCancel);
    void Setup(BuildingModelPtr buildingModel) { _buildingModel = std::move(buildingModel); }
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    bool IsShown() const { return Owner().ActiveSelf(); }
    void OnRoadSelected() { Choose(contract::BuildingType::Road); }
    void OnBridgeSelected() { Choose(contract::BuildingType::Bridge); }
    void OnCancel();

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    void Choose(contract::BuildingType type);

    BuildingModelPtr _buildingModel;
    BuildingCallback _onConfirm;
    BuildingCallback _onCancel;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui::board
