/*
 * Builds the node tree of the my-games popup and keeps its title and entries in step with the list
 * of games. A request for the list first releases the old entries and then raises an event; the
 * answer arrives through SetLobbies, which also puts the number of games in the title. The time
 * postfixes are stored in the view and copied to each entry during its setup, so they have to be
 * set before the list is filled.
 */
#include "gui/meta/my_games_popup/ui_my_games_popup_view.hpp"

#include <fmt/format.h>

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/game_lists/game_entry_layout.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = MyGamesWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

constexpr Vec2 PanelSize{1800, 1000};

std::string Title()
{
    return app::LocalizationProvider::GetMainMenuString("my_games_title");
}

// Prepares the entry template: the shared layout creates the nodes, the shared wiring connects
// them to the entry's view, and the rest adds what this list has on top, namely the two colour
// pairs, the countdown and the points badges.
void EntrySetup(Node& node)
{
    const GameEntryNodes nodes =
        LayOutGameEntry(node, true, app::LocalizationProvider::GetMainMenuString("game_list_play"));
    auto& game = node.AddComponent<UIMyGameView>();
    WireGameEntry(game, nodes);
    // Each state pairs a full colour with a faint background of the same hue: the accent at 0.14
    // opacity when active, grey at 0.12 when waiting.
    game.activeColor = look::Accent;
    game.activeBackgroundColor = look::Accent.WithAlpha(0.14f);
    game.waitingColor = platform::ui::Color::FromRgb(0xb0b5be);
    game.waitingBackgroundColor = platform::ui::Color::FromRgb(0xb0b5be, 0.12f);
    game.timeBackground = nodes.timeBackground->Ref();
    game.countdown = nodes.countdown->Ref();
    // Each place shows its player's points at the chip's upper right.
    for (const GameEntrySeat& seat : nodes.seats) {
        Node& points = seat.avatar->CreateChild("VictoryPoints");
        // Anchor and pivot both sit at the upper right corner, so the offset of -8 moves the 44 by
        // 32 badge 8 units in from the chip's right edge, with its top flush.
        points.EditTransform().anchorMin = points.EditTransform().anchorMax = {1, 1};
        points.EditTransform().pivot = {1, 1};
        points.EditTransform().anchoredPosition = {-8, 0};
        points.EditTransform().sizeDelta = {44, 32};
        // The badge is only decoration and must not catch presses meant for what lies beneath it.
        points.AddComponent<platform::ui::Image>(look::Accent, 16).raycastTarget = false;
        Node& label = points.CreateChild("Text");
        label.Stretch();
        label.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::CaptionSize, true}, look::OnAccent)
            .SetWrap(false);
        // The seat must already carry its player view here, since the lookup result is used
        // without a check.
        seat.seat->GetComponent<UIMyGamePlayerView>()->victoryPointsText = label.Ref();
    }
}

} // namespace

std::unique_ptr<Node> UIMyGamesPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    std::vector<W> parts = {
        W{.name = "History",
          .id = Id::History,
          .place = TopLeft(80, 136, 300, 88),
          .setup = widgets::StateButton(look::Control, look::Text,
                                        app::LocalizationProvider::GetMainMenuString("my_games_history"))},
        W{.name = "List",
          .id = Id::List,
          .place = TopLeft(80, 250, GameEntrySize.x, 710),
          .setup = lobby::ScrollList(16)},
        W{.name = "Entry",
          .id = Id::EntryTemplate,
          .place = TopLeft(0, 0, GameEntrySize.x, GameEntrySize.y),
          .setup = EntrySetup,
          .active = false},
    };
    const auto spec = widgets::PopupFrame<Id>("UIMyGamesPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                              PanelSize, Title(), std::move(parts));
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIMyGamesPopupView>(animations);
    // The wiring needs both the built parts and the view component, so it follows Build and
    // AddComponent.
    WireGameListPopup(view, ids);
    return root;
}

void UIMyGamesPopupView::InitializeControls()
{
    const auto& parts = Parts();
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    handlers_.Add(parts.Get<UIButtonWithStates>(Id::History).OnClick().Subscribe([this] { history_.Raise(); }));
}

void UIMyGamesPopupView::GetGameList()
{
    // Releasing comes first because a subscriber may fill the list while Raise is still running;
    // the other way round, the new entries would be thrown away.
    ReleaseGames();
    listRequired_.Raise();
}

void UIMyGamesPopupView::SetupTimeLocalization(std::string day, std::string hour, std::string minute,
                                               std::string second)
{
    // The order day, hour, minute, second is what SetupGameView relies on when it reads the array
    // by index.
    postfixes_ = {std::move(day), std::move(hour), std::move(minute), std::move(second)};
}

void UIMyGamesPopupView::SetupGameView(UIMyGameView& entry)
{
    entry.SetupTimeLocalization(postfixes_[0], postfixes_[1], postfixes_[2], postfixes_[3]);
}

void UIMyGamesPopupView::SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games)
{
    UISelectGamePopupView::SetLobbies(games);
    // Set after the base call, as a release of the old games within it would put the plain title
    // back. Three games append \" (3)\", and an empty list shows \" (0)\".
    Parts().Get<platform::ui::Text>(Id::Title).SetText(Title() + fmt::format(" ({0})", games.size()));
}

void UIMyGamesPopupView::ReleaseGames()
{
    // Takes the count off the title, so no stale number stands there while the list is empty.
    Parts().Get<platform::ui::Text>(Id::Title).SetText(Title());
    UISelectGamePopupView::ReleaseGames();
}

} // namespace gui
