/*
 * Builds the node tree for picking two die values and turns toggle presses into a pair of numbers.
 * BuildTemplate lays out two rows of six faces; Initialize then looks up the toggles in that tree,
 * stores them in first_ and second_ and subscribes to them. Setup clears the choice for a new
 * showing, and since it goes through the stored toggle pointers it must come after Initialize.
 * From then on a toggle change makes OnValueChanged read both rows into value1_ and value2_, and
 * OnConfirmed raises the pair.
 */
#include "gui/game/alchemist_popup/alchemist_popup_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/choice_popup_parts.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<AlchemistPopupWidget>;

namespace {

constexpr Vec2 PanelSize{1240, 760};
constexpr float Face = 112;
constexpr float Left = 80;
constexpr platform::ui::Color Pip = platform::ui::Color::FromRgb(0x1b1f2a);

// The pips of a face, as offsets from its centre in pip steps.
constexpr std::array<std::array<std::pair<int, int>, 6>, 6> PipPlaces{{
    {{{0, 0}}},
    {{{-1, 1}, {1, -1}}},
    {{{-1, 1}, {0, 0}, {1, -1}}},
    {{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}},
    {{{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}}},
    {{{-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}}},
}};
// The inner arrays of PipPlaces have room for six pips, and the unused places are filled with {0,
// 0}. The count stops the loop before them; without it a face of 2 would also get pips in its
// centre.
constexpr int PipCounts[] = {1, 2, 3, 4, 5, 6};

// A die face as a toggle of its row: the accent ring shows while it is on.
void AddFace(Node& row, int value, platform::ui::Color body)
{
    // The value must be 1 to 6, because it indexes both pip tables as value - 1.
    Node& face = row.CreateChild("Face" + std::to_string(value));
    face.SetSize({Face, Face});
    // The ring is a full accent rectangle reaching 8 units past the die on each side, with a
    // corner radius 8 larger to match. It is created before the die so that the die covers its
    // middle.
    Node& ring = face.CreateChild("On");
    ring.Stretch(-8, -8, -8, -8);
    ring.AddComponent<platform::ui::Image>(look::Accent, look::ButtonRadius + 8).raycastTarget = false;
    Node& die = face.CreateChild("Die");
    die.Stretch();
    die.AddComponent<platform::ui::Image>(body, look::ButtonRadius);
    for (int p = 0; p < PipCounts[value - 1]; ++p) {
        const auto [x, y] = PipPlaces[value - 1][p];
        Node& pip = die.CreateChild("Pip");
        // With Face at 112 a pip step is 30.24 units and a pip is 20.16 wide, so the outermost pip
        // edge lies 40.32 from the centre, inside the half face of 56. The corner radius of 0.09
        // is half the width, which makes the pip round.
        pip.EditTransform().anchoredPosition = {x * Face * 0.27f, y * Face * 0.27f};
        pip.EditTransform().sizeDelta = {Face * 0.18f, Face * 0.18f};
        pip.AddComponent<platform::ui::Image>(Pip, Face * 0.09f).raycastTarget = false;
    }
    auto& toggle = face.AddComponent<platform::ui::Toggle>();
    toggle.graphic = ring.Ref();
    // The group sits on the row, so the faces of one die exclude each other while the other die
    // keeps its own choice.
    toggle.group = row.Ref();
    toggle.transition = platform::ui::Selectable::Transition::None;
}

WidgetSetup DieRow(platform::ui::Color body)
{
    // The colour is captured by value because the returned setup function outlives this call.
    return [body](Node& node) {
        auto& row = node.AddComponent<platform::ui::HorizontalLayoutGroup>();
        row.spacing = 40;
        row.childAlignment = platform::ui::Alignment::MiddleLeft;
        node.AddComponent<platform::ui::ToggleGroup>();
        // Faces are added in rising order because Initialize takes child i of the row as the face
        // of value i + 1.
        for (int value = 1; value <= UIDevCardAlchemistPopupView::Faces; ++value) {
            AddFace(node, value, body);
        }
    };
}

} // namespace

std::unique_ptr<Node> UIDevCardAlchemistPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    using Id = AlchemistPopupWidget;
    constexpr float top = -widgets::PopupHeader;
    auto root = std::make_unique<Node>();
    // Six faces and five gaps make 6 * 112 + 5 * 40 = 872 units. The 40 has to match the row
    // spacing set in DieRow.
    constexpr float rowWidth = 6 * Face + 5 * 40;
    // The die rows start 8 units right of their captions and are 16 taller than a face, which
    // leaves room for the ring around it. The second die's caption and row both sit 216 below
    // those of the first.
    const auto spec = widgets::PopupFrame<Id>(
        "UIDevCardAlchemistPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {W{.name = "Hint",
           .id = Id::Hint,
           .place = Place::TopLeft({Left, top + 24}, {PanelSize.x - 2 * Left, 40}),
           .setup = widgets::Label({}, look::CaptionSize, false, platform::ui::Alignment::MiddleLeft,
                                   look::Text.WithAlpha(0.8f))},
         widgets::Caption("FirstCaption", Id::FirstCaption, Place::TopLeft({Left, top - 32}, {700, 40})),
         W{.name = "FirstDie",
           .id = Id::FirstDie,
           .place = Place::TopLeft({Left + 8, top - 88}, {rowWidth, Face + 16}),
           .setup = DieRow(look::Refuse)},
         widgets::Caption("SecondCaption", Id::SecondCaption, Place::TopLeft({Left, top - 248}, {700, 40})),
         W{.name = "SecondDie",
           .id = Id::SecondDie,
           .place = Place::TopLeft({Left + 8, top - 304}, {rowWidth, Face + 16}),
           .setup = DieRow(look::Text)},
         ChoiceAnswerSpec("Confirm", Id::ConfirmButton)});
    const auto& ids = Build(*root, spec);
    AddChoicePopupView<UIDevCardAlchemistPopupView>(*root, ids, Id::ConfirmButton, animations);
    return root;
}

void UIDevCardAlchemistPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = AlchemistPopupWidget;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Hint).SetText(GameText("alchemist_hint"));
    parts.Get<platform::ui::Text>(Id::FirstCaption).SetText(GameText("alchemist_first_die"));
    parts.Get<platform::ui::Text>(Id::SecondCaption).SetText(GameText("alchemist_second_die"));
    WireChoicePopup(*this, parts, clicks_, "alchemist_title", Id::ConfirmButton, [this] { OnConfirmed(); });
    // The pairs carry pointers to the member rows, so the loop fills first_ and second_ themselves
    // and not copies.
    for (const auto& [id, row] : {std::pair{Id::FirstDie, &first_}, std::pair{Id::SecondDie, &second_}}) {
        Node& node = parts.Node(id);
        for (int i = 0; i < Faces; ++i) {
            (*row)[i] = node.Child(i)->GetComponent<platform::ui::Toggle>();
            // The new state is ignored because OnValueChanged reads both rows again.
            clicks_.Add((*row)[i]->ValueChanged().Subscribe([this](bool) { OnValueChanged(); }));
        }
    }
}

void UIDevCardAlchemistPopupView::Setup()
{
    // Zero means that no face is chosen yet, as real values start at 1.
    value1_ = value2_ = 0;
    for (auto* row : {&first_, &second_}) {
        for (auto* toggle : *row) {
            toggle->SetIsOn(false, false);
        }
    }
    // The button is switched off here directly, so the reset does not depend on a toggle event
    // arriving.
    Parts().Get<UIButtonWithStates>(AlchemistPopupWidget::ConfirmButton).SetInteractable(false);
}

void UIDevCardAlchemistPopupView::OnValueChanged()
{
    // The index of the lit face gives the value: the fourth toggle on means i = 3 and a value of
    // 4. A row with no face on keeps its last value until Setup zeroes it.
    for (const auto& [row, value] : {std::pair{&first_, &value1_}, std::pair{&second_, &value2_}}) {
        for (int i = 0; i < Faces; ++i) {
            if ((*row)[i]->IsOn()) {
                *value = i + 1;
                break;
            }
        }
    }
    Parts().Get<UIButtonWithStates>(AlchemistPopupWidget::ConfirmButton).SetInteractable(value1_ >= 1 && value2_ > 0);
}

void UIDevCardAlchemistPopupView::OnConfirmed()
{
    // The same condition as for the button is checked again because this method is public and can
    // be called without a press.
    if (value1_ != 0 && value2_ != 0) {
        selected_.Raise(value1_, value2_);
    }
}

} // namespace gui
