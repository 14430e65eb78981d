/*
 * Gives the profile popups their shared tab bar behaviour: tab buttons with a selected face, the
 * binding of presses to the tab events, and the choice between deleting an account and cancelling
 * that. A press only raises an event; the selection is set once, while the tabs are initialised.
 */
#include "gui/meta/profile/ui_player_profile_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;

std::string ProfileString(const std::string& key)
{
    return app::LocalizationProvider::GetMainMenuString(key);
}

WidgetSetup TabButton(std::string label)
{
    // The setup keeps its own copy of the label, because it runs after this function has returned.
    return [label = std::move(label)](Node& node) {
        widgets::StateButton(look::Control, look::Text, label)(node);
        Node& selected = node.CreateChild("Selected");
        selected.Stretch();
        selected.AddComponent<platform::ui::Image>(look::Accent, look::ButtonRadius).raycastTarget = false;
        // The selected face covers the normal one, label included, so it needs a label of its own
        // in the contrasting colour.
        Node& text = selected.CreateChild("Label");
        text.Stretch(16, 8, 16, 8);
        text.AddComponent<platform::ui::Text>(label, platform::ui::FontSpec{look::BodySize, true}, look::OnAccent)
            .SetWrap(false);
        selected.SetActive(false);
        // StateButton has to run first, as it adds the component fetched here.
        auto& button = *node.GetComponent<UIButtonWithStates>();
        button.statesBlock.selectedState = selected.Ref();
    };
}

void UIPlayerProfilePopupView::InitializeTabs(std::array<UIButtonWithStates*, 3> buttons, ProfileTab own)
{
    // The first entry doubles as the mark that the buttons are bound, so a second call doesn't
    // subscribe again. All three pointers must be set, since they are used unchecked below.
    if (buttons_[0] != nullptr) {
        return;
    }
    buttons_ = buttons;
    tabClicks_.Add(buttons_[0]->OnClick().Subscribe([this] { OnGeneralClicked(); }));
    tabClicks_.Add(buttons_[1]->OnClick().Subscribe([this] { OnMapsClicked(); }));
    tabClicks_.Add(buttons_[2]->OnClick().Subscribe([this] { OnHistoryClicked(); }));
    UnselectButtons();
    // The enum's order has to match the array's: Maps is 1 and picks the second button.
    buttons_[static_cast<std::size_t>(own)]->SetSelected(true);
}

void UIPlayerProfilePopupView::ShowDeletionOptions(Node& deleteButton, Node& cancelButton, Node& note,
                                                   bool isAccountDeletionScheduled)
{
    deleteButton.SetActive(!isAccountDeletionScheduled);
    cancelButton.SetActive(isAccountDeletionScheduled);
    note.SetActive(isAccountDeletionScheduled);
}

void UIPlayerProfilePopupView::UnselectButtons()
{
    for (UIButtonWithStates* button : buttons_) {
        // The entries are null until InitializeTabs, so an earlier call does nothing.
        if (button != nullptr) {
            button->SetSelected(false);
        }
    }
}

} // namespace gui
