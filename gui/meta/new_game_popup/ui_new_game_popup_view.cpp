/*
 * Builds the popup's node tree as a template and wires its buttons to the events the mediator
 * listens to. BuildTemplate lays out four mode tiles and the settings button without mode texts.
 * Initialize then fills in the localized strings and forwards each click to a slot of events_. The
 * copy constructor passes on the base part only, so a clone starts with its own empty events and
 * handlers and needs its own Initialize.
 */
#include "gui/meta/new_game_popup/ui_new_game_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = NewGamePopupWidget;
using W = Widget<Id>;

namespace {

constexpr Vec2 PanelSize{1120, 640};
constexpr Vec2 TileSize{480, 160};
constexpr float TileGap = 40;

Place Tile(int column, int row)
{
    // The tiles sit in a two by two grid placed from its middle. Column 0 gives x = -(480 + 40) /
    // 2 = -260 and column 1 gives 260, which leaves TileGap between the inner edges at -20 and 20.
    // Row 0 has y = 20 and row 1 has y = 20 - 200 = -180, again 40 apart.
    const float x = (column == 0 ? -1 : 1) * (TileSize.x + TileGap) * 0.5f;
    const float y = 20 - row * (TileSize.y + TileGap);
    return Place::Centered(TileSize, {x, y});
}

// A dark veil with a caption over a mode that cannot be played yet; it lets the button's presses through, and the
// button's own label through to be read.
W LockMark(Id id, Id label, const char* name)
{
    // The mark starts inactive and its label empty: Initialize writes the text, and a mark stays
    // hidden until SetAvailableGameModes activates it.
    return W{
        .name = name,
        .id = id,
        .place = Place::Stretch(),
        .setup = widgets::Panel(platform::ui::Color::FromRgb(0x0d1b2a, 0.4f), look::ButtonRadius),
        .children = {W{.name = "Label",
                       .id = label,
                       .place = Place::Stretch(0, 0, 0, 16),
                       .setup = widgets::Label("", look::CaptionSize, true, platform::ui::Alignment::LowerCenter)}},
        .active = false};
}

W ModeButton(Id id, const char* name, int column, int row, std::optional<W> lock)
{
    // The sum of column and row is 0 for the top-left tile alone, so just that one gets the accent
    // colours.
    W button{.name = name,
             .id = id,
             .place = Tile(column, row),
             .setup = widgets::StateButton(column + row == 0 ? look::Accent : look::Control,
                                           column + row == 0 ? look::OnAccent : look::Text)};
    // As a child of the button, the mark stretches over the tile and follows its place; a button
    // given no lock has no such child.
    if (lock) {
        button.children.push_back(std::move(*lock));
    }
    return button;
}

} // namespace

std::unique_ptr<Node> UINewGamePopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    const auto spec = widgets::PopupFrame<Id>(
        "UINewGamePopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {ModeButton(Id::Live, "Live", 0, 0, LockMark(Id::LiveLock, Id::LiveLockLabel, "LiveLock")),
         ModeButton(Id::Daily, "Daily", 1, 0, LockMark(Id::DailyLock, Id::DailyLockLabel, "DailyLock")),
         ModeButton(Id::Lobbies, "Lobbies", 0, 1, LockMark(Id::LobbiesLock, Id::LobbiesLockLabel, "LobbiesLock")),
         ModeButton(Id::Custom, "Custom", 1, 1, std::nullopt),
         W{.name = "Settings",
           .id = Id::Settings,
           .place = {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {look::MinTouchTarget, look::MinTouchTarget}},
           .setup = widgets::GlyphButton("\xe2\x9a\x99")}});
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UINewGamePopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

// Takes the texts from the localization provider here, not in BuildTemplate, so the template
// itself holds no mode captions.
void UINewGamePopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(app::LocalizationProvider::GetMainMenuString("new_game_title"));
    const std::pair<Id, const char*> labels[] = {{Id::Live, "new_game_live"},
                                                 {Id::Daily, "new_game_daily"},
                                                 {Id::Lobbies, "new_game_lobbies"},
                                                 {Id::Custom, "new_game_custom"}};
    for (const auto& [id, key] : labels) {
        parts.Get<UIButtonWithStates>(id).SetLabel(app::LocalizationProvider::GetMainMenuString(key));
    }
    for (const Id lock : {Id::LiveLockLabel, Id::DailyLockLabel, Id::LobbiesLockLabel}) {
        parts.Get<platform::ui::Text>(lock).SetText(app::LocalizationProvider::GetMainMenuString("new_game_locked"));
    }
    // A repeated Initialize must not leave two subscriptions on one button, or a single click
    // would raise its event twice.
    handlers_.Clear();
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    // The numbers are positions in events_ and must match the getters in the header:
    // LiveGamePressed returns slot 0, CustomGamePressed slot 3.
    const std::pair<Id, int> buttons[] = {{Id::Live, 0}, {Id::Daily, 1}, {Id::Lobbies, 2}, {Id::Custom, 3}};
    for (const auto& [id, index] : buttons) {
        // The index is copied into the handler because the buttons array is gone once Initialize
        // returns, while the handler lives on.
        handlers_.Add(parts.Get<UIButtonWithStates>(id).OnClick().Subscribe([this, i = index] { events_[i].Raise(); }));
    }
    // The settings button is made by GlyphButton and is a plain Button, not a UIButtonWithStates,
    // so it cannot join the loop above; slot 4 is its event.
    handlers_.Add(parts.Get<platform::ui::Button>(Id::Settings).OnClick().Subscribe([this] { events_[4].Raise(); }));
}

void UINewGamePopupView::SetAvailableGameModes()
{
    const auto& parts = Parts();
    // Interactability and mark are separate and have to change together: the mark does not stop
    // presses, so a locked mode must also have its button disabled.
    parts.Get<UIButtonWithStates>(Id::Daily).SetInteractable(false);
    parts.Node(Id::DailyLock).SetActive(true);
    parts.Get<UIButtonWithStates>(Id::Live).SetInteractable(true);
    parts.Node(Id::LiveLock).SetActive(false);
}

} // namespace gui
