/*
 * Gives the game-list bases the concrete types they need to be tested. BuildTemplate makes the
 * node tree, attaches the view and wires its references; the caller then puts the tree into a GUI
 * and calls Initialize. When the view asks for its games, GetGameList passes the test's list
 * straight to SetLobbies, which fills entries made after the hidden entry template. Two counters
 * let a test see how often the list was requested and how often an entry was set up.
 */
#pragma once
// A small concrete list of games over the game-list bases, laid out as the meta-game's lists are: a card per game
// with the ranked star, the map's name and kind, the points and the time per turn, four player places and a select
// button. It asks for its games by handing back the list a test gave it.
#include <memory>
#include <string>
#include <vector>

#include "gui/framework/look.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/avatar_chip.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_select_game_popup_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"

namespace bh_test {

// Clone copies the concrete type, so a place in a copied entry is again a ListPlayerView that
// GetComponent can find.
class ListPlayerView final : public gui::UISelectGamePlayerView
{
  public:
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<ListPlayerView>(*this); }
};

class ListGameView final : public gui::UISelectGameView<ListPlayerView>
{
  public:
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<ListGameView>(*this); }
};

// Keys by which BuildTemplate finds the built nodes again, to attach components to them.
enum class ListWidget { Backdrop, Panel, Title, Close, Games, Entry };

class ListPopupView final : public gui::UISelectGamePopupView<ListGameView, ListPlayerView>
{
  public:
    // The number of places built into the entry, and so the most players one game can show.
    static constexpr int Seats = 4;
    // Also fixes where the select button stands, so a change of width moves the button along with
    // the right edge.
    static constexpr gui::Vec2 EntrySize{1400, 150};

    using UISelectGamePopupView::UISelectGamePopupView;

    // Handed over without being emptied, so each showing gets the same games until the test
    // changes them.
    std::vector<BrimholtGameplay::Models::GameInfoModel> games; // what GetGameList hands back
    int listRequests = 0;
    // Goes up for each entry that is filled, whether it is new or reused.
    int setupCalls = 0;

    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<ListPopupView>(*this); }

    static std::unique_ptr<platform::ui::Node> BuildTemplate(gui::UIAnimationProvider& animations,
                                                             const gui::PictureSource& pictureOf);

  protected:
    // Answers within the call, so the entries are there as soon as the list has been requested and
    // a test has nothing to wait for.
    void GetGameList() override
    {
        ++listRequests;
        SetLobbies(games);
    }
    void SetupGameView(ListGameView&) override { ++setupCalls; }
};

// The returned root owns everything, the view included; the references set here point at nodes
// inside that tree. An empty pictureOf is accepted, which lets tests of behaviour run without any
// pictures.
inline std::unique_ptr<platform::ui::Node> ListPopupView::BuildTemplate(gui::UIAnimationProvider& animations,
                                                                        const gui::PictureSource& pictureOf)
{
    using platform::ui::Node;
    using W = gui::Widget<ListWidget>;
    namespace look = gui::look;
    auto root = std::make_unique<Node>();
    auto spec = gui::widgets::PopupFrame<ListWidget>(
        "ListPopupView", {ListWidget::Backdrop, ListWidget::Panel, ListWidget::Title, ListWidget::Close}, {1500, 860},
        "Open games",
        {W{.name = "Games",
           .id = ListWidget::Games,
           .place = gui::Place::Top(0, gui::widgets::PopupHeader, 50),
           .setup =
               [](Node& node) {
                   auto& list = node.AddComponent<platform::ui::VerticalLayoutGroup>();
                   list.spacing = 24;
                   list.childAlignment = platform::ui::Alignment::UpperCenter;
                   list.fitHeight = true;
               }},
         W{.name = "Entry", .id = ListWidget::Entry, .place = gui::Place::Sized(EntrySize), .active = false}});
    const auto& ids = gui::Build(*root, spec);
    auto& view = root->AddComponent<ListPopupView>(animations);
    gui::widgets::SetupPopupLook(view, ids.Node(ListWidget::Panel), ids.Node(ListWidget::Close));
    view.gamesRoot = ids.Node(ListWidget::Games).Ref();
    if (pictureOf) {
        view.mockAvatarFrame = pictureOf("sprites/avatars/default_frame.svg");
    }

    // Built inactive because it is a pattern for the entries and not a game: it stands outside the
    // Games list and must not be seen itself.
    Node& entry = ids.Node(ListWidget::Entry);
    view.entryTemplate = entry.Ref();
    entry.AddComponent<platform::ui::Image>(look::Control, look::PanelRadius);
    auto& game = entry.AddComponent<ListGameView>();
    // Places a child from the middle of the entry's left edge: x counts from that edge and y from
    // the centre line, upwards. The map's name at y 20 and 44 high covers -2 to 42, and the line
    // below it at -24 and 36 high covers -42 to -6, so the two do not touch.
    const auto place = [&entry](const char* name, gui::Vec2 position, gui::Vec2 size) -> Node& {
        Node& node = entry.CreateChild(name);
        node.EditTransform().anchorMin = node.EditTransform().anchorMax = {0, 0.5f};
        node.EditTransform().pivot = {0, 0.5f};
        node.EditTransform().anchoredPosition = position;
        node.EditTransform().sizeDelta = size;
        return node;
    };
    const auto label = [&](const char* name, gui::Vec2 position, gui::Vec2 size, float fontSize, bool bold,
                           platform::ui::Color colour) -> Node& {
        Node& node = place(name, position, size);
        auto& text = node.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{fontSize, bold}, colour);
        text.SetAlignment(platform::ui::Alignment::MiddleLeft);
        // Without wrapping, a long map name stays on its one line instead of growing into the line
        // below.
        text.SetWrap(false);
        return node;
    };
    // With no picture source the images are still created, only without a sprite, so the
    // references below are valid either way.
    const auto star = pictureOf ? pictureOf("sprites/stats/victory_points.svg") : platform::ui::NoSprite;
    Node& rankedStar = place("Star", {24, 0}, {56, 56});
    // The picture does not take the pointer, so it cannot stand in the way of a click.
    rankedStar.AddComponent<platform::ui::Image>(star, look::Text).raycastTarget = false;
    game.star = rankedStar.Ref();
    game.mapName = label("MapName", {100, 20}, {330, 44}, look::BodySize, true, look::Text).Ref();
    game.mapInfo = label("MapInfo", {100, -24}, {330, 36}, look::CaptionSize, false, look::Accent).Ref();
    // Uses the same picture as the ranked star but is not kept in the view: the star is switched
    // with the kind of game, while this glyph belongs to the points and stays.
    Node& points = place("PointsGlyph", {450, 20}, {36, 36});
    points.AddComponent<platform::ui::Image>(star, look::Text).raycastTarget = false;
    game.victoryPointsText = label("Points", {496, 20}, {120, 44}, look::BodySize, true, look::Text).Ref();
    game.timeText = label("Time", {450, -24}, {170, 36}, look::CaptionSize, false, look::Text.WithAlpha(0.8f)).Ref();
    for (int seat = 0; seat < Seats; ++seat) {
        // The places start at x 650, 762, 874 and 986. Each is 96 wide, which leaves gaps of 16,
        // and the last ends at 1082, short of the select button at 1176.
        Node& slot = place(("Seat" + std::to_string(seat)).c_str(), {650 + seat * 112.0f, 0}, {96, 130});
        auto& player = slot.AddComponent<ListPlayerView>();
        Node& avatar = slot.CreateChild("Avatar");
        avatar.Stretch();
        gui::widgets::AddAvatarChip(avatar, player, {0, 14}, 76, pictureOf, false, 30, 104);
        // A place starts out empty: the avatar is off and the panel with the plus shows until a
        // player is put there.
        avatar.SetActive(false);
        Node& empty = slot.CreateChild("Empty");
        empty.EditTransform().anchoredPosition = {0, 14};
        empty.EditTransform().sizeDelta = {76, 76};
        // The radius of 38 is half of the 76 side, which makes the panel a circle.
        empty.AddComponent<platform::ui::Image>(look::Panel.WithAlpha(1), 38).raycastTarget = false;
        Node& plus = empty.CreateChild("Plus");
        plus.Stretch();
        plus.AddComponent<platform::ui::Text>("+", platform::ui::FontSpec{look::TitleSize, true},
                                              look::Text.WithAlpha(0.5f));
        player.avatarRoot = avatar.Ref();
        player.emptyPanel = empty.Ref();
        // The order of this list is the order in which players are seated, from left to right.
        game.players.push_back(slot.Ref());
    }
    // 1400 - 24 - 200 = 1176, so the button ends 24 before the entry's right edge.
    Node& select = place("Select", {EntrySize.x - 24 - 200, 0}, {200, 96});
    gui::widgets::StateButton(look::Accent, look::OnAccent, "Join")(select);
    game.selectGameButton = select.Ref();
    return root;
}

} // namespace bh_test
