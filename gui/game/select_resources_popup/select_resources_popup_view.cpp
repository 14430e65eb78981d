/*
 * Builds and runs a popup in which cards move between a counted hand and a row of table slots.
 * BuildTemplate adds the slots, Initialize() finds and wires them, and Initialize(catalogue) fills
 * the hand rows. SetGameResources then empties the table, sets how many slots are in play and
 * loads counts_ with the hand. Each tap that moves a card changes a slot and counts_ together and
 * ends in Refresh, which redraws the counters and decides whether confirm can be pressed.
 */
#include "gui/game/select_resources_popup/select_resources_popup_view.hpp"

#include <algorithm>

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/choice_card_rows.hpp"
#include "gui/game/choice_popup_parts.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using session::UISelectResourceViewType;
using W = Widget<SelectResourcesPopupWidget>;

namespace {

constexpr Vec2 PanelSize{1240, 760};
// The table is 2 * 136 + 32 = 304 wide, two cards and one gap, and the hand rows start 190 + 40 =
// 230 past its top.
constexpr Vec2 TableCard{136, 190};

} // namespace

std::unique_ptr<Node> UISelectResourcesPopupView::BuildTemplate(UIAnimationProvider& animations,
                                                                platform::ui::SpriteId tableSlot)
{
    using Id = SelectResourcesPopupWidget;
    constexpr float top = -widgets::PopupHeader;
    auto root = std::make_unique<Node>();
    const auto spec = widgets::PopupFrame<Id>(
        "UISelectResourcesPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {W{.name = "Table",
           .id = Id::Table,
           .place = {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, top}, {2 * TableCard.x + 32, TableCard.y}},
           .setup = ChoiceRowLayout(32)},
         ChoiceRowsSpec(Id::Rows, Id::Resources, Id::Commodities, top - TableCard.y - 40),
         ChoiceAnswerSpec("Confirm", Id::ConfirmButton)});
    const auto& ids = Build(*root, spec);
    // Slots are added in index order because Initialize() fetches them again as child i of the
    // table; only their names count from 1.
    for (std::size_t i = 0; i < SlotCount; ++i) {
        Node& slot = ids.Node(Id::Table).AddChild(BuildTradeSlotTemplate(TradeSlotKind::Table, TableCard, tableSlot));
        slot.SetName("Slot" + std::to_string(i + 1));
        slot.SetActive(true);
    }
    AddChoicePopupView<UISelectResourcesPopupView>(*root, ids, Id::ConfirmButton, animations);
    return root;
}

void UISelectResourcesPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = SelectResourcesPopupWidget;
    const auto& parts = Parts();
    WireChoicePopup(*this, parts, clicks_, "select_resources_title", Id::ConfirmButton, [this] { OnConfirm(); });
    const auto onTap = [this](IUICardHolder& slot) { OnTap(slot); };
    for (std::size_t i = 0; i < SlotCount; ++i) {
        // Relies on the children BuildTemplate added; i is also the order in which OnConfirm lists
        // the ids.
        table_[i] = parts.Node(Id::Table).Child(i)->GetComponent<UITableTradingCardHolder>();
        table_[i]->Wire();
        table_[i]->SetupClickHandler(onTap);
        table_[i]->RemoveCard();
    }
}

void UISelectResourcesPopupView::Initialize(const UITradingModel& catalogue)
{
    using Id = SelectResourcesPopupWidget;
    const auto onTap = [this](IUICardHolder& slot) { OnTap(slot); };
    for (const auto& [row, cards] : {std::pair{Id::Resources, &catalogue.GiveFirstLineResources},
                                     std::pair{Id::Commodities, &catalogue.GiveSecondLineResources}}) {
        for (auto* slot : FillChoiceRow(Parts().Node(row), *cards, hand_, onTap)) {
            Animations().SetupButton(slot->Owner());
        }
    }
}

void UISelectResourcesPopupView::SetViewType(UISelectResourceViewType viewType)
{
    using Id = SelectResourcesPopupWidget;
    // Only visibility changes here: counts_ keeps the cards of a hidden row.
    Parts().Node(Id::Resources).SetActive(HasFlag(viewType, UISelectResourceViewType::Resource));
    Parts().Node(Id::Commodities).SetActive(HasFlag(viewType, UISelectResourceViewType::Commodity));
}

void UISelectResourcesPopupView::SetCanCanceled(bool canCanceled)
{
    Parts().Node(SelectResourcesPopupWidget::Close).SetActive(canCanceled);
}

void UISelectResourcesPopupView::SetGameResources(
    const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& resources, std::int32_t requiredCount)
{
    // Keeps every loop over required_ inside table_: 0 or a negative count becomes 1, and anything
    // above SlotCount becomes SlotCount.
    required_ = static_cast<std::size_t>(std::clamp<std::int32_t>(requiredCount, 1, SlotCount));
    for (std::size_t i = 0; i < SlotCount; ++i) {
        // Cards still on the table are not given back to counts_, since it is rebuilt from the new
        // hand below.
        table_[i]->RemoveCard();
        table_[i]->SetActive(false);
        // The owner node shows the slot itself, while the holder stays off until a card is laid.
        // With required_ at 1 only slot 0 is shown.
        table_[i]->Owner().SetActive(i < required_);
    }
    counts_.clear();
    for (const auto& entry : resources) {
        // Repeated entries add up: amounts 2 and 1 for one id give 3.
        counts_[entry.ResourceId] += entry.Amount;
    }
    Refresh();
}

std::int32_t UISelectResourcesPopupView::Count(const contract::Guid& id) const
{
    // Looking up with find adds no entry for an id that is not held, which [] would do.
    const auto it = counts_.find(id);
    return it != counts_.end() ? it->second : 0;
}

void UISelectResourcesPopupView::OnTap(IUICardHolder& tapped)
{
    // Table and hand cards share this handler, so the holder's type tells taking back from laying.
    if (auto* laid = dynamic_cast<UITableTradingCardHolder*>(&tapped)) {
        if (laid->IsEmpty()) {
            return;
        }
        // The id has to be read while the card is still in the slot, before RemoveCard.
        ++counts_[laid->CardModel().Id];
        laid->RemoveCard();
        laid->SetActive(false);
        Refresh();
        return;
    }
    auto* slot = dynamic_cast<UIHandTradingCardHolder*>(&tapped);
    if (slot == nullptr || slot->IsEmpty() || Count(slot->CardModel().Id) < 1) {
        return;
    }
    // Taking back slot 0 of two leaves a gap, which the next laid card fills. When no slot is free
    // the loop ends and the count stays as it was.
    for (std::size_t i = 0; i < required_; ++i) {
        if (table_[i]->IsEmpty()) {
            table_[i]->AddCard(slot->CardModel());
            table_[i]->SetActive(true);
            // Cards left plus cards laid always equal the given hand: with one card of a kind, the
            // first tap leaves 0 and a second is refused above.
            --counts_[slot->CardModel().Id];
            Refresh();
            return;
        }
    }
}

bool UISelectResourcesPopupView::IsComplete() const
{
    // Each slot is checked, since an empty one can come before a filled one.
    for (std::size_t i = 0; i < required_; ++i) {
        if (table_[i]->IsEmpty()) {
            return false;
        }
    }
    return true;
}

void UISelectResourcesPopupView::OnConfirm()
{
    // Past this point each required slot holds a card, so reading its id below is valid.
    if (!IsComplete()) {
        return;
    }
    std::vector<contract::Guid> ids;
    for (std::size_t i = 0; i < required_; ++i) {
        // Two laid cards of one kind put the same id in the list twice.
        ids.push_back(table_[i]->CardModel().Id);
    }
    selected_.Raise(ids);
}

void UISelectResourcesPopupView::Refresh()
{
    // A catalogue card that the hand does not list shows 0.
    for (const auto& [id, slot] : hand_) {
        slot->SetCounter(Count(id));
    }
    Parts().Get<UIButtonWithStates>(SelectResourcesPopupWidget::ConfirmButton).SetInteractable(IsComplete());
}

UIHandTradingCardHolder* UISelectResourcesPopupView::HandSlot(const contract::Guid& id) const
{
    const auto it = hand_.find(id);
    return it != hand_.end() ? it->second : nullptr;
}

} // namespace gui
