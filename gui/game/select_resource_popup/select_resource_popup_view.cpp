/*
 * Builds and runs a popup for picking a single card from up to two rows. Initialize() wires the
 * confirm button, Initialize(catalogue) fills both rows into cards_, and Setup prepares a showing
 * by dropping the old mark and hiding rows the view type leaves out. OnTap moves the mark held in
 * selectedCard_, and OnConfirm raises that card's id. Setup and OnTap together keep confirm
 * interactable only while a card is marked.
 */
#include "gui/game/select_resource_popup/select_resource_popup_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/choice_card_rows.hpp"
#include "gui/game/choice_popup_parts.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using session::UISelectResourceViewType;
using W = Widget<SelectResourcePopupWidget>;

namespace {

constexpr Vec2 PanelSize{1240, 560};

} // namespace

std::unique_ptr<Node> UISelectResourcePopupView::BuildTemplate(UIAnimationProvider& animations)
{
    using Id = SelectResourcePopupWidget;
    auto root = std::make_unique<Node>();
    const auto spec = widgets::PopupFrame<Id>(
        "UISelectResourcePopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {ChoiceRowsSpec(Id::Rows, Id::Resources, Id::Commodities, -widgets::PopupHeader),
         ChoiceAnswerSpec("Confirm", Id::ConfirmButton)});
    const auto& ids = Build(*root, spec);
    AddChoicePopupView<UISelectResourcePopupView>(*root, ids, Id::ConfirmButton, animations);
    return root;
}

void UISelectResourcePopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = SelectResourcePopupWidget;
    const auto& parts = Parts();
    WireChoicePopup(*this, parts, clicks_, "select_resource_title", Id::ConfirmButton, [this] { OnConfirm(); });
}

void UISelectResourcePopupView::Initialize(const UITradingModel& catalogue)
{
    using Id = SelectResourcePopupWidget;
    const auto onTap = [this](IUICardHolder& slot) { OnTap(slot); };
    // Both lists go into the one cards_ map, so Setup and Slot need not know which row a card is
    // in.
    for (const auto& [row, cards] : {std::pair{Id::Resources, &catalogue.GiveFirstLineResources},
                                     std::pair{Id::Commodities, &catalogue.GiveSecondLineResources}}) {
        for (auto* slot : FillChoiceRow(Parts().Node(row), *cards, cards_, onTap)) {
            slot->counter.Get()->SetActive(false); // every card shown can be chosen: no counts
            Animations().SetupButton(slot->Owner());
        }
    }
}

void UISelectResourcePopupView::Setup(UISelectResourceViewType viewType)
{
    using Id = SelectResourcePopupWidget;
    // Without this loop a card marked in an earlier showing would stay marked although
    // selectedCard_ no longer names it.
    for (const auto& [id, slot] : cards_) {
        slot->SetSelected(false);
    }
    selectedCard_ = nullptr;
    const auto& parts = Parts();
    parts.Get<UIButtonWithStates>(Id::ConfirmButton).SetInteractable(false);
    // Each flag is tested on its own, so a view type with both shows both rows, and one with only
    // Commodity hides the resources.
    parts.Node(Id::Resources).SetActive(HasFlag(viewType, UISelectResourceViewType::Resource));
    parts.Node(Id::Commodities).SetActive(HasFlag(viewType, UISelectResourceViewType::Commodity));
}

void UISelectResourcePopupView::OnTap(IUICardHolder& tapped)
{
    // The callback carries the general holder type; anything but a hand card holder casts to null
    // and is ignored.
    auto* slot = dynamic_cast<UIHandTradingCardHolder*>(&tapped);
    if (slot == nullptr || slot->IsEmpty() || slot == selectedCard_) {
        return;
    }
    if (selectedCard_ != nullptr) {
        selectedCard_->SetSelected(false);
    }
    selectedCard_ = slot;
    slot->SetSelected(true);
    // No tap leads back to an empty choice, so switching confirm off is left to Setup.
    Parts().Get<UIButtonWithStates>(SelectResourcePopupWidget::ConfirmButton).SetInteractable(true);
}

void UISelectResourcePopupView::OnConfirm()
{
    // Nothing is raised without a marked card, even when this public method is called directly.
    if (selectedCard_ != nullptr) {
        selected_.Raise(selectedCard_->CardModel().Id);
    }
}

UIHandTradingCardHolder* UISelectResourcePopupView::Slot(const contract::Guid& id) const
{
    const auto it = cards_.find(id);
    return it != cards_.end() ? it->second : nullptr;
}

} // namespace gui
