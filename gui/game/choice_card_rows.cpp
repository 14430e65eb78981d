/*
 * Turns card models into rows of tappable slots: a trading hand slot gets a hidden selection
 * frame, and the result serves as the template from which a row is filled.
 */
#include "gui/game/choice_card_rows.hpp"

#include "gui/framework/look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"

namespace gui {

WidgetSetup ChoiceRowLayout(float spacing, platform::ui::Alignment alignment)
{
    return [spacing, alignment](platform::ui::Node& node) {
        auto& row = node.AddComponent<platform::ui::HorizontalLayoutGroup>();
        row.spacing = spacing;
        row.childAlignment = alignment;
    };
}

std::unique_ptr<platform::ui::Node> BuildChoiceSlotTemplate()
{
    auto slot = BuildTradeSlotTemplate(TradeSlotKind::Hand, ChoiceCardSize);
    auto& frame = slot->CreateChild("Selection");
    frame.Stretch(-8, -8, -8, -8);
    frame.AddComponent<platform::ui::Image>(look::Accent, look::PanelRadius).raycastTarget = false;
    // Later siblings are drawn over earlier ones, so the frame has to come first or it would cover
    // the card instead of showing around it.
    frame.SetAsFirstSibling();
    frame.SetActive(false);
    // The holder keeps a reference to the frame, which stays inactive until a card is selected.
    slot->GetComponent<UIHandTradingCardHolder>()->selection = frame.Ref();
    return slot;
}

std::vector<UIHandTradingCardHolder*> FillChoiceRow(platform::ui::Node& row,
                                                    const std::vector<UITradingResourceModel>& cards,
                                                    std::map<contract::Guid, UIHandTradingCardHolder*>& slots,
                                                    const std::function<void(IUICardHolder&)>& onTap)
{
    const auto slotTemplate = BuildChoiceSlotTemplate();
    return FillLine(row, cards, slots, *slotTemplate, onTap);
}

} // namespace gui
