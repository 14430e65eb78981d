#pragma once
// A button with states and a second, trade action on a child object: the trade raises the button's own click and
// then the stored action with the stored resources.
#include <functional>
#include <vector>

#include "engine/core/models/models.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"

namespace gui {

using ResourceAmounts = std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>;

class UITradingButton : public UIButtonWithStates
{
  public:
    platform::ui::NodeRef tradeButton;

    void SetTradingEnable(bool active);
    void SetTrade(std::function<void(const ResourceAmounts&)> action, ResourceAmounts resources);
    void OnTrade();

    std::unique_ptr<platform::ui::Component> Clone() const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::function<void(const ResourceAmounts&)> tradedAction_;
    ResourceAmounts requiredResources_;
};

} // namespace gui
