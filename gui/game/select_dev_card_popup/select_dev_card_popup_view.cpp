/*
 * Puts the picker on the shared development-card panel and keeps the button and the texts in step
 * with the row's pick. SetDevCards shows a new list with the button disabled; a tap goes through
 * OnDevCardSelected, which enables it, and OnConfirm raises the picked card's id. Initialize sets
 * up the row and must come before SetDevCards.
 */
#include "gui/game/select_dev_card_popup/select_dev_card_popup_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/choice_popup_parts.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using Id = DevCardsPopupWidget;

std::unique_ptr<platform::ui::Node> UISelectDevCardPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = BuildDevCardPanel("UISelectDevCardPopupView");
    SetupDevCardPanelLook(root->AddComponent<UISelectDevCardPopupView>(animations));
    return root;
}

void UISelectDevCardPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Empty).SetText(GameText("select_dev_card_empty"));
    WireChoicePopup(*this, parts, clicks_, "select_dev_card_title", Id::PlayButton, [this] { OnConfirm(); });
    row_.Initialize(parts.Node(Id::Cards), parts.Node(Id::CardsContent), Animations(),
                    [this](UISelectedDevCardView& slot) { OnDevCardSelected(slot); });
}

void UISelectDevCardPopupView::SetCanCanceled(bool canCanceled)
{
    Parts().Node(Id::Close).SetActive(canCanceled);
}

void UISelectDevCardPopupView::SetDevCards(const std::vector<UIDevCardsModel>& cards)
{
    const auto& parts = Parts();
    row_.Show(cards);
    // Null means that no card is picked yet.
    ShowDevCardTexts(parts, nullptr);
    parts.Node(Id::Empty).SetActive(cards.empty());
    parts.Get<UIButtonWithStates>(Id::PlayButton).SetInteractable(false);
}

void UISelectDevCardPopupView::OnDevCardSelected(UISelectedCardView& tapped)
{
    // A second tap on the picked card keeps it picked; it does not toggle.
    if (&tapped == row_.Picked()) {
        return;
    }
    // If the row returns no slot for the tap, the button and the texts stay as they were.
    auto* slot = row_.Pick(tapped);
    if (slot == nullptr) {
        return;
    }
    Parts().Get<UIButtonWithStates>(Id::PlayButton).SetInteractable(true);
    ShowDevCardTexts(Parts(), &slot->Model);
}

void UISelectDevCardPopupView::OnConfirm()
{
    // Without a pick the click raises nothing.
    if (const auto* picked = row_.Picked()) {
        selected_.Raise(picked->Model.Model.Id);
    }
}

} // namespace gui
