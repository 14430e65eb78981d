/*
 * Shows up to six players as fixed entries and lets one of them be selected at a time.
 * BuildTemplate clones the entries into the row, Initialize collects their components and wires
 * the taps, and Setup fills them, so the calls must come in that order. A tap moves the selection
 * and enables the button, whose click raises the selected id.
 */
#include "gui/game/select_player_popup/select_player_popup_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/choice_popup_parts.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<SelectPlayerPopupWidget>;

namespace {

// Wide enough for a full row: six entries of 240 and five gaps of 24 take 6 * 240 + 5 * 24 = 1560.
constexpr Vec2 PanelSize{1640, 700};

} // namespace

std::unique_ptr<Node> UISelectPlayerPopupView::BuildTemplate(UIAnimationProvider& animations,
                                                             const PictureSource& pictures)
{
    using Id = SelectPlayerPopupWidget;
    auto root = std::make_unique<Node>();
    // Both strips hang from the top edge. The info text runs from 8 above the header's end to 40
    // below it (-8 + 48), and the row starts 64 below it, which leaves a gap of 24.
    const auto spec =
        widgets::PopupFrame<Id>(
            "UISelectPlayerPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
            {W{.name = "Info",
               .id = Id::Info,
               .place = {{0, 1}, {1, 1}, {0.5f, 1}, {0, -widgets::PopupHeader + 8}, {-160, 48}},
               .setup = widgets::Label({}, look::BodySize, false, platform::ui::Alignment::MiddleCenter)},
             W{.name = "Players",
               .id = Id::Players,
               .place = {{0, 1},
                         {1, 1},
                         {0.5f, 1},
                         {0, -widgets::PopupHeader - 64},
                         {-160, UISelectPlayerAvatarView::Size.y + 24}},
               .setup =
                   [](Node& node) {
                       auto& row = node.AddComponent<platform::ui::HorizontalLayoutGroup>();
                       row.spacing = 24;
                       row.childAlignment = platform::ui::Alignment::MiddleCenter;
                   }},
             ChoiceAnswerSpec("Select", Id::SelectButton)});
    const auto& ids = Build(*root, spec);
    const auto entry = UISelectPlayerAvatarView::BuildTemplate(pictures);
    // The entries are part of the template, so the node tree does not grow when a list is shown;
    // index 0 becomes "Player1".
    for (std::size_t i = 0; i < MaxPlayers; ++i) {
        ids.Node(Id::Players).AddChild(entry->Clone()).SetName("Player" + std::to_string(i + 1));
    }
    AddChoicePopupView<UISelectPlayerPopupView>(*root, ids, Id::SelectButton, animations);
    return root;
}

void UISelectPlayerPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = SelectPlayerPopupWidget;
    const auto& parts = Parts();
    WireChoicePopup(
        *this, parts, clicks_, "select_player_title", Id::SelectButton, [this] { OnSelectButton(); },
        "select_player_button");
    Node& players = parts.Node(Id::Players);
    // Relies on BuildTemplate having put at least MaxPlayers entries first in the row, each with
    // its view component.
    for (std::size_t i = 0; i < MaxPlayers; ++i) {
        entries_[i] = players.Child(i)->GetComponent<UISelectPlayerAvatarView>();
        entries_[i]->Wire([this](UISelectPlayerAvatarView& entry) { OnSelect(entry); });
        Animations().SetupButton(entries_[i]->Owner());
    }
}

void UISelectPlayerPopupView::Setup(const std::vector<std::shared_ptr<const UIGamePlayerAvatarModel>>& avatars,
                                    const std::string& infoText, session::UISelectPlayerParams parameters)
{
    using Id = SelectPlayerPopupWidget;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Info).SetText(infoText);
    parts.Get<UIButtonWithStates>(Id::SelectButton).SetInteractable(false);
    // An empty id means no selection and goes with the disabled button set above.
    selectedPlayerId_ = {};
    for (std::size_t i = 0; i < MaxPlayers; ++i) {
        // Hidden first, because the entry's own Setup shows it again. With three avatars, entries
        // 0 to 2 appear and 3 to 5 stay hidden; avatars past the sixth are not shown.
        entries_[i]->Owner().SetActive(false);
        if (i < avatars.size() && avatars[i]) {
            entries_[i]->Setup(avatars[i], parameters);
        }
    }
}

void UISelectPlayerPopupView::OnSelect(UISelectPlayerAvatarView& entry)
{
    if (entry.PlayerId() == selectedPlayerId_) {
        return;
    }
    selectedPlayerId_ = entry.PlayerId();
    Parts().Get<UIButtonWithStates>(SelectPlayerPopupWidget::SelectButton).SetInteractable(true);
    // Clears the whole row before marking the tapped entry, so at most one ring is visible.
    for (auto* other : entries_) {
        other->SetSelected(false);
    }
    entry.SetSelected(true);
}

void UISelectPlayerPopupView::OnSelectButton()
{
    // Guards the event, so that subscribers do not receive an empty id.
    if (!selectedPlayerId_.IsEmpty()) {
        playerSelected_.Raise(selectedPlayerId_);
    }
}

} // namespace gui
