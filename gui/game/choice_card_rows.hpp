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

// A row that places its cards side by side.
WidgetSetup ChoiceRowLayout(float spacing, platform::ui::Alignment alignment = platform::ui::Alignment::MiddleCenter);

// The resources' row and the commodities' row side by side, in a band below the popup's title.
template <class Id> Widget<Id> ChoiceRowsSpec(Id rows, Id resources, Id commodities, float top);

// The width of a row of n cards.
constexpr float ChoiceRowWidth(int n)
{
    return n * ChoiceCardSize.x + (n - 1) * ChoiceCardGap;
}

template <class Id> Widget<Id> ChoiceRowsSpec(Id rows, Id resources, Id commodities, float top)
{
    return Widget<Id>{.name = "Rows",
                      .id = rows,
                      .place = {{0, 1}, {1, 1}, {0.5f, 1}, {0, top}, {-160, ChoiceCardSize.y + 40}},
                      .setup = ChoiceRowLayout(64),
                      .children = {Widget<Id>{.name = "Resources",
                                              .id = resources,
                                              .place = Place::Sized({ChoiceRowWidth(5), ChoiceCardSize.y + 24}),
                                              .setup = ChoiceRowLayout(ChoiceCardGap)},
                                   Widget<Id>{.name = "Commodities",
                                              .id = commodities,
                                              .place = Place::Sized({ChoiceRowWidth(3), ChoiceCardSize.y + 24}),
                                              .setup = ChoiceRowLayout(ChoiceCardGap)}}};
}

} // namespace gui
