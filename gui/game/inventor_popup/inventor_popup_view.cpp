/*
 * Shows two tile slots and a confirm button in a panel at the right edge of the screen.
 * BuildTemplate creates the nodes, and Initialize looks up the slots and wires the buttons, so it
 * must run before Setup, HexSelected or Refresh, which use the slot pointers. Setup empties the
 * slots, HexSelected fills them one by one, and Refresh then decides whether confirming is
 * possible.
 */
#include "gui/game/inventor_popup/inventor_popup_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/choice_popup_parts.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<InventorPopupWidget>;

std::unique_ptr<Node> UIDevCardInventorPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    using Id = InventorPopupWidget;
    // The vertical offsets build on this 32: the hint starts at 104 and, 96 high, ends at 200,
    // which leaves 28 before the slots at 228.
    constexpr float inset = 32;
    auto root = std::make_unique<Node>();
    // The root has no graphic: rays outside the panel reach the board.
    const W spec{
        .name = "UIDevCardInventorPopupView",
        .id = Id::Root,
        .place = Place::Stretch(),
        .children = {W{
            .name = "Panel",
            .id = Id::Panel,
            .place = {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {PanelWidth, 640}},
            .setup = widgets::PopupPanel(),
            .children = {W{.name = "Title",
                           .id = Id::Title,
                           .place = Place::Top(64, inset, inset + look::MinTouchTarget),
                           .setup = widgets::Label({}, look::TitleSize, true)},
                         W{.name = "Close",
                           .id = Id::Close,
                           .place = Place::TopRight({look::MinTouchTarget, look::MinTouchTarget}, {16, 16}),
                           .setup = widgets::GlyphButton("\xc3\x97")},
                         W{.name = "Hint",
                           .id = Id::Hint,
                           .place = Place::Top(96, inset + 72, inset),
                           .setup = widgets::Label({}, look::CaptionSize, false, platform::ui::Alignment::MiddleCenter,
                                                   look::Text.WithAlpha(0.85f))},
                         W{.name = "Slots",
                           .id = Id::Slots,
                           .place = Place::Top(UIDevCardInventorHexView::Size.y, inset + 196, inset),
                           .setup =
                               [](Node& node) {
                                   auto& row = node.AddComponent<platform::ui::HorizontalLayoutGroup>();
                                   row.spacing = 40;
                                   row.childAlignment = platform::ui::Alignment::MiddleCenter;
                               }},
                         W{.name = "Confirm",
                           .id = Id::ConfirmButton,
                           .place = Place::Bottom(96, inset, inset),
                           .setup = widgets::StateButton(look::Accent, look::OnAccent)}}}},
        .active = false};
    const auto& ids = Build(*root, spec);
    // Initialize finds the slots by child index, so these two must stay the first children of the
    // Slots node.
    for (int i = 0; i < 2; ++i) {
        Node& slot = ids.Node(Id::Slots).AddChild(UIDevCardInventorHexView::BuildTemplate());
        slot.SetName("Tile" + std::to_string(i + 1));
    }
    auto& view = root->AddComponent<UIDevCardInventorPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    view.Look().animationButtons.push_back(ids.Node(Id::ConfirmButton).Ref());
    return root;
}

void UIDevCardInventorPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = InventorPopupWidget;
    const auto& parts = Parts();
    auto& hint = parts.Get<platform::ui::Text>(Id::Hint);
    hint.SetText(GameText("inventor_hint"));
    hint.SetWrap(true);
    WireChoicePopup(*this, parts, clicks_, "inventor_title", Id::ConfirmButton, [this] { OnConfirm(); });
    for (int i = 0; i < 2; ++i) {
        slots_[i] = parts.Node(Id::Slots).Child(i)->GetComponent<UIDevCardInventorHexView>();
        // Lets a slot have the confirm button checked again. The lambda holds this view, which
        // therefore has to outlive the slots' use of it.
        slots_[i]->Initialize([this](UIDevCardInventorHexView&) { Refresh(); });
        Animations().SetupButton(slots_[i]->Owner());
    }
}

void UIDevCardInventorPopupView::Setup()
{
    // Clears the choice of an earlier showing; the refresh after it disables the confirm button
    // until two tiles are chosen again.
    for (auto* slot : slots_) {
        slot->Reset();
    }
    Refresh();
}

void UIDevCardInventorPopupView::HexSelected(const BrimholtGameplay::Models::HexModel& hex,
                                             platform::ui::SpriteId picture)
{
    // The tile goes into the first empty slot and the loop stops there, or one tap would fill
    // both. With both slots full the tap changes nothing; if only the first is empty, the next
    // tile goes there.
    for (auto* slot : slots_) {
        if (!slot->HexModel) {
            slot->SetHex(hex, picture);
            break;
        }
    }
    Refresh();
}

void UIDevCardInventorPopupView::Refresh()
{
    Parts()
        .Get<UIButtonWithStates>(InventorPopupWidget::ConfirmButton)
        .SetInteractable(slots_[0]->HexModel && slots_[1]->HexModel);
}

void UIDevCardInventorPopupView::OnConfirm()
{
    // Tested here as well as in Refresh, because the next line reads both models. The ids are
    // raised in slot order, which need not be the order of the taps.
    if (slots_[0]->HexModel && slots_[1]->HexModel) {
        confirm_.Raise(slots_[0]->HexModel->Id, slots_[1]->HexModel->Id);
    }
}

} // namespace gui
