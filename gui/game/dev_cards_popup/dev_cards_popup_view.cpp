/*
 * Builds the card panel and runs the view of my hand on it. A panel is made in a fixed order: the
 * nodes first, then the view's component, then the look, which finds its parts through the root.
 * Initialize wires the texts, the button and the row; Setup then fills them for a showing. A
 * tapped slot passes through the row's pick before the texts and the play button follow it.
 */
#include "gui/game/dev_cards_popup/dev_cards_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/choice_popup_parts.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<DevCardsPopupWidget>;

namespace {

constexpr Vec2 PanelSize{1640, 900};
// The margin applies on both sides, so the row is 1640 - 2 * 80 = 1480 wide.
constexpr float Left = 80;
constexpr float RowWidth = PanelSize.x - 2 * Left;

} // namespace

std::unique_ptr<Node> BuildDevCardPanel(const std::string& viewName)
{
    using Id = DevCardsPopupWidget;
    // Offsets run down from the panel's top edge and are therefore negative: the row begins below
    // the header, and the texts begin 24 below the row.
    constexpr float top = -widgets::PopupHeader;
    constexpr float textTop = top - UIDevCardRow::Height - 24;
    auto root = std::make_unique<Node>();
    // The empty label is 64 high and is raised by half of that, which centres it on the row. The
    // description gives up 460 of the row's width to the play button: it ends at 80 + 1020 = 1100,
    // while the button, 400 wide and 80 from the right edge, begins at 1160.
    const auto spec = widgets::PopupFrame<Id>(
        viewName, {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {UIDevCardRow::Spec(Id::Cards, Id::CardsContent, Place::TopLeft({Left, top}, {RowWidth, UIDevCardRow::Height})),
         W{.name = "Empty",
           .id = Id::Empty,
           .place = Place::TopLeft({Left, top - UIDevCardRow::Height * 0.5f + 32}, {RowWidth, 64}),
           .setup = widgets::Label({}, look::BodySize, false, platform::ui::Alignment::MiddleCenter,
                                   look::Text.WithAlpha(0.8f)),
           .active = false},
         W{.name = "Name",
           .id = Id::Name,
           .place = Place::TopLeft({Left, textTop}, {RowWidth, 48}),
           .setup = widgets::Label({}, look::TitleSize, true, platform::ui::Alignment::MiddleLeft)},
         W{.name = "Description",
           .id = Id::Description,
           .place = Place::TopLeft({Left, textTop - 56}, {RowWidth - 460, 200}),
           .setup = widgets::Label({}, look::BodySize, false, platform::ui::Alignment::UpperLeft)},
         W{.name = "Play",
           .id = Id::PlayButton,
           .place = {{1, 0}, {1, 0}, {1, 0}, {-Left, 56}, {400, 96}},
           .setup = widgets::StateButton(look::Accent, look::OnAccent)}});
    const auto& ids = Build(*root, spec);
    // Wiring needs the nodes that Build has just made, and it adds the scrolling and the edge
    // hints to them.
    UIDevCardRow::Wire(ids.Node(Id::Cards), ids.Node(Id::CardsContent));
    ids.Get<platform::ui::Text>(Id::Description).SetWrap(true);
    return root;
}

// The view must already sit on a root made by BuildDevCardPanel, since the widget ids are read
// from its owner.
void SetupDevCardPanelLook(UIView& view)
{
    using Id = DevCardsPopupWidget;
    const auto& ids = *view.Owner().GetComponent<WidgetIds<Id>>();
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    view.Look().animationButtons.push_back(ids.Node(Id::PlayButton).Ref());
}

void ShowDevCardTexts(const WidgetIds<DevCardsPopupWidget>& parts, const UIDevCardsModel* card)
{
    using app::LocalizationProvider;
    parts.Get<platform::ui::Text>(DevCardsPopupWidget::Name)
        .SetText(card != nullptr ? LocalizationProvider::GetDevCardString(card->LocalizationName) : std::string{});
    parts.Get<platform::ui::Text>(DevCardsPopupWidget::Description)
        .SetText(card != nullptr ? LocalizationProvider::GetDevCardString(card->LocalizationDescription)
                                 : std::string{});
}

std::unique_ptr<Node> UIDevCardsPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = BuildDevCardPanel("UIDevCardsPopupView");
    // The look is set on the component once it is attached. A clone copies the base view alone, so
    // its row, event and click list start empty and need Initialize.
    SetupDevCardPanelLook(root->AddComponent<UIDevCardsPopupView>(animations));
    return root;
}

void UIDevCardsPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = DevCardsPopupWidget;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Empty).SetText(GameText("dev_cards_empty"));
    WireChoicePopup(
        *this, parts, clicks_, "dev_cards_title", Id::PlayButton, [this] { OnUseDevCard(); }, "dev_cards_play");
    // The row keeps a pointer to the area and a callback into this view, and has to be initialised
    // before the first Setup shows cards in it.
    row_.Initialize(parts.Node(Id::Cards), parts.Node(Id::CardsContent), Animations(),
                    [this](UISelectedDevCardView& slot) { OnDevCardSelected(slot); });
}

void UIDevCardsPopupView::Setup(const std::vector<UIDevCardsModel>& models)
{
    using Id = DevCardsPopupWidget;
    // Show also drops the row's pick, so the texts are emptied and play is disabled with it;
    // otherwise they would still speak of a card from the last showing.
    row_.Show(models);
    ShowDevCardTexts(Parts(), nullptr);
    const auto& parts = Parts();
    parts.Node(Id::Empty).SetActive(models.empty());
    parts.Get<UIButtonWithStates>(Id::PlayButton).SetInteractable(false);
}

void UIDevCardsPopupView::OnDevCardSelected(UISelectedCardView& picked)
{
    // A slot that is not a development card's leaves the earlier pick, its texts and the button as
    // they were.
    auto* slot = row_.Pick(picked);
    if (slot == nullptr) {
        return;
    }
    Parts().Get<UIButtonWithStates>(DevCardsPopupWidget::PlayButton).SetInteractable(true);
    ShowDevCardTexts(Parts(), &slot->Model);
}

void UIDevCardsPopupView::OnUseDevCard()
{
    // With nothing picked no event is raised. The outer Model is what the slot shows, the inner
    // one the game's card whose id the listener looks up.
    if (const auto* picked = row_.Picked()) {
        useDevCard_.Raise(picked->Model.Model.Id);
    }
}

} // namespace gui
