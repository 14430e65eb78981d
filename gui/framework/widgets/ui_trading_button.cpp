/*
 * Keeps an action and its resources as a pair, set together by SetTrade and read together by
 * OnTrade, which just raises the click while no action is set.
 */
#include "gui/framework/widgets/ui_trading_button.hpp"

namespace gui {

void UITradingButton::SetTradingEnable(bool active)
{
    if (platform::ui::Node* node = tradeButton.Get()) {
        node->SetActive(active);
    }
}

void UITradingButton::SetTrade(std::function<void(const ResourceAmounts&)> action, ResourceAmounts resources)
{
    tradedAction_ = std::move(action);
    requiredResources_ = std::move(resources);
}

void UITradingButton::OnTrade()
{
    OnClick().Raise();
    if (tradedAction_) {
        tradedAction_(requiredResources_);
    }
}

std::unique_ptr<platform::ui::Component> UITradingButton::Clone() const
{
    auto copy = std::make_unique<UITradingButton>(*this);
    copy->OnClick().Clear();
    // The resources stay in the copy, but OnTrade does not read them until SetTrade has replaced
    // both.
    copy->tradedAction_ = nullptr;
    return copy;
}

void UITradingButton::RemapReferences(const platform::ui::CloneMap& map)
{
    UIButtonWithStates::RemapReferences(map);
    tradeButton = Remap(tradeButton, map);
}

} // namespace gui
