/*
 * Builds and drives a popup for picking one resource from the hand together with one commodity.
 * BuildTemplate makes the node tree, Initialize() wires captions and buttons, and
 * Initialize(catalogue) fills the two card rows and notes each card's kind in isCommodity_.
 * SetGameResources takes the hand and clears both choices; it belongs after the catalogue, as it
 * sets counters on the cards already in slots_. From then on an accepted tap changes resource_ or
 * commodity_ and runs Refresh, and OnConfirm raises both ids.
 */
#include "gui/game/select_resource_and_commodity_popup/select_resource_and_commodity_popup_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/choice_card_rows.hpp"
#include "gui/game/choice_popup_parts.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<SelectResourceAndCommodityPopupWidget>;

namespace {

constexpr Vec2 PanelSize{1240, 720};
constexpr float Left = 80;

} // namespace

std::unique_ptr<Node> UISelectResourceAndCommodityPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    using Id = SelectResourceAndCommodityPopupWidget;
    // Both rows hang from this height by fixed steps: each card row starts 48 past its caption,
    // and the second caption sits a card height plus 40 past the start of the first row.
    constexpr float top = -widgets::PopupHeader;
    auto root = std::make_unique<Node>();
    const auto spec = widgets::PopupFrame<Id>(
        "UISelectResourceAndCommodityPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {widgets::Caption("ResourcesCaption", Id::ResourcesCaption, Place::TopLeft({Left, top}, {900, 40})),
         W{.name = "Resources",
           .id = Id::Resources,
           .place = Place::TopLeft({Left, top - 48}, {ChoiceRowWidth(5) + 16, ChoiceCardSize.y + 16}),
           .setup = ChoiceRowLayout(ChoiceCardGap, platform::ui::Alignment::MiddleLeft)},
         widgets::Caption("CommoditiesCaption", Id::CommoditiesCaption,
                          Place::TopLeft({Left, top - 48 - ChoiceCardSize.y - 40}, {900, 40})),
         W{.name = "Commodities",
           .id = Id::Commodities,
           .place = Place::TopLeft({Left, top - 96 - ChoiceCardSize.y - 40},
                                   {ChoiceRowWidth(3) + 16, ChoiceCardSize.y + 16}),
           .setup = ChoiceRowLayout(ChoiceCardGap, platform::ui::Alignment::MiddleLeft)},
         ChoiceAnswerSpec("Confirm", Id::ConfirmButton)});
    const auto& ids = Build(*root, spec);
    AddChoicePopupView<UISelectResourceAndCommodityPopupView>(*root, ids, Id::ConfirmButton, animations);
    return root;
}

void UISelectResourceAndCommodityPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = SelectResourceAndCommodityPopupWidget;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::ResourcesCaption).SetText(GameText("select_harbor_give"));
    parts.Get<platform::ui::Text>(Id::CommoditiesCaption).SetText(GameText("select_harbor_take"));
    WireChoicePopup(*this, parts, clicks_, "select_harbor_title", Id::ConfirmButton, [this] { OnConfirm(); });
}

void UISelectResourceAndCommodityPopupView::Initialize(const UITradingModel& catalogue)
{
    using Id = SelectResourceAndCommodityPopupWidget;
    const auto onTap = [this](IUICardHolder& slot) { OnTap(slot); };
    // The list holds pointers to the catalogue's vectors, so the cards are not copied; the flag
    // beside them gives the row's kind.
    for (const auto& [row, cards, commodity] :
         {std::tuple{Id::Resources, &catalogue.GiveFirstLineResources, false},
          std::tuple{Id::Commodities, &catalogue.GiveSecondLineResources, true}}) {
        for (auto* slot : FillChoiceRow(Parts().Node(row), *cards, slots_, onTap)) {
            // An id present in both lists would end up as a commodity, since the second row is
            // written last.
            isCommodity_[slot->CardModel().Id] = commodity;
            if (commodity) {
                // SetGameResources passes commodities over, so this 1 stays as their counter.
                slot->SetCounter(1);
            }
            Animations().SetupButton(slot->Owner());
        }
    }
}

std::int32_t UISelectResourceAndCommodityPopupView::AmountOf(const contract::Guid& id) const
{
    // The first matching entry decides: entries of 2 and 3 for one id give 2, not 5.
    for (const auto& entry : resources_) {
        if (entry.ResourceId == id) {
            return entry.Amount;
        }
    }
    return 0;
}

void UISelectResourceAndCommodityPopupView::SetGameResources(
    const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& resources)
{
    resources_ = resources;
    // Both choices must be dropped before Refresh, which then finds two null pointers and switches
    // confirm off.
    resource_ = commodity_ = nullptr;
    for (const auto& [id, slot] : slots_) {
        slot->SetSelected(false);
        if (!isCommodity_[id]) {
            slot->SetCounter(AmountOf(id));
        }
    }
    Refresh();
}

void UISelectResourceAndCommodityPopupView::OnTap(IUICardHolder& tapped)
{
    auto* slot = dynamic_cast<UIHandTradingCardHolder*>(&tapped);
    if (slot == nullptr || slot->IsEmpty()) {
        return;
    }
    const bool commodity = isCommodity_[slot->CardModel().Id];
    // An id missing from the hand counts as 0, so its card is refused like one listed with amount
    // 0.
    if (!commodity && AmountOf(slot->CardModel().Id) <= 0) {
        return;
    }
    // A reference to the member pointer itself, so the lines below replace the choice of this kind
    // and leave the other alone. Tapping the chosen card again unmarks and marks it, so it stays
    // chosen.
    auto*& chosen = commodity ? commodity_ : resource_;
    if (chosen != nullptr) {
        chosen->SetSelected(false);
    }
    chosen = slot;
    slot->SetSelected(true);
    Refresh();
}

void UISelectResourceAndCommodityPopupView::OnConfirm()
{
    // OnConfirm is public, so it tests the button's condition again before reading the pointers.
    if (resource_ != nullptr && commodity_ != nullptr) {
        selected_.Raise(resource_->CardModel().Id, commodity_->CardModel().Id);
    }
}

void UISelectResourceAndCommodityPopupView::Refresh()
{
    Parts()
        .Get<UIButtonWithStates>(SelectResourceAndCommodityPopupWidget::ConfirmButton)
        .SetInteractable(resource_ != nullptr && commodity_ != nullptr);
}

UIHandTradingCardHolder* UISelectResourceAndCommodityPopupView::Slot(const contract::Guid& id) const
{
    const auto it = slots_.find(id);
    return it != slots_.end() ? it->second : nullptr;
}

} // namespace gui
