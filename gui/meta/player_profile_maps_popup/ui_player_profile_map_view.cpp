/*
 * Shows one map in a row and passes clicks on its buttons to the callbacks given to Initialize.
 * Setup can refill the row without binding again: a click hands over the row itself, so the
 * receiver reads the ids of the map shown at that moment.
 */
#include "gui/meta/player_profile_maps_popup/ui_player_profile_map_view.hpp"

#include "gui/meta/profile/profile_widgets.hpp"
#include "platform/ui/selectable.hpp"

namespace gui {

namespace {

platform::ui::Button* ButtonOf(const platform::ui::NodeRef& ref)
{
    platform::ui::Node* node = ref.Get();
    return node != nullptr ? node->GetComponent<platform::ui::Button>() : nullptr;
}

} // namespace

// Callbacks and subscriptions are not copied with a row, so each copy needs this call of its own.
// A row without one of the buttons just skips that binding.
void UIPlayerProfileMapView::Initialize(RowCallback onPlay, RowCallback onEdit)
{
    onPlay_ = std::move(onPlay);
    onEdit_ = std::move(onEdit);
    // Dropping the earlier subscriptions keeps a repeated call from reporting each click twice.
    clicks_.Clear();
    if (auto* play = ButtonOf(playButton)) {
        clicks_.Add(play->OnClick().Subscribe([this] { OnPlay(); }));
    }
    if (auto* edit = ButtonOf(editButton)) {
        clicks_.Add(edit->OnClick().Subscribe([this] { OnEdit(); }));
    }
}

void UIPlayerProfileMapView::Setup(const contract::GameMapListItemDto& map)
{
    MapId = map.MapGuidId;
    MapLongId = map.MapId;
    profile::SetText(nameText, map.Name);
    profile::SetText(infoText, "Brimholt");
    profile::SetText(playersText, std::to_string(map.MaxPlayers));
    profile::SetText(gamesText, std::to_string(map.GamesCount));
}

void UIPlayerProfileMapView::OnPlay()
{
    if (onPlay_) {
        onPlay_(*this);
    }
}

void UIPlayerProfileMapView::OnEdit()
{
    if (onEdit_) {
        onEdit_(*this);
    }
}

void UIPlayerProfileMapView::RemapReferences(const platform::ui::CloneMap& map)
{
    nameText = Remap(nameText, map);
    infoText = Remap(infoText, map);
    playersText = Remap(playersText, map);
    gamesText = Remap(gamesText, map);
    playButton = Remap(playButton, map);
    editButton = Remap(editButton, map);
}

} // namespace gui
