/*
 * Wires the two buttons once in Initialize, then is refilled by Setup for each placement. Both
 * answers pass on the model of the latest Setup and keep the callbacks, so the same bubble can
 * answer again without new wiring.
 */
#include "gui/board/game_screen/ui_confirm_building_popup_view.hpp"

#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui::board {

void UIConfirmBuildingPopupView::Initialize(BuildingCallback onConfirm, BuildingCallback onCancel)
{
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
    clicks_.Clear();
    SubscribeClick(clicks_, confirmButton, [this] { OnConfirm(); });
    SubscribeClick(clicks_, cancelButton, [this] { OnCancel(); });
    Hide();
}

void UIConfirmBuildingPopupView::Setup(BuildingModelPtr buildingModel, const std::string& message,
                                       std::vector<platform::ui::NodeRef> place)
{
    // The anchor is optional: without one the bubble stays where its layout put it, while the
    // model and text are still replaced.
    if (auto* anchor = Owner().GetComponent<BubbleAnchor>()) {
        anchor->Follow(std::move(place));
    }
    _buildingModel = std::move(buildingModel);
    if (auto* node = messageText.Get()) {
        if (auto* text = node->GetComponent<platform::ui::Text>()) {
            text->SetText(message);
        }
    }
}

std::string UIConfirmBuildingPopupView::Message() const
{
    // A missing node or Text component gives an empty string, the same result as an empty message.
    const auto* node = messageText.Get();
    const auto* text = node ? node->GetComponent<platform::ui::Text>() : nullptr;
    return text ? text->GetText() : std::string{};
}

void UIConfirmBuildingPopupView::OnConfirm()
{
    if (_onConfirm) {
        _onConfirm(_buildingModel);
    }
}

void UIConfirmBuildingPopupView::OnCancel()
{
    if (_onCancel) {
        _onCancel(_buildingModel);
    }
}

void UIConfirmBuildingPopupView::RemapReferences(const platform::ui::CloneMap& map)
{
    messageText = Remap(messageText, map);
    confirmButton = Remap(confirmButton, map);
    cancelButton = Remap(cancelButton, map);
}

} // namespace gui::board
