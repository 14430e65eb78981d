#pragma once
// The layout both lists of games give an entry: the map's name along the top; under it the ranked star, the mode,
// the victory points and the time per turn (with the time left in my games); four player places; the select button
// at the right. The list's own entry and place types are wired into it by WireGameEntry.
#include <string>
#include <vector>

#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_select_game_view.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "platform/ui/node.hpp"

namespace gui {

inline constexpr Vec2 GameEntrySize{1640, 150};
inline constexpr int GameEntrySeats = 4;

struct GameEntrySeat
{
    platform::ui::Node* seat = nullptr;
    platform::ui::Node* empty = nullptr;  // the free seat's panel
    platform::ui::Node* avatar = nullptr; // where the chip's parts go
};

struct GameEntryNodes
{
    platform::ui::Node* star = nullptr;
    platform::ui::Node* mapInfo = nullptr;
    platform::ui::Node* mapName = nullptr;
    platform::ui::Node* victoryPoints = nullptr;
    platform::ui::Node* time = nullptr;
    platform::ui::Node* select = nullptr;
    platform::ui::Node* timeBackground = nullptr; // my games only
    platform::ui::Node* countdown = nullptr;      // my games only, with a UITimerReverse
    std::vector<GameEntrySeat> seats;
};

GameEntryNodes LayOutGameEntry(platform::ui::Node& node, bool isMyGame, const std::string& selectLabel);

// Puts a TPlayer on every seat, with the chip's parts under its avatar object, and wires the parts into the entry.
template <class TPlayer> void WireGameEntry(UISelectGameView<TPlayer>& game, const GameEntryNodes& nodes)
{
    constexpr float ChipSize = 64;
    game.star = nodes.star->Ref();
    game.mapInfo = nodes.mapInfo->Ref();
    game.mapName = nodes.mapName->Ref();
    game.victoryPointsText = nodes.victoryPoints->Ref();
    game.timeText = nodes.time->Ref();
    game.selectGameButton = nodes.select->Ref();
    for (const GameEntrySeat& seat : nodes.seats) {
        auto& player = seat.seat->AddComponent<TPlayer>();
        lobby::AddChipParts(*seat.avatar, player, ChipSize);
        player.avatarRoot = seat.avatar->Ref();
        player.emptyPanel = seat.empty->Ref();
        player.SetEmpty();
        game.players.push_back(seat.seat->Ref());
    }
}

// Wires a built list of games into its view: the popup's look on its panel and close button, the entry template,
// and the list's scrolled content as the entries' container.
template <class Id, class TView> void WireGameListPopup(TView& view, const WidgetIds<Id>& ids)
{
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    view.entryTemplate = ids.Node(Id::EntryTemplate).Ref();
    view.gamesRoot = lobby::ScrollContent(ids.Node(Id::List)).Ref();
}

} // namespace gui
