#pragma once
// The button of one building type, in the build popup and in the road-or-bridge bubble: a trading button that keeps
// the type's display model and shows its picture on every state icon.
#include "gui/framework/widgets/ui_trading_button.hpp"
#include "session/client/ui_building_model.hpp"

namespace gui {

class UIBuildingButton final : public UITradingButton
{
  public:
    contract::BuildingType buildingType = contract::BuildingType::Village; // set by the template

    contract::BuildingType BuildingType() const { return buildingType; }
    const session::UIBuildingModel& Model() const { return model_; }

    void Setup(session::UIBuildingModel model) { model_ = std::move(model); }
    void SetupIcon(platform::ui::SpriteId sprite);

    std::unique_ptr<platform::ui::Component> Clone() const override;

  private:
    session::UIBuildingModel model_;
};

} // namespace gui
