#pragma once
// The card rows of the resource pickers: the resources and the commodities of the trading layout's give lines as
// hand slots, each with a selection frame, and the look of a card that cannot be chosen.
#include <map>
#include <memory>
#include <vector>

#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_trading_card_holder.hpp"

namespace gui {

inline constexpr Vec2 ChoiceCardSize{120, 168};
inline constexpr float ChoiceCardGap = 16;

// A hand slot with a selection frame behind its card.
std::unique_ptr<platform::ui::Node> BuildChoiceSlotTemplate();

// Fills the row with one slot per card; the slots are recorded by card id.
std::vector<UIHandTradingCardHolder*> FillChoiceRow(platform::ui::Node& row,
                                                    const std::vector<UITradingResourceModel>& cards,
                                                    std::map<contract::Guid, UIHandTradingCardHolder*>& slots,
                                                    const std::function<void(IUICardHolder&)>& onTap);

// The width of a row of n cards.
constexpr float ChoiceRowWidth(int n)
{
    return n * ChoiceCardSize.x + (n - 1) * ChoiceCardGap;
}

} // namespace gui
