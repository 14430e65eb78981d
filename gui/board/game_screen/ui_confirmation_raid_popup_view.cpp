/*
 * Wires the buttons once, while the callbacks and the tile arrive anew with each Setup. A press
 * consumes both callbacks, so Setup has to come before every further answer.
 */
#include "gui/board/game_screen/ui_confirmation_raid_popup_view.hpp"

namespace gui::board {

void UIConfirmationRaidPopupView::Initialize()
{
    clicks_.Clear();
    SubscribeClick(clicks_, confirmButton, [this] { OnConfirm(); });
    SubscribeClick(clicks_, cancelButton, [this] { OnCancel(); });
    Hide();
}

void UIConfirmationRaidPopupView::Setup(const contract::Guid& hexId, std::vector<platform::ui::NodeRef> place,
                                        std::function<void(const contract::Guid&)> onConfirm,
                                        std::function<void()> onCancel)
{
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
    _choosenHexId = hexId;
    if (auto* anchor = Owner().GetComponent<BubbleAnchor>()) {
        anchor->Follow(std::move(place));
    }
}

void UIConfirmationRaidPopupView::OnConfirm()
{
    // The callback is moved to a local and both members are cleared before the call. The callback
    // may therefore call Setup for another tile: clearing afterwards would wipe the callbacks it
    // had just installed.
    auto confirm = std::move(_onConfirm);
    _onConfirm = nullptr;
    _onCancel = nullptr;
    if (confirm) {
        confirm(_choosenHexId);
    }
}

void UIConfirmationRaidPopupView::OnCancel()
{
    auto cancel = std::move(_onCancel);
    _onConfirm = nullptr;
    _onCancel = nullptr;
    if (cancel) {
        cancel();
    }
}

void UIConfirmationRaidPopupView::RemapReferences(const platform::ui::CloneMap& map)
{
    confirmButton = Remap(confirmButton, map);
    cancelButton = Remap(cancelButton, map);
}

} // namespace gui::board
