/*
 * Builds the menu panel from a widget list and turns its controls' clicks into the view's own
 * events. BuildTemplate makes the nodes with empty texts, and Initialize later fills in the texts
 * and wires the controls, finding them by id through Parts. SetSelectors works the other way,
 * putting given states onto the switches.
 */
#include "gui/game/burger_menu_popup/burger_menu_popup_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace gui {

using platform::ui::Node;
using Id = BurgerMenuPopupWidget;
using W = Widget<Id>;

namespace {

constexpr Vec2 PanelSize{960, 560};
constexpr float RowHeight = 96;
constexpr float RowGap = 24;
constexpr float Inset = 80;
constexpr Vec2 SwitchSize{176, 88};

// The middle of a row, measured down from the panel's top edge, hence negative. Row 0 lies 48
// below the header and row 1 lies 168 below it (96 + 24 + 48).
float RowY(int row)
{
    return -widgets::PopupHeader - row * (RowHeight + RowGap) - RowHeight * 0.5f;
}

// Anchored to the panel's left edge with its pivot at mid-height, which is why RowY gives a row's
// middle. It spans 80 to 560 across the 960 panel.
W RowLabel(Id id, const char* name, int row)
{
    return W{.name = name,
             .id = id,
             .place = {{0, 1}, {0, 1}, {0, 0.5f}, {Inset, RowY(row)}, {480, RowHeight}},
             .setup = widgets::Label({}, look::BodySize, true, platform::ui::Alignment::MiddleLeft)};
}

// Anchored to the right edge, so the inset is negative. The switch spans 704 to 880, which leaves
// 144 free after the label.
W RowSwitch(Id id, const char* name, int row)
{
    return W{.name = name,
             .id = id,
             .place = {{1, 1}, {1, 1}, {1, 0.5f}, {-Inset, RowY(row)}, SwitchSize},
             .setup = widgets::Switch()};
}

} // namespace

std::unique_ptr<Node> UIBurgerMenuPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    const auto spec =
        widgets::PopupFrame<Id>("UIBurgerMenuPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
                                {RowLabel(Id::MusicLabel, "MusicLabel", 0), RowSwitch(Id::Music, "Music", 0),
                                 RowLabel(Id::SoundLabel, "SoundLabel", 1), RowSwitch(Id::Sound, "Sound", 1),
                                 W{.name = "Surrender",
                                   .id = Id::Surrender,
                                   .place = Place::Bottom(RowHeight, widgets::PopupInset + 16, Inset),
                                   .setup = widgets::StateButton(look::Refuse, look::Text)}});
    const auto& ids = Build(*root, spec);
    // The view is added to the same node that the widgets were built on, because Parts looks for
    // the ids on its own owner.
    auto& view = root->AddComponent<UIBurgerMenuPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    // SetupPopupLook is given only the panel and the close button, so surrender has to be added to
    // the animated buttons here.
    view.Look().animationButtons.push_back(ids.Node(Id::Surrender).Ref());
    return root;
}

void UIBurgerMenuPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(GameText("menu_title"));
    parts.Get<platform::ui::Text>(Id::MusicLabel).SetText(GameText("menu_music"));
    parts.Get<platform::ui::Text>(Id::SoundLabel).SetText(GameText("menu_sound"));
    auto& surrender = parts.Get<UIButtonWithStates>(Id::Surrender);
    surrender.SetLabel(GameText("menu_surrender"));
    // Initialize may run again on the same view; without this each press would raise its event
    // once per run.
    handlers_.Clear();
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    handlers_.Add(surrender.OnClick().Subscribe([this] { OnSurrenderPressed(); }));
    handlers_.Add(parts.Get<platform::ui::Toggle>(Id::Sound).ValueChanged().Subscribe(
        [this](bool on) { SoundToggleSwitched(on); }));
    handlers_.Add(parts.Get<platform::ui::Toggle>(Id::Music).ValueChanged().Subscribe(
        [this](bool on) { MusicToggleSwitched(on); }));
}

// Both arguments are plain bools, so a swapped call would still compile: sound comes first. The
// false passed to SetIsOn keeps the handlers wired in Initialize from taking a stored state for
// the player's own change.
void UIBurgerMenuPopupView::SetSelectors(bool sound, bool music)
{
    Parts().Get<platform::ui::Toggle>(Id::Music).SetIsOn(music, false);
    Parts().Get<platform::ui::Toggle>(Id::Sound).SetIsOn(sound, false);
}

} // namespace gui
