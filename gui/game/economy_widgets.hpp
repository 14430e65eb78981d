#pragma once
// Widgets the economy popups share: a player's avatar chip in the player's colour, and a button with a trade
// sub-button beside it (the upgrade buttons of the culture and military popups).
#include <memory>
#include <string>

#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_trading_button.hpp"
#include "platform/events/subscription.hpp"

namespace gui {

// A round chip of the given diameter with a UIAvatarView: the colour ring, the icon and the frame. Inactive, for
// pools to clone.
std::unique_ptr<platform::ui::Node> BuildAvatarChipTemplate(float diameter, platform::ui::SpriteId defaultIcon = 0,
                                                            platform::ui::SpriteId defaultFrame = 0);

// A UITradingButton with its faces and label; its trade sub-button is a child named "Trade", a round glyph button
// of 88 at the button's right, hidden until SetTradingEnable.
WidgetSetup TradingButton(platform::ui::Color face, platform::ui::Color labelColor, platform::ui::SpriteId tradeGlyph);
// Hands the sub-button's taps to the button's OnTrade.
platform::events::Subscription WireTradeButton(UITradingButton& button);

} // namespace gui
