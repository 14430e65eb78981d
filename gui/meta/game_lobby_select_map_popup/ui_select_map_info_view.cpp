/*
 * Fills one row of the map list from a map record and turns presses on it into callbacks. Bind
 * stores the callbacks and hooks the button, while Setup can run again whenever the row is given
 * another map. A press hands the row itself to the preview callback, which can then read the ids
 * that Setup stored.
 */
#include "gui/meta/game_lobby_select_map_popup/ui_select_map_info_view.hpp"

#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "platform/ui/text.hpp"

namespace gui {

namespace {

void SetText(const platform::ui::NodeRef& ref, const std::string& text)
{
    // An unset reference is skipped, but a node that is set must have a Text component.
    if (auto* node = ref.Get()) {
        node->GetComponent<platform::ui::Text>()->SetText(text);
    }
}

} // namespace

// Copies the node references only. Ids, callbacks and the click subscription start empty, so a
// copy needs its own Bind before it reacts to presses.
UISelectMapInfoView::UISelectMapInfoView(const UISelectMapInfoView& other)
    : Cloneable(other), nameText(other.nameText), infoText(other.infoText), playersCountText(other.playersCountText),
      gamesCountText(other.gamesCountText), selectedMark(other.selectedMark)
{
}

void UISelectMapInfoView::Bind(Preview onPreview, std::function<void()> onListPressed)
{
    onPreview_ = std::move(onPreview);
    onListPressed_ = std::move(onListPressed);
    // The handler captures this row's address, which is why the subscription can't be shared with
    // a copy.
    click_ = Owner().GetComponent<UIButtonWithStates>()->OnClick().Subscribe([this] { OnClick(true); });
}

void UISelectMapInfoView::Setup(const contract::GameMapListItemDto& map)
{
    MapId = map.MapGuidId;
    MapLongId = map.MapId;
    if (auto* node = nameText.Get()) {
        node->GetComponent<platform::ui::Text>()->SetRichText(false); // a player's map name is never markup
    }
    SetText(nameText, map.Name);
    SetText(infoText, "Brimholt");
    SetText(playersCountText, std::to_string(map.MaxPlayers));
    SetText(gamesCountText, std::to_string(map.GamesCount));
}

void UISelectMapInfoView::OnClick(bool withSound)
{
    // The preview comes before the list callback. OnClick(false) previews the map without running
    // the second one.
    if (onPreview_) {
        onPreview_(*this);
    }
    if (withSound && onListPressed_) {
        onListPressed_();
    }
}

void UISelectMapInfoView::SetSelected(bool selected)
{
    if (auto* node = selectedMark.Get()) {
        node->SetActive(selected);
    }
}

bool UISelectMapInfoView::IsSelected() const
{
    const auto* node = selectedMark.Get();
    return node != nullptr && node->ActiveSelf();
}

void UISelectMapInfoView::RemapReferences(const platform::ui::CloneMap& map)
{
    // After cloning, the references still name the source's nodes until they are remapped here. A
    // new NodeRef field needs a line here and in the copy constructor.
    nameText = Remap(nameText, map);
    infoText = Remap(infoText, map);
    playersCountText = Remap(playersCountText, map);
    gamesCountText = Remap(gamesCountText, map);
    selectedMark = Remap(selectedMark, map);
}

} // namespace gui
