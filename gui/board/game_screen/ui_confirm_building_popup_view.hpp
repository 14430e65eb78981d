#pragma once
// The placement bubble: the confirmation text of the piece and a confirm and a cancel button, standing at the
// chosen corner or edge. It knows no rules; each button hands back the model it holds.
#include "gui/board/base_building_view.hpp"
#include "gui/board/game_screen/bubble_anchor.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/component.hpp"

#include <functional>
#include <string>
#include <vector>

namespace gui::board {

using BuildingCallback = std::function<void(const BuildingModelPtr&)>;

class UIConfirmBuildingPopupView final : public platform::ui::Cloneable<UIConfirmBuildingPopupView>
{
  public:
    platform::ui::NodeRef messageText;
    platform::ui::NodeRef confirmButton;
    platform::ui::NodeRef cancelButton;

    // Wires the buttons and hides the bubble.
    void Initialize(BuildingCallback onConfirm, BuildingCallback onCancel);
    // Moves the bubble to the place (the board objects it stands at), keeps the model, sets the text.
    void Setup(BuildingModelPtr buildingModel, const std::string& message, std::vector<platform::ui::NodeRef> place);
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    bool IsShown() const { return Owner().ActiveSelf(); }
    void OnConfirm();
    void OnCancel();
    const BuildingModelPtr& Model() const { return _buildingModel; }
    std::string Message() const;

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    BuildingModelPtr _buildingModel;
    BuildingCallback _onConfirm;
    BuildingCallback _onCancel;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui::board
